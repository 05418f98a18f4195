/*
 * Checks how a puzzle turns picture size, split, zoom and view size into cell sizes and board
 * pictures, and how places and pixels convert into each other. Build sets the host, loads a
 * generated picture and makes a new board, which also rescales it; the tests then change the zoom
 * or the host's viewport and call the zoom commands. A recurring rule is that a refused or
 * needless change leaves zoom, cells and board picture as they were. The last tests look at the
 * pixels themselves and at the reduction of large pictures.
 */
#include "BoardTestHost.h"

#include "engine/QLPuzzle.h"

#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
// A puzzle of a generated picture, split and rescaled at zoom 1.
struct TGeometryCase {
    int width, height, rows, columns;
    bool emptyRow, emptyColumn;
    // From here on the expected results. The board size includes the empty row and column, while
    // the scaled picture is only as large as the picture's own cells.
    int cellWidth, cellHeight, grip;
    QSize board;
};

class Geometry : public testing::Test
{
protected:
    void Build(int width, int height, int rows, int columns, bool emptyRow = false, bool emptyColumn = false)
    {
        // The host must be filled in before NewBoard, which takes the split and the empty lines
        // from it. Zoom and Viewport are left alone, so a test may set them beforehand.
        Host.Rows = rows;
        Host.Columns = columns;
        Host.WithEmptyRow = emptyRow;
        Host.WithEmptyColumn = emptyColumn;
        Host.Effect = ekNegative;
        Puzzle.SourcePicture->Assign(TestPicture(width, height));
        Puzzle.NewBoard();
    }
    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
};
} // namespace

TEST_F(Geometry, CellSizesRoundHalvesToEvenAndSizeEveryPicture)
{
    // Cells are rounded first and the board is made of whole cells: 400 / 3 gives 133, and three
    // of them 399, not 400. An empty column adds 150 to the width and an empty row 133 to the
    // height. The grips fit 0.15 of the shorter cell side, as 133 gives 19.95 and so 20.
    const TGeometryCase cases[] = {
        {600, 400, 3, 4, false, false, 150, 133, 20, {600, 399}},
        {600, 400, 3, 4, false, true, 150, 133, 20, {750, 399}},
        {600, 400, 3, 4, true, true, 150, 133, 20, {750, 532}},
        {60, 60, 2, 2, false, false, 30, 30, 4, {60, 60}},     // grip 4.5 goes to 4
        {100, 100, 2, 2, false, false, 50, 50, 8, {100, 100}}, // grip 7.5 goes to 8
        {25, 27, 2, 2, false, false, 12, 14, 2, {24, 28}},     // 12.5 goes to 12, 13.5 to 14
    };
    // One puzzle goes through all cases, so the pictures must also shrink and grow properly from
    // the sizes the previous case left.
    for (const TGeometryCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " split " << c.rows << "x" << c.columns
                                        << " empty " << c.emptyRow << c.emptyColumn);
        Build(c.width, c.height, c.rows, c.columns, c.emptyRow, c.emptyColumn);
        EXPECT_EQ(Puzzle.CellWidth, c.cellWidth);
        EXPECT_EQ(Puzzle.CellHeight, c.cellHeight);
        EXPECT_EQ(Puzzle.Grip, c.grip);
        EXPECT_EQ(Puzzle.CellImage->Rect().size(), QSize(c.cellWidth, c.cellHeight));
        const QSize scaled(c.columns * c.cellWidth, c.rows * c.cellHeight);
        EXPECT_EQ(Puzzle.ScaledPicture->Rect().size(), scaled);
        EXPECT_EQ(Puzzle.EffectPicture->Rect().size(), scaled);
        EXPECT_EQ(Host.Picture.Rect().size(), c.board);
        // The strips are one cell thick but run the whole board, empty lines included, since a
        // moving line carries its empty cell along.
        EXPECT_EQ(Puzzle.RowStrip->Rect().size(), QSize(c.board.width(), c.cellHeight));
        EXPECT_EQ(Puzzle.ColumnStrip->Rect().size(), QSize(c.cellWidth, c.board.height()));
        EXPECT_EQ(Puzzle.CellImage->Brush, Host.Background);
    }
}

TEST_F(Geometry, RescaleStretchesThePictureAndReportsTheWholeBoard)
{
    Build(600, 400, 3, 4, false, true);
    const QImage source = TestPicture(600, 400);
    // Nearest neighbour: 399 rows take 399 of the 400 picture rows.
    for (const QPoint p : {QPoint(0, 0), QPoint(599, 0), QPoint(300, 200), QPoint(17, 398)}) {
        // The middle of the target row mapped back to the source: row 200 gives 401 * 400 / 798,
        // which is row 201. The width is unchanged at 600, so x needs no mapping.
        const int sy = (2 * p.y() + 1) * 400 / (2 * 399);
        EXPECT_EQ(Puzzle.ScaledPicture->Image().pixel(p), source.pixel(p.x(), sy)) << p.x() << "," << p.y();
    }
    ASSERT_FALSE(Host.Changes.empty());
    EXPECT_EQ(Host.Changes.back(), QRect(0, 0, 750, 399));
    EXPECT_GT(Host.Pumps, 0);
}

TEST_F(Geometry, RescaleRefusesSizesBeyondRangeAndKeepsTheOldGeometry)
{
    Build(600, 400, 3, 4);
    // At 200 a cell would be 30,000 pixels wide and the board 120,000; 1e12 exceeds what an int
    // can hold, and infinity has no size at all.
    for (const double zoom : {1e12, 200.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(zoom);
        Puzzle.Zoom = zoom;
        EXPECT_THROW(Puzzle.Rescale(), std::range_error);
        // The size has to be checked before anything is altered, or the cells and the board
        // picture would no longer match after the throw.
        EXPECT_EQ(Puzzle.CellWidth, 150);
        EXPECT_EQ(Host.Picture.Rect().size(), QSize(600, 399));
    }
}

TEST_F(Geometry, AZoomCommandThatWouldMakeTheBoardTooLargeKeepsTheZoom)
{
    Host.Viewport = QSize(100000, 1000); // a view large enough that nothing is fitted
    Puzzle.Zoom = 0.5;
    Build(40000, 20, 2, 2); // 20,000 pixels wide at this zoom, 40,000 at actual size
    ASSERT_EQ(Host.Picture.Width(), 20000);
    // Unlike the test above, which sets Zoom directly, the command chooses the zoom itself and so
    // has to put the old one back when the rescale throws.
    EXPECT_THROW(Puzzle.ActualSize(), std::range_error);
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 0.5);
    EXPECT_EQ(Host.Picture.Width(), 20000);
    EXPECT_EQ(Puzzle.CellWidth, 10000);
}

TEST_F(Geometry, BestFitZoomLeavesRoomForEmptyLines)
{
    Host.Room = QSize(2000, 2000); // the picture is kept whole
    Build(1000, 500, 2, 2);
    // Two rows in 231 pixels get 115 each, hence 230. The zoom is the smaller of 632 / 1000 and
    // 230 / 500, that is 0.46.
    Host.Viewport = QSize(632, 231); // available 632 x 230
    EXPECT_DOUBLE_EQ(Puzzle.BestFitZoom(), 0.46);
    Build(1000, 500, 2, 2, true, true);
    // Three lines each way share the 900, and only two of them show the picture. The smaller of
    // 600 / 1000 and 600 / 500 is 0.6.
    Host.Viewport = QSize(900, 900); // 300 a cell: 600 x 600 available
    EXPECT_DOUBLE_EQ(Puzzle.BestFitZoom(), 0.6);
    Puzzle.BestFit();
    EXPECT_LE(Host.Picture.Width(), 900);
    EXPECT_LE(Host.Picture.Height(), 900);
}

TEST_F(Geometry, ZoomInStopsAtBestFitAndActualSizeIsOfferedOnlyWhenItFits)
{
    Build(600, 400, 2, 2);
    // The smaller of 2000 / 600 and 1000 / 400. Actual size fits, but is not offered because the
    // zoom is 1 already.
    Host.Viewport = QSize(2000, 1000); // best fit 2.5
    EXPECT_FALSE(Puzzle.CanActualSize());
    EXPECT_TRUE(Puzzle.CanZoomIn());
    Puzzle.ZoomIn();
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 1.1);
    EXPECT_EQ(Puzzle.CellWidth, 330);
    EXPECT_TRUE(Puzzle.CanActualSize());
    // Steps of 1.1 never meet 2.5 exactly: the ninth power is about 2.36 and the tenth 2.59, so
    // the last step has to be cut to the best fit.
    for (int i = 0; i < 20; ++i)
        Puzzle.ZoomIn();
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 2.5);
    EXPECT_FALSE(Puzzle.CanZoomIn());
    Puzzle.ActualSize();
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 1.0);
    EXPECT_EQ(Puzzle.CellWidth, 300);

    Host.Viewport = QSize(300, 200); // best fit 0.5: zooming in shrinks to fit
    EXPECT_FALSE(Puzzle.CanActualSize());
    EXPECT_FALSE(Puzzle.CanZoomIn());
    Puzzle.ZoomIn();
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 0.5);
}

TEST_F(Geometry, ZoomOutIsOfferedWhileThePictureIsOver128Pixels)
{
    Build(600, 400, 2, 2);
    int steps = 0;
    // The limit on steps only keeps a CanZoomOut that stays true from hanging the test.
    while (Puzzle.CanZoomOut() && steps < 100) {
        Puzzle.ZoomOut();
        ++steps;
    }
    const int side = std::max(Puzzle.ScaledPicture->Width(), Puzzle.ScaledPicture->Height());
    EXPECT_LE(side, 128);
    // The last step began above 128 and divides by 1.1, so the side cannot fall below about 116.
    // Here 17 steps lead from 600 to 118.
    EXPECT_GE(side, 116);
    EXPECT_NEAR(Puzzle.Zoom, std::pow(1.1, -steps), 1e-12);
}

TEST_F(Geometry, FitToViewShrinksButNeverEnlargesWithoutAutoBestFit)
{
    Build(600, 400, 2, 2);
    Host.Viewport = QSize(2000, 2000);
    const size_t changes = Host.Changes.size();
    Puzzle.FitToView(false); // fits already: nothing happens
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 1.0);
    EXPECT_EQ(Host.Changes.size(), changes);

    // The width needs 300 / 600 and the height is content with 1, so the zoom becomes 0.5. The
    // larger view that follows must not bring it back up.
    Host.Viewport = QSize(300, 400);
    Puzzle.FitToView(false);
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 0.5);
    EXPECT_EQ(Host.Picture.Width(), 300);

    Host.Viewport = QSize(3000, 3000);
    Puzzle.FitToView(false);
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 0.5);

    Puzzle.FitToView(true);
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, Puzzle.BestFitZoom());
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 5.0);
    // A second call with nothing changed must not repaint, which the unchanged number of reported
    // rectangles shows.
    const size_t settled = Host.Changes.size();
    Puzzle.FitToView(true);
    EXPECT_EQ(Host.Changes.size(), settled);
}

TEST_F(Geometry, FitToViewIgnoresACollapsedBoardArea)
{
    Build(600, 400, 2, 2);
    // Fitting to a view of no size would give a zoom of 0 and cells without extent, so the last
    // usable geometry is kept.
    Host.Viewport = QSize(0, 0);
    Puzzle.FitToView(true);
    Puzzle.FitToView(false);
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 1.0);
    EXPECT_EQ(Puzzle.CellWidth, 300);
}

TEST_F(Geometry, CellAtAndCellCenter)
{
    Build(600, 400, 3, 4);
    // Positions off the board are not clamped, and the division rounds down: -150 to -1 is column
    // 0 and -151 is column -1. Rounding toward zero would put -1 into column 1, on the board.
    struct {
        int x, y;
        TBoardPoint place;
    } const cases[] = {
        {-1, 5, {0, 1}},    {0, 0, {1, 1}},      {150, 0, {2, 1}},   {149, 132, {1, 1}}, {599, 398, {4, 3}},
        {600, 399, {5, 4}}, {-151, -1, {-1, 0}}, {-150, 0, {-1, 1}}, {-149, 0, {0, 1}},
    };
    for (const auto &c : cases) {
        const TBoardPoint p = Puzzle.CellAt(c.x, c.y);
        EXPECT_TRUE(SamePoint(p, c.place)) << c.x << "," << c.y << " gave " << p.X << "," << p.Y;
    }
    const TBoardPoint center = Puzzle.CellCenter(BoardPoint(2, 3));
    EXPECT_EQ(center.X, 150 + 75);
    // Two rows of 133 above, and half of 133 rounded down to 66.
    EXPECT_EQ(center.Y, 266 + 66);
    Puzzle.Selected = BoardPoint(3, 2);
    EXPECT_EQ(Puzzle.SelectedColumnLeft(), 300);
    EXPECT_EQ(Puzzle.SelectedRowTop(), 133);
}

TEST(GeometryWithoutView, ViewOperationsDoNothingButBestFitStillComputes)
{
    TPuzzleSettings settings; // no board picture
    settings.Viewport = QSize(632, 231);
    TPuzzle puzzle(settings);
    puzzle.SourcePicture->Assign(TestPicture(1000, 500));
    puzzle.NewBoard();
    // Without a board picture no cell size is ever worked out. CellAt must answer NoPlace instead
    // of dividing by this zero.
    EXPECT_EQ(puzzle.CellWidth, 0);
    EXPECT_TRUE(puzzle.ScaledPicture->Empty());
    puzzle.ZoomOut();
    puzzle.BestFit();
    puzzle.FitToView(true);
    EXPECT_DOUBLE_EQ(puzzle.Zoom, 1.0);
    EXPECT_DOUBLE_EQ(puzzle.BestFitZoom(), 0.46);
    EXPECT_TRUE(SamePoint(puzzle.CellAt(10, 10), NoPlace));
    EXPECT_FALSE(puzzle.CanZoomOut());
}

// Best Fit above 1:1 draws the picture smoothly, and no cell carries a trace of
// its neighbour, however the cells are later moved.
TEST_F(Geometry, BestFitAboveActualSizeIsSmoothWithExactCellEdges)
{
    Host.Rows = 2;
    Host.Columns = 2;
    Host.Viewport = QSize(1200, 800);
    // Two flat halves side by side, each a cell column, and a ramp down each.
    QImage picture(200, 100, QImage::Format_BGR888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x < 100 ? qRgb(250, y * 2, 0) : qRgb(0, y * 2, 250));
    Puzzle.SourcePicture->Assign(picture);
    Puzzle.NewBoard();
    Puzzle.BestFit();
    ASSERT_DOUBLE_EQ(Puzzle.Zoom, 6.0);
    const QImage &scaled = Puzzle.ScaledPicture->Image();
    ASSERT_EQ(scaled.size(), QSize(1200, 600));
    for (int y = 0; y < scaled.height(); y += 7) {
        // Green is masked out because the ramp changes it from row to row. Columns 599 and 600
        // meet at the cell edge, and smoothing across it would mix red into blue there.
        EXPECT_EQ(qRgb(qRed(scaled.pixel(599, y)), 0, qBlue(scaled.pixel(599, y))), qRgb(250, 0, 0)) << y;
        EXPECT_EQ(qRgb(qRed(scaled.pixel(600, y)), 0, qBlue(scaled.pixel(600, y))), qRgb(0, 0, 250)) << y;
    }
    // The ramp: a nearest-neighbour stretch repeats each of its 100 values six times.
    QSet<int> greens;
    for (int y = 0; y < scaled.height(); ++y)
        greens.insert(qGreen(scaled.pixel(10, y)));
    // The source has only the 100 even values from 0 to 198, so more than 150 is possible only
    // with blended values in between.
    EXPECT_GT(greens.size(), 150);
    // At 1:1 and below the pixels are copied as they are.
    Puzzle.ActualSize();
    EXPECT_EQ(Puzzle.ScaledPicture->Image(), picture);
}

// A picture larger than the picture room is made smaller once, for the new
// board; the board keeps its size on screen.
TEST_F(Geometry, ANewBoardKeepsItsPictureAtThePictureRoomsSize)
{
    Host.Viewport = QSize(640, 400);
    Host.Room = QSize(1600, 1000);
    Build(4000, 2000, 2, 2);
    EXPECT_EQ(Puzzle.SourcePicture->Width(), 1600);
    EXPECT_EQ(Puzzle.SourcePicture->Height(), 800);
    EXPECT_EQ(Puzzle.KeptPictureSize(), QSize(1600, 800));
    // Measured against the reduced picture, not the original: 640 / 1600 is 0.4, less than 400 /
    // 800.
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, 0.4); // fitted to the view
    EXPECT_EQ(Host.Picture.Width(), 640);
}
