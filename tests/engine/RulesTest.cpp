#include "BoardTestHost.h"

#include "engine/QLPuzzle.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

// Small rules of the board, each pinned where a one-character slip would break it.

namespace
{
struct TLastLineCase : CaseName::TCase {
    int Rows, Columns;
    bool EmptyRow, EmptyColumn;
};

class LastRow : public testing::TestWithParam<TLastLineCase>
{
};
} // namespace

// A board whose only wrong line is the last row is not solved.
TEST_P(LastRow, CountsForSolved)
{
    const TLastLineCase &c = GetParam();
    TBody body;
    body.Build(c.Rows, c.Columns, c.EmptyRow, c.EmptyColumn);
    const int last = body.RowCount();
    body.Shift(BoardPoint(1, last), BoardPoint(2, last));
    for (int r = 1; r < last; ++r)
        for (int col = 1; col <= body.ColumnCount(); ++col)
            ASSERT_TRUE(body.IsHomePlace(col, r));
    EXPECT_FALSE(body.IsSolved());
    body.Shift(BoardPoint(2, last), BoardPoint(1, last));
    EXPECT_TRUE(body.IsSolved());
}

INSTANTIATE_TEST_SUITE_P(Boards, LastRow,
                         testing::Values(TLastLineCase{{"ThreeByThree"}, 3, 3, false, false},
                                         TLastLineCase{{"TwoByFourEmptyColumn"}, 2, 4, false, true},
                                         TLastLineCase{{"FiveByTwo"}, 5, 2, false, false}),
                         CaseName::ByName());

namespace
{
// A 300 x 200 picture in 2 rows by 3 columns, cells of 100 x 100, being played.
struct TStrayDropCase : CaseName::TCase {
    bool EmptyRow, EmptyColumn;
    bool RowDrag;
    TBoardPoint Expected; // where the cell caught at (1, 1) lands
};

class StrayDrop : public testing::TestWithParam<TStrayDropCase>
{
protected:
    void SetUp() override
    {
        Host.Rows = 2;
        Host.Columns = 3;
        Host.WithEmptyRow = GetParam().EmptyRow;
        Host.WithEmptyColumn = GetParam().EmptyColumn;
        Host.Effect = ekNegative;
        Puzzle.SourcePicture->Assign(TestPicture(300, 200));
        Puzzle.NewBoard();
        Puzzle.EditMode = false;
        Puzzle.Tangled = true;
        ASSERT_EQ(Puzzle.CellWidth, 100);
        ASSERT_EQ(Puzzle.CellHeight, 100);
    }
    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
};
} // namespace

// A drop far past the board's edge lands on the last place of the dragged
// line, and that is the empty place when the board has one.
TEST_P(StrayDrop, SnapsToTheLastPlaceOfTheLineEmptyOneIncluded)
{
    const TStrayDropCase &c = GetParam();
    Puzzle.SelectAt(50, 50);
    Puzzle.DragState = 1;
    ASSERT_TRUE(c.RowDrag ? Puzzle.TryStartDrag(50 + Puzzle.Grip, 50) : Puzzle.TryStartDrag(50, 50 + Puzzle.Grip));
    const int caught = TBody::At(Puzzle.Body.Current, 1, 1).Id;
    if (c.RowDrag)
        Puzzle.Drop(5000, 60);
    else
        Puzzle.Drop(40, 5000);
    EXPECT_TRUE(SamePoint(Puzzle.Selected, c.Expected)) << Puzzle.Selected.X << "," << Puzzle.Selected.Y;
    EXPECT_EQ(TBody::At(Puzzle.Body.Current, c.Expected.X, c.Expected.Y).Id, caught);
}

INSTANTIATE_TEST_SUITE_P(Boards, StrayDrop,
                         testing::Values(TStrayDropCase{{"RowWithoutEmptyColumn"}, false, false, true, {3, 1}},
                                         TStrayDropCase{{"RowWithEmptyColumn"}, false, true, true, {4, 1}},
                                         TStrayDropCase{{"ColumnWithoutEmptyRow"}, false, false, false, {1, 2}},
                                         TStrayDropCase{{"ColumnWithEmptyRow"}, true, false, false, {1, 3}},
                                         TStrayDropCase{{"ColumnWithBoth"}, true, true, false, {1, 3}}),
                         CaseName::ByName());

namespace
{
struct TZoomOutCase : CaseName::TCase {
    QSize Picture; // split 2 x 2 at zoom 1, so the scaled picture is this size
    bool CanZoomOut;
};

class ZoomOutLimit : public testing::TestWithParam<TZoomOutCase>
{
};
} // namespace

// Less stops once the picture's longer side is down to 128 pixels.
TEST_P(ZoomOutLimit, OfferedOnlyAbove128Pixels)
{
    TBoardTestHost host;
    TPuzzle puzzle(host);
    puzzle.SourcePicture->Assign(TestPicture(GetParam().Picture.width(), GetParam().Picture.height()));
    puzzle.NewBoard();
    ASSERT_EQ(puzzle.ScaledPicture->Rect().size(), GetParam().Picture);
    EXPECT_EQ(puzzle.CanZoomOut(), GetParam().CanZoomOut);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ZoomOutLimit,
                         testing::Values(TZoomOutCase{{"WideAt128"}, {128, 90}, false},
                                         TZoomOutCase{{"TallAt128"}, {90, 128}, false},
                                         TZoomOutCase{{"SquareAt128"}, {128, 128}, false},
                                         TZoomOutCase{{"WideAt130"}, {130, 90}, true},
                                         TZoomOutCase{{"TallAt130"}, {90, 130}, true}),
                         CaseName::ByName());

namespace
{
struct TBestFitCase : CaseName::TCase {
    QSize Picture;
    int Rows, Columns;
    bool EmptyRow, EmptyColumn;
    QSize Viewport;
    double Zoom;
};

class BestFit : public testing::TestWithParam<TBestFitCase>
{
};
} // namespace

// Every line gets a whole number of pixels of the view, so the picture's
// lines share only what the line count divides evenly.
TEST_P(BestFit, GivesEachLineAWholeShareOfTheView)
{
    const TBestFitCase &c = GetParam();
    TPuzzleSettings settings; // no view: nothing is drawn, the zoom is still computed
    settings.Rows = c.Rows;
    settings.Columns = c.Columns;
    settings.WithEmptyRow = c.EmptyRow;
    settings.WithEmptyColumn = c.EmptyColumn;
    settings.Viewport = c.Viewport;
    TPuzzle puzzle(settings);
    puzzle.SourcePicture->Assign(TestPicture(c.Picture.width(), c.Picture.height()));
    puzzle.NewBoard();
    EXPECT_DOUBLE_EQ(puzzle.BestFitZoom(), c.Zoom);
}

INSTANTIATE_TEST_SUITE_P(
    Views, BestFit,
    testing::Values(TBestFitCase{{"WidthInThirds"}, {900, 100}, 2, 3, false, false, {1000, 1000}, 999.0 / 900},
                    TBestFitCase{{"WidthWithEmptyColumn"}, {800, 100}, 2, 2, false, true, {1000, 1000}, 666.0 / 800},
                    TBestFitCase{{"HeightInThirds"}, {100, 900}, 3, 2, false, false, {1000, 1000}, 999.0 / 900},
                    TBestFitCase{{"HeightWithEmptyRow"}, {100, 800}, 2, 2, true, false, {1000, 1000}, 666.0 / 800}),
    CaseName::ByName());
