/*
 * Checks that moves on the board can be taken back and played again exactly, first on a bare TBody
 * and then through a TPuzzle in play. At the lower level a step is applied to the body and
 * recorded in the history as two separate acts, while undo and redo change the body themselves.
 * The puzzle tests start from one saved 2 x 3 board, drive it by drags or keyboard calls, and
 * compare the cell layers, the painted pixels and the solved mark read back from the file. They
 * also pin down when moves merge into one step, when steps are dropped or cleared, and how the
 * move count outlives the history.
 */
#include "BoardTestHost.h"

#include "engine/QLMoveHistory.h"
#include "engine/QLPuzzle.h"
#include "support/CaseName.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{

// Two calls with the same arguments must give the same layer: the line shift test builds a second
// board this way and replays the found step on it.
TBody Board(int rows, int columns, bool emptyRow = false, bool emptyColumn = false)
{
    TBody body;
    body.Build(rows, columns, emptyRow, emptyColumn);
    return body;
}

// Takes the column before the row, although Board above takes rows first. Comparing ids tells
// whether a given cell has moved, whatever it looks like.
int Id(const TLayer &layer, int column, int row)
{
    return TBody::At(layer, column, row).Id;
}

// --- One line shift -------------------------------------------------------------

struct TShiftCase {
    const char *Name;
    int Rows, Columns;
    bool EmptyRow, EmptyColumn;
    TLineKind Line;
    // Index counts from 1. Cells is signed, positive to the right or down and negative to the left
    // or up, and may be larger than the line is long.
    int Index, Cells;
    // Where the cell that stood at the line's first place stands afterwards.
    int Lands;
};

class LineShift : public testing::TestWithParam<TShiftCase>
{
};

TEST_P(LineShift, MovesTheLineOnlyIsFoundAgainAndRevertsExactly)
{
    const TShiftCase &c = GetParam();
    TBody body = Board(c.Rows, c.Columns, c.EmptyRow, c.EmptyColumn);
    const TLayer start = body.Current;
    const bool row = c.Line == TLineKind::Row;
    // The id of the cell at the line's first place before the shift, which is then looked for at
    // Lands.
    const int first = row ? Id(start, 1, c.Index) : Id(start, c.Index, 1);

    const TMoveStep step = TMoveStep::Shift({c.Line, c.Index, c.Cells});
    step.Apply(body);
    EXPECT_EQ(row ? Id(body.Current, c.Lands, c.Index) : Id(body.Current, c.Index, c.Lands), first);
    // The lines beside the shifted one must hold the same cells as before, so a rotation that
    // spills over into a neighbour fails here.
    for (int column = 1; column <= body.ColumnCount(); ++column)
        for (int r = 1; r <= body.RowCount(); ++r)
            if ((row ? r : column) != c.Index) {
                EXPECT_EQ(Id(body.Current, column, r), Id(start, column, r)) << column << "," << r;
            }

    // Found again from the two positions, as the shortest rotation of that line.
    const auto found = TMoveStep::Between(body, start);
    // Between takes the body as it is now and the layer it had earlier. It can give no step at
    // all, so this must hold before the result is read.
    ASSERT_TRUE(found);
    ASSERT_EQ(found->Kind(), TStepKind::LineShift);
    EXPECT_EQ(found->LineShift().Line, c.Line);
    EXPECT_EQ(found->LineShift().Index, c.Index);
    // The found step need not carry the same number as the applied one: five right on four columns
    // may come back as one right. So it is judged by its effect on a fresh board, not by comparing
    // Cells.
    TBody replay = Board(c.Rows, c.Columns, c.EmptyRow, c.EmptyColumn);
    found->Apply(replay);
    EXPECT_TRUE(TBody::SameLayer(replay.Current, body.Current));
    const int length = row ? body.ColumnCount() : body.RowCount();
    // Going round the other way is never shorter when twice the distance is at most the length.
    // The column of six places moved by -3 is the tie, 6 against 6, and either direction passes.
    EXPECT_LE(2 * std::abs(found->LineShift().Cells), length);

    step.Revert(body);
    EXPECT_TRUE(TBody::SameLayer(body.Current, start));
}

// Lands is worked out on the full line, empty cell included. In RowWithEmptyColumn two picture
// columns and one empty make three places, so two right takes place 1 to 3. In ColumnWithEmptyRow
// five rows and one empty make six, and three up takes place 1 to -2, which wraps to 4.
INSTANTIATE_TEST_SUITE_P(
    Steps, LineShift,
    testing::Values(TShiftCase{"RowRightOne", 2, 3, false, false, TLineKind::Row, 1, 1, 2},
                    TShiftCase{"RowLeftOneWraps", 3, 4, false, false, TLineKind::Row, 2, -1, 4},
                    TShiftCase{"RowRightFiveOnFourIsOne", 2, 4, false, false, TLineKind::Row, 2, 5, 2},
                    TShiftCase{"ColumnDownTwo", 4, 2, false, false, TLineKind::Column, 2, 2, 3},
                    TShiftCase{"ColumnUpOneWraps", 3, 3, false, false, TLineKind::Column, 3, -1, 3},
                    TShiftCase{"RowWithEmptyColumn", 2, 2, false, true, TLineKind::Row, 1, 2, 3},
                    TShiftCase{"ColumnWithEmptyRow", 5, 5, true, false, TLineKind::Column, 5, -3, 4}),
    [](const testing::TestParamInfo<TShiftCase> &info) { return std::string(info.param.Name); });

// A step is either the rotation of a single line or a change of the whole position. Comparing a
// board with itself gives neither, which is how a caller learns that there is nothing to record.
TEST(MoveStep, NoChangeIsNoStepAndTwoLinesAreOnePositionChange)
{
    TBody body = Board(3, 3);
    const TLayer start = body.Current;
    EXPECT_FALSE(TMoveStep::Between(body, start));

    // Row 1 becomes 3 1 2 and then column 2 moves down, so five places differ, spread over row 1
    // and column 2. No rotation of one line explains that, and the step has to hold both
    // positions.
    TMoveStep::Shift({TLineKind::Row, 1, 1}).Apply(body);
    TMoveStep::Shift({TLineKind::Column, 2, 1}).Apply(body);
    const TLayer after = body.Current;
    const auto found = TMoveStep::Between(body, start);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->Kind(), TStepKind::Position);
    // Reverted first, because the body already stands at the later position. Applying afterwards
    // shows that one step object serves in both directions.
    found->Revert(body);
    EXPECT_TRUE(TBody::SameLayer(body.Current, start));
    found->Apply(body);
    EXPECT_TRUE(TBody::SameLayer(body.Current, after));
}

// --- The history itself ---------------------------------------------------------

TEST(MoveHistory, UndoAndRedoWalkTheStepsBothWaysAndStopAtTheEnds)
{
    // Undo on an empty history must refuse rather than fail, and CanUndo must agree with it.
    TBody body = Board(3, 4);
    TMoveHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(body));
    std::vector<TLayer> positions{body.Current};
    // The index in positions equals the history's Position: entry 0 is the untouched board and
    // entry 3 the board after all three shifts.
    for (const TMoveStep &step :
         {TMoveStep::Shift({TLineKind::Row, 1, 1}), TMoveStep::Shift({TLineKind::Column, 4, -1}),
          TMoveStep::Shift({TLineKind::Row, 3, 2})}) {
        step.Apply(body);
        // Record only notes the step. The body has to be changed by Apply beforehand, or a later
        // Undo would revert a shift that was not made.
        history.Record(step);
        positions.push_back(body.Current);
    }
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history.Position(), 3);
    EXPECT_FALSE(history.CanRedo());
    for (int position = 2; position >= 0; --position) {
        ASSERT_TRUE(history.Undo(body));
        EXPECT_EQ(history.Position(), position);
        EXPECT_TRUE(TBody::SameLayer(body.Current, positions[size_t(position)])) << position;
    }
    // At the end of the walk the refused call must leave the body as it was, not revert the first
    // step a second time.
    EXPECT_FALSE(history.Undo(body));
    EXPECT_TRUE(TBody::SameLayer(body.Current, positions[0]));
    for (int position = 1; position <= 3; ++position) {
        ASSERT_TRUE(history.Redo(body));
        EXPECT_TRUE(TBody::SameLayer(body.Current, positions[size_t(position)])) << position;
    }
    EXPECT_FALSE(history.Redo(body));
    // Walking back and forth moves Position only; the three steps are all still held.
    EXPECT_EQ(history.Count(), 3);
}

// With both row steps taken back the position is 0, so recording the column step there discards
// the two and leaves a history of one.
TEST(MoveHistory, ANewStepAfterUndoDropsTheStepsTakenBack)
{
    TBody body = Board(2, 3);
    const TLayer start = body.Current;
    TMoveHistory history;
    for (int row = 1; row <= 2; ++row) {
        const TMoveStep step = TMoveStep::Shift({TLineKind::Row, row, 1});
        step.Apply(body);
        history.Record(step);
    }
    ASSERT_TRUE(history.Undo(body));
    ASSERT_TRUE(history.Undo(body));
    ASSERT_TRUE(history.CanRedo());

    const TMoveStep other = TMoveStep::Shift({TLineKind::Column, 3, 1});
    other.Apply(body);
    history.Record(other);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo(body));
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(history.Position(), 1);
    // Undoing the column step must lead straight to the start, which shows that nothing of the
    // dropped row steps is left in the chain.
    ASSERT_TRUE(history.Undo(body));
    EXPECT_TRUE(TBody::SameLayer(body.Current, start));

    // Cleared while the column step is waiting to be redone, so a Clear that forgot only the steps
    // behind the position would still report CanRedo.
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

// --- The history of a puzzle being played ----------------------------------------

// A 2 x 3 puzzle in the library whose first row stands one place right of
// home, opened for play; cells 100 x 100.
class PlayHistory : public testing::Test
{
protected:
    // The 300 x 200 picture over three columns and two rows gives the cells of 100 x 100 on which
    // the pixel rectangles in the tests below rest; the assertion on CellWidth guards that. Start
    // is taken last, from the opened board, and is the position that full undoing must reach.
    void SetUp() override
    {
        Host.Rows = 2;
        Host.Columns = 3;
        SaveOneShiftFromSolved(Host, QStringLiteral("Steps"), 300, 200, SavedSolved);
        Puzzle.Name = QStringLiteral("Steps");
        ASSERT_TRUE(Puzzle.LoadFromFile(false));
        Puzzle.Rescale();
        ASSERT_EQ(Puzzle.CellWidth, 100);
        Start = Puzzle.Body.Current;
    }
    // The solved mark as the puzzle file holds it now.
    bool StoredSolved()
    {
        // Reads through a second puzzle on the same host, so the one under test keeps its position
        // and history. A file that fails to load also counts as not solved.
        TPuzzle stored(Host);
        stored.Name = QStringLiteral("Steps");
        return stored.LoadFromFile(true) && stored.Solved;
    }
    // One gesture, as the window makes it: press on the first place, then go
    // through the others in turn, each on the line of the one before, and release.
    void Gesture(std::initializer_list<TBoardPoint> places)
    {
        const TBoardPoint *place = places.begin();
        // BeginGesture and EndGesture enclose the whole path, so the stretches between them end up
        // as one step, or as none if the board comes back to where it began.
        Puzzle.BeginGesture();
        const TBoardPoint first = Puzzle.CellCenter(*place);
        Puzzle.SelectAt(first.X, first.Y);
        Puzzle.DragState = 1;
        for (++place; place != places.end(); ++place) {
            // The drag starts from Puzzle.Selected rather than from the previous place in the
            // list, since that is where the last drop left the held cell.
            const TBoardPoint from = Puzzle.CellCenter(Puzzle.Selected), to = Puzzle.CellCenter(*place);
            const int dx = to.X == from.X ? 0 : (to.X > from.X ? 1 : -1);
            const int dy = to.Y == from.Y ? 0 : (to.Y > from.Y ? 1 : -1);
            // One pixel more than Grip in the direction of travel, so that the movement is enough
            // to start a drag. Exactly one of dx and dy is nonzero if the places follow one line.
            ASSERT_TRUE(Puzzle.TryStartDrag(from.X + dx * (Puzzle.Grip + 1), from.Y + dy * (Puzzle.Grip + 1)));
            Puzzle.Drop(to.X, to.Y);
            // Back to the state set after the press: the button is still held, and the next place
            // needs a drag of its own.
            Puzzle.DragState = 1;
        }
        Puzzle.EndGesture();
        Puzzle.DragState = 0;
    }
    // Must be set before SetUp of this class runs, because it is written into the saved file
    // there.
    bool SavedSolved = false;
    TTestFolder Folder;
    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
    TLayer Start{};
};

TEST_F(PlayHistory, AWholeDragIsOneStepOfItsNetShiftAndUndoRepaintsOnlyThatLine)
{
    // Two places right on a row of three: the shortest rotation is one place left.
    Gesture({BoardPoint(1, 2), BoardPoint(2, 2), BoardPoint(3, 2)});
    // The drag passes over two stretches, yet one step is recorded. From column 1 to 3 on three
    // places is +2, the same rotation as -1.
    ASSERT_EQ(Puzzle.History.Count(), 1);
    const TMoveStep *step = Puzzle.History.LastPlayed();
    ASSERT_TRUE(step);
    ASSERT_EQ(step->Kind(), TStepKind::LineShift);
    EXPECT_EQ(step->LineShift(), (TLineShift{TLineKind::Row, 2, -1}));
    const TLayer after = Puzzle.Body.Current;
    // The board as the drag left it. Redo repaints only through its own path and must arrive at
    // the same pixels.
    const QImage dragged = Host.Picture.Image().copy();

    // Both are reset so that what is seen afterwards can come only from the Undo.
    Puzzle.PositionChanged = false;
    Host.Changes.clear();
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));
    EXPECT_TRUE(Puzzle.PositionChanged);
    EXPECT_FALSE(Puzzle.Solved);
    ASSERT_FALSE(Host.Changes.empty());
    // Row 2 covers y 100 to 199 across the full width of 300, and no reported rectangle may reach
    // outside it.
    for (const QRect &rect : Host.Changes)
        EXPECT_TRUE(QRect(0, 100, 300, 100).contains(rect)) << rect.y();
    EXPECT_FALSE(Puzzle.Undo());

    ASSERT_TRUE(Puzzle.Redo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, after));
    EXPECT_EQ(Host.Picture.Image(), dragged);
    EXPECT_FALSE(Puzzle.Redo());
}

// What counts is the difference between the board at the press and at the release. One place right
// and one back leave none, although the cells did move in between.
TEST_F(PlayHistory, AGestureBackToWhereItBeganIsNoStep)
{
    Gesture({BoardPoint(2, 2), BoardPoint(3, 2), BoardPoint(2, 2)});
    Gesture({BoardPoint(1, 1)}); // caught and released in place
    EXPECT_EQ(Puzzle.History.Count(), 0);
    EXPECT_FALSE(Puzzle.Undo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));
}

// The path goes right along row 2 and then up column 2. Two lines have changed, so the step is
// kept as a position, but it still takes a single Undo.
TEST_F(PlayHistory, AGestureOverARowAndAColumnIsOneStepBack)
{
    Gesture({BoardPoint(1, 2), BoardPoint(2, 2), BoardPoint(2, 1)});
    ASSERT_EQ(Puzzle.History.Count(), 1);
    EXPECT_EQ(Puzzle.History.LastPlayed()->Kind(), TStepKind::Position);
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));
}

// Initial Position is itself undoable and does not wipe the history: two gestures and the reset
// make three steps, and undoing the reset brings both gestures back.
TEST_F(PlayHistory, InitialPositionIsOneStepAndANewMoveDropsTheRedo)
{
    Gesture({BoardPoint(1, 2), BoardPoint(2, 2)});
    Gesture({BoardPoint(3, 1), BoardPoint(3, 2)});
    const TLayer twoMoves = Puzzle.Body.Current;
    Puzzle.ToInitialPosition();
    ASSERT_EQ(Puzzle.History.Count(), 3);
    EXPECT_EQ(Puzzle.History.LastPlayed()->Kind(), TStepKind::Position);
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, twoMoves));
    ASSERT_TRUE(Puzzle.Undo());
    ASSERT_TRUE(Puzzle.History.CanRedo());

    // Played with one step behind and two ahead. The two ahead are dropped and this one is added,
    // hence a count of 2, and two undos are enough to reach Start.
    Gesture({BoardPoint(2, 1), BoardPoint(2, 2)});
    EXPECT_FALSE(Puzzle.History.CanRedo());
    EXPECT_FALSE(Puzzle.Redo());
    EXPECT_EQ(Puzzle.History.Count(), 2);
    ASSERT_TRUE(Puzzle.Undo());
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));

    // Initial Position where the board already stands changes nothing worth a step.
    Puzzle.History.Clear();
    Puzzle.ToInitialPosition();
    EXPECT_EQ(Puzzle.History.Count(), 0);
}

// A puzzle stored as solved shows its picture whole; Initial Position and then
// Undo bring the picture back, and that is a win as a drag's would be.
class SolvedPlayHistory : public PlayHistory
{
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which saves the file with this flag and opens it at
        // once.
        SavedSolved = true;
        PlayHistory::SetUp();
    }
};

TEST_F(SolvedPlayHistory, UndoThatReachesTheSolvedPositionWinsAndEndsTheHistory)
{
    ASSERT_TRUE(Puzzle.Solved);
    Puzzle.ToInitialPosition();
    ASSERT_FALSE(Puzzle.Solved);
    ASSERT_TRUE(Puzzle.History.CanUndo());
    // Stores the unsolved state first. Without this the file would still hold the solved mark from
    // SetUp, and the last check would pass even if Undo saved nothing.
    Puzzle.SaveState();
    ASSERT_FALSE(StoredSolved());

    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_TRUE(Puzzle.Solved);
    EXPECT_TRUE(Puzzle.Body.IsSolved());
    // The win clears the history, so the very Undo that won cannot be followed by another Undo or
    // a Redo.
    EXPECT_EQ(Puzzle.History.Count(), 0);
    EXPECT_FALSE(Puzzle.Undo());
    EXPECT_TRUE(StoredSolved());
}

TEST_F(PlayHistory, RedoThatReachesTheSolvedPositionWinsAndEndsTheHistory)
{
    // The step that solves, recorded and taken back.
    const TMoveStep solving = TMoveStep::Shift({TLineKind::Row, 1, -1});
    // Applied to the body and recorded directly, past the puzzle, because an ordinary win through
    // the puzzle would clear the history and leave no solving step to redo. Undoing through the
    // history likewise puts row 1 back without the puzzle taking part.
    solving.Apply(Puzzle.Body);
    ASSERT_TRUE(Puzzle.Body.IsSolved());
    Puzzle.History.Record(solving);
    ASSERT_TRUE(Puzzle.History.Undo(Puzzle.Body));

    ASSERT_TRUE(Puzzle.Redo());
    EXPECT_TRUE(Puzzle.Solved);
    EXPECT_EQ(Puzzle.History.Count(), 0);
    EXPECT_FALSE(Puzzle.Undo());
    EXPECT_TRUE(StoredSolved());
}

// Every event that starts the position afresh leaves no step to undo or redo.
class HistoryClearedBy;
// Event names the fixture, and the fixture takes this struct as its parameter type, so the class
// has to be declared ahead of both.
struct TClearCase {
    const char *Name;
    // Runs on a board with steps both to undo and to redo, and must leave neither.
    std::function<void(HistoryClearedBy &)> Event;
};

// Failing cases print their name.
void PrintTo(const TClearCase &c, std::ostream *os)
{
    *os << c.Name;
}

// The events are lambdas outside the class and cannot reach protected members, so Gesture and the
// puzzle are opened to them here.
class HistoryClearedBy : public PlayHistory, public testing::WithParamInterface<TClearCase>
{
public:
    using PlayHistory::Gesture;
    TPuzzle &Played() { return Puzzle; }
};

TEST_P(HistoryClearedBy, TheEvent)
{
    // Row 2 one place right three times, then the last taken back.
    Gesture({BoardPoint(1, 2), BoardPoint(2, 2)});
    Gesture({BoardPoint(2, 2), BoardPoint(3, 2)});
    // Dragging from place 3 to place 1 is two places left, which on three columns equals one
    // right. It completes the circle of row 2, and the Undo below returns the row to two places
    // right.
    Gesture({BoardPoint(3, 2), BoardPoint(1, 2)});
    ASSERT_TRUE(Puzzle.Undo());
    ASSERT_TRUE(Puzzle.History.CanUndo());
    ASSERT_TRUE(Puzzle.History.CanRedo());
    GetParam().Event(*this);
    EXPECT_EQ(Puzzle.History.Count(), 0);
    EXPECT_FALSE(Puzzle.History.CanUndo());
    EXPECT_FALSE(Puzzle.History.CanRedo());
    EXPECT_FALSE(Puzzle.Undo());
}

INSTANTIATE_TEST_SUITE_P(
    Events, HistoryClearedBy,
    testing::Values(TClearCase{"Tangle", [](HistoryClearedBy &t) { t.Played().Tangle(); }},
                    TClearCase{"EnteringEditMode", [](HistoryClearedBy &t) { t.Played().NewBoard(); }},
                    TClearCase{"OpeningAgain",
                               [](HistoryClearedBy &t) { ASSERT_TRUE(t.Played().LoadFromFile(false)); }},
                    TClearCase{"Victory",
                               [](HistoryClearedBy &t) {
                                   // Row 2 stands two places right, row 1 one place.
                                   t.Gesture({BoardPoint(1, 2), BoardPoint(2, 2)});
                                   // The gesture before brought row 2 home with its third place
                                   // right, and this one moves row 1 one place left, so the board
                                   // is solved on this drag. The assertion makes sure the history
                                   // was cleared by a win and not by something else.
                                   t.Gesture({BoardPoint(2, 1), BoardPoint(1, 1)});
                                   ASSERT_TRUE(t.Played().Solved);
                               }}),
    [](const testing::TestParamInfo<TClearCase> &info) { return std::string(info.param.Name); });

// --- Keyboard play ---------------------------------------------------------------

struct TCursorCase : CaseName::TCase {
    std::vector<std::pair<int, int>> Moves; // columns, rows
    // The cursor's place after all the moves have been made in turn, not after each one.
    TBoardPoint Lands;
};

class CursorMoves : public PlayHistory, public testing::WithParamInterface<TCursorCase>
{
};

TEST_P(CursorMoves, WrapAtTheEdgesAndShowTheCursor)
{
    // Opening a puzzle puts the cursor on the first place but keeps it hidden until the first
    // cursor command. A move of {0, 0} therefore has an effect too: it shows the cursor where it
    // stands.
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(1, 1)));
    EXPECT_FALSE(Puzzle.CursorShown);
    for (const auto &[columns, rows] : GetParam().Moves)
        Puzzle.MoveCursor(columns, rows);
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, GetParam().Lands)) << Puzzle.Cursor.X << "," << Puzzle.Cursor.Y;
    EXPECT_TRUE(Puzzle.CursorShown);
    // Moving the cursor is no move of play.
    EXPECT_EQ(Puzzle.MoveCount(), 0);
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));
}

// The board has 3 columns and 2 rows.
INSTANTIATE_TEST_SUITE_P(Keys, CursorMoves,
                         testing::Values(TCursorCase{{"RightOnce"}, {{1, 0}}, BoardPoint(2, 1)},
                                         TCursorCase{{"LeftWrapsToTheLastColumn"}, {{-1, 0}}, BoardPoint(3, 1)},
                                         TCursorCase{{"UpWrapsToTheLastRow"}, {{0, -1}}, BoardPoint(1, 2)},
                                         TCursorCase{{"RightPastTheEdge"}, {{1, 0}, {1, 0}, {1, 0}}, BoardPoint(1, 1)},
                                         TCursorCase{{"DownTwiceComesBack"}, {{0, 1}, {0, 1}}, BoardPoint(1, 1)},
                                         TCursorCase{{"OnlyShown"}, {{0, 0}}, BoardPoint(1, 1)}),
                         CaseName::ByName());

TEST_F(PlayHistory, AShiftedArrowRotatesTheCursorsLineAsOneStepAndTheCursorKeepsItsCell)
{
    Puzzle.MoveCursor(1, 1); // column 2, row 2
    // The id is followed through both shifts, since the cursor is meant to stay on the cell rather
    // than on the place.
    const int cell = Id(Puzzle.Body.Current, 2, 2);
    Host.Changes.clear();
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Row, 1));
    EXPECT_EQ(Id(Puzzle.Body.Current, 3, 2), cell);
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(3, 2)));
    EXPECT_TRUE(Puzzle.PositionChanged);
    ASSERT_EQ(Puzzle.History.Count(), 1);
    EXPECT_EQ(Puzzle.History.LastPlayed()->LineShift(), (TLineShift{TLineKind::Row, 2, 1}));
    // Only row 2 is repainted.
    ASSERT_FALSE(Host.Changes.empty());
    for (const QRect &rect : Host.Changes)
        EXPECT_TRUE(QRect(0, 100, 300, 100).contains(rect)) << rect.y();

    // Up from row 2 of a two-row column wraps round: the cell comes to row 1.
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Column, -1));
    EXPECT_EQ(Id(Puzzle.Body.Current, 3, 1), cell);
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(3, 1)));
    EXPECT_EQ(Puzzle.MoveCount(), 2);

    ASSERT_TRUE(Puzzle.Undo());
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));
    // The count goes down with undo, so it tells the moves that stand and not the keys pressed.
    EXPECT_EQ(Puzzle.MoveCount(), 0);
}

TEST_F(PlayHistory, AShiftedArrowThatSolvesWinsAndTheMovesStay)
{
    Gesture({BoardPoint(1, 2), BoardPoint(2, 2)});           // row 2 one place right
    // The cursor starts at column 1 of row 1, and shifting left carries it round to column 3. The
    // following move down therefore lands on column 3 of row 2, which serves as well, as only the
    // row matters for the last shift.
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Row, -1)); // row 1 home
    Puzzle.MoveCursor(0, 1);
    ASSERT_FALSE(Puzzle.Solved);
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Row, -1)); // row 2 home
    EXPECT_TRUE(Puzzle.Solved);
    EXPECT_TRUE(StoredSolved());
    EXPECT_EQ(Puzzle.History.Count(), 0);
    // The win empties the history, but the three moves that led to it are still counted. The count
    // cannot simply be the number of steps held.
    EXPECT_EQ(Puzzle.MoveCount(), 3);
    // A solved board refuses the shift, and the refused call must not add to the count.
    EXPECT_FALSE(Puzzle.ShiftCursorLine(TLineKind::Row, 1));
    EXPECT_EQ(Puzzle.MoveCount(), 3);
}

TEST_F(PlayHistory, TheWinningDragCountsAndEarlierMovesAddUp)
{
    // Stands for moves made before this opening. They are added to the count but have no steps
    // behind them: 5 and one gesture give 6, and undo stops at 5.
    Puzzle.SetEarlierMoves(5);
    Gesture({BoardPoint(2, 2), BoardPoint(3, 2)});
    EXPECT_EQ(Puzzle.MoveCount(), 6);
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_EQ(Puzzle.MoveCount(), 5);
    EXPECT_FALSE(Puzzle.Undo()); // the moves before this opening cannot be taken back
    // Row 1 home by a drag, released after the win.
    Gesture({BoardPoint(2, 1), BoardPoint(1, 1)});
    ASSERT_TRUE(Puzzle.Solved);
    // The undone gesture no longer counts, so it is the 5 earlier moves and the winning drag.
    // Opening again then starts from 0, so earlier moves have to be set after loading, not before.
    EXPECT_EQ(Puzzle.MoveCount(), 6);
    ASSERT_TRUE(Puzzle.LoadFromFile(false));
    EXPECT_EQ(Puzzle.MoveCount(), 0);
}

TEST_F(PlayHistory, KeyboardShiftsAreRefusedInEditModeAndOnALineOfEmptyCells)
{
    Puzzle.NewBoard();
    EXPECT_FALSE(Puzzle.ShiftCursorLine(TLineKind::Row, 1));
    EXPECT_EQ(Puzzle.History.Count(), 0);

    Host.WithEmptyRow = true;
    Puzzle.NewBoard();
    // NewBoard leaves the puzzle in edit mode, where shifts are refused. The flags are set by hand
    // to bring it into play without a file.
    Puzzle.EditMode = false;
    Puzzle.Tangled = true;
    // Up from row 1 wraps to row 3, the last of two picture rows and one empty row.
    Puzzle.MoveCursor(0, -1); // the empty row
    ASSERT_EQ(Puzzle.Cursor.Y, 3);
    const TLayer before = Puzzle.Body.Current;
    // Turning a line of nothing but empty cells would change nothing, so it is refused and neither
    // the board nor the count moves.
    EXPECT_FALSE(Puzzle.ShiftCursorLine(TLineKind::Row, 1));
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, before));
    EXPECT_EQ(Puzzle.MoveCount(), 0);
}

// With the empty row the columns hold three places, where one place up and
// one down lead to different rows.
class PlayWithEmptyRow : public PlayHistory
{
protected:
    void SetUp() override
    {
        PlayHistory::SetUp();
        // The host's setting is read when the board is made, so it must be changed before
        // NewBoard. The base SetUp has already built a board without the empty row.
        Host.WithEmptyRow = true;
        Puzzle.NewBoard();
        Puzzle.EditMode = false;
        Puzzle.Tangled = true;
    }
};

TEST_F(PlayWithEmptyRow, TheCursorGoesWhereItsCellWentUpOrDownAColumn)
{
    const int cell = Id(Puzzle.Body.Current, 1, 1);
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Column, 1));
    EXPECT_EQ(Id(Puzzle.Body.Current, 1, 2), cell);
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(1, 2)));
    // From row 2 two places up is row 0, which wraps to row 3. A cursor moved the wrong way would
    // land on row 1 and be caught.
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Column, -2));
    EXPECT_EQ(Id(Puzzle.Body.Current, 1, 3), cell);
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(1, 3)));
}

TEST_F(PlayWithEmptyRow, ALineWhoseOnlyPictureCellIsItsLastTurns)
{
    Puzzle.MoveCursor(2, 0); // column 3
    // Column 3 holds two picture cells and an empty one at the bottom. One place down brings the
    // picture cell of row 2 into the empty row, where it is the only one, in the last place.
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Column, 1));
    const int cell = Id(Puzzle.Body.Current, 3, 3); // now the empty row's last place
    ASSERT_NE(cell, 0);
    Puzzle.MoveCursor(0, 1);
    ASSERT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(3, 3)));
    // The test for a line of empty cells has to look at all its places: stopping before the last
    // would refuse this row. One place right takes column 3 round to column 1.
    ASSERT_TRUE(Puzzle.ShiftCursorLine(TLineKind::Row, 1));
    EXPECT_EQ(Id(Puzzle.Body.Current, 1, 3), cell);
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(1, 3)));
    EXPECT_EQ(Puzzle.MoveCount(), 2);
}

TEST_F(PlayHistory, TheCursorRingIsDrawnOnlyOnceShownAndStartsAgainOnEachOpening)
{
    const QImage hidden = Host.Picture.Image().copy();
    Puzzle.Redraw();
    EXPECT_EQ(Host.Picture.Image(), hidden); // no ring before the first key
    Puzzle.MoveCursor(0, 0);
    const QImage shown = Host.Picture.Image().copy();
    ASSERT_NE(shown, hidden);
    // The ring lies inside the first cell, off its edges.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (shown.pixel(x, y) != hidden.pixel(x, y)) {
                // The rectangle spans 3 to 96 in both directions, so a ring touching the outer
                // three pixels of the cell fails.
                EXPECT_TRUE(QRect(3, 3, 94, 94).contains(x, y)) << x << "," << y;
            }
    // The advice flashes the home place of the cursor's cell: row 1 stands
    // one place right, so the first place holds the cell of the third.
    Host.OnPause = [this] { EXPECT_TRUE(SamePoint(Puzzle.Hint, BoardPoint(3, 1))); };
    Puzzle.ShowAdviceFor(Puzzle.Cursor);
    // The check of the hint sits in the callback and would pass unnoticed if no pause took place;
    // this shows that it ran once.
    ASSERT_EQ(Host.Paused.size(), 1u);

    // Moves the cursor off the first place so that the reset on opening can be seen.
    Puzzle.MoveCursor(1, 1);
    ASSERT_TRUE(Puzzle.LoadFromFile(false));
    EXPECT_TRUE(SamePoint(Puzzle.Cursor, BoardPoint(1, 1)));
    EXPECT_FALSE(Puzzle.CursorShown);
}

// --- Hints and the shown solution ------------------------------------------------

TEST_F(PlayHistory, AHintMarksOnlyItsLineForAWhileAndLeavesTheCells)
{
    const QImage before = Host.Picture.Image().copy();
    const TLineShift move{TLineKind::Column, 2, -1};
    QImage during;
    // Called from within ShowHint while the mark is on the board, the only moment at which it can
    // be looked at, since ShowHint has removed it again on return.
    Host.OnPause = [&] {
        ASSERT_TRUE(Puzzle.ShownHint);
        EXPECT_EQ(*Puzzle.ShownHint, move);
        during = Host.Picture.Image().copy();
    };
    Host.Changes.clear();
    Puzzle.ShowHint(move);
    ASSERT_EQ(Host.Paused, std::vector<int>{1000});
    EXPECT_FALSE(Puzzle.ShownHint);
    // The picture must come back pixel for pixel, with no trace of the mark left.
    EXPECT_EQ(Host.Picture.Image(), before);
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, Start));
    EXPECT_EQ(Puzzle.History.Count(), 0);
    // Column 2 changed while the hint stood, and nothing else.
    int marked = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (during.pixel(x, y) != before.pixel(x, y)) {
                ++marked;
                EXPECT_TRUE(QRect(100, 0, 100, 200).contains(x, y)) << x << "," << y;
            }
    // Column 2 has 100 x 200 = 20,000 pixels, so the mark must alter more than a tenth of them.
    // Without this a hint that drew nothing would pass the loop above.
    EXPECT_GT(marked, 2000);
    for (const QRect &rect : Host.Changes)
        EXPECT_TRUE(QRect(100, 0, 100, 200).contains(rect));
}

TEST_F(PlayHistory, TheShownSolutionWinsAndCanBeTakenBackToWherePlayWas)
{
    Gesture({BoardPoint(1, 2), BoardPoint(2, 2)});
    const TLayer played = Puzzle.Body.Current;
    // Both rows one place back, one shown step each.
    Host.Pumps = 0;
    // The gesture put row 2 one place right and the saved board has row 1 so, hence one shift left
    // for each.
    Puzzle.PlaySolution({{TLineKind::Row, 2, -1}, {TLineKind::Row, 1, -1}});
    EXPECT_EQ(Host.Pumps, 2);
    ASSERT_TRUE(Puzzle.Solved);
    EXPECT_TRUE(Puzzle.SolutionShown);
    EXPECT_TRUE(StoredSolved());
    Puzzle.Redraw(); // as the window's victory does
    const QImage solved = Host.Picture.Image().copy();
    // The player's own gesture and the two shown steps. Unlike an ordinary win, a shown solution
    // keeps the history, so that play can go on from where it was.
    ASSERT_EQ(Puzzle.History.Count(), 3);

    // Takes back the last shown step, so the board is no longer solved and must lose its solved
    // look at once, not only when play is reached again.
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_FALSE(Puzzle.Solved);
    EXPECT_NE(Host.Picture.Image(), solved); // disguised again
    ASSERT_TRUE(Puzzle.Undo());
    EXPECT_TRUE(TBody::SameLayer(Puzzle.Body.Current, played));
    ASSERT_TRUE(Puzzle.Redo());
    ASSERT_TRUE(Puzzle.Redo());
    EXPECT_TRUE(Puzzle.Solved);
    EXPECT_EQ(Host.Picture.Image(), solved);

    // A tangle starts play afresh: an ordinary win ends the history again.
    Puzzle.Tangle();
    EXPECT_FALSE(Puzzle.SolutionShown);
}

} // namespace
