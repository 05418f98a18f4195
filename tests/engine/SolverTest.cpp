#include "support/CaseName.h"

#include "common/QLError.h"
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "engine/QLSolver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

// The solver against the board's own moves: every solution replayed on the
// board solves it, small boards get the shortest one (checked against a
// breadth-first search of its own), and hints alone lead home.

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

struct TSize {
    int Rows, Columns;
    bool EmptyRow, EmptyColumn;
};

std::string Describe(const TSize &size)
{
    std::string name = std::to_string(size.Rows) + " by " + std::to_string(size.Columns);
    if (size.EmptyRow)
        name += " empty row";
    if (size.EmptyColumn)
        name += " empty column";
    return name;
}

void PrintTo(const TSize &size, std::ostream *out)
{
    *out << Describe(size);
}

int Places(const TSize &size)
{
    return (size.Rows + size.EmptyRow) * (size.Columns + size.EmptyColumn);
}

std::vector<TSize> Sizes(int largest)
{
    std::vector<TSize> sizes;
    for (int rows = 2; rows <= largest; ++rows)
        for (int columns = 2; columns <= largest; ++columns)
            for (const bool emptyRow : {false, true})
                for (const bool emptyColumn : {false, true})
                    sizes.push_back({rows, columns, emptyRow, emptyColumn});
    return sizes;
}

TBody Solved(const TSize &size)
{
    TBody body;
    body.Build(size.Rows, size.Columns, size.EmptyRow, size.EmptyColumn);
    return body;
}

void Play(TBody &body, const TLineShift &move)
{
    body.Apply(move);
}

// Tangles as the game makes them, a fixed seed each.
std::vector<TBody> GameTangles(const TSize &size, int count, std::uint32_t seed)
{
    TPuzzleSettings settings;
    settings.Rows = size.Rows;
    settings.Columns = size.Columns;
    settings.WithEmptyRow = size.EmptyRow;
    settings.WithEmptyColumn = size.EmptyColumn;
    TPuzzle puzzle(settings);
    puzzle.NewBoard();
    std::vector<TBody> tangles;
    for (int i = 0; i < count; ++i) {
        QLRandom::FixSeed(seed + std::uint32_t(i));
        puzzle.Tangle();
        tangles.push_back(puzzle.Body);
    }
    QLRandom::FixSeed(std::nullopt);
    return tangles;
}

// The game's tangle shifts every line but one once.
size_t TangleShifts(const TBody &body)
{
    return size_t(body.RowCount() + body.ColumnCount() - 1);
}

// A few hundred tangles per board size, fewer where each solution spends its
// whole budget; QUILORA_SOLVER_TANGLES sets another count for every size.
int TangleCount(const TSize &size)
{
    if (const char *count = std::getenv("QUILORA_SOLVER_TANGLES"))
        return std::max(1, std::atoi(count));
    const int count = size.Rows * size.Columns <= 9 ? 300 : size.Rows * size.Columns <= 12 ? 100 : 8;
    return Sanitized ? std::max(2, count / 10) : count;
}

TLineShift RandomMove(const TBody &body, std::mt19937 &random)
{
    const bool row = random() % 2 == 0;
    const int lines = row ? body.RowCount() : body.ColumnCount();
    const int length = row ? body.ColumnCount() : body.RowCount();
    return {row ? TLineKind::Row : TLineKind::Column, 1 + int(random() % unsigned(lines)),
            1 + int(random() % unsigned(length - 1))};
}

// Any position the player can reach, not only a tangle.
TBody Wandered(const TSize &size, int moves, std::mt19937 &random)
{
    TBody body = Solved(size);
    for (int i = 0; i < moves; ++i)
        Play(body, RandomMove(body, random));
    return body;
}

// What a player sees: the Ids, row by row.
std::string Picture(const TBody &body)
{
    std::string picture;
    for (int r = 1; r <= body.RowCount(); ++r)
        for (int c = 1; c <= body.ColumnCount(); ++c)
            picture += char(TBody::At(body.Current, c, r).Id);
    return picture;
}

// Every move is one a player makes: a real line, a distance of at most half
// of it, a change on the board, and never the same line twice running.
void ExpectSolves(TBody body, const std::vector<TLineShift> &moves)
{
    const TLineShift *previous = nullptr;
    for (const TLineShift &move : moves) {
        const bool row = move.Line == TLineKind::Row;
        ASSERT_GE(move.Index, 1);
        ASSERT_LE(move.Index, row ? body.RowCount() : body.ColumnCount());
        const int length = row ? body.ColumnCount() : body.RowCount();
        ASSERT_NE(move.Cells, 0);
        ASSERT_LE(2 * std::abs(move.Cells), length);
        if (previous) {
            ASSERT_FALSE(previous->Line == move.Line && previous->Index == move.Index);
        }
        const std::string before = Picture(body);
        Play(body, move);
        ASSERT_NE(Picture(body), before) << "a move that changes nothing";
        previous = &move;
    }
    EXPECT_TRUE(body.IsSolved());
}

// The reference: breadth-first search over pictures from both ends at once,
// a whole layer at a time, on its own rotation of the lines.
class TBreadthFirst
{
public:
    explicit TBreadthFirst(const TBody &body) : FRows(body.RowCount()), FColumns(body.ColumnCount()) {}

    int Distance(const std::string &from, const std::string &to) const
    {
        if (from == to)
            return 0;
        std::unordered_map<std::string, int> seen[2] = {{{from, 0}}, {{to, 0}}};
        std::vector<std::string> layer[2] = {{from}, {to}};
        int depth[2] = {0, 0};
        for (;;) {
            const int side = layer[0].size() <= layer[1].size() ? 0 : 1;
            std::vector<std::string> next;
            int best = -1;
            for (const std::string &picture : layer[side])
                for (const std::string &moved : Neighbours(picture)) {
                    if (seen[side].count(moved))
                        continue;
                    seen[side][moved] = depth[side] + 1;
                    if (const auto met = seen[1 - side].find(moved); met != seen[1 - side].end()) {
                        const int total = depth[side] + 1 + met->second;
                        best = best < 0 ? total : std::min(best, total);
                    }
                    next.push_back(moved);
                }
            if (best >= 0)
                return best;
            if (next.empty())
                return -1;
            layer[side] = std::move(next);
            ++depth[side];
        }
    }

private:
    std::vector<std::string> Neighbours(const std::string &picture) const
    {
        std::vector<std::string> all;
        for (int r = 0; r < FRows; ++r)
            for (int by = 1; by < FColumns; ++by) {
                std::string moved = picture;
                for (int c = 0; c < FColumns; ++c)
                    moved[size_t(r * FColumns + (c + by) % FColumns)] = picture[size_t(r * FColumns + c)];
                all.push_back(moved);
            }
        for (int c = 0; c < FColumns; ++c)
            for (int by = 1; by < FRows; ++by) {
                std::string moved = picture;
                for (int r = 0; r < FRows; ++r)
                    moved[size_t((r + by) % FRows * FColumns + c)] = picture[size_t(r * FColumns + c)];
                all.push_back(moved);
            }
        return all;
    }

    int FRows, FColumns;
};

std::string HomePicture(const TBody &body)
{
    TBody home = body;
    home.ResetToHome();
    return Picture(home);
}

class SolverSizes : public testing::TestWithParam<TSize>
{
};

TEST_P(SolverSizes, EveryTangleIsSolvedInNoMoreMovesThanItTook)
{
    const TSize size = GetParam();
    TSolver solver;
    const auto tangles = GameTangles(
        size, TangleCount(size),
        20261215u + unsigned(size.Rows * 64 + size.Columns * 4 + size.EmptyRow * 2 + size.EmptyColumn) * 100000u);
    for (size_t i = 0; i < tangles.size(); ++i) {
        const std::vector<TLineShift> moves = solver.Solve(tangles[i]).Moves;
        ASSERT_NO_FATAL_FAILURE(ExpectSolves(tangles[i], moves)) << "tangle " << i;
        EXPECT_LE(moves.size(), TangleShifts(tangles[i])) << "tangle " << i;
    }
}

TEST_P(SolverSizes, ReplayingTheSolutionSolvesAnyPosition)
{
    std::mt19937 random(7u + unsigned(GetParam().Rows * 64 + GetParam().Columns * 4 + GetParam().EmptyRow * 2 +
                                      GetParam().EmptyColumn));
    TSolver solver;
    // Past twenty places every solution spends the solver's budget: fewer there.
    const int positions = Places(GetParam()) > 20 ? 4 : 12;
    for (int i = 0; i < positions; ++i) {
        const TBody body = Wandered(GetParam(), 1 + i * 12 / positions * 4, random);
        ASSERT_NO_FATAL_FAILURE(ExpectSolves(body, solver.Solve(body).Moves)) << "position " << i;
    }
}

TEST_P(SolverSizes, SolvedBoardNeedsNoMove)
{
    const TBody body = Solved(GetParam());
    TSolver solver;
    const TSolution solution = solver.Solve(body);
    EXPECT_TRUE(solution.Moves.empty());
    EXPECT_TRUE(solution.Shortest);
    THintPlan plan;
    EXPECT_FALSE(plan.Next(body, solver).has_value());
}

// One move from solved is one move, on any board: the answer is never a
// detour through the constructive solver.
TEST_P(SolverSizes, OneMoveAwayIsOneMove)
{
    const TBody home = Solved(GetParam());
    std::mt19937 random(11u);
    TSolver solver;
    for (int i = 0; i < 20; ++i) {
        TBody body = home;
        const TLineShift move = RandomMove(body, random);
        Play(body, move);
        if (body.IsSolved())
            continue; // the empty row or column moved
        const TSolution solution = solver.Solve(body);
        ASSERT_EQ(solution.Moves.size(), 1u);
        EXPECT_TRUE(solution.Shortest);
        ASSERT_NO_FATAL_FAILURE(ExpectSolves(body, solution.Moves));
    }
}

// Following hints alone, from any position, ends in the solved board, and a
// detour by the player in between changes nothing about that.
TEST_P(SolverSizes, FollowingHintsAloneSolves)
{
    std::mt19937 random(3u + unsigned(GetParam().Rows * 64 + GetParam().Columns * 4 + GetParam().EmptyRow * 2 +
                                      GetParam().EmptyColumn));
    const int positions = Places(GetParam()) > 20 ? 3 : 6, detours = 1; // the last ones with a detour
    TSolver solver;
    for (int i = 0; i < positions; ++i) {
        TBody body = Wandered(GetParam(), 40, random);
        const size_t length = solver.Solve(body).Moves.size();
        THintPlan plan;
        size_t hints = 0;
        for (; hints <= 4 * length + 8; ++hints) {
            const std::optional<TLineShift> hint = plan.Next(body, solver);
            if (!hint)
                break;
            Play(body, *hint);
            if (i >= positions - detours && hints == length / 2) // wander off half way
                for (int k = 0; k < 3; ++k)
                    Play(body, RandomMove(body, random));
        }
        EXPECT_TRUE(body.IsSolved()) << "position " << i;
        if (i < positions - detours) {
            EXPECT_EQ(hints, length) << "position " << i << ": hints left the solution";
        }
    }
}

TEST_P(SolverSizes, SameBoardSameSolution)
{
    const TBody body = GameTangles(GetParam(), 1, 5u).front();
    TSolver solver;
    const std::vector<TLineShift> first = solver.Solve(body).Moves;
    EXPECT_EQ(first, solver.Solve(body).Moves);
    EXPECT_EQ(first, SolveBoard(body)); // a solver with no tables yet
}

INSTANTIATE_TEST_SUITE_P(EverySize, SolverSizes, testing::ValuesIn(Sizes(5)), CaseName::By(Describe));

// Up to nine picture cells the solution is as short as breadth-first search
// finds, and proved to be.
class SolverShortest : public testing::TestWithParam<TSize>
{
};

TEST_P(SolverShortest, LengthIsBreadthFirstOptimum)
{
    const TSize size = GetParam();
    const TBody home = Solved(size);
    const TBreadthFirst reference(home);
    // Twelve places and more make the reference search widest; fewer cases there.
    const bool wide = home.RowCount() * home.ColumnCount() >= 12;
    const int count = (Sanitized ? 10 : 60) / (wide ? 3 : 1);
    std::mt19937 random(17u + unsigned(size.Rows * 64 + size.Columns * 4 + size.EmptyRow * 2 + size.EmptyColumn));
    const auto tangles = GameTangles(size, count, random());
    TSolver solver;
    for (int i = 0; i < 2 * count; ++i) {
        // Tangles, and positions further out when the reference can reach them.
        const TBody body = i % 2 == 0 || wide ? tangles[size_t(i / 2)] : Wandered(size, 30, random);
        const TSolution solution = solver.Solve(body);
        ASSERT_NO_FATAL_FAILURE(ExpectSolves(body, solution.Moves));
        EXPECT_TRUE(solution.Shortest);
        ASSERT_EQ(int(solution.Moves.size()), reference.Distance(Picture(body), HomePicture(body))) << "case " << i;
    }
}

std::vector<TSize> UpToNinePictureCells()
{
    std::vector<TSize> sizes;
    for (const TSize &size : Sizes(5))
        if (size.Rows * size.Columns <= 9)
            sizes.push_back(size);
    return sizes;
}

INSTANTIATE_TEST_SUITE_P(UpToNinePictureCells, SolverShortest, testing::ValuesIn(UpToNinePictureCells()),
                         CaseName::By(Describe));

// Past nine picture cells no reference search is at hand, but on 4 by 4 the
// estimates are strong enough for the solver to prove its answers shortest
// even far from solved, and they never overestimate.
TEST(SolverProof, FourByFourPositionsTwentyMovesOutAreProvedShortest)
{
    std::mt19937 random(29u);
    TSolver solver;
    for (int i = 0; i < (Sanitized ? 2 : 6); ++i) {
        const TBody body = Wandered({4, 4, false, false}, 20, random);
        const TSolution solution = solver.Solve(body);
        ASSERT_NO_FATAL_FAILURE(ExpectSolves(body, solution.Moves));
        EXPECT_TRUE(solution.Shortest) << "position " << i << ": " << solution.Moves.size() << " moves";
    }
}

// Boards no shift can solve come only from damaged files.
struct TBroken : CaseName::TCase {
    TSize Size;
    void (*Damage)(TBody &);
};

class SolverRefuses : public testing::TestWithParam<TBroken>
{
};

TEST_P(SolverRefuses, BoardNoShiftSolves)
{
    TBody body;
    body.Build(GetParam().Size.Rows, GetParam().Size.Columns, GetParam().Size.EmptyRow, GetParam().Size.EmptyColumn);
    GetParam().Damage(body);
    TSolver solver;
    EXPECT_THROW(solver.Solve(body), TQuiloraError);
    THintPlan plan;
    EXPECT_THROW(plan.Next(body, solver), TQuiloraError);
}

void SwapFirstTwo(TBody &body)
{
    std::swap(TBody::At(body.Current, 1, 1), TBody::At(body.Current, 2, 1));
}

void StrangeCell(TBody &body)
{
    TBody::At(body.Current, 2, 2).Id = 99;
}

void TwoOfOne(TBody &body)
{
    TBody::At(body.Current, 1, 1).Id = TBody::At(body.Current, 2, 1).Id;
}

void EmptyCellForPicture(TBody &body)
{
    TBody::At(body.Current, 1, 1).Id = 0;
}

INSTANTIATE_TEST_SUITE_P(Damaged, SolverRefuses,
                         testing::Values(
                             // Every shift of a line of odd length is even: one swap is out of reach.
                             TBroken{{"swap on three by three"}, {3, 3, false, false}, SwapFirstTwo},
                             TBroken{{"swap on five by three"}, {5, 3, false, false}, SwapFirstTwo},
                             TBroken{{"cell not in the picture"}, {3, 4, true, false}, StrangeCell},
                             TBroken{{"one cell twice"}, {4, 4, false, false}, TwoOfOne},
                             TBroken{{"picture cell made empty"}, {2, 3, true, true}, EmptyCellForPicture}),
                         CaseName::ByName());

// A swap is within reach wherever a line of even length or an empty cell is.
class SolverSwaps : public testing::TestWithParam<TSize>
{
};

TEST_P(SolverSwaps, SwapIsSolved)
{
    TBody body = Solved(GetParam());
    SwapFirstTwo(body);
    ASSERT_NO_FATAL_FAILURE(ExpectSolves(body, SolveBoard(body)));
}

INSTANTIATE_TEST_SUITE_P(Reachable, SolverSwaps,
                         testing::Values(TSize{3, 4, false, false}, TSize{4, 3, false, false}, TSize{5, 5, true, false},
                                         TSize{3, 3, false, true}, TSize{2, 2, false, false}, TSize{5, 5, true, true}),
                         CaseName::By(Describe));
} // namespace
