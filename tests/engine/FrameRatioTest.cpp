/*
 * Draws a small board at several pixel ratios and compares one cell with the same cell framed by
 * hand at the expected width. Each case sets the ratio on the host, makes a new board, puts it
 * into play and switches on one kind of mark before redrawing. A second test checks the rounding
 * from logical to device pixels without any drawing.
 */
#include "BoardTestHost.h"

#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLStamp.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// On a screen with several device pixels per logical pixel, frames and grid
// lines are drawn wider so they keep their physical size.

namespace
{
// Caught is a selected cell while a drag is under way, and Advice is a selected cell that is also
// the hinted place.
enum class TMark { Grid, Selected, Caught, Advice };

struct TFrameCase {
    const char *Name;
    double Ratio;
    TMark Mark;
    int Frame; // device pixels
};

void PrintTo(const TFrameCase &c, std::ostream *os)
{
    *os << c.Name;
}

class FrameRatio : public testing::TestWithParam<TFrameCase>
{
protected:
    void SetUp() override { QLRandom::FixSeed(99u); }
    // The seed is shared by the whole process, so it is released for the tests that follow.
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }

    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
};
} // namespace

TEST_P(FrameRatio, KeepsThePhysicalWidth)
{
    const TFrameCase &c = GetParam();
    Host.Ratio = c.Ratio;
    Host.Rows = 2;
    Host.Columns = 3;
    Host.Effect = ekNegative;
    Puzzle.SourcePicture->Assign(TestPicture(240, 160));
    Puzzle.NewBoard();
    // NewBoard leaves the puzzle in edit mode, so the state of play is set after it and not
    // before.
    Puzzle.EditMode = false;
    Puzzle.Tangled = true;
    const TBoardPoint place = BoardPoint(2, 1);
    Host.Grid = c.Mark == TMark::Grid;
    if (c.Mark != TMark::Grid)
        Puzzle.Selected = place;
    Puzzle.DragState = c.Mark == TMark::Caught ? 1 : 0;
    if (c.Mark == TMark::Advice)
        Puzzle.Hint = place;
    Puzzle.Redraw();
    // The picture of 240 x 160 over 3 columns and 2 rows gives cells of 80 x 80, so place (2, 1)
    // starts at x = 80 and y = 0.
    const QRect rect((place.X - 1) * 80, 0, 80, 80);
    // SourceRect tells which part of the effect picture stands in the place, so the comparison
    // holds wherever the cell came from.
    EXPECT_EQ(Region(Host.Picture, rect),
              FramedCell(*Puzzle.EffectPicture, Puzzle.Body.SourceRect(place.X, place.Y, 80, 80), c.Frame));
}

// The widths at ratio 1 are 1 for the grid, 2 for a selection, 4 for a caught cell and 8 for
// advice. They are multiplied by the ratio and rounded: 4 * 1.25 = 5, and 1 * 1.5 gives 2.
INSTANTIATE_TEST_SUITE_P(Ratios, FrameRatio,
                         testing::Values(TFrameCase{"GridAtOne", 1.0, TMark::Grid, 1},
                                         TFrameCase{"GridAtOneAndAQuarter", 1.25, TMark::Grid, 1},
                                         TFrameCase{"GridAtOneAndAHalf", 1.5, TMark::Grid, 2},
                                         TFrameCase{"GridAtTwo", 2.0, TMark::Grid, 2},
                                         TFrameCase{"SelectedAtOneAndAHalf", 1.5, TMark::Selected, 3},
                                         TFrameCase{"SelectedAtTwo", 2.0, TMark::Selected, 4},
                                         TFrameCase{"CaughtAtOneAndAQuarter", 1.25, TMark::Caught, 5},
                                         TFrameCase{"CaughtAtTwo", 2.0, TMark::Caught, 8},
                                         TFrameCase{"AdviceAtOne", 1.0, TMark::Advice, 8},
                                         TFrameCase{"AdviceAtTwo", 2.0, TMark::Advice, 16}),
                         [](const testing::TestParamInfo<TFrameCase> &info) { return std::string(info.param.Name); });

// The keyboard cursor's ring and the hint's frame grow with the ratio too.
TEST(FrameRatioDevicePixels, RoundsTheLogicalWidthAndKeepsThinLinesVisible)
{
    TPuzzleSettings host;
    const struct {
        double Ratio;
        int Logical, Device;
    } cases[] = {{1.0, 0, 0}, {1.0, 1, 1},   {1.25, 1, 1},  {1.25, 2, 3},
                 {1.5, 1, 2}, {1.75, 8, 14}, {2.0, 12, 24}, {0.5, 2, 2}};
    // Halves round up, so 2 * 1.25 = 2.5 gives 3. A ratio below one does not shrink a line: 2 at
    // 0.5 stays 2. A width of 0 stays 0.
    for (const auto &c : cases) {
        host.Ratio = c.Ratio;
        EXPECT_EQ(host.DevicePixels(c.Logical), c.Device) << c.Ratio << " x " << c.Logical;
    }
}
