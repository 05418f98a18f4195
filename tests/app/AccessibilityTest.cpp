/*
 * Drives the real main window with keys and pointer, then asks Qt's accessibility interfaces what
 * they would tell a reader. The fixture makes a small puzzle in the library folder, starts the
 * window on it and lets pending events run before the answers are compared. Most of the board
 * tests share one position, two rows of three cells with row 1 turned by one, and the expected
 * sentences follow from it. The remaining tests cover empty places, the status bar, the tool bar
 * and the puzzle browser.
 */
#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/QLOpen.h"
#include "app/QLVictoryPanel.h"
#include "support/CaseName.h"

#include <QAccessible>
#include <QLabel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <gmock/gmock.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// What a screen reader learns from the real widgets.

namespace
{
// A missing interface gives a marker text, so the comparison fails with a readable message instead
// of a null pointer being followed.
QString Text(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

// Cell is column first, then row, both counted from 1. Said is only the end of the board's
// description, since the size comes before it.
struct THoverCase {
    const char *Name;
    TBoardPoint Cell;
    const char *Said;
};

// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const THoverCase &c, std::ostream *os)
{
    *os << c.Name;
}

} // namespace

class AccessibilityTest : public MainWindowTest
{
protected:
    // The window active and the board holding the keys, as a reader's user plays.
    void StartKeyboard()
    {
        // The window must exist before it can be activated, and the board can hold the keyboard
        // focus only in an active window, so the order matters.
        StartTurned();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Idle();
        ASSERT_TRUE(Form->BoardView()->hasFocus());
    }
    // Events left by the key are handled before returning, so a check on the next line sees the
    // finished state.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form->BoardView(), key, modifiers);
        Idle();
    }
    // What a reader hears where the board's focus is. (The headless platform
    // sends no events; the desktop test catches those.)
    std::string FocusName() const
    {
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Form->BoardView());
        QAccessibleInterface *cell = board ? board->focusChild() : nullptr;
        return cell ? cell->text(QAccessible::Name).toStdString() : "<no focused cell>";
    }
    // After the shift, row 1 holds from left to right the cells that belong at columns 3, 1 and 2.
    // The expected names in the tests below are worked out from this order, so changing the shift
    // or the size changes them all.
    void StartTurned()
    {
        // Row 1 turned by one: its cells are away from home, row 2 is at home.
        MakeLibraryPuzzle(Folder, QStringLiteral("Spoken"), 2, 3,
                          [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); });
        Start();
        ASSERT_TRUE(Form->Puzzle());
    }
    // The puzzle counts in the board picture's pixels while mouse events use the view's logical
    // ones, hence the conversion.
    QPoint Centre(TBoardPoint place) const
    {
        const TBoardPoint p = Form->Puzzle()->CellCenter(place);
        return Form->BoardView()->ToLogical(QPoint(p.X, p.Y));
    }
};

class BoardHover : public AccessibilityTest, public testing::WithParamInterface<THoverCase>
{
};

TEST_P(BoardHover, NamesTheBoardItsSizeAndTheCellUnderThePointer)
{
    StartTurned();
    EXPECT_EQ(Text(Form->BoardView(), QAccessible::Name), QStringLiteral("Board"));
    EXPECT_TRUE(Text(Form->BoardView(), QAccessible::Description).startsWith(QStringLiteral("3 columns by 2 rows")));
    QTest::mouseMove(Form->BoardView(), Centre(GetParam().Cell));
    Idle();
    EXPECT_TRUE(Text(Form->BoardView(), QAccessible::Description).endsWith(QString::fromLatin1(GetParam().Said)))
        << Text(Form->BoardView(), QAccessible::Description).toStdString();
}

// In the turned row, column 2 holds the cell of column 1, so it is away from home; row 2 was never
// shifted.
INSTANTIATE_TEST_SUITE_P(Cells, BoardHover,
                         testing::Values(THoverCase{"AwayFromHome", BoardPoint(2, 1), "column 2, row 1, not at home"},
                                         THoverCase{"AtHome", BoardPoint(3, 2), "column 3, row 2, at home"}),
                         [](const testing::TestParamInfo<THoverCase> &info) { return std::string(info.param.Name); });

// What the board gives a reader to speak: the cell that takes the focus,
// with its name as it is at that moment.
TEST_F(AccessibilityTest, AMoveAnUndoAHintAndAVictoryAreSpokenWithTheFocusedCell)
{
    // The cursor starts on cell 1, so one plain Right reaches cell 2. Plain arrows move only the
    // cursor; with Shift they move the line and the cursor goes along.
    StartKeyboard();
    Key(Qt::Key_Right);
    EXPECT_EQ(FocusName(), "cell 2 of 6, belongs at row 1, column 1");

    Key(Qt::Key_Right, Qt::ShiftModifier);
    // Row 1 now holds the cells of columns 2, 3 and 1. The cursor went along with its cell to
    // place 3, so the home it names is unchanged.
    EXPECT_EQ(FocusName(), "Row 1 moved. cell 3 of 6, belongs at row 1, column 1");
    Key(Qt::Key_Left);
    // The announcement of the move is gone after the next key, and place 2 now holds the cell of
    // column 3.
    EXPECT_EQ(FocusName(), "cell 2 of 6, belongs at row 1, column 3");

    A("UndoAction")->trigger();
    Idle();
    // The undo brings back the order 3, 1, 2 while the cursor stays on place 2.
    EXPECT_EQ(FocusName(), "Move undone. cell 2 of 6, belongs at row 1, column 1");

    A("HintAction")->trigger();
    // Row 1 is one place too far right, so a single step left solves the puzzle, which is the move
    // made next.
    EXPECT_EQ(FocusName(), "Hint: row 1, 1 cell to the left. cell 2 of 6, belongs at row 1, column 1");
    Idle();

    // The victory panel takes the focus and is read with what the player did.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_TRUE(Form->Puzzle()->Solved);
    QWidget *panel = Form->VictoryPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->hasFocus());
    EXPECT_EQ(Text(panel, QAccessible::Name), QStringLiteral("Puzzle solved"));
    // Two moves were made and one was undone, so the count is 1.
    EXPECT_THAT(Text(panel, QAccessible::Description).toStdString(), testing::HasSubstr("Moves: 1"));
}

TEST_F(AccessibilityTest, ALineDraggedByThePointerIsSpokenOnceTheCellsHaveMoved)
{
    StartKeyboard();
    // Just beyond the grip distance, so the first mouse move, straight along the row, is enough to
    // start a row drag.
    const int grip = Form->Puzzle()->Grip + 3;
    const TBoardPoint from = BoardPoint(1, 2), to = BoardPoint(2, 2);
    QTest::mousePress(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(from));
    QTest::mouseMove(Form->BoardView(), Centre(from) + QPoint(grip, 0));
    QTest::mouseMove(Form->BoardView(), Centre(to));
    QTest::mouseRelease(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(to));
    // The announcement is already there at the release, before pending events run; the focused
    // cell's name is read only after them.
    EXPECT_EQ(Form->BoardView()->LastAnnouncement(), QStringLiteral("Row 2 moved"));
    Idle();
    // The cursor stayed on cell 1, whose row did not move.
    EXPECT_EQ(FocusName(), "Row 2 moved. cell 1 of 6, belongs at row 1, column 3");
}

TEST_F(AccessibilityTest, TheBoardIsATableOfNamedCellsWithTheCursorFocused)
{
    StartKeyboard();
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Form->BoardView());
    ASSERT_TRUE(board);
    EXPECT_EQ(board->role(), QAccessible::Table);
    QAccessibleTableInterface *table = board->tableInterface();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(board->childCount(), 6);
    // Table indexes count from 0 and the spoken places from 1: row 1, column 2 here is child 5 and
    // is called cell 6 of 6.
    struct TCellCase {
        int Row, Column;
        const char *Name;
    };
    for (const TCellCase &c :
         {TCellCase{0, 0, "cell 1 of 6, belongs at row 1, column 3"},
          TCellCase{0, 1, "cell 2 of 6, belongs at row 1, column 1"}, TCellCase{1, 2, "cell 6 of 6, at home"}}) {
        QAccessibleInterface *cell = table->cellAt(c.Row, c.Column);
        ASSERT_TRUE(cell && cell->tableCellInterface()) << c.Name;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(c.Name));
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.Row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.Column);
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(board->indexOfChild(cell), c.Row * 3 + c.Column);
        // The cell covers its place on the screen.
        const QPoint centre = Form->BoardView()->mapToGlobal(Centre(BoardPoint(c.Column + 1, c.Row + 1)));
        EXPECT_TRUE(cell->rect().contains(centre)) << c.Name;
        // The way back from a screen point must find the very same interface, not merely one with
        // equal text.
        EXPECT_EQ(board->childAt(centre.x(), centre.y()), cell) << c.Name;
    }
    // With two rows and three columns, row 2 and column 3 are the first indexes outside the table.
    EXPECT_EQ(table->cellAt(2, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 3), nullptr);

    QAccessibleInterface *cursor = board->focusChild();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->tableCellInterface()->rowIndex(), 0);
    EXPECT_EQ(cursor->tableCellInterface()->columnIndex(), 0);
    EXPECT_TRUE(cursor->state().focused);
    EXPECT_FALSE(table->cellAt(0, 1)->state().focused);

    // Once the cells say something new they are made afresh: a reader never
    // keeps what an old one said.
    const QAccessible::Id before = QAccessible::uniqueId(table->cellAt(0, 1));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // Only the id was kept across the move. Looking it up tells whether the old interface still
    // exists without touching a pointer that may be dead.
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr);
    ASSERT_TRUE(table->cellAt(0, 1));
    EXPECT_NE(QAccessible::uniqueId(table->cellAt(0, 1)), before);
    EXPECT_TRUE(table->cellAt(0, 1)->isValid());
}

TEST_F(AccessibilityTest, EmptyPlacesAreNamedAsEmptyOrAtHome)
{
    // Column 1 turned down by one: the empty cell of the extra row comes to the top.
    MakeLibraryPuzzle(
        Folder, QStringLiteral("Gaps"), 2, 3, [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(1, 2)); },
        true);
    // The extra row makes 3 x 3 places. Column 1 held the cells of rows 1 and 2 and then the empty
    // one; turned down by one it reads empty, row 1, row 2.
    Start();
    ASSERT_TRUE(Form->Puzzle());
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Form->BoardView());
    ASSERT_TRUE(board && board->tableInterface());
    QAccessibleTableInterface *table = board->tableInterface();
    ASSERT_EQ(table->rowCount(), 3);
    const auto name = [table](int row, int column) {
        QAccessibleInterface *cell = table->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name).toStdString() : "<no cell>";
    };
    EXPECT_EQ(name(0, 0), "cell 1 of 9, empty");
    EXPECT_EQ(name(2, 0), "cell 7 of 9, belongs at row 2, column 1");
    // This is the empty cell of column 2, still in its own place: there it is called at home, and
    // only an empty cell elsewhere is called empty.
    EXPECT_EQ(name(2, 1), "cell 8 of 9, at home");
}

TEST_F(AccessibilityTest, TheStatusBarReadsAsItsTextAsTheClockRuns)
{
    StartKeyboard();
    // A hand-moved clock in milliseconds: three steps of 1'000 show as 0:03 without any real
    // waiting.
    qint64 now = 1'000'000;
    Form->PlayClock().SetTimeSource([&now] { return now; });
    Key(Qt::Key_Right, Qt::ShiftModifier); // the clock starts at the first move
    ASSERT_TRUE(Form->PlayClock().Running());
    for (int second = 1; second <= 3; ++second) {
        now += 1'000;
        // Called by hand after each step, so the test does not depend on a timer firing.
        Form->UpdatePlayStatus();
    }
    EXPECT_EQ(Form->PlayStatus()->text(), QStringLiteral("Moves: 1 of par 1    Time: 0:03"));
    EXPECT_EQ(Text(Form->PlayStatus(), QAccessible::Name), QStringLiteral("Moves: 1 of par 1    Time: 0:03"));
}

TEST_F(AccessibilityTest, ToolBarButtonsAreNamedAndDescribed)
{
    Start();
    QToolBar *bar = Form->SpeedBar();
    ASSERT_TRUE(bar);
    ASSERT_FALSE(bar->actions().isEmpty());
    // No action is skipped, so one added to the bar needs a button, a matching name and a
    // description to pass.
    for (QAction *action : bar->actions()) {
        const std::string name = action->objectName().toStdString();
        QWidget *button = bar->widgetForAction(action);
        ASSERT_TRUE(button) << name;
        QString caption = action->text();
        // The spoken name leaves out the mnemonic mark and the dots: "&Open..." would be expected
        // as "Open".
        caption.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
        EXPECT_EQ(Text(button, QAccessible::Name), caption) << name;
        EXPECT_FALSE(Text(button, QAccessible::Description).isEmpty()) << name;
    }
}

TEST_F(AccessibilityTest, ABrowserRowTellsNameStatusLegendAndEffect)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Harbour"), 2, 3);
    Start();
    QTableView *grid = Form->OpenForm()->RxDBGrid;
    ASSERT_TRUE(grid);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_TRUE(table && table->tableInterface());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(0, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Name: Harbour"));
    // The description of a single cell carries the whole row. Only the name is checked with its
    // value; for the others the label is enough.
    const QString row = cell->text(QAccessible::Description);
    for (const char *part : {"Name: Harbour", "Status: ", "Legend: ", "Effect: "})
        EXPECT_TRUE(row.contains(QString::fromLatin1(part))) << part << " in " << row.toStdString();
}
