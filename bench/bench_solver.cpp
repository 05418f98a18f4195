// The solver per split, on the game's own tangles and on deep positions (20
// random shifts from solved): mean and worst length against the tangle's own
// shifts, against the shortest where the search proved it, and the worst time.
// Run after bench_goals (scripts/bench.sh --all) or alone:
//   build-bench/bench/bench_solver [TANGLES [DEEP [LARGE_TANGLES [LARGE_DEEP [SPLIT]]]]]
// where SPLIT picks the splits whose name starts so ("5 x 5 + both").
// Boards of more than 20 places spend the solver's whole budget on nearly
// every position, so they get fewer cases unless the counts say otherwise.
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "engine/QLSolver.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// These defaults hold for each count the command line leaves out; main overwrites them in the
// order they are declared here.
struct TCounts {
    int Tangles = 1000, Deep = 100, LargeTangles = 100, LargeDeep = 20;
};

// What one set of positions came to.
struct TRun {
    int Count = 0, Proved = 0, OverTangle = 0;
    // Length is a running sum of moves, which Print divides by Count to get the mean. WorstMs need
    // not belong to the position that gave Worst.
    double Length = 0, WorstMs = 0;
    int Worst = 0;
    // A tangle of 0 means there is no reference length, so OverTangle then stays at 0.
    void Add(const TSolution &solution, double ms, int tangle)
    {
        const int length = int(solution.Moves.size());
        ++Count;
        Length += length;
        Worst = std::max(Worst, length);
        OverTangle += tangle > 0 && length > tangle;
        WorstMs = std::max(WorstMs, ms);
        Proved += solution.Shortest;
    }
};

// Makes one random shift of a row or a column, drawing kind, line and distance from the generator
// in that order, so a given seed repeats the same position.
void Play(TBody &body, std::mt19937 &random)
{
    const bool row = random() % 2 == 0;
    const int lines = row ? body.RowCount() : body.ColumnCount();
    const int length = row ? body.ColumnCount() : body.RowCount();
    // Lines count from 1. The distance runs from 1 to length - 1, for example 1 to 4 on a line of
    // 5, so it is never zero or the whole length. A line of one place would make the modulus zero;
    // the splits here start at 2 x 2.
    body.Apply(TLineShift{row ? TLineKind::Row : TLineKind::Column, 1 + int(random() % unsigned(lines)),
                          1 + int(random() % unsigned(length - 1))});
}

TRun Solve(TSolver &solver, const std::vector<TBody> &positions, int tangle)
{
    TRun run;
    for (const TBody &body : positions) {
        const auto start = Clock::now();
        const TSolution solution = solver.Solve(body);
        // The elapsed time is worked out as an argument, before Add runs, so the bookkeeping is
        // not counted.
        run.Add(solution, std::chrono::duration<double, std::milli>(Clock::now() - start).count(), tangle);
    }
    return run;
}

// Needs at least one case in the run, since it divides by Count. A tangle of 0 prints "-" in the
// three columns that depend on it.
void Print(const std::string &split, const char *kind, int tangle, const TRun &run)
{
    const std::string ratio = tangle > 0 ? QByteArray::number(double(run.Worst) / tangle, 'f', 2).toStdString() : "-";
    const std::string over = tangle > 0 ? std::to_string(run.OverTangle) : "-";
    std::printf("| %-22s | %-6s | %5d | %6s | %6.2f | %5d | %12s | %4s | %6.0f%% | %8.1f |\n", split.c_str(), kind,
                run.Count, tangle > 0 ? std::to_string(tangle).c_str() : "-", run.Length / run.Count, run.Worst,
                ratio.c_str(), over.c_str(), 100.0 * run.Proved / run.Count, run.WorstMs);
    // Shows each row as soon as it is done, even when the output goes to a pipe or file.
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    // Must come before the application object, which reads the platform on construction. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    TCounts counts;
    int *const fields[] = {&counts.Tangles, &counts.Deep, &counts.LargeTangles, &counts.LargeDeep};
    // Text that is not a number reads as 0 and is raised to 1, as are 0 and negative counts, so no
    // set is empty when Print divides.
    for (int i = 1; i < argc && i <= 4; ++i)
        *fields[i - 1] = std::max(1, QByteArray(argv[i]).toInt());
    std::printf("Solver per split: tangles as the game makes them (the tangle shifts rows + columns - 1 lines) and\n"
                "deep positions of 20 random shifts; boards of up to 20 places %d + %d cases, larger ones %d + %d.\n"
                "'over' counts solutions longer than the tangle; 'shortest' is the share a full search proved\n"
                "optimal (there the mean and worst are the optimum's).\n",
                counts.Tangles, counts.Deep, counts.LargeTangles, counts.LargeDeep);
    std::printf(
        "| split                  | cases  | count | tangle | mean   | worst | worst/tangle | over | shortest | "
        "worst ms |\n");
    std::printf(
        "|------------------------|--------|-------|--------|--------|-------|--------------|------|----------|-"
        "---------|\n");
    const auto benchStart = Clock::now();
    for (int rows = 2; rows <= 5; ++rows)
        for (int columns = 2; columns <= 5; ++columns)
            for (int empty = 0; empty < 4; ++empty) {
                TPuzzleSettings host;
                host.Rows = rows;
                host.Columns = columns;
                // Bit 0 of the counter is the empty row and bit 1 the empty column, the order the
                // suffixes in lines[] rely on.
                host.WithEmptyRow = empty & 1;
                host.WithEmptyColumn = empty & 2;
                TPuzzle puzzle(host);
                puzzle.NewBoard();
                const int places = puzzle.Body.RowCount() * puzzle.Body.ColumnCount();
                // A body of 4 x 5 has 20 places and still gets the full counts; 5 x 5 has 25 and
                // gets the smaller ones.
                const bool large = places > 20;
                const int tangle = puzzle.Body.RowCount() + puzzle.Body.ColumnCount() - 1;
                std::vector<TBody> tangles, deep;
                // Columns and empty together stay below 64, so each split has its own number, from
                // 136 to 343. The factor leaves 100000 case seeds before the next split's begin,
                // and the largest product, 34300000, fits in 32 bits.
                const std::uint32_t seed = std::uint32_t(rows * 64 + columns * 4 + empty) * 100000u;
                for (int i = 0; i < (large ? counts.LargeTangles : counts.Tangles); ++i) {
                    QLRandom::FixSeed(seed + std::uint32_t(i));
                    puzzle.Tangle();
                    tangles.push_back(puzzle.Body);
                }
                // Lifts the fixed seed; the deep positions use a generator of their own.
                QLRandom::FixSeed(std::nullopt);
                std::mt19937 random(seed);
                for (int i = 0; i < (large ? counts.LargeDeep : counts.Deep); ++i) {
                    TBody body = puzzle.Body;
                    // The copy still holds the last tangle, so it goes back to solved before the
                    // twenty shifts.
                    body.ResetToHome();
                    for (int k = 0; k < 20; ++k)
                        Play(body, random);
                    deep.push_back(body);
                }
                TSolver solver;
                const char *lines[] = {"", " + empty row", " + empty column", " + both"};
                const std::string split = std::to_string(rows) + " x " + std::to_string(columns) + lines[empty];
                // Tested only after the positions are made, so a skipped split still costs their
                // making but no solving. "2 x" keeps 16 splits.
                if (argc > 5 && !QByteArray::fromStdString(split).startsWith(argv[5]))
                    continue;
                Print(split, "tangle", tangle, Solve(solver, tangles, tangle));
                Print(split, "deep", 0, Solve(solver, deep, 0));
            }
    std::printf("\nWhole table: %.0f s\n", std::chrono::duration<double>(Clock::now() - benchStart).count());
    return 0;
}
