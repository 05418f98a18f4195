/*
 * Checks how a puzzle's flags and board change when it is created, tangled, set back or given
 * another effect. Since a tangle is random, the tests fix the seed, let the puzzle tangle itself
 * and have ReplayTangle repeat the same draws to recover the list of shifts. That list is held
 * against the tangling rules or played onto a second board with ApplyShift. The seed is shared
 * state: it must be the same for a tangle and its replay, and the replay must draw in the same
 * order as the tangle.
 */
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct TShiftRecord {
    bool column;
    int line;
    int target; // where the line's first cell goes
};

// The seed outlives the fixture object, so TearDown clears it; otherwise later tests would inherit
// it.
class TangleTest : public testing::Test
{
protected:
    void SetUp() override { QLRandom::FixSeed(1234u); }
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }
    TPuzzleSettings Settings;
};

bool SameLayer(const TLayer &a, const TLayer &b)
{
    return std::memcmp(a.data(), b.data(), sizeof(TLayer)) == 0;
}

// The lines a tangle shifted, read by replaying its random draws.
// The shifts a tangle made on this board, read by replaying its random draws.
std::vector<TShiftRecord> ReplayTangle(const TBody &body)
{
    // Columns are numbered first and rows follow: with 4 columns and 3 rows, 1 to 4 are columns
    // and 5 to 7 are rows.
    const int columns = body.ColumnCount(), rows = body.RowCount(), lines = columns + rows;
    std::vector<bool> available(size_t(lines) + 1, true);
    // An empty line is the last of its direction. It is barred from the first draw and opens again
    // with the first shift across it.
    if (body.EmptyColumn)
        available[size_t(columns)] = false;
    if (body.EmptyRow)
        available[size_t(lines)] = false;
    std::vector<TShiftRecord> shifts;
    // Starts the draws over from the fixed seed, so the caller must not have changed the seed
    // since the tangle.
    QLRandom::Reseed();
    for (int step = 1; step < lines; ++step) {
        int k;
        // Rejected draws use up random numbers too, so the retry is part of the sequence. It ends
        // because the lines across the previous shift are all open.
        do
            k = QLRandom::Random(lines) + 1;
        while (!available[size_t(k)]);
        available[size_t(k)] = false;
        const bool column = k <= columns;
        // The target runs from 2 to the line's length: with 3 rows, Random(2) + 2 gives 2 or 3.
        // Target 1 would leave the line where it is.
        const int target = QLRandom::Random((column ? rows : columns) - 1) + 2;
        // Only the lines across the shift reopen, so a line cannot come again before the other
        // direction has moved. With 4 columns and 3 rows, a column shift reopens 5 to 7.
        for (int l = column ? columns + 1 : 1; l <= (column ? lines : columns); ++l)
            available[size_t(l)] = true;
        shifts.push_back({column, column ? k : k - columns, target});
    }
    return shifts;
}

void ApplyShift(TBody &body, const TShiftRecord &shift)
{
    if (shift.column)
        body.Shift(BoardPoint(shift.line, 1), BoardPoint(shift.line, shift.target));
    else
        body.Shift(BoardPoint(1, shift.line), BoardPoint(shift.target, shift.line));
}
} // namespace

TEST_F(TangleTest, NewBoardIsSolvedFreshAndInEditMode)
{
    Settings.Rows = 3;
    Settings.Columns = 4;
    Settings.WithEmptyRow = true;
    Settings.Effect = ekHidden;
    Settings.Semi = true;
    TPuzzle puzzle(Settings);
    puzzle.Name = QStringLiteral("Sunset");
    puzzle.PictureName = QStringLiteral("sunset");
    puzzle.Description = {QStringLiteral("a")};
    puzzle.Zoom = 0.5;
    puzzle.NewBoard();
    EXPECT_TRUE(puzzle.Body.IsSolved());
    // Solved stays false although the body is in solved order; the flag and the arrangement are
    // separate things.
    EXPECT_FALSE(puzzle.Solved);
    EXPECT_TRUE(puzzle.Fresh);
    EXPECT_TRUE(puzzle.EditMode);
    EXPECT_FALSE(puzzle.Tangled);
    EXPECT_EQ(puzzle.Version, 1);
    EXPECT_EQ(puzzle.Effect, ekHidden);
    EXPECT_TRUE(puzzle.SemiEffect);
    // The 3 picture rows plus the empty one.
    EXPECT_EQ(puzzle.Body.RowCount(), 4);
    EXPECT_EQ(puzzle.Body.ColumnCount(), 4);
    EXPECT_EQ(puzzle.Name, QStringLiteral("Sunset"));
    EXPECT_EQ(puzzle.PictureName, QStringLiteral("sunset"));
    EXPECT_EQ(puzzle.Description.size(), 1);
    EXPECT_DOUBLE_EQ(puzzle.Zoom, 0.5);
}

TEST_F(TangleTest, TangleMakesLMinusOneShiftsAlternatingDirectionsAndSavesTheInitialPosition)
{
    struct Case {
        int rows, columns;
        bool emptyRow, emptyColumn;
    };
    for (const Case &c :
         {Case{2, 2, false, false}, Case{5, 5, true, true}, Case{3, 4, false, true}, Case{4, 2, true, false}}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            // Fixed again for each round, so the tangle and the replay below start from the same
            // number.
            QLRandom::FixSeed(seed);
            Settings.Rows = c.rows;
            Settings.Columns = c.columns;
            Settings.WithEmptyRow = c.emptyRow;
            Settings.WithEmptyColumn = c.emptyColumn;
            TPuzzle puzzle(Settings);
            puzzle.NewBoard();
            puzzle.Tangle();
            EXPECT_TRUE(SameLayer(puzzle.Body.Initial, puzzle.Body.Current));
            EXPECT_TRUE(puzzle.Tangled);
            EXPECT_TRUE(puzzle.Modified);
            EXPECT_TRUE(puzzle.PositionChanged);
            EXPECT_FALSE(puzzle.Solved);

            const auto shifts = ReplayTangle(puzzle.Body);
            const size_t lines = size_t(puzzle.Body.ColumnCount() + puzzle.Body.RowCount());
            // A 2 x 2 board has 4 lines and so 3 shifts; 5 x 5 with both empty lines has 12 and so
            // 11. The assertion also guards the reads of shifts[0].
            ASSERT_EQ(shifts.size(), lines - 1);
            // The first shift never moves a line that holds only empty cells.
            if (c.emptyColumn) {
                EXPECT_FALSE(shifts[0].column && shifts[0].line == puzzle.Body.ColumnCount());
            }
            if (c.emptyRow) {
                EXPECT_FALSE(!shifts[0].column && shifts[0].line == puzzle.Body.RowCount());
            }
            // No line twice without a shift of the other direction in between.
            for (size_t i = 0; i < shifts.size(); ++i)
                for (size_t j = i + 1; j < shifts.size() && shifts[j].column == shifts[i].column; ++j)
                    EXPECT_NE(shifts[j].line, shifts[i].line);
        }
    }
}

TEST_F(TangleTest, EveryShiftOfATangleMovesItsLineByAtLeastOnePlace)
{
    // Replaying the draws on a fresh board reproduces the tangle; a zero shift
    // would show as a step that leaves the board unchanged.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        QLRandom::FixSeed(seed);
        Settings.Rows = 3;
        Settings.Columns = 3;
        TPuzzle puzzle(Settings);
        puzzle.NewBoard();
        puzzle.Tangle();

        TBody replay;
        replay.Build(3, 3, false, false);
        int step = 0;
        // The replay takes just the size and the empty lines from the board, not its arrangement,
        // so the list is complete before the first shift is applied.
        for (const TShiftRecord &shift : ReplayTangle(replay)) {
            const TLayer before = replay.Current;
            ApplyShift(replay, shift);
            EXPECT_FALSE(SameLayer(before, replay.Current)) << "seed " << seed << " step " << ++step;
        }
        EXPECT_TRUE(SameLayer(replay.Current, puzzle.Body.Current));
    }
}

TEST_F(TangleTest, TangleInPlayChangesTheInitialPositionButNotModified)
{
    TPuzzle puzzle(Settings);
    puzzle.NewBoard();
    puzzle.EditMode = false;
    // Set to true first, so that the check below proves the tangle clears it.
    puzzle.Solved = true;
    puzzle.Tangle();
    EXPECT_FALSE(puzzle.Modified);
    EXPECT_TRUE(puzzle.PositionChanged);
    EXPECT_FALSE(puzzle.Solved);
}

TEST_F(TangleTest, ToInitialPositionBringsBackTheTangledArrangement)
{
    Settings.Rows = 4;
    Settings.Columns = 3;
    TPuzzle puzzle(Settings);
    puzzle.NewBoard();
    puzzle.Tangle();
    const TLayer tangled = puzzle.Body.Current;
    // One row shift and one column shift take the board away from the saved position, and the
    // flags are then set against what is expected.
    puzzle.Body.Shift(BoardPoint(1, 1), BoardPoint(1, 3));
    puzzle.Body.Shift(BoardPoint(1, 2), BoardPoint(3, 2));
    puzzle.Solved = true;
    puzzle.PositionChanged = false;
    puzzle.ToInitialPosition();
    EXPECT_TRUE(SameLayer(puzzle.Body.Current, tangled));
    EXPECT_FALSE(puzzle.Solved);
    EXPECT_TRUE(puzzle.Tangled);
    EXPECT_TRUE(puzzle.PositionChanged);
}

TEST_F(TangleTest, TangleThatHappensToSolveLeavesSolvedFalse)
{
    // Some seeds bring the picture back whole; Solved waits for a move.
    Settings.WithEmptyRow = true;
    Settings.WithEmptyColumn = true;
    bool sawSolvedResult = false;
    for (std::uint32_t seed = 1; seed <= 5000 && !sawSolvedResult; ++seed) {
        QLRandom::FixSeed(seed);
        TPuzzle puzzle(Settings);
        puzzle.NewBoard();
        puzzle.Tangle();
        EXPECT_FALSE(puzzle.Solved);
        sawSolvedResult = puzzle.Body.IsSolved();
    }
    // Without this the test would also pass if no seed ever gave a solved board.
    EXPECT_TRUE(sawSolvedResult);
}

TEST_F(TangleTest, SetEffectMarksTheEditedPuzzleModified)
{
    TPuzzle puzzle(Settings);
    puzzle.NewBoard();
    // Makes sure the flag checked below is raised by SetEffect and not by NewBoard.
    EXPECT_FALSE(puzzle.Modified);
    puzzle.SetEffect(ekNegative);
    EXPECT_EQ(puzzle.Effect, ekNegative);
    EXPECT_TRUE(puzzle.Modified);
}

TEST(Puzzle, StartsEmptyInEditMode)
{
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    EXPECT_TRUE(puzzle.EditMode);
    EXPECT_TRUE(puzzle.Fresh);
    EXPECT_FALSE(puzzle.Solved || puzzle.Tangled || puzzle.Modified || puzzle.PositionChanged);
    EXPECT_TRUE(SamePoint(puzzle.Selected, NoPlace));
    EXPECT_TRUE(SamePoint(puzzle.Hint, NoPlace));
    EXPECT_EQ(puzzle.DragState, 0);
    EXPECT_EQ(puzzle.Effect, ekObscure);
    EXPECT_DOUBLE_EQ(puzzle.Zoom, 1.0);
    EXPECT_TRUE(puzzle.SourcePicture->Empty());
}
