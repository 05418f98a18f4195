/*
 * Plays mouse gestures on a puzzle as a window would and checks the place selected, the cells
 * moved and the pixels drawn. SelectAt picks a place and sets Anchor to its centre, DragState 1
 * marks the cell as caught, TryStartDrag turns that into 2 for a row or 3 for a column, and Drop
 * shifts the line. The calls must come in this order. The test host supplies the settings and
 * records the picture, the changed rectangles and the pauses, which the tests compare with cells
 * drawn separately.
 */
#include "BoardTestHost.h"

#include "engine/QLDragPointer.h"
#include "engine/QLPuzzle.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The 600 x 400 example: 3 rows by 4 columns, cells 150 x 133, grip 20;
// tangled and being played.
class Pointer : public testing::Test
{
protected:
    void SetUp() override
    {
        Host.Rows = 3;
        Host.Columns = 4;
        Host.Effect = ekNegative;
        Puzzle.SourcePicture->Assign(TestPicture(600, 400));
        Puzzle.NewBoard();
        Puzzle.EditMode = false;
        Puzzle.Tangled = true;
        // Moves row 2 one place right, so the cell at home in (1, 2) stands at (2, 2) and a single
        // row drag solves the board.
        Puzzle.Body.Shift(BoardPoint(1, 2), BoardPoint(2, 2));
        Puzzle.Body.SaveInitial();
        Puzzle.Redraw();
        // The pixel values in the tests below, such as 119 against 120, hold only for this grip,
        // so another value stops the test here.
        ASSERT_EQ(Puzzle.Grip, 20);
    }
    // Press the left button on a place: what the window does on a press.
    void CatchAt(TBoardPoint place)
    {
        const TBoardPoint center = Puzzle.CellCenter(place);
        Puzzle.SelectAt(center.X, center.Y);
        Puzzle.DragState = 1;
        Puzzle.DrawSelected();
    }
    // Places count from 1 and pixels from 0: place (2, 3) starts at (150, 266).
    QRect PlaceRect(TBoardPoint p) const { return QRect((p.X - 1) * 150, (p.Y - 1) * 133, 150, 133); }

    // Host must be declared before Puzzle, which is built from it. SetUp changes Host after that,
    // so the puzzle has to see the later values.
    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
};

bool SameCells(const TLayer &a, const TLayer &b)
{
    return std::memcmp(a.data(), b.data(), sizeof(TLayer)) == 0;
}
} // namespace

TEST_F(Pointer, DragStartsBeyondTheGripInTheDirectionOfTheLargerMove)
{
    // Offsets count from the anchor (100, 100), each axis on its own: 19 stays caught, 20 starts.
    // (81, 119) is 19 off on both axes and does not start, though the diagonal is longer than 20.
    // A tie, as in (125, 125), goes to the row.
    struct {
        int x, y;
        bool starts;
        std::uint8_t state;
    } const cases[] = {
        {119, 105, false, 1}, {120, 105, true, 2}, {110, 130, true, 3}, {125, 125, true, 2},
        {100, 81, false, 1},  {100, 80, true, 3},  {80, 100, true, 2},  {81, 119, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CatchAt(BoardPoint(1, 1));
        // Replaces the cell's centre (75, 66), which CatchAt has just set, with a round number.
        Puzzle.Anchor = BoardPoint(100, 100);
        EXPECT_EQ(Puzzle.TryStartDrag(c.x, c.y), c.starts);
        EXPECT_EQ(Puzzle.DragState, c.state);
        Puzzle.DragState = 0;
    }
    Puzzle.Deselect();
    EXPECT_FALSE(Puzzle.TryStartDrag(500, 500));
}

TEST_F(Pointer, ACellCaughtNearACornerStartsStepsAndDropsWhereOneCaughtAtItsCentreDoes)
{
    // Place (2, 2): its centre, then a tenth of a cell in from each corner.
    const TBoardPoint spots[] = {{225, 199}, {165, 146}, {285, 146}, {165, 252}, {285, 252}};
    struct {
        // Moves relative to the spot where the cell was caught, not to its centre; each must give
        // the same result for all five spots.
        int dx, dy;
        bool starts;
        std::uint8_t state;
    } const starts[] = {{19, 5, false, 1},  {20, 5, true, 2},   {10, 30, true, 3},
                        {-25, 25, true, 2}, {3, -19, false, 1}, {3, -20, true, 3}};
    struct {
        int dx, dy;
        bool inside;
    } const zones[] = {{130, 0, false}, {131, 8, true}, {150, -30, true}};
    for (const TBoardPoint spot : spots) {
        SCOPED_TRACE(testing::Message() << "caught at " << spot.X << "," << spot.Y);
        const auto at = [&](int dx, int dy) { return BoardPoint(spot.X + dx, spot.Y + dy); };
        Puzzle.SelectAt(spot.X, spot.Y);
        ASSERT_TRUE(SamePoint(Puzzle.Selected, BoardPoint(2, 2)));
        TDragPointer pointer;
        pointer.Catch(spot, Puzzle.Anchor);
        pointer.Confine(0, 0, 600, 400);
        for (const auto &c : starts) {
            // A started drag leaves 2 or 3 here, so each case has to go back to caught.
            Puzzle.DragState = 1;
            const TBoardPoint p = pointer.BoardPosition(at(c.dx, c.dy));
            EXPECT_EQ(Puzzle.TryStartDrag(p.X, p.Y), c.starts) << c.dx << "," << c.dy;
            EXPECT_EQ(Puzzle.DragState, c.state) << c.dx << "," << c.dy;
        }
        // A row drag reaches the grip zone of the next place 131 to the right.
        Puzzle.DragState = 1;
        const TBoardPoint start = pointer.BoardPosition(at(25, 2));
        ASSERT_TRUE(Puzzle.TryStartDrag(start.X, start.Y));
        ASSERT_EQ(Puzzle.DragState, 2);
        // A height of 0 holds the position on the centre line of row 2. That is why the zone case
        // 30 pixels above the line still counts as inside.
        pointer.Confine(0, 199, 600, 0);
        // The next centre is at x 375. From 225, a move of 130 gives 355, which is 20 away and
        // outside; 131 gives 356, which is 19 away and inside.
        for (const auto &c : zones) {
            const TBoardPoint p = pointer.BoardPosition(at(c.dx, c.dy));
            EXPECT_EQ(Puzzle.InGripZone(p.X, p.Y), c.inside) << c.dx << "," << c.dy;
        }
        const TLayer before = Puzzle.Body.Current;
        // 225 + 100 is 325, inside column 3, which spans 300 to 449; the 40 downwards has no
        // effect on the row.
        const TBoardPoint p = pointer.BoardPosition(at(100, 40));
        Puzzle.Drop(p.X, p.Y);
        EXPECT_TRUE(SamePoint(Puzzle.Selected, BoardPoint(3, 2)));
        // The drop has shifted row 2, so the saved layer goes back before the next spot is tried.
        Puzzle.Body.Current = before;
        Puzzle.DragState = 0;
        Puzzle.Deselect();
    }
}

TEST_F(Pointer, GripZoneIsTheSquareAroundEveryPlaceCentre)
{
    // The zone reaches 19 pixels from the centre on each axis: 56 to 94 around 75, corners
    // included. A distance of exactly 20 is already outside, while the same distance is enough to
    // start a drag.
    struct {
        int x, y;
        bool inside;
    } const cases[] = {
        {75, 66, true},  {94, 66, true},   {95, 66, false},  {56, 47, true},   {55, 66, false},
        {75, 86, false}, {225, 199, true}, {525, 332, true}, {544, 351, true}, {0, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Puzzle.InGripZone(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(Pointer, HoveringMovesTheFrameAndReportsBothPlaces)
{
    // Drops the changes reported while SetUp was drawing, so the counts below start from zero.
    Host.Changes.clear();
    Puzzle.SelectAt(10, 10);
    EXPECT_TRUE(SamePoint(Puzzle.Selected, BoardPoint(1, 1)));
    EXPECT_EQ(Puzzle.Anchor.X, 75);
    EXPECT_EQ(Puzzle.Anchor.Y, 66);
    Puzzle.SelectAt(140, 130); // same place: nothing drawn
    EXPECT_EQ(Host.Changes.size(), 1u);
    Puzzle.SelectAt(160, 300);
    EXPECT_TRUE(SamePoint(Puzzle.Selected, BoardPoint(2, 3)));
    // One change for the first selection, none for the same place, then two for the move: the
    // place left, followed by the place entered.
    ASSERT_EQ(Host.Changes.size(), 3u);
    EXPECT_EQ(Host.Changes[1], PlaceRect(BoardPoint(1, 1)));
    EXPECT_EQ(Host.Changes[2], PlaceRect(BoardPoint(2, 3)));
    // Frame width 0 is the plain cell, so the old frame must be gone; the newly selected place has
    // a frame of 2.
    EXPECT_EQ(Region(Host.Picture, PlaceRect(BoardPoint(1, 1))),
              FramedCell(*Puzzle.EffectPicture, Puzzle.Body.SourceRect(1, 1, 150, 133), 0));
    EXPECT_EQ(Region(Host.Picture, PlaceRect(BoardPoint(2, 3))),
              FramedCell(*Puzzle.EffectPicture, Puzzle.Body.SourceRect(2, 3, 150, 133), 2));
    Puzzle.SelectAt(-5, 10); // off the board
    EXPECT_TRUE(SamePoint(Puzzle.Selected, NoPlace));
}

TEST_F(Pointer, ReleaseTwoColumnsRightShiftsTheRowByTwoPlaces)
{
    const TLayer before = Puzzle.Body.Current;
    CatchAt(BoardPoint(1, 2));
    ASSERT_TRUE(Puzzle.TryStartDrag(Puzzle.Anchor.X + 30, Puzzle.Anchor.Y));
    Puzzle.DrawStripAt(Puzzle.Anchor.X + 200, Puzzle.Anchor.Y);
    Puzzle.PositionChanged = false;
    Puzzle.Drop(330, 200); // over place (3, 2), off its centre
    for (int c = 1; c <= 4; ++c) {
        // Where the cell now in column c came from, two places to the left with wrap-around: c = 3
        // gives 4 % 4 + 1 = 1, and c = 1 gives 2 % 4 + 1 = 3.
        const int from = (c + 4 - 2 - 1) % 4 + 1;
        EXPECT_EQ(TBody::At(Puzzle.Body.Current, c, 2).Id, TBody::At(before, from, 2).Id) << c;
        EXPECT_EQ(TBody::At(Puzzle.Body.Current, c, 1).Id, TBody::At(before, c, 1).Id) << c;
    }
    EXPECT_TRUE(SamePoint(Puzzle.Selected, BoardPoint(3, 2)));
    EXPECT_EQ(Puzzle.Anchor.X, 375);
    EXPECT_EQ(Puzzle.Anchor.Y, 199);
    EXPECT_TRUE(Puzzle.PositionChanged);
    // The shift by one from SetUp and this one by two add up to three of four places, so the row
    // is still one short of home.
    EXPECT_FALSE(Puzzle.Solved);
    // The strip, snapped to whole cells, shows exactly what the board now holds.
    const QImage dropped = Host.Picture.Image();
    Puzzle.DragState = 1;
    Puzzle.Redraw();
    EXPECT_EQ(dropped, Host.Picture.Image());
}

TEST_F(Pointer, DroppingBackOnTheStartPlaceKeepsPositionChanged)
{
    const TLayer before = Puzzle.Body.Current;
    const QImage shown = Host.Picture.Image();
    CatchAt(BoardPoint(3, 3));
    const QImage caught = Host.Picture.Image();
    ASSERT_TRUE(Puzzle.TryStartDrag(Puzzle.Anchor.X, Puzzle.Anchor.Y - 40));
    Puzzle.DrawStripAt(Puzzle.Anchor.X, Puzzle.Anchor.Y - 140);
    Puzzle.PositionChanged = false;
    Puzzle.Drop(Puzzle.Anchor.X + 3, Puzzle.Anchor.Y - 5);
    EXPECT_FALSE(Puzzle.PositionChanged);
    EXPECT_TRUE(SameCells(Puzzle.Body.Current, before));
    EXPECT_EQ(Host.Picture.Image(), caught);
    // Shows that catching a cell changes the picture; otherwise the comparison above could not
    // tell a caught cell from one at rest.
    EXPECT_NE(caught, shown);
}

TEST_F(Pointer, AStrayDropPositionSnapsToThePlaceOnTheDraggedLine)
{
    CatchAt(BoardPoint(2, 1));
    ASSERT_TRUE(Puzzle.TryStartDrag(Puzzle.Anchor.X, Puzzle.Anchor.Y + 25));
    // x 460 lies in column 4, but a column drag keeps to column 2 and takes only the row from the
    // pointer, limited to the last one.
    Puzzle.Drop(460, 1000); // right of the column and below the board
    EXPECT_TRUE(SamePoint(Puzzle.Selected, BoardPoint(2, 3)));
}

TEST_F(Pointer, TheMoveThatSolvesInEditModeLeavesSolvedFalse)
{
    Puzzle.EditMode = true;
    CatchAt(BoardPoint(2, 2));
    ASSERT_TRUE(Puzzle.TryStartDrag(Puzzle.Anchor.X - 30, Puzzle.Anchor.Y));
    Puzzle.Drop(Puzzle.Anchor.X - 150, Puzzle.Anchor.Y);
    EXPECT_TRUE(Puzzle.Body.IsSolved());
    // The same kind of move in play sets Solved, as the victory test at the end shows.
    EXPECT_FALSE(Puzzle.Solved);
}

TEST_F(Pointer, AdviceFramesTheHomePlaceThenClears)
{
    const TBoardPoint t = BoardPoint(2, 2); // holds the cell whose home is (1, 2)
    ASSERT_EQ(TBody::At(Puzzle.Body.Current, 2, 2).Id, TBody::At(Puzzle.Body.Home, 1, 2).Id);
    QImage during;
    // ShowAdvice draws the frame, pauses and clears it within one call, so the picture has to be
    // taken during the pause.
    Host.OnPause = [&] { during = Host.Picture.Image(); };
    const QImage before = Host.Picture.Image();
    const TBoardPoint center = Puzzle.CellCenter(t);
    Puzzle.ShowAdvice(center.X, center.Y);
    ASSERT_EQ(Host.Paused, std::vector<int>{200});
    const QRect home = PlaceRect(BoardPoint(1, 2));
    EXPECT_EQ(during.copy(home), FramedCell(*Puzzle.EffectPicture, Puzzle.Body.SourceRect(1, 2, 150, 133), 8));
    QImage rest = during, plain = before;
    // Blanks the home place in both copies, so the comparison below proves that nothing outside it
    // was touched. QRect's bottom and right are the last pixels inside, hence <=.
    for (QImage *image : {&rest, &plain})
        for (int y = home.top(); y <= home.bottom(); ++y)
            for (int x = home.left(); x <= home.right(); ++x)
                image->setPixel(x, y, 0);
    EXPECT_EQ(rest, plain);
    EXPECT_TRUE(SamePoint(Puzzle.Hint, NoPlace));
    EXPECT_EQ(Host.Picture.Image(), before);
}

TEST(PointerAdvice, AnEmptyCellFlashesEveryEmptyHomePlace)
{
    TBoardTestHost host;
    host.Rows = 2;
    host.Columns = 2;
    host.WithEmptyRow = true;
    host.WithEmptyColumn = true;
    TPuzzle puzzle(host);
    puzzle.SourcePicture->Assign(TestPicture(200, 100));
    puzzle.NewBoard();
    puzzle.EditMode = false;
    puzzle.Tangled = true;
    puzzle.Body.Shift(BoardPoint(1, 1), BoardPoint(3, 1)); // row 1: 2, empty, 1
    puzzle.Redraw();
    QImage during;
    host.OnPause = [&] { during = host.Picture.Image(); };
    puzzle.ShowAdvice(150, 25); // place (2, 1): an empty cell
    const auto tile = [&](int frame) {
        TBitmap b;
        b.SetSize(100, 50);
        TileGraphic(b, host.Tile);
        if (frame > 0)
            InvertFrame(b, frame);
        return b.Image();
    };
    EXPECT_EQ(during.copy(100, 0, 100, 50), tile(0)); // empty, but a picture cell's home
    int flashed = 0;
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) {
            // HomeId 0 marks the home of an empty cell: here column 3 and row 3, whatever those
            // places hold now.
            if (puzzle.Body.HomeId(c, r) != 0)
                continue;
            ++flashed;
            const QRect rect((c - 1) * 100, (r - 1) * 50, 100, 50);
            // After the shift, (3, 1) holds a picture cell, so its frame is drawn over the
            // picture; the other four show the framed tile.
            if (puzzle.Body.IsEmptyPlace(c, r))
                EXPECT_EQ(during.copy(rect), tile(8)) << c << r;
            else
                EXPECT_EQ(during.copy(rect),
                          FramedCell(*puzzle.EffectPicture, puzzle.Body.SourceRect(c, r, 100, 50), 8))
                    << c << r;
        }
    }
    // Three places in the last column and three in the last row share one corner: 3 + 3 - 1 = 5.
    EXPECT_EQ(flashed, 5);
}

TEST(PointerVictory, TheSolvingDropRecordsTheWinInThePuzzleFileAtOnce)
{
    TTestFolder folder;
    TBoardTestHost host;
    host.Rows = 2;
    host.Columns = 2;
    SaveOneShiftFromSolved(host, QStringLiteral("Almost"), 200, 100);
    const QByteArray saved = folder.Read(QStringLiteral("Almost.ql0"));
    TPuzzle puzzle(host);
    puzzle.Name = QStringLiteral("Almost");
    ASSERT_TRUE(puzzle.LoadFromFile(false));
    ASSERT_FALSE(puzzle.EditMode);
    ASSERT_FALSE(puzzle.Solved);
    puzzle.Rescale();
    const TBoardPoint start = puzzle.CellCenter(BoardPoint(2, 1));
    puzzle.SelectAt(start.X, start.Y);
    puzzle.DragState = 1;
    // Exactly the grip distance, the smallest move that starts a drag.
    ASSERT_TRUE(puzzle.TryStartDrag(start.X - puzzle.Grip, start.Y));
    puzzle.Drop(start.X - 100, start.Y);
    EXPECT_TRUE(puzzle.Solved);
    // Read straight after the drop with no save call between, so Drop itself must have written the
    // file. The size stays the same and the byte at SolvedOffset goes from 0 to 1.
    const QByteArray after = folder.Read(QStringLiteral("Almost.ql0"));
    ASSERT_EQ(after.size(), saved.size());
    EXPECT_EQ(saved.at(puzzle.SolvedOffset), 0);
    EXPECT_EQ(after.at(puzzle.SolvedOffset), 1);
    // A second puzzle has only the file to go by, so its Solved must come from disk.
    TPuzzle reread(host);
    reread.Name = QStringLiteral("Almost");
    ASSERT_TRUE(reread.LoadFromFile(true));
    EXPECT_TRUE(reread.Solved);
}
