/*
 * Plays a small library puzzle through the real window with simulated mouse and keys, and checks
 * undo, redo and the command keys. A test opens the puzzle, makes moves with Drag, takes them back
 * with Press, then compares layers, sound counts and which actions are enabled. Those enabled
 * states follow in the idle pass, so Drag and Press end with Idle(), and a test that sends events
 * itself must call it before looking. The parameterised fixture replays one common start and lets
 * each case supply the event that must empty the history.
 */
#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/Sounds.h"

#include <QKeySequence>
#include <QMap>
#include <functional>
#include <ostream>
#include <string>

namespace
{

// The window playing a 2 x 3 library puzzle whose first row stands one place
// right of home.
class UndoTest : public MainWindowTest
{
protected:
    // Void because the ASSERT_ macros leave the function with a plain return; such a return ends
    // this helper only, not the test that called it.
    void Open()
    {
        // Points are column, then row, both counted from 1. Shifting row 1 from column 1 to column
        // 2 leaves the puzzle one move short of solved: dragging that row one place left completes
        // it.
        MakeLibraryPuzzle(Folder, QStringLiteral("Undo"), 2, 3,
                          [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); });
        Start();
        ASSERT_TRUE(Form->Puzzle());
        ASSERT_EQ(Form->Puzzle()->Name, QStringLiteral("Undo"));
        ASSERT_TRUE(Form->BoardHandlersAttached());
    }
    QPoint Centre(int column, int row) const
    {
        // Events are sent to the board view, so the cell centre, which the puzzle gives in board
        // pixels, serves directly as a position in that widget.
        const TBoardPoint p = Form->Puzzle()->CellCenter(BoardPoint(column, row));
        return QPoint(p.X, p.Y);
    }
    // A whole drag with the pointer along one line, from one place to another.
    void Drag(QPoint from, QPoint to)
    {
        QWidget *view = Form->BoardView();
        const int grip = Form->Puzzle()->Grip;
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        // The first move is short and straight: two pixels more than Grip along the line, nothing
        // across it. With a Grip of 4, a drag from (100, 50) to (100, 150) first moves by (0, 6).
        // The direction is thus settled before the pointer jumps to the end.
        const QPoint step(to.x() == from.x() ? 0 : (to.x() > from.x() ? grip + 2 : -grip - 2),
                          to.y() == from.y() ? 0 : (to.y() > from.y() ? grip + 2 : -grip - 2));
        QTest::mouseMove(view, from + step);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        Idle();
    }
    void Press(const char *action)
    {
        // An action without a key would send an empty sequence and the test would fail later for
        // no visible reason. Going through the key also tests that the window answers to it.
        ASSERT_FALSE(A(action)->shortcut().isEmpty()) << action;
        QTest::keySequence(Form.get(), A(action)->shortcut());
        Idle();
    }
    // Returned by value, so a test can keep the layer as a snapshot and compare it after the board
    // has moved on.
    TLayer Cells() const { return Form->Puzzle()->Body.Current; }
    int Moves() const { return Form->Sound(TQuiloraMainForm::MoveSound).Requests(); }
};

TEST_F(UndoTest, ADragThenUndoGivesTheBoardAndTheSavedPositionAsBefore)
{
    Open();
    EXPECT_FALSE(A("UndoAction")->isEnabled());
    EXPECT_FALSE(A("RedoAction")->isEnabled());
    const TLayer before = Cells();
    // copy() gives the snapshot its own pixels, apart from the bitmap that later moves repaint.
    const QImage shown = Form->BoardView()->Bitmap().Image().copy();

    // Column 2 one place down, over two centres and back to one: one step.
    Drag(Centre(2, 1), Centre(2, 2));
    const TLayer dragged = Cells();
    // If the drag had changed nothing, the comparison after the undo would pass without proving
    // anything.
    ASSERT_FALSE(TBody::SameLayer(before, dragged));
    EXPECT_EQ(Form->Puzzle()->History.Count(), 1);
    EXPECT_TRUE(A("UndoAction")->isEnabled());
    EXPECT_FALSE(A("RedoAction")->isEnabled());
    // Sounds are counted from here, so the undo must bring exactly one more request and the redo a
    // second.
    const int moves = Moves();

    Form->Puzzle()->PositionChanged = false; // as if the drag had been saved
    // Drops the region the drag left behind; the next call then reports only what the undo
    // repainted.
    Form->BoardView()->TakeChangedRegion();
    Press("UndoAction");
    EXPECT_TRUE(TBody::SameLayer(Cells(), before));
    // Only the column that moved is repainted.
    const QRect column(Form->Puzzle()->CellWidth, 0, Form->Puzzle()->CellWidth, Form->BoardView()->height());
    // Column 2 starts one cell width from the left edge: with cells 100 pixels wide, the changes
    // must lie within x 100 to 199.
    const QRegion changed = Form->BoardView()->TakeChangedRegion();
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(column.contains(changed.boundingRect()));
    // Without the hover frame the board shows what it showed before the drag.
    Form->Puzzle()->Deselect();
    EXPECT_EQ(Form->BoardView()->Bitmap().Image(), shown);
    EXPECT_EQ(Moves(), moves + 1);
    // The flag was cleared above, so it is the undo itself that marks the position as needing a
    // save.
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);
    EXPECT_FALSE(A("UndoAction")->isEnabled());
    EXPECT_TRUE(A("RedoAction")->isEnabled());

    // Saved now, the file holds the position from before the drag.
    Run("SaveAction");
    EXPECT_FALSE(Form->Puzzle()->PositionChanged);
    {
        // A second puzzle object reads the position by name from the library, so the check rests
        // on the file and not on what the window holds in memory.
        TPuzzleSettings settings;
        TPuzzle stored(settings);
        stored.Name = QStringLiteral("Undo");
        ASSERT_TRUE(stored.LoadFromFile(true));
        EXPECT_TRUE(TBody::SameLayer(stored.Body.Current, before));
    }

    // Saving does not empty the history: the step undone before the save can still be redone, and
    // doing so makes the position unsaved again.
    Press("RedoAction");
    EXPECT_TRUE(TBody::SameLayer(Cells(), dragged));
    EXPECT_EQ(Moves(), moves + 2);
    EXPECT_TRUE(A("SaveAction")->isEnabled());
    EXPECT_TRUE(A("UndoAction")->isEnabled());
    EXPECT_FALSE(A("RedoAction")->isEnabled());
}

TEST_F(UndoTest, UndoThatReachesTheSolvedPositionRunsTheVictory)
{
    Open();
    Drag(Centre(2, 1), Centre(1, 1)); // solves
    ASSERT_TRUE(Form->Puzzle()->Solved);
    ASSERT_EQ(Form->Sound(TQuiloraMainForm::VictorySound).Requests(), 1);
    // A solved puzzle played again from its initial position: Undo brings the picture back.
    Run("InitialAction");
    // The command left the solved position as a step of its own, so one undo is enough to return
    // to it.
    ASSERT_FALSE(Form->Puzzle()->Solved);
    Idle();
    // Victory detaches the board handlers, as checked below; they must be back before the undo, or
    // their absence afterwards would show nothing.
    ASSERT_TRUE(Form->BoardHandlersAttached());
    Press("UndoAction");
    EXPECT_TRUE(Form->Puzzle()->Solved);
    // One request came from the drag that solved the puzzle, the second from the undo.
    EXPECT_EQ(Form->Sound(TQuiloraMainForm::VictorySound).Requests(), 2);
    EXPECT_FALSE(Form->BoardHandlersAttached());
    EXPECT_FALSE(A("GridAction")->isChecked());
    // An ordinary undo would leave a step to redo. Here the victory clears the history, so neither
    // direction remains.
    EXPECT_FALSE(A("UndoAction")->isEnabled());
    EXPECT_FALSE(A("RedoAction")->isEnabled());
    EXPECT_FALSE(A("SaveAction")->isEnabled());
}

// What clears the history; each starts with a step to undo and one to redo.
struct TClearCase {
    const char *Name;
    // Takes the base fixture because UndoClearedBy, which has this struct as its parameter, is
    // declared further down. The casts back are valid since TheEvent passes itself.
    std::function<void(UndoTest &)> Event;
};

// Failing cases print their name.
void PrintTo(const TClearCase &c, std::ostream *os)
{
    *os << c.Name;
}

// The events are lambdas outside the class, so the protected helpers and members they need are
// made public here.
class UndoClearedBy : public UndoTest, public testing::WithParamInterface<TClearCase>
{
public:
    using UndoTest::Centre;
    using UndoTest::Drag;
    using UndoTest::Run;
    TFakePrompts &Prompts() { return Fake; }
    TTestFolder &Files() { return Folder; }
    TQuiloraMainForm &Window() { return *Form; }
};

TEST_P(UndoClearedBy, TheEvent)
{
    Open();
    // Two drags and one undo give both directions: column 2 stays one place down, to be undone,
    // and the move of column 3 waits to be redone.
    Drag(Centre(2, 1), Centre(2, 2));
    Drag(Centre(3, 2), Centre(3, 1));
    Press("UndoAction");
    ASSERT_TRUE(A("UndoAction")->isEnabled());
    ASSERT_TRUE(A("RedoAction")->isEnabled());
    GetParam().Event(static_cast<UndoTest &>(*this));
    Idle();
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->History.Count(), 0);
    EXPECT_FALSE(A("UndoAction")->isEnabled());
    EXPECT_FALSE(A("RedoAction")->isEnabled());
}

// The last argument turns Name into the test's suffix, so each name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, UndoClearedBy,
    testing::Values(TClearCase{"Opening",
                               [](UndoTest &t) {
                                   auto &u = static_cast<UndoClearedBy &>(t);
                                   ASSERT_TRUE(u.Window().OpenPuzzle(QStringLiteral("Undo")));
                               }},
                    TClearCase{"MakingAPuzzle",
                               [](UndoTest &t) {
                                   auto &u = static_cast<UndoClearedBy &>(t);
                                   // The answer and the file are queued before the command runs,
                                   // because it asks for them while Run is still under way.
                                   u.Prompts().Answers << QMessageBox::No; // the changed position is not kept
                                   u.Prompts().OpenFiles << WritePicture(u.Files(), QStringLiteral("Fresh.bmp"));
                                   u.Run("NewAction");
                               }},
                    TClearCase{"Tangle", [](UndoTest &t) { static_cast<UndoClearedBy &>(t).Run("TangleAction"); }},
                    TClearCase{"EnteringEditMode",
                               [](UndoTest &t) { static_cast<UndoClearedBy &>(t).Run("EditAction"); }},
                    TClearCase{"Victory",
                               [](UndoTest &t) {
                                   auto &u = static_cast<UndoClearedBy &>(t);
                                   // The undo in TheEvent has already put column 3 back, so only
                                   // column 2 and row 1 are out of place.
                                   u.Drag(u.Centre(2, 2), u.Centre(2, 1)); // column 2 back home
                                   u.Drag(u.Centre(2, 1), u.Centre(1, 1)); // and row 1: solved
                                   ASSERT_TRUE(u.Window().Puzzle()->Solved);
                               }}),
    [](const testing::TestParamInfo<TClearCase> &info) { return std::string(info.param.Name); });

TEST_F(UndoTest, UndoWaitsWhileADragHoldsALine)
{
    Open();
    Drag(Centre(2, 1), Centre(2, 2));
    ASSERT_TRUE(A("UndoAction")->isEnabled());
    // The button goes down and stays down without a move, which is enough to hold a line.
    QTest::mousePress(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(1, 2));
    Idle();
    EXPECT_FALSE(A("UndoAction")->isEnabled());
    const TLayer held = Cells();
    // Calls the handler directly, past the disabled action, so the handler's own check is what
    // keeps the cells in place.
    Form->UndoActionExecute(); // as a key pressed before the idle update ran
    EXPECT_TRUE(TBody::SameLayer(Cells(), held));
    QTest::mouseRelease(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(1, 2));
    Idle();
    EXPECT_TRUE(A("UndoAction")->isEnabled());
    // Still the one step of the first drag: the refused undo did not use it up, and a press and
    // release on the spot added none.
    EXPECT_EQ(Form->Puzzle()->History.Count(), 1);
}

// The standard keys of the desktop, shown in the menus; no key runs two commands.
TEST_F(UndoTest, CommandsCarryTheStandardKeysAndNoKeyIsShared)
{
    Start();
    const QMap<QString, QKeySequence::StandardKey> standard{
        {"NewAction", QKeySequence::New},      {"OpenAction", QKeySequence::Open},
        {"SaveAction", QKeySequence::Save},    {"SaveAsAction", QKeySequence::SaveAs},
        {"ExitAction", QKeySequence::Quit},    {"MoreAction", QKeySequence::ZoomIn},
        {"LessAction", QKeySequence::ZoomOut}, {"HelpAction", QKeySequence::HelpContents},
        {"UndoAction", QKeySequence::Undo},    {"RedoAction", QKeySequence::Redo},
    };
    for (auto it = standard.cbegin(); it != standard.cend(); ++it) {
        const QAction *action = Form->Action(it.key());
        const QList<QKeySequence> platform = QKeySequence::keyBindings(it.value());
        EXPECT_FALSE(action->shortcuts().isEmpty()) << it.key().toStdString();
        // Some desktops define no key for a command. Then it is enough that the action has some
        // shortcut; otherwise its list must equal the platform's, order included.
        if (!platform.isEmpty()) {
            EXPECT_EQ(action->shortcuts(), platform) << it.key().toStdString();
        }
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut) << it.key().toStdString();
    }
    EXPECT_EQ(A("ActualSizeAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(A("NextPuzzleAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    EXPECT_EQ(A("PreviousPuzzleAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    EXPECT_EQ(A("HintAction")->shortcut(), QKeySequence(Qt::Key_H));

    // Remembers which action first claimed each key, so a clash can name both commands.
    QMap<QKeySequence, QString> owner;
    for (const QAction *action : Form->findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts()) {
            EXPECT_FALSE(owner.contains(key))
                << key.toString().toStdString() << " on " << owner.value(key).toStdString() << " and "
                << action->objectName().toStdString();
            owner.insert(key, action->objectName());
        }
}

TEST_F(UndoTest, ZoomKeysWorkFromTheWindow)
{
    Open();
    ASSERT_FALSE(A("ActualSizeAction")->isEnabled()); // opened at actual size
    const double actual = Form->Puzzle()->Zoom;
    // Zooms out first because Actual Size is disabled at actual size and its key would do nothing.
    Press("LessAction");
    EXPECT_LT(Form->Puzzle()->Zoom, actual);
    Press("ActualSizeAction");
    EXPECT_DOUBLE_EQ(Form->Puzzle()->Zoom, actual);
    Press("MoreAction");
    EXPECT_GT(Form->Puzzle()->Zoom, actual);
}

} // namespace
