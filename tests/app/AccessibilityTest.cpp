/*
 * Reads the texts that Qt's accessibility interfaces give for the main window's board, its tool
 * bar buttons and the puzzle list. The board tests share a puzzle of three columns and two rows
 * with one row turned, drive it with mouse events at real widget coordinates and compare what the
 * board then says. A test that needs a puzzle puts it into the library folder before it calls
 * Start.
 */
#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/QLOpen.h"
#include "support/CaseName.h"

#include <QAccessible>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <ostream>
#include <string>

// What a screen reader learns from the real widgets.

namespace
{
// A widget without an interface gives a text that matches no expectation, so the test fails with a
// readable message instead of following a null pointer.
QString Text(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

// One place to point at and how the board's description must end while the pointer is there.
struct THoverCase {
    const char *Name;
    TBoardPoint Cell;
    const char *Said;
};

// GoogleTest finds this through the type's namespace and prints the case's name in place of its
// raw bytes.
void PrintTo(const THoverCase &c, std::ostream *os)
{
    *os << c.Name;
}
} // namespace

class AccessibilityTest : public MainWindowTest
{
protected:
    // The ASSERT leaves this method only, not the test that called it. Points are column first,
    // then row, so the shift carries row 1 one column to the right and a drag back by one column
    // solves the puzzle.
    void StartTurned()
    {
        // Row 1 turned by one: its cells are away from home, row 2 is at home.
        MakeLibraryPuzzle(Folder, QStringLiteral("Spoken"), 2, 3,
                          [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); });
        Start();
        ASSERT_TRUE(Form->Puzzle());
    }
    // CellCenter answers in the board's own coordinates, while QTest wants those of the widget,
    // hence ToLogical. A puzzle must be open.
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
    // The size opens the description and the cell closes it, so the two are checked from opposite
    // ends of the same text.
    QTest::mouseMove(Form->BoardView(), Centre(GetParam().Cell));
    Idle();
    EXPECT_TRUE(Text(Form->BoardView(), QAccessible::Description).endsWith(QString::fromLatin1(GetParam().Said)))
        << Text(Form->BoardView(), QAccessible::Description).toStdString();
}

// Column 2 of row 1 was moved by the shift in StartTurned; column 3 of row 2 was not touched.
INSTANTIATE_TEST_SUITE_P(Cells, BoardHover,
                         testing::Values(THoverCase{"AwayFromHome", BoardPoint(2, 1), "column 2, row 1, not at home"},
                                         THoverCase{"AtHome", BoardPoint(3, 2), "column 3, row 2, at home"}),
                         [](const testing::TestParamInfo<THoverCase> &info) { return std::string(info.param.Name); });

// What the board says at the alert each of them raises (the headless
// platform sends no events, so the text is read where a reader finds it).
TEST_F(AccessibilityTest, AMoveAnUndoAndAVictoryAreAnnounced)
{
    StartTurned();
    const auto said = [this] { return Text(Form->BoardView(), QAccessible::Description); };
    // The first move goes three pixels beyond Grip in the direction of travel, to the right for
    // column 1 to 2 and to the left for 2 to 1. The second then carries the row to its target.
    const auto drag = [this](TBoardPoint from, TBoardPoint to) {
        const int grip = Form->Puzzle()->Grip + 3;
        QTest::mousePress(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(from));
        QTest::mouseMove(Form->BoardView(), Centre(from) + QPoint(to.X > from.X ? grip : -grip, 0));
        QTest::mouseMove(Form->BoardView(), Centre(to));
        QTest::mouseRelease(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(to));
    };
    // Row 2 was at home, so this leaves both rows turned until the undo puts row 2 back.
    drag(BoardPoint(1, 2), BoardPoint(2, 2));
    EXPECT_EQ(Form->BoardView()->LastAnnouncement(), QStringLiteral("Row 2 moved"));
    EXPECT_TRUE(said().startsWith(QStringLiteral("Row 2 moved. 3 columns by 2 rows"))) << said().toStdString();
    Idle();
    A("UndoAction")->trigger();
    EXPECT_EQ(Form->BoardView()->LastAnnouncement(), QStringLiteral("Move undone"));
    EXPECT_TRUE(said().startsWith(QStringLiteral("Move undone. "))) << said().toStdString();
    Idle();
    // With row 2 home again, moving row 1 back by one column undoes the last displacement and
    // wins.
    drag(BoardPoint(2, 1), BoardPoint(1, 1));
    ASSERT_TRUE(Form->Puzzle()->Solved);
    EXPECT_EQ(Form->BoardView()->LastAnnouncement(), QStringLiteral("Solved"));
    Idle();
    // Once idle, the announcement no longer leads the description, but the solved state remains
    // part of it.
    EXPECT_TRUE(said().startsWith(QStringLiteral("3 columns by 2 rows, solved"))) << said().toStdString();
}

TEST_F(AccessibilityTest, ToolBarButtonsAreNamedAndDescribed)
{
    Start();
    QToolBar *bar = Form->SpeedBar();
    ASSERT_TRUE(bar);
    ASSERT_FALSE(bar->actions().isEmpty());
    for (QAction *action : bar->actions()) {
        const std::string name = action->objectName().toStdString();
        QWidget *button = bar->widgetForAction(action);
        ASSERT_TRUE(button) << name;
        // The accessible name carries neither the mnemonic mark nor the dots: a caption "&Open..."
        // is expected as "Open".
        QString caption = action->text();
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
    // The name covers the one cell, while the description is expected to tell the whole row.
    const QString row = cell->text(QAccessible::Description);
    for (const char *part : {"Name: Harbour", "Status: ", "Legend: ", "Effect: "})
        EXPECT_TRUE(row.contains(QString::fromLatin1(part))) << part << " in " << row.toStdString();
}
