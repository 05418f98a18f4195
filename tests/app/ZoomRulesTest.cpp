#include "MainTestSupport.h"

// The zoom commands as the idle pass enables them.

namespace
{
class ZoomRules : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MakeLibraryPuzzle(Folder, QStringLiteral("Fit"), 2, 2); // 400 x 300, cells of 200 x 150 at actual size
        Start();
    }
    // Shows the puzzle at this zoom, as a zoom command would.
    void ShowAt(double zoom)
    {
        Form->Puzzle()->Zoom = zoom;
        Form->Puzzle()->Rescale();
        Idle();
    }
};
} // namespace

TEST_F(ZoomRules, LessStopsWhenThePictureIsDownTo128Pixels)
{
    ASSERT_TRUE(Form->Puzzle());
    ASSERT_FALSE(A("AutoBestFitAction")->isChecked());
    ShowAt(0.33); // cells of 66 x 50: 132 pixels wide
    ASSERT_EQ(Form->Puzzle()->ScaledPicture->Width(), 132);
    EXPECT_TRUE(A("LessAction")->isEnabled());
    ShowAt(0.32); // cells of 64 x 48: 128 pixels wide
    ASSERT_EQ(Form->Puzzle()->ScaledPicture->Width(), 128);
    EXPECT_FALSE(A("LessAction")->isEnabled());
}

TEST_F(ZoomRules, MoreStaysOffWhileAutoBestFitIsTickedEvenWhenTheBoardCouldGrow)
{
    ASSERT_TRUE(Form->Puzzle());
    TPuzzle &puzzle = *Form->Puzzle();
    // A view smaller than the picture, so the best fit shrinks it.
    Form->resize(360, 320);
    Idle();
    const double best = puzzle.BestFitZoom();
    ASSERT_LT(best, 1.0);
    // A zoom a hair below the best fit: close enough that Auto Best Fit leaves
    // it alone, yet far enough that zooming in is still possible.
    const double zoom = best - (1e-5 + best * 1e-5) / 2;
    Run("AutoBestFitAction");
    ASSERT_TRUE(A("AutoBestFitAction")->isChecked());
    ShowAt(zoom);
    ASSERT_DOUBLE_EQ(puzzle.Zoom, zoom);
    ASSERT_TRUE(puzzle.CanZoomIn());
    EXPECT_FALSE(A("MoreAction")->isEnabled());
    EXPECT_FALSE(A("BestFitAction")->isEnabled());

    Run("AutoBestFitAction");
    ASSERT_FALSE(A("AutoBestFitAction")->isChecked());
    ASSERT_DOUBLE_EQ(puzzle.Zoom, zoom);
    EXPECT_TRUE(A("MoreAction")->isEnabled());
}
