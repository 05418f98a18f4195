#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/QLAbout.h"
#include "app/QLExampleSolve.h"
#include "app/QLGiftAim.h"
#include "app/QLOpen.h"
#include "app/Sounds.h"
#include "common/LangChanger.h"
#include "common/QLPaths.h"
#include "mail/Mail.h"
#include "mail/MapiControl.h"
#include "storage/QLGift.h"
#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <csignal>
#include <set>
#include <sys/resource.h>

namespace
{

const std::set<std::string> AlwaysOn{"NewAction",         "OpenAction",        "ExitAction",       "CreateGiftAction",
                                     "TakeGiftAction",    "SendByEMailAction", "SaveOnDiskAction", "GridAction",
                                     "AutoBestFitAction", "HelpAction",        "AboutAction",      "ShowAtStartAction",
                                     "FullScreenAction",  "StatisticsAction"};

// Tells the sixteen split sizes and seven effects from the other commands by their Category
// property, so that tests can name all 23 at once with the word "family". It relies on the
// category strings that the first test checks.
bool IsFamily(const QAction *action)
{
    const QString category = action->property("Category").toString();
    return category == QLatin1String("Split") || category == QLatin1String("Effect");
}

// The puzzle as its file holds it now.
std::unique_ptr<TPuzzle> Stored(TPuzzleSettings &settings, const QString &name)
{
    // Loads through a second TPuzzle, so the result shows what was written to disk and not what
    // the form still holds in memory. A failed load is reported with the puzzle's name but does
    // not stop the test.
    auto puzzle = std::make_unique<TPuzzle>(settings);
    puzzle->Name = name;
    EXPECT_TRUE(puzzle->LoadFromFile(true)) << name.toStdString();
    return puzzle;
}

} // namespace

// Adds pointer input and puzzle queries to the main window fixture. Columns and rows count from 1
// and the column comes first, in these helpers as in BoardPoint. Most helpers read Form->Puzzle()
// without checking it, so a puzzle has to be open before they are called.
class MainBoardTest : public MainWindowTest
{
protected:
    // Gives the middle of a cell in the board view's own pixels, ready to be passed to Press,
    // MoveTo and Release. It asks the puzzle each time, so the result fits the current zoom and
    // split.
    QPoint Centre(int column, int row) const
    {
        const TBoardPoint p = Form->Puzzle()->CellCenter(BoardPoint(column, row));
        return QPoint(p.X, p.Y);
    }
    // Sends the event to the board view and not to the form's handler, so it also depends on
    // whether the handlers are attached. A right press asks for advice; the left button begins a
    // drag.
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Form->BoardView(), button, Qt::NoModifier, p);
    }
    void MoveTo(QPoint p) { QTest::mouseMove(Form->BoardView(), p); }
    void Release(QPoint p) { QTest::mouseRelease(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, p); }
    // Identifies the cell now lying at a place. Comparing identities before and after a drag shows
    // where each cell went, which a picture comparison could not do for cells that look alike.
    int Id(int column, int row) const { return TBody::At(Form->Puzzle()->Body.Current, column, row).Id; }
    // Counts steps by the move sound's requests, one for each place a row or column advances. It
    // stands still while mSound is off, so it can't be used to count moves in that state.
    int Moves() const { return Form->Sound(TQuiloraMainForm::MoveSound).Requests(); }
    // How far, in pixels along one axis, the pointer may stray from the catch point before the
    // drag takes a direction. At Grip() - 1 the cell is still only caught; at Grip() + 1 the row
    // or column follows.
    int Grip() const { return Form->Puzzle()->Grip; }
    // Expects exactly the named commands enabled besides those that always are;
    // the zoom commands (which follow the zoom) and ignored ones are not judged here.
    void ExpectEnabled(const std::set<std::string> &on, const std::set<std::string> &ignored = {})
    {
        // With a puzzle open these four depend on the zoom and are skipped. Without one they are
        // judged like the rest, and since they are not in AlwaysOn they are then expected to be
        // off.
        static const std::set<std::string> zoom{"MoreAction", "ActualSizeAction", "LessAction", "BestFitAction"};
        for (const QAction *action : Form->Commands()) {
            const std::string name = action->objectName().toStdString();
            if (ignored.count(name) || (Form->Puzzle() && zoom.count(name)))
                continue;
            // A command missing from both sets must be disabled, so this also catches commands
            // that are wrongly left on. The word "family" in the set stands for all splits and
            // effects together.
            const bool expected = AlwaysOn.count(name) || on.count(name) || (IsFamily(action) && on.count("family"));
            EXPECT_EQ(action->isEnabled(), expected) << name;
        }
    }
};

TEST_F(MainWindowTest, CommandsHaveTheirNamesCategoriesCaptionsAndFirstCheckMarks)
{
    Form = std::make_unique<TQuiloraMainForm>();
    // The game's 50 commands, then Undo, Redo, Hint, Show Solution, Paste Picture, Pause, Full Screen and
    // Statistics.
    ASSERT_EQ(Form->Commands().size(), 58);
    struct TCommand {
        const char *Name, *Category, *Caption, *Hint;
    };
    const TCommand commands[] = {
        {"NewAction", "Puzzle", "&New...", "Create new puzzle"},
        {"OpenAction", "Puzzle", "&Open...", "Open puzzle"},
        {"SaveAction", "Puzzle", "&Save", "Save"},
        {"SaveAsAction", "Puzzle", "Save &As...", "Save puzzle as"},
        {"EditAction", "Puzzle", "&Edit", "Edit current puzzle"},
        {"ExitAction", "Puzzle", "E&xit", ""},
        {"NextPuzzleAction", "Puzzle", "&Next", "Next Puzzle"},
        {"PreviousPuzzleAction", "Puzzle", "&Previous", "Previous Puzzle"},
        {"CreateGiftAction", "Gift", "&Create...", "Create gift"},
        {"TakeGiftAction", "Gift", "&Take...", "Take Gift"},
        {"SaveOnDiskAction", "Gift", "&Save On Disk", ""},
        {"SendByEMailAction", "Gift", "Send By E-&Mail", ""},
        {"MoreAction", "Zoom", "&More", "Zoom In"},
        {"ActualSizeAction", "Zoom", "Actual &Size", "Show actual size"},
        {"LessAction", "Zoom", "&Less", "Zoom Out"},
        {"BestFitAction", "Zoom", "&Best Fit", "Best Fit"},
        {"AutoBestFitAction", "Zoom", "&Auto Best Fit", "Auto Best Fit"},
        {"GridAction", "View", "&Grid", "Show/Hide Grid"},
        {"InitialAction", "View", "&Initial Position", ""},
        {"TangleAction", "Edit", "&Tangle", "Tangle Puzzle"},
        {"DescriptionAction", "Edit", "&Description...", "View/Edit description"},
        {"EmptyRowAction", "Edit", "Empty &Row", "Empty row"},
        {"EmptyColumnAction", "Edit", "Empty &Column", "Empty column"},
        {"SemiEffectAction", "Edit", "&SemiEffect", "Do not apply the effect for selected cells"},
        {"AboutAction", "Help", "&About...", ""},
        {"HelpAction", "Help", "&Contents", ""},
        {"ShowAtStartAction", "", "&Show At Start", "Show At Start"},
        {"ObscureAction", "Effect", "&Obscure", "Obscure"},
        {"DarkAction", "Effect", "&Dark", "Dark"},
        {"TransparentAction", "Effect", "&Transparent", "Transparent"},
        {"NegativeAction", "Effect", "N&egative", "Negative"},
        {"HiddenAction", "Effect", "&Hidden", "Hidden"},
        {"TopSecretAction", "Effect", "Top &Secret", ""},
        {"LowResolutionAction", "Effect", "&Low Resolution", ""},
        {"UndoAction", "Edit", "&Undo", "Undo the last move"},
        {"RedoAction", "Edit", "&Redo", "Redo the move undone"},
        {"HintAction", "Edit", "&Hint", "Show the next move"},
        {"ShowSolutionAction", "Edit", "Show &Solution...", "Play the solution to the end"},
        {"PastePictureAction", "Edit", "&Paste Picture", "New puzzle from the picture on the clipboard"},
        {"PauseAction", "Edit", "Pa&use", "Pause the game and cover the board"},
        {"FullScreenAction", "View", "&Full Screen", "Show the game on the whole screen"},
        {"StatisticsAction", "Puzzle", "S&tatistics...", "Show your solves at a glance"},
    };
    // Only these carry keys (which ones is tested with the shortcuts).
    const std::set<std::string> keyed{
        "NewAction",    "OpenAction",  "SaveAction",           "SaveAsAction",       "ExitAction",
        "MoreAction",   "LessAction",  "ActualSizeAction",     "HelpAction",         "NextPuzzleAction",
        "UndoAction",   "RedoAction",  "PreviousPuzzleAction", "PastePictureAction", "HintAction",
        "TangleAction", "PauseAction", "FullScreenAction"};
    for (const TCommand &command : commands) {
        const QAction *action = A(command.Name);
        ASSERT_TRUE(action) << command.Name;
        EXPECT_EQ(action->property("Category").toString(), QString::fromLatin1(command.Category)) << command.Name;
        EXPECT_EQ(action->text(), QString::fromLatin1(command.Caption)) << command.Name;
        if (*command.Hint) {
            EXPECT_EQ(action->toolTip(), QString::fromLatin1(command.Hint)) << command.Name;
        }
        EXPECT_EQ(action->shortcut().isEmpty(), keyed.count(command.Name) == 0) << command.Name;
    }
    for (int tag = 0; tag < 7; ++tag)
        EXPECT_EQ(A(commands[27 + tag].Name)->data().toInt(), tag);
    for (int rows = 2; rows <= 5; ++rows)
        for (int columns = 2; columns <= 5; ++columns) {
            const QString caption = QStringLiteral("%1x%2").arg(rows).arg(columns);
            const QAction *action = Form->Action(QStringLiteral("Action") + caption);
            ASSERT_TRUE(action) << caption.toStdString();
            EXPECT_EQ(action->text(), caption);
            EXPECT_EQ(action->property("Category").toString(), QStringLiteral("Split"));
        }
    const std::set<std::string> ticked{"TransparentAction", "Action2x2", "SendByEMailAction", "ShowAtStartAction"};
    for (const QAction *action : Form->Commands())
        EXPECT_EQ(action->isChecked(), ticked.count(action->objectName().toStdString()) > 0)
            << action->objectName().toStdString();
    EXPECT_FALSE(A("mAutoTangle")->isChecked());
    EXPECT_TRUE(A("mSound")->isChecked());
    EXPECT_TRUE(A("mSavePosition")->isChecked());
    EXPECT_EQ(Form->CurrentEffectKind(), ekTransparent);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora"));
}

TEST_F(MainWindowTest, MenusToolBarAndSplitColumns)
{
    Start();
    QStringList titles;
    for (const QAction *menu : Form->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles,
              QStringList({"&Puzzle", "&Gift", "&Zoom", "&View", "&Edit", "Split", "E&ffect", "&Options", "&Help"}));
    const auto items = [&](int index) {
        QStringList names;
        for (const QAction *action : Form->menuBar()->actions().at(index)->menu()->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return names;
    };
    EXPECT_EQ(items(0), QStringList({"NewAction", "-", "OpenAction", "StatisticsAction", "-", "SaveAction",
                                     "SaveAsAction", "-", "EditAction", "-", "ExitAction"}));
    EXPECT_EQ(items(1), QStringList({"CreateGiftAction", "-", "TakeGiftAction"}));
    EXPECT_EQ(items(2),
              QStringList({"MoreAction", "ActualSizeAction", "LessAction", "-", "BestFitAction", "AutoBestFitAction"}));
    EXPECT_EQ(items(3), QStringList({"GridAction", "-", "DescriptionAction", "-", "InitialAction", "-", "mStatusBar",
                                     "-", "FullScreenAction"}));
    EXPECT_EQ(items(4), QStringList({"UndoAction", "RedoAction", "-", "HintAction", "ShowSolutionAction", "PauseAction",
                                     "-", "PastePictureAction", "-", "TangleAction", "DescriptionAction", "-",
                                     "EmptyRowAction", "EmptyColumnAction", "-", "SemiEffectAction"}));
    EXPECT_EQ(items(6), QStringList({"ObscureAction", "DarkAction", "TransparentAction", "NegativeAction",
                                     "HiddenAction", "TopSecretAction", "LowResolutionAction"}));
    EXPECT_EQ(items(7),
              QStringList({"mAutoTangle", "mSound", "mSavePosition", "mResumeLast", "mAnimations", "-", "mLanguage"}));
    EXPECT_EQ(items(8), QStringList({"AboutAction", "-", "HelpAction", "-", "mShowExample"}));

    // Four columns side by side, one per column count, rows 2 to 5 downwards.
    auto *grid = Form->SplitMenu()->findChild<QWidget *>(QStringLiteral("SplitGrid"));
    ASSERT_TRUE(grid);
    auto *layout = qobject_cast<QGridLayout *>(grid->layout());
    ASSERT_TRUE(layout);
    for (int rows = 2; rows <= 5; ++rows)
        for (int columns = 2; columns <= 5; ++columns) {
            auto *item = grid->findChild<QWidget *>(QStringLiteral("Action%1x%2Item").arg(rows).arg(columns));
            ASSERT_TRUE(item);
            int row, column, rowSpan, columnSpan;
            layout->getItemPosition(layout->indexOf(item), &row, &column, &rowSpan, &columnSpan);
            EXPECT_EQ(column, (columns - 2) * 2);
            EXPECT_EQ(row, (rows - 2) * 2);
        }

    QToolBar *bar = Form->SpeedBar();
    EXPECT_EQ(bar->objectName(), QStringLiteral("CommonSpeedBar"));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isMovable());
    QStringList buttons;
    for (QAction *action : bar->actions())
        buttons << action->objectName() + QLatin1Char('/') + bar->widgetForAction(action)->objectName();
    EXPECT_EQ(
        buttons,
        QStringList({"NewAction/NewSpeedItem", "OpenAction/OpenSpeedItem", "SaveAction/SaveSpeedItem",
                     "CreateGiftAction/GiftSpeedItem", "GridAction/GridSpeedItem", "TangleAction/TangleSpeedItem",
                     "HintAction/HintSpeedItem", "PauseAction/PauseSpeedItem", "DescriptionAction/DescriptionSpeedItem",
                     "PreviousPuzzleAction/PreviousPuzzleSpeedItem", "NextPuzzleAction/NextPuzzleSpeedItem"}));
    for (const char *name : {"NextPuzzleAction", "PreviousPuzzleAction"}) {
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(A(name)));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->autoRepeat());
        EXPECT_EQ(button->autoRepeatDelay(), 500);
        EXPECT_EQ(button->autoRepeatInterval(), 100);
    }
    EXPECT_FALSE(qobject_cast<QToolButton *>(bar->widgetForAction(A("NewAction")))->autoRepeat());
}

TEST_F(MainBoardTest, NewTangleSaveReopensOutOfEditModeWithTheEnablingRulesOnTheWay)
{
    Start();
    EXPECT_EQ(Form->Puzzle(), nullptr);
    ExpectEnabled({});
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor shadow = QApplication::palette().color(QPalette::Dark);
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), face);

    Fake.OpenFiles << WritePicture(Folder, QStringLiteral("Lighthouse.bmp"));
    Run("NewAction");
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Fake.FileCaptions.value(0), QStringLiteral("Open a picture to create puzzle"));
    EXPECT_TRUE(Form->Puzzle()->EditMode);
    EXPECT_FALSE(Form->Puzzle()->Tangled);
    EXPECT_TRUE(A("GridAction")->isChecked()); // a new puzzle shows its grid
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora - Lighthouse"));
    ExpectEnabled({"SaveAction", "TangleAction", "DescriptionAction", "EmptyRowAction", "EmptyColumnAction",
                   "SemiEffectAction", "family"});
    // Edit mode darkens the board area alone; the window, its menus and tool bar keep their colours.
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), shadow);
    EXPECT_EQ(Form->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    EXPECT_FALSE(Form->BoardHandlersAttached());
    // The board view sits in the middle of the board area.
    const QRect area = Form->BoardArea()->contentsRect();
    const QRect view = Form->BoardView()->geometry();
    EXPECT_EQ(view.size(), QSize(Form->BoardView()->Bitmap().Width(), Form->BoardView()->Bitmap().Height()));
    EXPECT_LE(std::abs((view.left() - area.left()) - (area.right() - view.right())), 1);
    EXPECT_LE(std::abs((view.top() - area.top()) - (area.bottom() - view.bottom())), 1);

    // A split in edit mode rebuilds the board; clicking its entry in the split grid runs it.
    auto *item = Form->SplitMenu()->findChild<QWidget *>(QStringLiteral("Action3x2Item"));
    ASSERT_TRUE(item);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    QTest::qWait(20);
    EXPECT_TRUE(A("Action3x2")->isChecked());
    EXPECT_FALSE(A("Action2x2")->isChecked());
    EXPECT_EQ(Form->Puzzle()->Body.Rows, 3);
    EXPECT_EQ(Form->Puzzle()->Body.Columns, 2);

    Run("TangleAction");
    EXPECT_TRUE(Form->Puzzle()->Tangled);
    EXPECT_TRUE(Form->Puzzle()->Modified);
    ExpectEnabled({"SaveAction", "SaveAsAction", "TangleAction", "DescriptionAction", "EmptyRowAction",
                   "EmptyColumnAction", "SemiEffectAction", "family"});

    // The name comes from the browser in save mode, which proposes the picture's name.
    QString proposed;
    WhenModal([&](QWidget *modal) {
        auto *browser = qobject_cast<TOpenForm *>(modal);
        ASSERT_TRUE(browser);
        proposed = browser->FileNameEdit->text();
        browser->FileNameEdit->setText(QStringLiteral("My Lighthouse"));
        browser->OKBitBtn->click();
    });
    Run("SaveAction");
    EXPECT_EQ(proposed, QStringLiteral("Lighthouse"));
    ASSERT_TRUE(QFile::exists(PuzzleFileName(QStringLiteral("My Lighthouse"))));
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_FALSE(Form->Puzzle()->EditMode);
    EXPECT_FALSE(Form->Puzzle()->Modified);
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("My Lighthouse"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora - My Lighthouse"));
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), face);
    EXPECT_TRUE(Form->BoardHandlersAttached());
    EXPECT_EQ(Form->OpenForm()->CurrentName(), QStringLiteral("My Lighthouse"));
    // (Next and Previous follow the browser's markers, tested on their own.)
    ExpectEnabled({"EditAction", "InitialAction", "TangleAction", "DescriptionAction", "HintAction",
                   "ShowSolutionAction", "PauseAction"},
                  {"NextPuzzleAction", "PreviousPuzzleAction"});

    // Initial Position changes the play position, which makes it worth saving.
    Run("InitialAction");
    EXPECT_TRUE(A("SaveAction")->isEnabled());
    Run("SaveAction");
    EXPECT_FALSE(Form->Puzzle()->PositionChanged);
    EXPECT_FALSE(A("SaveAction")->isEnabled());
    TPuzzleSettings settings;
    EXPECT_FALSE(Stored(settings, QStringLiteral("My Lighthouse"))->Fresh);

    // With Auto Best Fit the zoom follows the area, and zooming in by hand is not offered.
    Run("AutoBestFitAction");
    EXPECT_FALSE(A("MoreAction")->isEnabled());
    EXPECT_FALSE(A("BestFitAction")->isEnabled());
    EXPECT_NEAR(Form->Puzzle()->Zoom, Form->Puzzle()->BestFitZoom(), 1e-6);
    Run("LessAction");
    EXPECT_FALSE(A("AutoBestFitAction")->isChecked());
}

TEST_F(MainBoardTest, SaveOfAnUntangledPuzzleOffersToTangleAndCancelStops)
{
    Start();
    Fake.OpenFiles << WritePicture(Folder, QStringLiteral("Plain.bmp"));
    Run("NewAction");
    // Cancel is the only answer needed: the browser that asks for a name comes after this
    // question, so no WhenModal handler is set. One message shown, with the puzzle still untangled
    // and in edit mode, proves that the save stopped there.
    Fake.Answers << QMessageBox::Cancel;
    Run("SaveAction");
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Confirm"));
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("The puzzle will be tangled before saving."));
    EXPECT_EQ(Fake.Shown[0].Buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_FALSE(Form->Puzzle()->Tangled);
    EXPECT_TRUE(Form->Puzzle()->EditMode);
}

TEST_F(MainBoardTest, TangleKeepsEveryCommandAndTheBoardDisabledWhileItAnimates)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Anim"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    Idle();
    ASSERT_TRUE(A("TangleAction")->isEnabled());
    int disabled = -1;
    bool handlers = true;
    auto handOver = TSingleInstance::THandling::Handled;
    QTimer::singleShot(30, [&] {
        disabled = 0;
        for (const QAction *action : Form->Commands())
            disabled += action->isEnabled() ? 0 : 1;
        handlers = Form->BoardHandlersAttached();
        // A second start waits: its argument is not handled inside the animation.
        handOver = Form->WMCopyData({});
        Form->ActionListUpdate(); // an idle pass in the middle changes nothing
        for (const QAction *action : Form->Commands())
            disabled -= action->isEnabled() ? 1 : 0;
    });
    A("TangleAction")->trigger(); // the timer fires inside the animation, which lasts far longer
    Idle();
    EXPECT_EQ(disabled, 58);
    EXPECT_FALSE(handlers);
    EXPECT_EQ(handOver, TSingleInstance::THandling::Busy);
    EXPECT_EQ(Form->WMCopyData({}), TSingleInstance::THandling::Handled);
    EXPECT_TRUE(Form->BoardHandlersAttached());
    EXPECT_TRUE(A("ExitAction")->isEnabled());
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);
}

TEST_F(MainBoardTest, ShowExampleAndTheOptionsStayUsableWhileATangleAnimates)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Anim"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    Idle();
    bool exampleShown = false;
    bool tangleDisabled = false;
    // The timer works inside the running tangle and opens a modal window on top of it, so the
    // example's event loop is nested in the animation's. Both have to end before trigger()
    // returns.
    QTimer::singleShot(30, [&] {
        // Read first, while the animation is certain to be in progress. It proves that the option
        // and the example are used during the tangle and not after it.
        tangleDisabled = !A("TangleAction")->isEnabled(); // inside the animation
        A("mSound")->trigger();
        WhenModal([&](QWidget *modal) {
            exampleShown = modal == Form->ExampleForm();
            // The example's own animation is stopped before its close button is clicked, so that
            // it does not keep running beneath the test.
            Form->ExampleForm()->StopAnimation();
            Form->ExampleForm()->CloseBitBtn->click();
        });
        A("mShowExample")->trigger();
    });
    A("TangleAction")->trigger();
    Idle();
    EXPECT_TRUE(tangleDisabled);
    EXPECT_TRUE(exampleShown);
    EXPECT_FALSE(A("mSound")->isChecked());
    EXPECT_TRUE(Form->Puzzle()->Tangled);
}

// Row 1 shifted right by one, then column 2 shifted down by one: undoing the
// column, then moving row 1 two places to the right solves it.
TEST_F(MainBoardTest, DraggingRowsAndColumnsStepsSnapsWrapsAndSolves)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Drag"), 2, 3, [](TBody &body) {
        body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
        body.Shift(BoardPoint(2, 1), BoardPoint(2, 2));
    });
    Start();
    ASSERT_TRUE(Form->Puzzle());
    ASSERT_EQ(Form->Puzzle()->Name, QStringLiteral("Drag"));
    Run("GridAction");
    ASSERT_TRUE(A("GridAction")->isChecked());
    ASSERT_TRUE(Form->BoardHandlersAttached());
    ASSERT_GT(Grip(), 4);
    const int moves = Moves();

    // Column 2: catch, leave the grip zone downwards, reach the centre below: one step.
    const int top = Id(2, 1), bottom = Id(2, 2);
    Press(Centre(2, 1));
    EXPECT_EQ(Form->Puzzle()->DragState, 1);
    MoveTo(Centre(2, 1) + QPoint(0, Grip() + 3));
    EXPECT_EQ(Form->Puzzle()->DragState, 3);
    // Only the dragged column's strip is repainted while it follows the pointer.
    Form->BoardView()->TakeChangedRegion();
    MoveTo(Centre(2, 1) + QPoint(3, Grip() + 9));
    const QRect column(Form->Puzzle()->CellWidth, 0, Form->Puzzle()->CellWidth, Form->BoardView()->height());
    EXPECT_FALSE(Form->BoardView()->TakeChangedRegion().isEmpty());
    MoveTo(Centre(2, 1) + QPoint(40, Grip() + 12)); // held on the column's line
    Shot("dragging");
    EXPECT_TRUE(column.contains(Form->BoardView()->TakeChangedRegion().boundingRect()));
    EXPECT_EQ(Form->Puzzle()->DragState, 3);
    MoveTo(Centre(2, 2));
    EXPECT_EQ(Moves(), moves + 1);
    EXPECT_EQ(Form->Puzzle()->DragState, 1); // caught again at the new place
    EXPECT_EQ(Id(2, 1), bottom);
    EXPECT_EQ(Id(2, 2), top);
    Release(Centre(2, 2));
    EXPECT_EQ(Form->Puzzle()->DragState, 0);
    EXPECT_EQ(Moves(), moves + 1);
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);
    EXPECT_FALSE(Form->Puzzle()->Solved);

    // Row 1: one step to the right; the cell at the right end wraps round to the left.
    const int first = Id(1, 1), last = Id(3, 1);
    Press(Centre(1, 1));
    MoveTo(Centre(1, 1) + QPoint(Grip() + 2, 0));
    EXPECT_EQ(Form->Puzzle()->DragState, 2);
    MoveTo(Centre(2, 1) + QPoint(1, 1));
    EXPECT_EQ(Moves(), moves + 2);
    EXPECT_EQ(Id(2, 1), first);
    EXPECT_EQ(Id(1, 1), last);
    // A new drag from there, released short of the next centre, snaps to the place under the pointer.
    MoveTo(Centre(2, 1) + QPoint(Grip() + 2, 0));
    EXPECT_EQ(Form->Puzzle()->DragState, 2);
    Release(Centre(3, 1) - QPoint(Form->Puzzle()->CellWidth / 2 - 2, 0));
    EXPECT_EQ(Moves(), moves + 3);

    Shot("solved");
    // That move completed the picture: victory, no grid (the player's choice of one stays),
    // handlers off, file already marked solved.
    EXPECT_TRUE(Form->Puzzle()->Solved);
    EXPECT_EQ(Form->Sound(TQuiloraMainForm::VictorySound).Requests(), 1);
    EXPECT_FALSE(Form->GridShown());
    EXPECT_TRUE(A("GridAction")->isChecked());
    EXPECT_FALSE(Form->BoardHandlersAttached());
    EXPECT_EQ(Form->Puzzle()->DragState, 0);
    EXPECT_TRUE(Form->BoardView()->isVisible());
    TPuzzleSettings settings;
    EXPECT_TRUE(Stored(settings, QStringLiteral("Drag"))->Solved);
    Idle();
    EXPECT_FALSE(A("SaveAction")->isEnabled());
    EXPECT_FALSE(Form->BoardHandlersAttached());

    // From now on the pointer does nothing.
    const TLayer solved = Form->Puzzle()->Body.Current;
    Press(Centre(1, 1));
    MoveTo(Centre(2, 1));
    Release(Centre(2, 1));
    EXPECT_EQ(std::memcmp(solved.data(), Form->Puzzle()->Body.Current.data(), sizeof(TLayer)), 0);
    EXPECT_EQ(Moves(), moves + 3);
}

TEST_F(MainBoardTest, CatchAndReleaseInsideTheGripZoneMovesNothingAndIsSilent)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Still"), 3, 3);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    const TLayer before = Form->Puzzle()->Body.Current;
    const int moves = Moves();
    Press(Centre(2, 2));
    // Both offsets are just inside the limit, which shows that the axes are judged separately.
    // With a grip of 10 the point (9, 9) is about 12.7 away from the catch point and yet no
    // direction is taken.
    MoveTo(Centre(2, 2) + QPoint(Grip() - 1, Grip() - 1));
    EXPECT_EQ(Form->Puzzle()->DragState, 1);
    Release(Centre(2, 2) + QPoint(Grip() - 1, Grip() - 1));
    EXPECT_EQ(Form->Puzzle()->DragState, 0);
    EXPECT_EQ(std::memcmp(before.data(), Form->Puzzle()->Body.Current.data(), sizeof(TLayer)), 0);
    EXPECT_EQ(Moves(), moves);
    EXPECT_FALSE(Form->Puzzle()->PositionChanged);
    EXPECT_FALSE(Form->Confined());
}

TEST_F(MainBoardTest, DragPositionsStayOnTheLineAndInsideTheBoard)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Edge"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    Press(Centre(1, 1));
    EXPECT_TRUE(Form->Confined());
    // While a cell is only caught the pointer may roam over the whole view, because the drag can
    // still become a row or a column.
    EXPECT_EQ(Form->Confinement(), Form->BoardView()->rect());
    MoveTo(Centre(1, 1) + QPoint(Grip() + 1, 0));
    ASSERT_EQ(Form->Puzzle()->DragState, 2);
    // Once the row follows, the pointer is held to a line through the row's centre: full width and
    // no height. For a column the line would run the other way.
    EXPECT_EQ(Form->Confinement(), QRect(0, Centre(1, 1).y(), Form->BoardView()->width(), 0));
    // Released far below and to the right of the board: counts on the row's last place.
    Release(QPoint(Form->BoardView()->width() + 300, Form->BoardView()->height() + 300));
    EXPECT_EQ(Form->Puzzle()->DragState, 0);
    EXPECT_FALSE(Form->Confined());
    EXPECT_TRUE(SamePoint(Form->Puzzle()->Selected, BoardPoint(2, 1)));
}

TEST_F(MainBoardTest, SoundOffRequestsNoSound)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Quiet"), 2, 2);
    Start();
    A("mSound")->trigger();
    ASSERT_FALSE(A("mSound")->isChecked());
    // The drag is the same one that is repeated with the sound on at the end. That second run
    // counts one move, so the zero here comes from the option and not from a drag that failed to
    // step.
    Press(Centre(1, 1));
    MoveTo(Centre(1, 1) + QPoint(Grip() + 1, 0));
    MoveTo(Centre(2, 1));
    Release(Centre(2, 1));
    QTest::mousePress(Form->BoardView(), Qt::RightButton, Qt::NoModifier, Centre(1, 2));
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Form->Sound(TQuiloraMainForm::AdviceSound).Requests(), 0);
    A("mSound")->trigger();
    Press(Centre(1, 1));
    MoveTo(Centre(1, 1) + QPoint(Grip() + 1, 0));
    MoveTo(Centre(2, 1));
    Release(Centre(2, 1));
    EXPECT_EQ(Moves(), 1);
}

TEST_F(MainBoardTest, AdviceFlashesTheHomePlaceOfAPictureCellAndEveryEmptyHome)
{
    // A 2 x 2 picture with an empty row below; row 1 shifted by one.
    MakeLibraryPuzzle(
        Folder, QStringLiteral("Advice"), 2, 2, [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); },
        true);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    ASSERT_EQ(Form->Puzzle()->Body.RowCount(), 3);
    const int w = Form->Puzzle()->CellWidth, h = Form->Puzzle()->CellHeight;
    // Turns places counted from 1 into pixels: place(2, 3) starts at x = w and y = 2 * h.
    const auto place = [&](int column, int row) { return QRect((column - 1) * w, (row - 1) * h, w, h); };

    struct TCase {
        QPoint At;
        QRegion Flashed;
    };
    // At (2, 1) lies the cell that the shift moved out of (1, 1), so only that home flashes. Empty
    // cells can't be told apart, so a press on one of them has no single home and flashes both
    // places of the empty row.
    const TCase cases[] = {
        {Centre(2, 1), QRegion(place(1, 1))},                        // its home, one place to the left
        {Centre(1, 3), QRegion(place(1, 3)) + QRegion(place(2, 3))}, // every empty home place
    };
    for (const TCase &c : cases) {
        QRegion during;
        TBoardPoint hint = NoPlace;
        // Empties the region left by earlier painting, so that the timer below collects the flash
        // alone.
        Form->BoardView()->TakeChangedRegion();
        // The right press does not return until the flash is over, so its middle can only be seen
        // from a timer that fires inside it. After the press the hint is already back at NoPlace.
        QTimer::singleShot(100, [&] {
            during = Form->BoardView()->TakeChangedRegion();
            hint = Form->Puzzle()->Hint;
        });
        const int advice = Form->Sound(TQuiloraMainForm::AdviceSound).Requests();
        QTest::mousePress(Form->BoardView(), Qt::RightButton, Qt::NoModifier, c.At);
        EXPECT_EQ(during, c.Flashed);
        EXPECT_FALSE(SamePoint(hint, NoPlace));
        EXPECT_TRUE(SamePoint(Form->Puzzle()->Hint, NoPlace)); // gone after the flash
        EXPECT_EQ(Form->Sound(TQuiloraMainForm::AdviceSound).Requests(), advice + 1);
        QTest::mouseRelease(Form->BoardView(), Qt::RightButton, Qt::NoModifier, c.At);
    }
    EXPECT_FALSE(Form->Puzzle()->PositionChanged);
}

TEST_F(MainBoardTest, TheEditModeBoardIgnoresThePointer)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Edited"), 2, 2);
    Start();
    Run("EditAction");
    ASSERT_TRUE(Form->Puzzle()->EditMode);
    EXPECT_FALSE(Form->BoardHandlersAttached());
    // The handler is called directly, because a press sent to the view would stop at the detached
    // handlers and prove nothing about this method. It has to refuse by itself while the puzzle is
    // in edit mode.
    Form->ImageMouseDown(Qt::LeftButton, Centre(1, 1).x(), Centre(1, 1).y());
    EXPECT_EQ(Form->Puzzle()->DragState, 0);
    EXPECT_TRUE(SamePoint(Form->Puzzle()->Selected, NoPlace));
}

// One way of closing the window. The base class holds the case's name, which comes first in each
// initializer and becomes part of the test's name.
struct TCloseCase : CaseName::TCase {
    bool Modify; // edit and tangle (else: change the position only)
    bool SavePosition;
    // Queued for every case, even one that expects no question; a question asked against
    // expectation then shows up in the recorded messages.
    QMessageBox::StandardButton Answer;
    const char *Question; // empty: no question
    // Whether the window goes away. It stays only after Cancel; No closes it and drops the
    // changes.
    bool Closes;
    bool FileChanged;
};

class MainCloseTest : public MainBoardTest, public ::testing::WithParamInterface<TCloseCase>
{
};

TEST_P(MainCloseTest, CloseAsksToSaveAsTheOptionsSay)
{
    const TCloseCase &c = GetParam();
    MakeLibraryPuzzle(Folder, QStringLiteral("P"), 2, 2);
    // The file's bytes before anything is done, to be compared after the close. This detects a
    // save as well as an unwanted write.
    const QByteArray before = Folder.Read(QStringLiteral("P.ql0"));
    Start();
    ASSERT_TRUE(Form->Puzzle());
    // Triggering toggles the option, so it is done only when the present state differs from the
    // one the case wants.
    if (A("mSavePosition")->isChecked() != c.SavePosition)
        A("mSavePosition")->trigger();
    // The tangle counts as a change to the puzzle because EditAction has run first. In play mode
    // the same command changes the position only, and the other question would be asked.
    if (c.Modify) {
        Run("EditAction");
        Run("TangleAction");
    } else {
        Run("InitialAction");
    }
    Fake.Answers << c.Answer;
    // close() gives false when the window refuses to go, which has to agree with its visibility
    // afterwards.
    const bool closed = Form->close();
    EXPECT_EQ(closed, c.Closes);
    EXPECT_EQ(!Form->isVisible(), c.Closes);
    if (*c.Question) {
        ASSERT_EQ(Fake.Shown.size(), 1);
        EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Confirm"));
        EXPECT_EQ(Fake.Shown[0].Text, QString::fromLatin1(c.Question));
        EXPECT_EQ(Fake.Shown[0].Icon, QMessageBox::Question);
        EXPECT_EQ(Fake.Shown[0].Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    } else {
        EXPECT_TRUE(Fake.Shown.isEmpty());
    }
    EXPECT_EQ(Folder.Read(QStringLiteral("P.ql0")) != before, c.FileChanged);
}

// The option governs positions only: PositionOptionOff closes without a question and leaves the
// file as it was, while ChangesYes still asks with the option off. ChangesNo has the option on and
// asks about the changes alone, so the two questions never follow each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainCloseTest,
    ::testing::Values(
        TCloseCase{"PositionCancel", false, true, QMessageBox::Cancel, "Save changed position of puzzle \"P\"?", false,
                   false},
        TCloseCase{"PositionNo", false, true, QMessageBox::No, "Save changed position of puzzle \"P\"?", true, false},
        TCloseCase{"PositionYes", false, true, QMessageBox::Yes, "Save changed position of puzzle \"P\"?", true, true},
        TCloseCase{"PositionOptionOff", false, false, QMessageBox::Yes, "", true, false},
        TCloseCase{"ChangesYes", true, false, QMessageBox::Yes, "Save changes to puzzle \"P\"?", true, true},
        TCloseCase{"ChangesNo", true, true, QMessageBox::No, "Save changes to puzzle \"P\"?", true, false}),
    CaseName::ByName());

TEST_F(MainBoardTest, ANewPuzzleIsDroppedSilentlyUntilChangedThenAskedAboutByItsPictureName)
{
    Start();
    Fake.OpenFiles << WritePicture(Folder, QStringLiteral("First.bmp"));
    Run("NewAction");
    Fake.OpenFiles << WritePicture(Folder, QStringLiteral("Second.bmp"));
    Run("NewAction");
    EXPECT_TRUE(Fake.Shown.isEmpty());
    EXPECT_EQ(Form->Puzzle()->PictureName, QStringLiteral("Second"));

    Run("TangleAction");
    // Yes: the save asks for a name; cancelling that still closes the window.
    Fake.Answers << QMessageBox::Yes;
    WhenModal([](QWidget *modal) {
        auto *browser = qobject_cast<TOpenForm *>(modal);
        ASSERT_TRUE(browser);
        browser->CancelBitBtn->click();
    });
    EXPECT_TRUE(Form->close());
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("Save changes to puzzle \"Second\"?"));
    EXPECT_TRUE(QDir(LibraryFolder()).entryList({QStringLiteral("*.ql0")}).isEmpty());
}

TEST_F(MainBoardTest, NextAndPreviousFollowTheBrowserRowsAndStopAtTheEnds)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Alpha"), 2, 2);
    MakeLibraryPuzzle(Folder, QStringLiteral("Beta"), 2, 3);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Alpha"));
    EXPECT_FALSE(A("PreviousPuzzleAction")->isEnabled());
    EXPECT_TRUE(A("NextPuzzleAction")->isEnabled());
    // Moves the browser's marker to the next row and opens the puzzle there.
    Run("NextPuzzleAction");
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Beta"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora - Beta"));
    EXPECT_TRUE(A("PreviousPuzzleAction")->isEnabled());
    // On the last row: the same puzzle again, then Next is off.
    ASSERT_TRUE(A("NextPuzzleAction")->isEnabled());
    // Changing the position serves two purposes: the next command has to ask about it, and its
    // disappearance afterwards proves that Beta was loaded again and not merely left in place.
    Run("InitialAction");
    Fake.Answers << QMessageBox::No;
    // Next is still on at the last row because the end is noticed only when it is tried. This
    // press finds no further row, opens Beta once more and turns the command off.
    Run("NextPuzzleAction");
    EXPECT_EQ(Fake.Texts(), QStringList({"Save changed position of puzzle \"Beta\"?"}));
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Beta"));
    EXPECT_FALSE(Form->Puzzle()->PositionChanged); // read again from its file
    EXPECT_FALSE(A("NextPuzzleAction")->isEnabled());
    Run("PreviousPuzzleAction");
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Alpha"));
}

// The confirmations' keys end with the opening quote, so a translation can
// place the name in its own quotes.
TEST_F(MainBoardTest, ConfirmationsAreTranslatedByKeysEndingInTheQuote)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("P"), 2, 2);
    // The text is written as UTF-8 bytes. Each key stops at the opening quote, so the translation
    // supplies its own quote there; the name and the closing quote with the question mark are
    // added by the program and stay the same in any language.
    Folder.Write(QStringLiteral("lang.ini"), "[Messages]\r\n"
                                             "Delete puzzle \"=Puzzle l\xC3\xB6schen: \xE2\x80\x9E\r\n"
                                             "Save changes to puzzle \"=\xC3\x84nderungen speichern: \xE2\x80\x9E\r\n"
                                             "Save changed position of puzzle \"=Stellung speichern: \xE2\x80\x9E\r\n");
    // The language file applies to the whole process and not to one window, so it is set before
    // Start() and taken away again before the results are compared.
    LangChanger().SetLangFile(Folder.Path(QStringLiteral("lang.ini")));
    Start();
    ASSERT_TRUE(Form->Puzzle());
    Fake.Answers << QMessageBox::No;
    Form->DeletePuzzle(QStringLiteral("P"), true);
    Form->Puzzle()->PositionChanged = true;
    Fake.Answers << QMessageBox::Cancel;
    Form->QuerySavePuzzle();
    // PositionChanged is still set, since Cancel saved nothing. With both flags on only the
    // question about changes is asked, because the stronger loss covers the weaker one.
    Form->Puzzle()->Modified = true;
    Fake.Answers << QMessageBox::Cancel;
    Form->QuerySavePuzzle();
    LangChanger().SetLangFile(QString());
    EXPECT_EQ(Fake.Texts(), QStringList({QStringLiteral("Puzzle l\u00F6schen: \u201EP\"?"),
                                         QStringLiteral("Stellung speichern: \u201EP\"?"),
                                         QStringLiteral("\u00C4nderungen speichern: \u201EP\"?")}));
}

TEST_F(MainBoardTest, DeletingTheCurrentPuzzleEmptiesTheBoard)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Gone"), 2, 2);
    MakeLibraryPuzzle(Folder, QStringLiteral("Kept"), 2, 2);
    Start();
    ASSERT_EQ(Form->Puzzle()->Name, QStringLiteral("Gone"));

    Fake.Answers << QMessageBox::No;
    // The second argument decides whether to ask first. The call for Kept passes false and gets no
    // answer queued.
    EXPECT_FALSE(Form->DeletePuzzle(QStringLiteral("Gone"), true));
    EXPECT_TRUE(QFile::exists(PuzzleFileName(QStringLiteral("Gone"))));
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("Delete puzzle \"Gone\"?"));
    EXPECT_EQ(Fake.Shown[0].Buttons, QMessageBox::Yes | QMessageBox::No);

    // Another name, even one differing only in case, leaves the current puzzle alone.
    EXPECT_TRUE(Form->DeletePuzzle(QStringLiteral("Kept"), false));
    EXPECT_FALSE(QFile::exists(PuzzleFileName(QStringLiteral("Kept"))));
    ASSERT_TRUE(Form->Puzzle());

    Fake.Answers << QMessageBox::Yes;
    EXPECT_TRUE(Form->DeletePuzzle(QStringLiteral("Gone"), true));
    EXPECT_FALSE(QFile::exists(PuzzleFileName(QStringLiteral("Gone"))));
    EXPECT_EQ(Form->Puzzle(), nullptr);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora"));
    EXPECT_TRUE(Form->BoardView()->Bitmap().Empty());
    // DeletePuzzle was called directly, so an idle pass is needed before the commands show that
    // the puzzle has gone.
    Idle();
    EXPECT_FALSE(A("SaveAction")->isEnabled());
    EXPECT_FALSE(A("TangleAction")->isEnabled());
}

TEST_F(MainBoardTest, ARefusedVersionIsExplainedAndTheAboutBoxShown)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Future"), 2, 2);
    QByteArray bytes = Folder.Read(QStringLiteral("Future.ql0"));
    bytes[0] = 2; // format version 2
    Folder.Write(QStringLiteral("Future.ql0"), bytes);
    bool aboutShown = false;
    // Set before Start(), because the puzzle is opened, and refused, while the window starts up.
    WhenModal([&](QWidget *modal) {
        auto *about = qobject_cast<TAboutForm *>(modal);
        ASSERT_TRUE(about);
        aboutShown = true;
        about->OKBitBtn->click();
    });
    Start();
    EXPECT_TRUE(aboutShown);
    EXPECT_EQ(Form->Puzzle(), nullptr);
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Information"));
    // The number in the message is the version taken from the first byte of the file.
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("This puzzle requires Quilora version 2 or later."));
    EXPECT_EQ(Fake.Shown[0].Icon, QMessageBox::Critical);
}

TEST_F(MainWindowTest, StoredChoicesAreWrittenInOrderOnCloseAndRestoredOnShow)
{
    // Without the file ShowAtStartAction keeps its built-in tick, which brings the example up. The
    // handler below has to be ready before Start() for that reason.
    QFile::remove(SettingsFileName());
    // With no settings the example comes up once the window is shown.
    bool exampleShown = false;
    WhenModal([&](QWidget *modal) {
        auto *example = qobject_cast<TExampleForm *>(modal);
        ASSERT_TRUE(example);
        exampleShown = true;
        example->CloseBitBtn->click();
    });
    Start();
    QTest::qWait(50);
    EXPECT_TRUE(exampleShown);

    // setChecked changes the tick without triggering the action, so the choices can be made with
    // no puzzle open and none of the commands runs.
    A("AutoBestFitAction")->setChecked(true);
    A("TransparentAction")->setChecked(false);
    A("DarkAction")->setChecked(true);
    A("Action2x2")->setChecked(false);
    A("Action3x4")->setChecked(true);
    A("mSound")->setChecked(false);
    A("mAutoTangle")->setChecked(true);
    A("SaveOnDiskAction")->setChecked(true);
    A("ShowAtStartAction")->setChecked(false);
    // Adding a bar that the window already has moves it to the new edge, as dragging it there
    // would.
    Form->addToolBar(Qt::LeftToolBarArea, Form->SpeedBar());
    ASSERT_TRUE(Form->close());

    // Opened only after the close, because that is when the form writes its choices.
    const TSettingsFile settings;
    const QString section = QStringLiteral("TQuiloraMainForm");
    EXPECT_EQ(settings.ReadString(section, QStringLiteral("CommonSpeedBar_Align"), QString()),
              QStringLiteral("alLeft"));
    EXPECT_EQ(settings.ReadString(section, QStringLiteral("DarkAction_Checked"), QString()), QStringLiteral("True"));
    EXPECT_EQ(settings.ReadString(section, QStringLiteral("TransparentAction_Checked"), QString()),
              QStringLiteral("False"));
    EXPECT_EQ(settings.ReadString(section, QStringLiteral("mSound_Checked"), QString()), QStringLiteral("False"));
    const QString text = QString::fromUtf8(settings.Text());
    // The order in which the form writes its 35 keys, the bar's edge among them. It is a fixed
    // order and not an alphabetical one.
    const QStringList order{"AutoBestFitAction_Checked",   "DarkAction_Checked",        "EmptyColumnAction_Checked",
                            "EmptyRowAction_Checked",      "TransparentAction_Checked", "GridAction_Checked",
                            "NegativeAction_Checked",      "ObscureAction_Checked",     "SemiEffectAction_Checked",
                            "HiddenAction_Checked",        "TopSecretAction_Checked",   "mSound_Checked",
                            "CommonSpeedBar_Align",        "SaveOnDiskAction_Checked",  "SendByEMailAction_Checked",
                            "Action2x2_Checked",           "Action2x3_Checked",         "Action2x4_Checked",
                            "Action2x5_Checked",           "Action3x2_Checked",         "Action3x3_Checked",
                            "Action3x4_Checked",           "Action3x5_Checked",         "Action4x2_Checked",
                            "Action4x3_Checked",           "Action4x4_Checked",         "Action4x5_Checked",
                            "Action5x2_Checked",           "Action5x3_Checked",         "Action5x4_Checked",
                            "Action5x5_Checked",           "ShowAtStartAction_Checked", "mAutoTangle_Checked",
                            "LowResolutionAction_Checked", "mSavePosition_Checked"};
    qsizetype at = -1;
    for (const QString &key : order) {
        // The line break in front and the equals sign behind make sure that a whole key is found.
        // A missing key gives -1 and fails even at the first step, since -1 is not greater than
        // -1; the search then starts afresh for the keys after it.
        const qsizetype next = text.indexOf(QLatin1Char('\n') + key + QLatin1Char('='));
        EXPECT_GT(next, at) << key.toStdString();
        at = next;
    }

    // A second form stands for the next program start. It is built before the first one is
    // destroyed, so the two exist side by side for a moment.
    Form = std::make_unique<TQuiloraMainForm>();
    EXPECT_FALSE(A("DarkAction")->isChecked()); // nothing is read before the window is shown
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QTest::qWait(20); // no example this time
    EXPECT_EQ(Form->toolBarArea(Form->SpeedBar()), Qt::LeftToolBarArea);
    for (const char *on : {"AutoBestFitAction", "DarkAction", "Action3x4", "mAutoTangle", "SaveOnDiskAction",
                           "SendByEMailAction", "mSavePosition"})
        EXPECT_TRUE(A(on)->isChecked()) << on;
    // SaveOnDiskAction and SendByEMailAction are both ticked above because they are independent,
    // whereas among effects and splits the restored choice has replaced the default one.
    for (const char *off : {"TransparentAction", "Action2x2", "mSound", "ShowAtStartAction", "GridAction"})
        EXPECT_FALSE(A(off)->isChecked()) << off;
    EXPECT_EQ(Form->CurrentEffectKind(), ekDark);
    int rows, columns;
    Form->GetSplitSize(rows, columns);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 4);
}

TEST(GiftLetter, IsTenLinesJoinedByCarriageReturnAndLineFeed)
{
    // Ten lines need nine breaks, so the last line ends without one. The address passed in stands
    // alone on the sixth line.
    const QString letter = GiftLetter(QStringLiteral("https://example.org/get"));
    EXPECT_EQ(letter, QStringLiteral("Hello!\r\n"
                                     "I created for you puzzles that contain pictures! If you\r\n"
                                     "want to see the real picture, you should solve the puzzle!\r\n"
                                     "To solve the puzzle, you will need the Quilora\r\n"
                                     "program. You can download it for free:\r\n"
                                     "https://example.org/get\r\n"
                                     "After you install the program, open the attached file\r\n"
                                     "in your mail program. With Quilora, you will be\r\n"
                                     "able to create new puzzles for your friends as well\r\n"
                                     "as to solve the puzzles that were made for you!"));
}

TEST_F(MainWindowTest, TheDownloadAddressIsASettingOfOneLine)
{
    Folder.Write(QStringLiteral("a.INI"), "[Gift]\r\nDownloadAddress=https://example.org/quilora\r\n");
    EXPECT_EQ(GiftDownloadAddress(Folder.Path(QStringLiteral("a.INI"))), QStringLiteral("https://example.org/quilora"));
    // Only the start of the built-in address is checked, so it can change without breaking the
    // test. Its value is kept for comparison with the next case.
    const QString fallback = GiftDownloadAddress(Folder.Path(QStringLiteral("missing.INI")));
    EXPECT_TRUE(fallback.startsWith(QStringLiteral("https://")));
    // A value made of spaces counts as no value, and the built-in address is used as if the key
    // were absent.
    Folder.Write(QStringLiteral("b.INI"), "[Gift]\r\nDownloadAddress=   \r\n");
    EXPECT_EQ(GiftDownloadAddress(Folder.Path(QStringLiteral("b.INI"))), fallback);
}

TEST_F(MainBoardTest, AGiftSavedOnDiskIsTakenBackUnderAFreeName)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Present"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    // With only the disk as destination the gift does not touch the mail system.
    A("SendByEMailAction")->setChecked(false);
    A("SaveOnDiskAction")->setChecked(true);
    const QString target = Folder.Path(QStringLiteral("out/friend.qlg"));
    QDir().mkpath(Folder.Path(QStringLiteral("out")));
    Fake.SaveFiles << target;
    bool aimShown = false;
    // Two dialogs follow each other inside one command. The handler for the second is set from
    // within the first, just before its OK is clicked, so each handler meets the dialog it was
    // written for.
    WhenModal([&](QWidget *modal) {
        auto *browser = qobject_cast<TOpenForm *>(modal);
        ASSERT_TRUE(browser);
        // OK without choosing: the current puzzle alone.
        WhenModal([&](QWidget *next) {
            auto *aim = qobject_cast<TGiftAimForm *>(next);
            ASSERT_TRUE(aim);
            aimShown = true;
            // The browser's selection is cleared by now; the count packed is what shows.
            EXPECT_EQ(aim->windowTitle(), QStringLiteral("Puzzle(s) selected for gift: 1"));
            aim->OKBitBtn->click();
        });
        browser->OKBitBtn->click();
    });
    Run("CreateGiftAction");
    EXPECT_TRUE(aimShown);
    EXPECT_EQ(Fake.FileCaptions.value(0), QStringLiteral("Save Gift As"));
    EXPECT_TRUE(QFile::exists(target));
    // The gift is first packed into a working file, which must not remain once it has been stored
    // at the target.
    EXPECT_FALSE(QFile::exists(GiftFileName()));
    EXPECT_TRUE(Fake.Shown.isEmpty()) << Fake.Texts().join('|').toStdString();

    // Taken back: the name is taken, so it comes in numbered and is opened.
    Run("InitialAction");
    Fake.OpenFiles << target;
    Fake.Answers << QMessageBox::Ok << QMessageBox::No; // the count, then the position question
    Run("TakeGiftAction");
    ASSERT_EQ(Fake.Shown.size(), 2);
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Information"));
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("1 fresh puzzle is added."));
    EXPECT_EQ(Fake.Shown[1].Text, QStringLiteral("Save changed position of puzzle \"Present\"?"));
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Present1"));
    EXPECT_TRUE(Form->Puzzle()->Fresh);

    // The folders are remembered for the next dialogs.
    Fake.SaveFiles.clear();
    Run("TakeGiftAction"); // cancelled
    // The list counts file dialogs from 0: the save, the first take and this cancelled take, which
    // is number 2. It started in the folder of the gift taken before.
    EXPECT_EQ(Fake.FileFolders.value(2), Folder.Path(QStringLiteral("out/")));
}

// A save that fails part way, here for a file size limit, leaves the file
// that was there as it was, and no half-written file beside it.
TEST_F(MainBoardTest, AGiftSaveThatFailsKeepsTheFileThatWasThere)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Present"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    A("SendByEMailAction")->setChecked(false);
    A("SaveOnDiskAction")->setChecked(true);
    QDir().mkpath(Folder.Path(QStringLiteral("out")));
    const QByteArray old("an older gift of the player's");
    const QString target = Folder.Write(QStringLiteral("out/friend.qlg"), old);
    Fake.SaveFiles << target;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    WhenModal([&](QWidget *browser) {
        WhenModal([&](QWidget *aim) {
            // Packed by now: only the save meets the limit.
            rlimit small = before;
            small.rlim_cur = 1024;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            qobject_cast<TGiftAimForm *>(aim)->OKBitBtn->click();
        });
        qobject_cast<TOpenForm *>(browser)->OKBitBtn->click();
    });
    Run("CreateGiftAction");
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, ignored);

    ASSERT_EQ(Fake.Shown.size(), 1) << Fake.Texts().join('|').toStdString();
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Error"));
    EXPECT_TRUE(Fake.Shown[0].Text.contains(QStringLiteral("friend.qlg"))) << Fake.Shown[0].Text.toStdString();
    EXPECT_EQ(Folder.Read(QStringLiteral("out/friend.qlg")), old);
    EXPECT_EQ(QDir(Folder.Path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("friend.qlg")});
    EXPECT_FALSE(QFile::exists(GiftFileName()));
}

TEST_F(MainBoardTest, GiftsThatCannotBeTakenAreReported)
{
    Start();
    // A file that cannot be read: an error naming it.
    Fake.OpenFiles << Folder.Path(QStringLiteral("missing.qlg"));
    Run("TakeGiftAction");
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(Fake.Shown[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(Fake.Shown[0].Text.contains(QStringLiteral("missing.qlg"))) << Fake.Shown[0].Text.toStdString();
    // A damaged one: the count with the warning, and nothing to open.
    Fake.OpenFiles << Folder.Write(QStringLiteral("bad.qlg"), "not a gift at all");
    Run("TakeGiftAction");
    ASSERT_EQ(Fake.Shown.size(), 2);
    EXPECT_EQ(Fake.Shown[1].Caption, QStringLiteral("Information"));
    EXPECT_EQ(Fake.Shown[1].Icon, QMessageBox::Warning);
    // Only the beginning is compared, because the warning follows in the same text. Zero takes the
    // plural form, where the earlier test saw the singular for 1.
    EXPECT_TRUE(Fake.Shown[1].Text.startsWith(QStringLiteral("0 fresh puzzles are added.")));
    EXPECT_EQ(Form->Puzzle(), nullptr);
}

TEST_F(MainBoardTest, AFailedOpenLeavesNothingOfTheLastPuzzleOnShow)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Shown"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    ASSERT_EQ(Form->windowTitle(), QStringLiteral("Quilora - Shown"));
    ASSERT_FALSE(Form->BoardView()->Bitmap().Empty());
    Folder.Write(QStringLiteral("Broken.ql0"), "not a puzzle");
    // The old puzzle is given up although the new one could not be read. Title, bitmap and
    // commands then agree that there is none, instead of showing the old picture under no name.
    EXPECT_FALSE(Form->OpenPuzzle(QStringLiteral("Broken")));
    EXPECT_EQ(Form->Puzzle(), nullptr);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora"));
    EXPECT_TRUE(Form->BoardView()->Bitmap().Empty());
    EXPECT_TRUE(Form->BoardHandlersAttached());
    Idle();
    EXPECT_FALSE(A("TangleAction")->isEnabled());
}

TEST_F(MainBoardTest, AHandOverClosesTheBrowserAndTakesTheGift)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Mine"), 2, 2);
    Start();
    PackGift({QStringLiteral("Mine")}, Folder.Path(QStringLiteral("handed.qlg")));
    bool browserOpen = false;
    WhenModal([&](QWidget *modal) {
        browserOpen = qobject_cast<TOpenForm *>(modal) != nullptr;
        Form->WMCopyData({Folder.Path(QStringLiteral("handed.qlg"))});
    });
    Run("OpenAction");
    EXPECT_TRUE(browserOpen);
    EXPECT_FALSE(Form->OpenForm()->isVisible());
    // What the gift says waits until the main window is active again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->HandOverWaiting() == 0; }, 2000));
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Mine1"));
    ASSERT_FALSE(Fake.Shown.isEmpty());
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("1 fresh puzzle is added."));
}

// The player works in another window when a second start hands a file over:
// it is taken at once and the sender answered, but what it tells the player
// waits for the player to come back, so it never opens apart from the game.
TEST_F(MainBoardTest, AHandOverWhileThePlayerIsAwayTellsWhenThePlayerComesBack)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Mine"), 2, 2);
    Start();
    PackGift({QStringLiteral("Mine")}, Folder.Path(QStringLiteral("handed.qlg")));
    QDir().mkpath(Folder.Path(QStringLiteral("outside")));
    QFile broken(Folder.Path(QStringLiteral("outside/broken.ql0")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("not a puzzle") > 0);
    broken.close();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    EXPECT_EQ(Form->WMCopyData({Folder.Path(QStringLiteral("handed.qlg"))}), TSingleInstance::THandling::Handled);
    EXPECT_EQ(Form->WMCopyData({Folder.Path(QStringLiteral("outside/broken.ql0"))}),
              TSingleInstance::THandling::Handled);
    Idle();
    EXPECT_TRUE(QFileInfo::exists(Folder.Path(QStringLiteral("Mine1.ql0"))));
    EXPECT_TRUE(Fake.Shown.isEmpty());
    EXPECT_EQ(Form->HandOverWaiting(), 2);
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Mine"));

    // Unless the game was really brought forward, the player comes back to it.
    if (!Form->isActiveWindow())
        Form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->HandOverWaiting() == 0; }, 2000));
    ASSERT_EQ(Fake.Shown.size(), 2);
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("1 fresh puzzle is added."));
    EXPECT_EQ(Fake.Shown[1].Caption, QStringLiteral("Error"));
    EXPECT_TRUE(Fake.Shown[1].Text.contains(QStringLiteral("broken.ql0"))) << Fake.Shown[1].Text.toStdString();
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Mine1"));
}

// Mail goes through xdg-email found on PATH; the tests put their own there.
class MainMailTest : public MainBoardTest
{
protected:
    // The base fixture comes first because Folder is used straight away. PATH is replaced as a
    // whole, not extended, so a mail program installed on the machine can't be found by accident.
    void SetUp() override
    {
        MainBoardTest::SetUp();
        FPath = qgetenv("PATH");
        QDir().mkpath(Folder.Path(QStringLiteral("bin")));
        QDir().mkpath(Folder.Path(QStringLiteral("outbox")));
        SetMailOutboxFolder(Folder.Path(QStringLiteral("outbox")));
        qputenv("PATH", Folder.Path(QStringLiteral("bin")).toLocal8Bit());
        // The search for a mail program is remembered between calls, so it has to be reset after
        // PATH has changed, here and again in TearDown.
        ResetMailSystemCheck();
    }
    // PATH and the outbox belong to the whole process, so both are put back before the base
    // fixture cleans up. Otherwise later tests would look into a folder that belongs to this one.
    void TearDown() override
    {
        qputenv("PATH", FPath);
        ResetMailSystemCheck();
        SetMailOutboxFolder(QString());
        MainBoardTest::TearDown();
    }
    // Confirms the browser (current puzzle only) and the destination dialog.
    void ConfirmGiftDialogs()
    {
        // The handlers run after this method has returned, so they capture no locals, only the
        // fixture. The command that opens the dialogs has to be run next by the caller.
        WhenModal([this](QWidget *modal) {
            auto *browser = qobject_cast<TOpenForm *>(modal);
            ASSERT_TRUE(browser);
            WhenModal([](QWidget *next) {
                auto *aim = qobject_cast<TGiftAimForm *>(next);
                ASSERT_TRUE(aim);
                aim->OKBitBtn->click();
            });
            browser->OKBitBtn->click();
        });
    }

private:
    // The PATH found at the start, kept as raw bytes so that it is restored exactly.
    QByteArray FPath;
};

TEST_F(MainMailTest, TheMailCarriesTheLetterAndACopyOfTheGift)
{
    const QString record = Folder.Path(QStringLiteral("mail.args"));
    const QString client = Folder.Write(
        QStringLiteral("bin/xdg-email"),
        ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + record + "'\nexit 0\n").toLocal8Bit());
    // Without the execute permission the script would not count as a program and the gift would
    // take the way without mail.
    QFile::setPermissions(client, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    MakeLibraryPuzzle(Folder, QStringLiteral("Mailed"), 2, 2);
    Start();
    ConfirmGiftDialogs();
    Run("CreateGiftAction");

    const QList<QByteArray> arguments = Folder.Read(QStringLiteral("mail.args")).split('\0');
    // Three options with their values are six arguments. The zero byte after the last one adds an
    // empty piece to the split, which makes seven, so more than six is the least that will do.
    ASSERT_GT(arguments.size(), 6);
    // Gives the argument that follows an option, or an empty string when the option is absent or
    // stands last, so a missing option fails a comparison instead of reading past the list.
    const auto after = [&](const char *option) {
        const qsizetype at = arguments.indexOf(QByteArray(option));
        return at >= 0 && at + 1 < arguments.size() ? QString::fromUtf8(arguments[at + 1]) : QString();
    };
    EXPECT_EQ(after("--subject"), QStringLiteral("Gift"));
    // The exact argument: the letter's lines end in a line feed alone.
    QString body = GiftLetter(GiftDownloadAddress(SettingsFileName()));
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(after("--body"), body);
    EXPECT_FALSE(after("--body").contains(QLatin1Char('\r')));
    const QString attachment = after("--attach");
    EXPECT_TRUE(attachment.endsWith(QStringLiteral("/Gift.qlg"))) << attachment.toStdString();
    // The attachment is a copy in the outbox, not the working gift file. That lets the working
    // file go at once while the client keeps something to read.
    EXPECT_TRUE(attachment.startsWith(Folder.Path(QStringLiteral("outbox")))) << attachment.toStdString();
    EXPECT_TRUE(QFile::exists(attachment)); // the client reads it later
    EXPECT_FALSE(QFile::exists(GiftFileName()));
    EXPECT_TRUE(Fake.Shown.isEmpty()) << Fake.Texts().join('|').toStdString();
}

TEST_F(MainMailTest, WithoutAMailProgramTheGiftCanBeSavedInstead)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Unsent"), 2, 2);
    Start();
    struct TCase {
        QMessageBox::StandardButton Answer;
        bool Saved;
    };
    // No script is written in this test, so the search finds nothing in the folder that PATH
    // names.
    for (const TCase c : {TCase{QMessageBox::No, false}, TCase{QMessageBox::Yes, true}}) {
        Fake.Shown.clear();
        const QString target = Folder.Path(c.Saved ? QStringLiteral("yes.qlg") : QStringLiteral("no.qlg"));
        // Assigned and not appended: the round answered with No never uses its file name, and a
        // leftover would be taken by the next round.
        Fake.SaveFiles = QStringList{target};
        Fake.Answers << c.Answer;
        ConfirmGiftDialogs();
        Run("CreateGiftAction");
        ASSERT_EQ(Fake.Shown.size(), 1);
        EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Confirm"));
        EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("No mail program was found to send the gift. "
                                                     "Do you want to save the gift on disk instead?"));
        EXPECT_EQ(QFile::exists(target), c.Saved);
        // The working file is gone after either answer, so declining leaves no gift behind.
        EXPECT_FALSE(QFile::exists(GiftFileName()));
    }
}

TEST_F(MainBoardTest, HoldingNextRepeatsItUntilTheLastPuzzle)
{
    for (const char *name : {"Alpha", "Beta", "Gamma"})
        MakeLibraryPuzzle(Folder, QString::fromLatin1(name), 2, 2);
    Start();
    ASSERT_EQ(Form->Puzzle()->Name, QStringLiteral("Alpha"));
    auto *next = qobject_cast<QToolButton *>(Form->SpeedBar()->widgetForAction(A("NextPuzzleAction")));
    ASSERT_TRUE(next);
    // Brings the Next button up to date first, because a disabled button would not take the press.
    Idle();
    // Held past the first repeat, then released: at least two steps.
    QTest::mousePress(next, Qt::LeftButton, Qt::NoModifier, next->rect().center());
    // Repeats begin after 500 ms and follow every 100 ms, so by 800 ms there have been several,
    // and two are enough to go from Alpha to Gamma. Further ones do no harm: at the last row the
    // command opens the same puzzle again and then turns itself off.
    QTest::qWait(800);
    QTest::mouseRelease(next, Qt::LeftButton, Qt::NoModifier, next->rect().center());
    Idle();
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Gamma"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora - Gamma"));
}
