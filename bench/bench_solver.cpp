// The solver on the game's own tangles, per split: how long a solution takes
// and how many moves it has against the tangle's own number of shifts.
// Run after bench_goals (scripts/bench.sh --all) or alone:
//   build-bench/bench/bench_solver [TANGLES]
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "engine/QLSolver.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

struct TSplitResult {
    // ShortestShare is a fraction from 0 to 1, the part of the solutions flagged Shortest; main
    // multiplies it by 100 to print a percentage.
    double MeanLength = 0, MeanTangle = 0, ShortestShare = 0;
    double MedianMs = 0, WorstMs = 0;
};

// Tangles as the game makes them, or (wander) positions after 100 random
// shifts, the farthest a player can get.
TSplitResult Measure(int rows, int columns, bool emptyRow, bool emptyColumn, int tangles, bool wander = false)
{
    TPuzzleSettings host;
    host.Rows = rows;
    host.Columns = columns;
    host.WithEmptyRow = emptyRow;
    host.WithEmptyColumn = emptyColumn;
    // One puzzle serves the whole split, with each round tangling the same board again. No picture
    // is loaded, since only the positions in Body matter here.
    TPuzzle puzzle(host);
    puzzle.NewBoard();
    std::vector<double> times;
    TSplitResult result;
    // The game's tangle shifts every line but one once.
    result.MeanTangle = puzzle.Body.RowCount() + puzzle.Body.ColumnCount() - 1;
    // The seed depends only on the split and i: 2 x 3 with an empty row starts at 1 + 1000 * (128
    // + 12 + 2) = 142001 and goes up by one per tangle.
    for (int i = 0; i < tangles; ++i) {
        // The game seeds each tangle from the clock; a seed per tangle keeps
        // tangles made within one millisecond apart.
        QLRandom::FixSeed(std::uint32_t(1 + i + 1000 * (rows * 64 + columns * 4 + emptyRow * 2 + emptyColumn)));
        puzzle.Tangle();
        if (wander) {
            // Drops the tangle just made, so the position comes from the 100 shifts alone.
            puzzle.Body.ResetToHome();
            for (int k = 0; k < 100; ++k) {
                const bool row = QLRandom::Random(2) == 0;
                // Lines are numbered from 1, hence the 1 + before the random index.
                const int line = 1 + QLRandom::Random(row ? puzzle.Body.RowCount() : puzzle.Body.ColumnCount());
                const int length = row ? puzzle.Body.ColumnCount() : puzzle.Body.RowCount();
                // The distance runs from 1 to length - 1, so 1 to 4 on a line of five. Zero or a
                // full turn would leave the line as it was and waste a shift.
                TMoveStep::Shift(row ? TLineKind::Row : TLineKind::Column, line, 1 + QLRandom::Random(length - 1))
                    .Apply(puzzle.Body);
            }
            result.MeanTangle = 100;
        }
        // The clock covers FindSolution alone; tangling and wandering are done by now.
        const auto start = Clock::now();
        const TSolution solution = FindSolution(puzzle.Body);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // Each round adds its share of the mean, so no division is needed after the loop.
        result.MeanLength += double(solution.Moves.size()) / tangles;
        result.ShortestShare += solution.Shortest ? 1.0 / tangles : 0.0;
    }
    QLRandom::FixSeed(std::nullopt);
    // Both figures below rely on ascending order. For an even count the median is the upper middle
    // value: index 500 of 1000. The list must not be empty, which main ensures by passing at least
    // 1.
    std::sort(times.begin(), times.end());
    result.MedianMs = times[times.size() / 2];
    result.WorstMs = times.back();
    return result;
}
} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object, which picks its platform plugin when constructed.
    // A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so a mistyped count gives a very
    // short run, not the default 1000.
    const int tangles = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1000;
    std::printf("Solutions of %d tangles per split: mean moves (share proved shortest) against the tangle's %s\n",
                tangles, "own shifts; median and worst time per solution");
    std::printf("| split | empty lines | tangle | solution | shortest | median ms | worst ms |\n");
    std::printf("|-------|-------------|--------|----------|----------|-----------|----------|\n");
    for (int rows = 2; rows <= 5; ++rows)
        for (int columns = 2; columns <= 5; ++columns)
            for (int empty = 0; empty < 4; ++empty) {
                // Bit 0 is the empty row and bit 1 the empty column, matching the order of the
                // labels: 2 gives "column", 3 gives "both".
                const bool emptyRow = empty & 1, emptyColumn = empty & 2;
                const TSplitResult r = Measure(rows, columns, emptyRow, emptyColumn, tangles);
                const char *lines[] = {"none", "row", "column", "both"};
                std::printf("| %d x %d | %-11s | %6.0f | %8.1f | %7.0f%% | %9.3f | %8.3f |\n", rows, columns,
                            lines[empty], r.MeanTangle, r.MeanLength, 100 * r.ShortestShare, r.MedianMs, r.WorstMs);
                // Shows each finished row at once, even when the output goes to a pipe or file.
                std::fflush(stdout);
            }
    std::printf("\nThe boards that get shortest solutions, from %d positions of 100 random shifts each\n", tangles);
    std::printf("| split | empty lines | solution | shortest | median ms | worst ms |\n");
    std::printf("|-------|-------------|----------|----------|-----------|----------|\n");
    // The product limit leaves 2 x 2 to 2 x 4, 3 x 2, 3 x 3 and 4 x 2.
    for (int rows = 2; rows <= 4; ++rows)
        for (int columns = 2; rows * columns <= 9; ++columns)
            for (int empty = 0; empty < 4; ++empty) {
                const TSplitResult r = Measure(rows, columns, empty & 1, empty & 2, tangles, true);
                const char *lines[] = {"none", "row", "column", "both"};
                std::printf("| %d x %d | %-11s | %8.1f | %7.0f%% | %9.3f | %8.3f |\n", rows, columns, lines[empty],
                            r.MeanLength, 100 * r.ShortestShare, r.MedianMs, r.WorstMs);
                std::fflush(stdout);
            }
    return 0;
}
