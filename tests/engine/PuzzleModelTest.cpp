/*
 * Checks the state a puzzle carries through NewBoard, Tangle, ToInitialPosition and SetEffect: the
 * arrangement of the cells on one side, and flags such as Solved, Modified and PositionChanged on
 * the other. The fixture holds the settings and fixes the random seed before each test, so a
 * tangle repeats from run to run. Tests often set a flag by hand to the opposite of what they
 * expect, so that a pass shows the call itself changed it.
 */
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
class TangleTest : public testing::Test
{
protected:
    void SetUp() override { QLRandom::FixSeed(1234u); }
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }
    TPuzzleSettings Settings;
};

bool SameLayer(const TLayer &a, const TLayer &b)
{
    // The byte comparison covers the whole layer, including places outside the board in use. It
    // relies on TLayer holding its cells inline: with a heap container, sizeof would no longer be
    // the size of the cells.
    return std::memcmp(a.data(), b.data(), sizeof(TLayer)) == 0;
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
    EXPECT_FALSE(puzzle.Solved);
    EXPECT_TRUE(puzzle.Fresh);
    EXPECT_TRUE(puzzle.EditMode);
    EXPECT_FALSE(puzzle.Tangled);
    EXPECT_EQ(puzzle.Version, 1);
    EXPECT_EQ(puzzle.Effect, ekHidden);
    EXPECT_TRUE(puzzle.SemiEffect);
    // Three picture rows plus the empty one make 4; the columns stay at 4.
    EXPECT_EQ(puzzle.Body.RowCount(), 4);
    EXPECT_EQ(puzzle.Body.ColumnCount(), 4);
    EXPECT_EQ(puzzle.Name, QStringLiteral("Sunset"));
    EXPECT_EQ(puzzle.PictureName, QStringLiteral("sunset"));
    EXPECT_EQ(puzzle.Description.size(), 1);
    EXPECT_DOUBLE_EQ(puzzle.Zoom, 0.5);
}

// How the lines turn is watched on the real tangle by TangleRulesTest; here
// what a tangle leaves behind.
TEST_F(TangleTest, TangleLeavesAnUnsolvedBoardAndSavesTheInitialPosition)
{
    struct Case {
        int rows, columns;
        bool emptyRow, emptyColumn;
    };
    for (const Case &c :
         {Case{2, 2, false, false}, Case{5, 5, true, true}, Case{3, 4, false, true}, Case{4, 2, true, false}}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            // Replaces the seed from SetUp, so each board shape is tangled in twenty repeatable
            // ways.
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
        }
    }
}

TEST_F(TangleTest, TangleInPlayChangesTheInitialPositionButNotModified)
{
    TPuzzle puzzle(Settings);
    puzzle.NewBoard();
    puzzle.EditMode = false;
    puzzle.Solved = true;
    puzzle.Tangle();
    // In edit mode the same call sets Modified, as the test above expects; in play only the
    // position counts as changed.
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
    // One column shift, then one row shift crossing it at (1, 2), so going back has to undo moves
    // in both directions.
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
    // Ends at the first seed whose tangle leaves every cell at home. The cap turns a search that
    // never meets this case into a failure at the last check, instead of a pass that tested
    // nothing.
    for (std::uint32_t seed = 1; seed <= 5000 && !sawSolvedResult; ++seed) {
        QLRandom::FixSeed(seed);
        TPuzzle puzzle(Settings);
        puzzle.NewBoard();
        puzzle.Tangle();
        EXPECT_FALSE(puzzle.Solved);
        sawSolvedResult = puzzle.Body.IsSolved();
    }
    EXPECT_TRUE(sawSolvedResult);
}

TEST_F(TangleTest, SetEffectMarksTheEditedPuzzleModified)
{
    TPuzzle puzzle(Settings);
    puzzle.NewBoard();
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
