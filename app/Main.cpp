/*
 * Runs the game's main window: it builds the board area, commands, menus and tool bar, keeps the
 * stored choices and decides which commands are usable. Commands are actions found by name.
 * Handlers given to AddCommand run through Guarded, which drops clicks while a board operation
 * pumps events, and then Reported, which turns exceptions into an error box. The split, effect and
 * empty-line ticks show either the open puzzle or the choices for New, and FMarksShowPuzzle tells
 * which. Whenever the event loop is about to wait, ActionListUpdate brings enabling and mouse
 * handlers in line with the puzzle.
 */
#include "app/Main.h"

#include "app/BoardView.h"
#include "app/Prompts.h"
#include "app/QLAbout.h"
#include "app/QLDescription.h"
#include "app/QLExampleSolve.h"
#include "app/QLGiftAim.h"
#include "app/QLLanguage.h"
#include "app/QLOpen.h"
#include "app/QLPauseCover.h"
#include "app/QLResources.h"
#include "app/QLSettings.h"
#include "app/QLStatistics.h"
#include "app/Sounds.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "imaging/QLEffect.h"

#include <QAbstractEventDispatcher>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <cmath>

namespace
{

const QString MainSection = QStringLiteral("TQuiloraMainForm");
// The chosen catalogue's code; empty or missing for the locale's.
const QString LanguageKey = QStringLiteral("Language");
const QString LangFileKey = QStringLiteral("LangFile");
// The library puzzle open when the game was closed.
const QString LastPuzzleKey = QStringLiteral("LastPuzzle");

// The stored choices in the order the settings file keeps them.
const char *const StoredChoices[] = {
    "AutoBestFitAction", "DarkAction",          "EmptyColumnAction", "EmptyRowAction",
    "TransparentAction", "GridAction",          "NegativeAction",    "ObscureAction",
    "SemiEffectAction",  "HiddenAction",        "TopSecretAction",   "mSound",
    "CommonSpeedBar",    "SaveOnDiskAction",    "SendByEMailAction", "Action2x2",
    "Action2x3",         "Action2x4",           "Action2x5",         "Action3x2",
    "Action3x3",         "Action3x4",           "Action3x5",         "Action4x2",
    "Action4x3",         "Action4x4",           "Action4x5",         "Action5x2",
    "Action5x3",         "Action5x4",           "Action5x5",         "ShowAtStartAction",
    "mAutoTangle",       "LowResolutionAction", "mSavePosition",     "mStatusBar",
    "mResumeLast",       "mAnimations",
};

// Each name must belong to a command made in CreateCommands, since the loops looking for the
// ticked effect use the action without a null check.
const char *const EffectCommands[] = {"ObscureAction", "DarkAction",      "TransparentAction",  "NegativeAction",
                                      "HiddenAction",  "TopSecretAction", "LowResolutionAction"};

// Gives the name under which StoreChoices keeps the tool bar's side; AlignArea reads it back. An
// area not listed becomes alTop.
QString AlignName(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::BottomToolBarArea:
        return QStringLiteral("alBottom");
    case Qt::LeftToolBarArea:
        return QStringLiteral("alLeft");
    case Qt::RightToolBarArea:
        return QStringLiteral("alRight");
    default:
        return QStringLiteral("alTop");
    }
}

// Trims and lower-cases the name before the lookup, so the keys of the table have to be in lower
// case. For an empty or unknown name it returns false and leaves area as it was, so the caller
// must test the result before reading area.
bool AlignArea(const QString &name, Qt::ToolBarArea &area)
{
    static const QHash<QString, Qt::ToolBarArea> areas{{QStringLiteral("altop"), Qt::TopToolBarArea},
                                                       {QStringLiteral("albottom"), Qt::BottomToolBarArea},
                                                       {QStringLiteral("alleft"), Qt::LeftToolBarArea},
                                                       {QStringLiteral("alright"), Qt::RightToolBarArea}};
    const auto it = areas.constFind(name.trimmed().toLower());
    if (it == areas.constEnd())
        return false;
    area = it.value();
    return true;
}

// One entry of the split menu's grid, drawn exactly like a menu item.
class TSplitMenuItem : public QWidget
{
public:
    TSplitMenuItem(QAction *action, QMenu *menu) : QWidget(menu), FAction(action), FMenu(menu)
    {
        // A name such as Action3x4Item is what keyPressEvent searches for when an arrow key moves
        // on.
        setObjectName(action->objectName() + QStringLiteral("Item"));
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::StrongFocus);
        // The item keeps no copy of the caption, tick or enabled state, so a change of the action
        // needs a repaint.
        connect(action, &QAction::changed, this, qOverload<>(&QWidget::update));
    }
    QAction *Action() const { return FAction; }

    QSize sizeHint() const override
    {
        // The style is asked for the size of a real menu item with this caption; 64 by 22 is the
        // lower limit.
        QStyleOptionMenuItem option = Option();
        const QSize text(fontMetrics().horizontalAdvance(FAction->text()) + 4, fontMetrics().height());
        return style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, FMenu).expandedTo(QSize(64, 22));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QStyleOptionMenuItem option = Option();
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, FMenu);
    }
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Activate();
    }
    // The arrows walk the grid; at its left and right edges they go on to the
    // neighbouring menus, as in any menu.
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString caption = FAction->text();
        // A caption is one digit for rows, an x and one digit for columns, so "3x4" gives 3 and 4.
        // A split of ten or more would not fit this reading.
        int rows = caption.at(0).digitValue(), columns = caption.at(2).digitValue();
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Activate();
            return;
        case Qt::Key_Up:
            // Rows wrap around within 2 to 5: Up from 2 lands on 5, and Down from 5 on 2. Columns
            // do not wrap.
            rows = rows == 2 ? 5 : rows - 1;
            break;
        case Qt::Key_Down:
            rows = rows == 5 ? 2 : rows + 1;
            break;
        case Qt::Key_Left:
            if (columns == 2) {
                event->ignore();
                return;
            }
            --columns;
            break;
        case Qt::Key_Right:
            if (columns == 5) {
                event->ignore();
                return;
            }
            ++columns;
            break;
        default:
            event->ignore();
            return;
        }
        // Down on 2x3 looks for Action3x3Item. The search goes through nested children, which it
        // must, as the items sit in the grid and not directly in the menu.
        if (QWidget *next = FMenu->findChild<QWidget *>(QStringLiteral("Action%1x%2Item").arg(rows).arg(columns)))
            next->setFocus(Qt::TabFocusReason);
    }

private:
    void Activate()
    {
        if (!FAction->isEnabled())
            return;
        // Close the menu first, as a menu item does, then run the command.
        FMenu->close();
        // The zero timer fires once control is back in the event loop, so the command does not run
        // inside this item's own mouse or key handler. With the action as context, the call is
        // dropped if the action is gone by then.
        QTimer::singleShot(0, FAction, &QAction::trigger);
    }
    QStyleOptionMenuItem Option() const
    {
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.rect = rect();
        option.text = FAction->text();
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::NonExclusive;
        option.checked = FAction->isChecked();
        option.menuHasCheckableItems = true;
        option.maxIconWidth = 0;
        option.reservedShortcutWidth = 0;
        option.font = font();
        // initFrom copies this widget's state, but the widget stays enabled when its action is
        // not. Both flags are therefore cleared and set again, enabled from the action and
        // selected from hover or keyboard focus on an enabled action.
        option.state &= ~(QStyle::State_Selected | QStyle::State_Enabled);
        if (FAction->isEnabled())
            option.state |= QStyle::State_Enabled;
        else
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        if (FAction->isEnabled() && (underMouse() || hasFocus()))
            option.state |= QStyle::State_Selected;
        return option;
    }

    QAction *FAction;
    QMenu *FMenu;
};

// The split menu's grid: keyboard focus coming into it lands on the ticked split.
class TSplitGrid : public QWidget
{
public:
    explicit TSplitGrid(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void focusInEvent(QFocusEvent *) override
    {
        const QList<TSplitMenuItem *> items = findChildren<TSplitMenuItem *>();
        for (TSplitMenuItem *item : items)
            if (item->Action()->isChecked()) {
                item->setFocus(Qt::TabFocusReason);
                return;
            }
        if (!items.isEmpty())
            items.constFirst()->setFocus(Qt::TabFocusReason);
    }
};

QFrame *MenuSeparator(QWidget *parent, QFrame::Shape shape)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace

TQuiloraMainForm::TQuiloraMainForm(const QString &startArgument, QWidget *parent)
    : QMainWindow(parent), FStartArgument(startArgument)
{
    OpenUrl = [this](const QUrl &url) { return OpenHelpOnDesktop(url); };
    setObjectName(QStringLiteral("QuiloraMainForm"));
    SetCaption(QString());
    setWindowIcon(ProgramIcon());
    setMinimumSize(420, 320);

    FReadyCursor = LoadGameCursor(QStringLiteral("READYCURSOR"));
    FCatchCursor = LoadGameCursor(QStringLiteral("CATCHCURSOR"));
    FHorizontalCursor = LoadGameCursor(QStringLiteral("HORIZONTALCURSOR"));
    FVerticalCursor = LoadGameCursor(QStringLiteral("VERTICALCURSOR"));

    // The board view, pause cover and victory panel are children of this area, so it has to exist
    // before them.
    FBoardArea = new TBoardArea(this);
    setCentralWidget(FBoardArea);
    FBoardView = new TBoardView(FBoardArea);
    FBoardView->setCursor(FReadyCursor);
    connect(FBoardArea, &TBoardArea::Resized, this, [this] { ImageSpeedBarResize(); });
    connect(FBoardArea, &TBoardArea::PointerMoved, this, [this] { FormMouseMove(); });
    connect(FBoardView, &TBoardView::Resized, this, [this] { PlaceBoardView(); });
    connect(FBoardView, &TBoardView::RatioChanged, this, &TQuiloraMainForm::BoardRatioChanged);
    FPauseCover = new TPauseCover(FBoardArea);
    connect(FPauseCover, &TPauseCover::ResumeRequested, this, [this] { SetPaused(false); });
    FVictoryPanel = new TVictoryPanel(FBoardArea);
    connect(FVictoryPanel, &TVictoryPanel::Closed, this, [this] { FBoardView->setFocus(); });
    connect(FVictoryPanel, &TVictoryPanel::Retranslated, this, &TQuiloraMainForm::PlaceOverlays);
    connect(FBoardView, &TBoardView::Left, this, [this] {
        // Leaving the board without a button held takes the hover frame away.
        if (FPuzzle && FPuzzle->DragState == 0 && QGuiApplication::mouseButtons() == Qt::NoButton)
            FormMouseMove();
    });

    // The order from here on matters. The victory panel, menus and tool bar look up their actions
    // by name, so the commands come first. ApplyStoredLanguage ticks an entry of the language
    // menu, so the menus precede it. RetranslateUi comes after all of them, because menus and
    // commands are created without translated captions.
    CreateCommands();
    FVictoryPanel->SetCommands(Action(QStringLiteral("NextPuzzleAction")), Action(QStringLiteral("TangleAction")));
    CreateMenus();
    CreateSpeedBar();
    CreateStatusBar();
    ApplyStoredLanguage();
    RetranslateUi();

    const QString soundFolder = SoundFolder();
    FMoveSound = std::make_unique<TGameSound>();
    FAdviceSound = std::make_unique<TGameSound>();
    FVictorySound = std::make_unique<TGameSound>();
    FMoveSound->Open(soundFolder + QStringLiteral("Move.wav"));
    FAdviceSound->Open(soundFolder + QStringLiteral("Advice.wav"));
    FVictorySound->Open(soundFolder + QStringLiteral("Victory.wav"));
    // The sound system starts once the player sees the board, not before.
    connect(
        FBoardView, &TBoardView::FirstShown, this,
        [this] {
            // The connection is queued, so the paint that emitted FirstShown finishes before the
            // sounds are loaded.
            for (TGameSound *sound : {FMoveSound.get(), FAdviceSound.get(), FVictorySound.get()})
                sound->Load();
        },
        Qt::QueuedConnection);

    UpdateEffectKind();
    // The forms come after the commands, whose actions the gift form is given, and before
    // ActionListUpdate is connected, which asks the open form whether the library is empty.
    CreateForms();

    // A sensible first size: room for a board, within the screen.
    QSize size(960, 720);
    // At most nine tenths of the screen are taken: with 800 by 600 available the window starts at
    // 720 by 540.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);

    // Pictures, gifts and puzzles come in by drag and drop and by the clipboard too.
    setAcceptDrops(true);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TQuiloraMainForm::UpdateClipboardState);
    UpdateClipboardState();
    // The signal comes each time the event loop is about to wait, so a command that changes the
    // puzzle need not refresh the enabling itself. It also means that ActionListUpdate runs very
    // often.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TQuiloraMainForm::ActionListUpdate);
    AttachBoardHandlers();
}

TQuiloraMainForm::~TQuiloraMainForm()
{
    // An override cursor belongs to the whole application in Qt and would outlast this window. The
    // puzzle is released here, while the other members still exist.
    EndConfinement();
    ClearOverrideCursor();
    FPuzzle.reset();
}

void TQuiloraMainForm::CreateForms()
{
    FOpenForm = new TOpenForm(this);
    FOpenForm->DeletePuzzle = [this](const QString &name, bool ask) { return DeletePuzzle(name, ask); };
    FDescriptionForm = new TDescriptionForm(this);
    FAboutForm = new TAboutForm(this);
    FGiftAimForm = new TGiftAimForm(this);
    // The form is handed the two destination actions themselves; their ticks decide in
    // ActionListUpdate whether its OK button is enabled.
    FGiftAimForm->BindActions(Action(QStringLiteral("SendByEMailAction")), Action(QStringLiteral("SaveOnDiskAction")));
}

TOpenForm *TQuiloraMainForm::OpenForm()
{
    return FOpenForm;
}
TExampleForm *TQuiloraMainForm::ExampleForm()
{
    // Made when first shown: its animation strip is large, and a start does not need it.
    if (!FExampleForm) {
        FExampleForm = new TExampleForm(this);
        FExampleForm->SetShowAtStartAction(Action(QStringLiteral("ShowAtStartAction")));
    }
    return FExampleForm;
}
TDescriptionForm *TQuiloraMainForm::DescriptionForm()
{
    return FDescriptionForm;
}
TAboutForm *TQuiloraMainForm::AboutForm()
{
    return FAboutForm;
}
TStatisticsForm *TQuiloraMainForm::StatisticsForm()
{
    // Made when first asked for: most runs never show it.
    if (!FStatisticsForm)
        FStatisticsForm = new TStatisticsForm(this);
    return FStatisticsForm;
}
TGiftAimForm *TQuiloraMainForm::GiftAimForm()
{
    return FGiftAimForm;
}

QAction *TQuiloraMainForm::Action(const QString &name) const
{
    // An unknown name gives a null pointer. Checked and SetChecked allow for that; callers that
    // use the result directly must pass the name of an existing action.
    return FActions.value(name);
}

TGameSound &TQuiloraMainForm::Sound(TSound sound) const
{
    switch (sound) {
    case AdviceSound:
        return *FAdviceSound;
    case VictorySound:
        return *FVictorySound;
    default:
        return *FMoveSound;
    }
}

// Makes a command and files it twice: by name in FActions, and in FCommands, the list that
// DisableCommands switches off as a whole. Caption and hint are kept as source text so that
// RetranslateUi can translate them again for another language; a null caption leaves the text to
// the caller. A null handler means that the caller connects the action itself or that it is a
// plain toggle.
QAction *TQuiloraMainForm::AddCommand(const QString &name, const QString &category, const char *caption,
                                      const char *hint, void (TQuiloraMainForm::*handler)(), bool checkable)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    action->setProperty("Category", category);
    action->setCheckable(checkable);
    FCaptions.insert(action, {caption, hint});
    // With widget context a command has no window-wide key; SetShortcuts widens this for the
    // commands it gives keys to.
    action->setShortcutContext(Qt::WidgetShortcut);
    if (handler)
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    FCommands << action;
    FActions.insert(name, action);
    return action;
}

// Unlike AddCommand, this leaves the action out of FCommands, so DisableCommands does not touch it
// and an option can be changed while the commands are off. No handler is connected here; the tick
// is read where it counts.
QAction *TQuiloraMainForm::AddOption(const QString &name, const char *caption, bool checked)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    FCaptions.insert(action, {caption, nullptr});
    action->setCheckable(true);
    action->setChecked(checked);
    FActions.insert(name, action);
    return action;
}

void TQuiloraMainForm::CreateCommands()
{
    using F = TQuiloraMainForm;
    const QString puzzle = QStringLiteral("Puzzle"), gift = QStringLiteral("Gift"), zoom = QStringLiteral("Zoom"),
                  view = QStringLiteral("View"), edit = QStringLiteral("Edit"), help = QStringLiteral("Help");
    AddCommand(QStringLiteral("NewAction"), puzzle, QT_TR_NOOP("&New..."), QT_TR_NOOP("Create new puzzle"),
               &F::NewActionExecute);
    AddCommand(QStringLiteral("OpenAction"), puzzle, QT_TR_NOOP("&Open..."), QT_TR_NOOP("Open puzzle"),
               &F::OpenActionExecute);
    AddCommand(QStringLiteral("StatisticsAction"), puzzle, QT_TR_NOOP("S&tatistics..."),
               QT_TR_NOOP("Show your solves at a glance"), &F::StatisticsActionExecute);
    AddCommand(QStringLiteral("SaveAction"), puzzle, QT_TR_NOOP("&Save"), QT_TR_NOOP("Save"), &F::SaveActionExecute);
    AddCommand(QStringLiteral("SaveAsAction"), puzzle, QT_TR_NOOP("Save &As..."), QT_TR_NOOP("Save puzzle as"),
               &F::SaveAsActionExecute);
    AddCommand(QStringLiteral("EditAction"), puzzle, QT_TR_NOOP("&Edit"), QT_TR_NOOP("Edit current puzzle"),
               &F::EditActionExecute);
    // Exit goes straight to close without Guarded, as closeEvent refuses by itself while a board
    // operation is running.
    QAction *exitAction = AddCommand(QStringLiteral("ExitAction"), puzzle, QT_TR_NOOP("E&xit"), nullptr, nullptr);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    AddCommand(QStringLiteral("NextPuzzleAction"), puzzle, QT_TR_NOOP("&Next"), QT_TR_NOOP("Next Puzzle"),
               &F::NextPuzzleActionExecute);
    AddCommand(QStringLiteral("PreviousPuzzleAction"), puzzle, QT_TR_NOOP("&Previous"), QT_TR_NOOP("Previous Puzzle"),
               &F::PreviousPuzzleActionExecute);
    AddCommand(QStringLiteral("CreateGiftAction"), gift, QT_TR_NOOP("&Create..."), QT_TR_NOOP("Create gift"),
               &F::CreateGiftActionExecute);
    AddCommand(QStringLiteral("TakeGiftAction"), gift, QT_TR_NOOP("&Take..."), QT_TR_NOOP("Take Gift"),
               &F::TakeGiftActionExecute);
    // The plain toggles only turn their own check mark over; they are read where they matter.
    AddCommand(QStringLiteral("SaveOnDiskAction"), gift, QT_TR_NOOP("&Save On Disk"), nullptr, nullptr, true);
    AddCommand(QStringLiteral("SendByEMailAction"), gift, QT_TR_NOOP("Send By E-&Mail"), nullptr, nullptr, true)
        ->setChecked(true);
    AddCommand(QStringLiteral("MoreAction"), zoom, QT_TR_NOOP("&More"), QT_TR_NOOP("Zoom In"), &F::MoreActionExecute);
    AddCommand(QStringLiteral("ActualSizeAction"), zoom, QT_TR_NOOP("Actual &Size"), QT_TR_NOOP("Show actual size"),
               &F::ActualSizeActionExecute);
    AddCommand(QStringLiteral("LessAction"), zoom, QT_TR_NOOP("&Less"), QT_TR_NOOP("Zoom Out"), &F::LessActionExecute);
    AddCommand(QStringLiteral("BestFitAction"), zoom, QT_TR_NOOP("&Best Fit"), QT_TR_NOOP("Best Fit"),
               &F::BestFitActionExecute);
    AddCommand(QStringLiteral("AutoBestFitAction"), zoom, QT_TR_NOOP("&Auto Best Fit"), QT_TR_NOOP("Auto Best Fit"),
               &F::AutoBestFitActionExecute, true);
    AddCommand(QStringLiteral("GridAction"), view, QT_TR_NOOP("&Grid"), QT_TR_NOOP("Show/Hide Grid"),
               &F::GridActionExecute, true);
    AddCommand(QStringLiteral("InitialAction"), view, QT_TR_NOOP("&Initial Position"), nullptr,
               &F::InitialActionExecute);
    AddCommand(QStringLiteral("TangleAction"), edit, QT_TR_NOOP("&Tangle"), QT_TR_NOOP("Tangle Puzzle"),
               &F::TangleActionExecute);
    AddCommand(QStringLiteral("DescriptionAction"), edit, QT_TR_NOOP("&Description..."),
               QT_TR_NOOP("View/Edit description"), &F::DescriptionActionExecute);
    // Both toggles share one handler that has to know which of them was clicked, so they are
    // connected here with the action passed along.
    for (QAction *line : {AddCommand(QStringLiteral("EmptyRowAction"), edit, QT_TR_NOOP("Empty &Row"),
                                     QT_TR_NOOP("Empty row"), nullptr, true),
                          AddCommand(QStringLiteral("EmptyColumnAction"), edit, QT_TR_NOOP("Empty &Column"),
                                     QT_TR_NOOP("Empty column"), nullptr, true)})
        connect(line, &QAction::triggered, this,
                [this, line] { Guarded([this, line] { EmptyRowActionExecute(line); }); });
    AddCommand(QStringLiteral("SemiEffectAction"), edit, QT_TR_NOOP("&SemiEffect"),
               QT_TR_NOOP("Do not apply the effect for selected cells"), &F::SemiEffectActionExecute, true);
    AddCommand(QStringLiteral("AboutAction"), help, QT_TR_NOOP("&About..."), nullptr, &F::AboutActionExecute);
    AddCommand(QStringLiteral("HelpAction"), help, QT_TR_NOOP("&Contents"), nullptr, &F::HelpActionExecute);
    AddCommand(QStringLiteral("ShowAtStartAction"), QString(), QT_TR_NOOP("&Show At Start"),
               QT_TR_NOOP("Show At Start"), nullptr, true)
        ->setChecked(true);

    struct TEffectCommand {
        const char *Name;
        const char *Caption;
        const char *Hint;
    };
    // A row's position becomes the effect's number: Obscure gets 0 and Low Resolution 6.
    // UpdateEffectKind and MarkedChoices cast that number to TEffectKind, so the rows have to stay
    // in the order of that type's values.
    static const TEffectCommand effects[] = {
        {"ObscureAction", QT_TR_NOOP("&Obscure"), QT_TR_NOOP("Obscure")},
        {"DarkAction", QT_TR_NOOP("&Dark"), QT_TR_NOOP("Dark")},
        {"TransparentAction", QT_TR_NOOP("&Transparent"), QT_TR_NOOP("Transparent")},
        {"NegativeAction", QT_TR_NOOP("N&egative"), QT_TR_NOOP("Negative")},
        {"HiddenAction", QT_TR_NOOP("&Hidden"), QT_TR_NOOP("Hidden")},
        {"TopSecretAction", QT_TR_NOOP("Top &Secret"), nullptr},
        {"LowResolutionAction", QT_TR_NOOP("&Low Resolution"), nullptr}};
    int tag = 0;
    for (const TEffectCommand &effect : effects) {
        QAction *action = AddCommand(QString::fromLatin1(effect.Name), QStringLiteral("Effect"), effect.Caption,
                                     effect.Hint, nullptr, true);
        // The kind numbers are set here, never taken from stored data.
        action->setData(tag++);
        connect(action, &QAction::triggered, this,
                [this, action] { Guarded([this, action] { ObscureActionExecute(action); }); });
    }
    Action(QStringLiteral("TransparentAction"))->setChecked(true);

    for (int columns = 2; columns <= 5; ++columns)
        for (int rows = 2; rows <= 5; ++rows) {
            // Rows come first, so Action3x2 has 3 rows and 2 columns. The caption is passed as
            // null and set by hand, which keeps it out of translation: GetSplitSize and the arrow
            // keys read their digits from it.
            const QString caption = QStringLiteral("%1x%2").arg(rows).arg(columns);
            QAction *action = AddCommand(QStringLiteral("Action") + caption, QStringLiteral("Split"), nullptr, nullptr,
                                         nullptr, true);
            action->setText(caption);
            connect(action, &QAction::triggered, this,
                    [this, action] { Guarded([this, action] { Action2x2Execute(action); }); });
        }
    Action(QStringLiteral("Action2x2"))->setChecked(true);

    AddCommand(QStringLiteral("UndoAction"), edit, QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo the last move"),
               &F::UndoActionExecute);
    AddCommand(QStringLiteral("RedoAction"), edit, QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo the move undone"),
               &F::RedoActionExecute);
    AddCommand(QStringLiteral("HintAction"), edit, QT_TR_NOOP("&Hint"), QT_TR_NOOP("Show the next move"),
               &F::HintActionExecute);
    AddCommand(QStringLiteral("ShowSolutionAction"), edit, QT_TR_NOOP("Show &Solution..."),
               QT_TR_NOOP("Play the solution to the end"), &F::ShowSolutionActionExecute);
    AddCommand(QStringLiteral("PastePictureAction"), edit, QT_TR_NOOP("&Paste Picture"),
               QT_TR_NOOP("New puzzle from the picture on the clipboard"), &F::PastePictureActionExecute);
    AddCommand(QStringLiteral("PauseAction"), edit, QT_TR_NOOP("Pa&use"),
               QT_TR_NOOP("Pause the game and cover the board"), &F::PauseActionExecute, true);
    AddCommand(QStringLiteral("FullScreenAction"), view, QT_TR_NOOP("&Full Screen"),
               QT_TR_NOOP("Show the game on the whole screen"), &F::FullScreenActionExecute, true);
    // Every command named in the shortcut table has to exist by now, because it is fetched by name
    // and used unchecked.
    SetShortcuts();

    AddOption(QStringLiteral("mAutoTangle"), QT_TR_NOOP("&Auto Tangle"), false);
    AddOption(QStringLiteral("mSound"), QT_TR_NOOP("&Sound"), true);
    AddOption(QStringLiteral("mSavePosition"), QT_TR_NOOP("Save &Position"), true);
    AddOption(QStringLiteral("mStatusBar"), QT_TR_NOOP("&Status Bar"), true);
    AddOption(QStringLiteral("mResumeLast"), QT_TR_NOOP("&Resume Last Puzzle"), true);
    AddOption(QStringLiteral("mAnimations"), QT_TR_NOOP("A&nimations"), true);
    QAction *example = AddOption(QStringLiteral("mShowExample"), QT_TR_NOOP("&Show example"), false);
    // AddOption makes checkable actions, but this one is a plain command and must not show a tick.
    example->setCheckable(false);
    // The example never touches the puzzle, so it stays usable while a tangle runs.
    connect(example, &QAction::triggered, this, [this] { Reported([this] { ShowExample(); }); });
}

void TQuiloraMainForm::SetShortcuts()
{
    // The desktop's own keys, with the usual ones where a desktop defines none.
    struct TShortcut {
        const char *Name;
        QKeySequence::StandardKey Standard;
        QKeyCombination Fallback;
    };
    static const TShortcut shortcuts[] = {
        {"NewAction", QKeySequence::New, Qt::CTRL | Qt::Key_N},
        {"OpenAction", QKeySequence::Open, Qt::CTRL | Qt::Key_O},
        {"SaveAction", QKeySequence::Save, Qt::CTRL | Qt::Key_S},
        {"SaveAsAction", QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
        {"ExitAction", QKeySequence::Quit, Qt::CTRL | Qt::Key_Q},
        {"MoreAction", QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Plus},
        {"LessAction", QKeySequence::ZoomOut, Qt::CTRL | Qt::Key_Minus},
        {"ActualSizeAction", QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_0},
        {"HelpAction", QKeySequence::HelpContents, Qt::Key_F1},
        {"NextPuzzleAction", QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_PageDown},
        {"PreviousPuzzleAction", QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_PageUp},
        {"UndoAction", QKeySequence::Undo, Qt::CTRL | Qt::Key_Z},
        {"RedoAction", QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
        {"HintAction", QKeySequence::UnknownKey, Qt::Key_H},
        {"PastePictureAction", QKeySequence::Paste, Qt::CTRL | Qt::Key_V},
        {"TangleAction", QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_T},
        {"PauseAction", QKeySequence::UnknownKey, Qt::Key_P},
        {"FullScreenAction", QKeySequence::FullScreen, Qt::Key_F11},
    };
    for (const TShortcut &shortcut : shortcuts) {
        QAction *action = Action(QString::fromLatin1(shortcut.Name));
        // UnknownKey has no bindings on any desktop, so entries marked with it end up with the
        // fallback alone, such as H for the hint. Where the desktop does bind a command, its keys
        // replace the fallback.
        QList<QKeySequence> keys = QKeySequence::keyBindings(shortcut.Standard);
        // F11 is full screen everywhere, whatever else a desktop binds to it.
        if (keys.isEmpty() || (shortcut.Standard == QKeySequence::FullScreen && !keys.contains(shortcut.Fallback)))
            keys << QKeySequence(shortcut.Fallback);
        action->setShortcuts(keys);
        // Anywhere in the window, even with the menu bar kept by the desktop.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void TQuiloraMainForm::CreateMenus()
{
    // An empty name stands for a separator; any other has to be the name of an existing action.
    const auto add = [this](QMenu *menu, std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (!*name)
                menu->addSeparator();
            else
                menu->addAction(Action(QString::fromLatin1(name)));
        }
    };
    QMenu *puzzle = AddMenu(QT_TR_NOOP("&Puzzle"));
    add(puzzle, {"NewAction", "", "OpenAction", "StatisticsAction", "", "SaveAction", "SaveAsAction", "", "EditAction",
                 "", "ExitAction"});
    QMenu *gift = AddMenu(QT_TR_NOOP("&Gift"));
    add(gift, {"CreateGiftAction", "", "TakeGiftAction"});
    QMenu *zoom = AddMenu(QT_TR_NOOP("&Zoom"));
    add(zoom, {"MoreAction", "ActualSizeAction", "LessAction", "", "BestFitAction", "AutoBestFitAction"});
    QMenu *view = AddMenu(QT_TR_NOOP("&View"));
    add(view, {"GridAction", "", "DescriptionAction", "", "InitialAction", "", "mStatusBar", "", "FullScreenAction"});
    QMenu *edit = AddMenu(QT_TR_NOOP("&Edit"));
    add(edit,
        {"UndoAction", "RedoAction", "", "HintAction", "ShowSolutionAction", "PauseAction", "", "PastePictureAction",
         "", "TangleAction", "DescriptionAction", "", "EmptyRowAction", "EmptyColumnAction", "", "SemiEffectAction"});

    // The sixteen splits as four columns side by side, one per column count.
    FSplitMenu = AddMenu(QT_TR_NOOP("Split"));
    FSplitMenu->setObjectName(QStringLiteral("SplitMenu"));
    auto *grid = new TSplitGrid(FSplitMenu);
    grid->setObjectName(QStringLiteral("SplitGrid"));
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int columns = 2; columns <= 5; ++columns) {
        // Items take the even grid cells and the separator lines the odd ones. Four columns give
        // (4 - 2) * 2 = 4, with the line before them in 3. Rows work the same way, so a vertical
        // line spans 7 cells: four items and the three lines between them.
        const int gridColumn = (columns - 2) * 2;
        if (columns > 2)
            layout->addWidget(MenuSeparator(grid, QFrame::VLine), 0, gridColumn - 1, 7, 1);
        for (int rows = 2; rows <= 5; ++rows) {
            const int gridRow = (rows - 2) * 2;
            if (rows > 2)
                layout->addWidget(MenuSeparator(grid, QFrame::HLine), gridRow - 1, gridColumn);
            QAction *action = Action(QStringLiteral("Action%1x%2").arg(rows).arg(columns));
            layout->addWidget(new TSplitMenuItem(action, FSplitMenu), gridRow, gridColumn);
        }
    }
    // To the menu the whole grid is a single entry, so moving between splits is left to the items'
    // own key handling.
    auto *gridAction = new QWidgetAction(FSplitMenu);
    gridAction->setDefaultWidget(grid);
    FSplitMenu->addAction(gridAction);

    QMenu *effect = AddMenu(QT_TR_NOOP("E&ffect"));
    for (const char *name : EffectCommands)
        effect->addAction(Action(QString::fromLatin1(name)));
    QMenu *options = AddMenu(QT_TR_NOOP("&Options"));
    add(options, {"mAutoTangle", "mSound", "mSavePosition", "mResumeLast", "mAnimations", ""});
    CreateLanguageMenu(options);
    QMenu *help = AddMenu(QT_TR_NOOP("&Help"));
    add(help, {"AboutAction", "", "HelpAction", "", "mShowExample"});
}

// The menu starts without a title; the source text is kept so that RetranslateUi can set it in the
// current language.
QMenu *TQuiloraMainForm::AddMenu(const char *title)
{
    QMenu *menu = menuBar()->addMenu(QString());
    FMenuTitles.append({menu, title});
    return menu;
}

void TQuiloraMainForm::CreateLanguageMenu(QMenu *options)
{
    QMenu *menu = new QMenu(options);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("mLanguage"));
    FMenuTitles.append({menu, QT_TR_NOOP("&Language")});
    options->addMenu(menu);
    // An action group is exclusive by default, so a click moves the tick from one language to the
    // other.
    FLanguages = new QActionGroup(this);
    const auto add = [this, menu](const QString &code, const QString &name) {
        QAction *action = menu->addAction(name);
        action->setObjectName(QStringLiteral("Language_") + (code.isEmpty() ? QStringLiteral("System") : code));
        action->setCheckable(true);
        action->setData(code);
        FLanguages->addAction(action);
        // Going through Reported and not Guarded lets the language be changed while a board
        // operation pumps events, and still shows a settings file that cannot be written.
        connect(action, &QAction::triggered, this, [this, code] { Reported([this, code] { LanguageChosen(code); }); });
        return action;
    };
    // The empty code stands for the locale's language. This caption is translated with the others,
    // while the names of the languages stay as they are.
    FCaptions.insert(add(QString(), QString()), {QT_TR_NOOP("System default"), nullptr});
    menu->addSeparator();
    // Each language under its own name, so a player who cannot read the
    // current one still finds theirs.
    add(QStringLiteral("en"), LanguageNativeName(QStringLiteral("en")));
    for (const QString &code : ShippedLanguages())
        add(code, LanguageNativeName(code));
}

void TQuiloraMainForm::ApplyStoredLanguage()
{
    QString wanted;
    try {
        const TSettingsFile settings(SettingsFileName());
        wanted = settings.ReadString(MainSection, LanguageKey, QString());
        // The player's own wording of the messages, beside the settings unless the path says otherwise.
        const QString own = settings.ReadString(MainSection, LangFileKey, QString()).trimmed();
        if (!own.isEmpty())
            LangChanger().SetLangFile(QFileInfo(SettingsFileName()).absoluteDir().absoluteFilePath(own));
    } catch (const TQuiloraError &) {
        // An unreadable settings file leaves the choice to the locale.
    }
    // This runs after a failed read as well; wanted is still empty if the failure came before the
    // code was read.
    ShowLanguage(wanted);
}

void TQuiloraMainForm::ShowLanguage(const QString &choice)
{
    // A stored code that is not one of the game's languages counts as no choice. The tick then
    // goes to the system default entry, whose data is the empty string.
    const QString chosen = IsGameLanguage(choice) ? choice : QString();
    ApplyLanguage(chosen);
    for (QAction *action : FLanguages->actions())
        action->setChecked(action->data().toString() == chosen);
}

void TQuiloraMainForm::LanguageChosen(const QString &code)
{
    TSettingsFile settings(SettingsFileName());
    settings.WriteString(MainSection, LanguageKey, code);
    // Saving comes before showing: if it throws, the new language is not applied and Reported
    // tells the player why.
    settings.Save();
    ShowLanguage(code);
}

void TQuiloraMainForm::RetranslateUi()
{
    for (auto it = FCaptions.cbegin(); it != FCaptions.cend(); ++it) {
        if (it->Caption)
            it.key()->setText(tr(it->Caption));
        // A null hint clears both tips. With an empty tool tip Qt falls back on the action's text,
        // so the tool bar button still says what it does.
        const QString hint = it->Hint ? tr(it->Hint) : QString();
        it.key()->setToolTip(hint);
        it.key()->setStatusTip(hint);
    }
    for (const auto &[menu, title] : FMenuTitles)
        menu->setTitle(tr(title));
    FSpeedBar->setWindowTitle(tr("Tools"));
    UpdatePlayStatus();
}

void TQuiloraMainForm::CreateSpeedBar()
{
    FSpeedBar = new QToolBar(this);
    FSpeedBar->setObjectName(QStringLiteral("CommonSpeedBar"));
    FSpeedBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FSpeedBar->setIconSize(QSize(32, 32));
    FSpeedBar->setMovable(true);
    FSpeedBar->setFloatable(false);
    FSpeedBar->setAllowedAreas(Qt::AllToolBarAreas);
    FSpeedBar->setContextMenuPolicy(Qt::PreventContextMenu);
    FSpeedBar->setMouseTracking(true);
    // The bar and its buttons take the mouse moves over them, so they are watched as well;
    // eventFilter then updates the board's hover state when the pointer has wandered there.
    FSpeedBar->installEventFilter(this);
    struct TSpeedItem {
        const char *Item;
        const char *Command;
    };
    static const TSpeedItem items[] = {
        {"NewSpeedItem", "NewAction"},
        {"OpenSpeedItem", "OpenAction"},
        {"SaveSpeedItem", "SaveAction"},
        {"GiftSpeedItem", "CreateGiftAction"},
        {"GridSpeedItem", "GridAction"},
        {"TangleSpeedItem", "TangleAction"},
        {"HintSpeedItem", "HintAction"},
        {"PauseSpeedItem", "PauseAction"},
        {"DescriptionSpeedItem", "DescriptionAction"},
        {"PreviousPuzzleSpeedItem", "PreviousPuzzleAction"},
        {"NextPuzzleSpeedItem", "NextPuzzleAction"},
    };
    for (const TSpeedItem &item : items) {
        const QString command = QString::fromLatin1(item.Command);
        QAction *action = Action(command);
        const QIcon icon = CommandIcon(command);
        if (!icon.isNull() && action->icon().isNull())
            action->setIcon(icon);
        // Menus show the captions without pictures, as the commands carry none of their own.
        action->setIconVisibleInMenu(false);
        FSpeedBar->addAction(action);
        auto *button = qobject_cast<QToolButton *>(FSpeedBar->widgetForAction(action));
        if (!button)
            continue;
        button->setObjectName(QString::fromLatin1(item.Item));
        button->setMinimumSize(54, 54);
        // A click on the bar must not take the keyboard focus away from the board, or keyboard
        // play would stop.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        if (command == QLatin1String("NextPuzzleAction") || command == QLatin1String("PreviousPuzzleAction")) {
            // Holding one of these down repeats it after half a second, then ten times a second.
            button->setAutoRepeat(true);
            button->setAutoRepeatDelay(500);
            button->setAutoRepeatInterval(100);
        }
    }
    addToolBar(Qt::TopToolBarArea, FSpeedBar);
}

// FPumping is above 0 while ProcessMessages or Pause runs events from inside a board operation. A
// command arriving then is lost, not queued. Use this for whatever touches the puzzle, and plain
// Reported for commands that may run alongside it.
void TQuiloraMainForm::Guarded(const std::function<void()> &command)
{
    // A command clicked while a long board operation lets events through would
    // run inside it; such clicks are dropped.
    if (FPumping > 0)
        return;
    Reported(command);
}

namespace
{
// What the player reads for a failure that carries no message of its own:
// the puzzle it happened with is named where there is one.
QString UnexpectedErrorText(const std::exception &error, const TPuzzle *puzzle)
{
    const bool noMemory = dynamic_cast<const std::bad_alloc *>(&error) != nullptr;
    // Only a damaged board makes the board's arithmetic fail.
    const bool damaged = dynamic_cast<const std::overflow_error *>(&error) != nullptr ||
                         dynamic_cast<const std::out_of_range *>(&error) != nullptr;
    if (noMemory && puzzle)
        return TMessages::Translate("There is not enough memory for the puzzle file %1")
            .arg(ShownPath(puzzle->GetFileName()));
    if (noMemory)
        return TMessages::Translate("There is not enough memory to finish this command");
    // Without a puzzle there is no file to name, so such an error falls through to its own text
    // below.
    if (damaged && puzzle)
        return TMessages::Translate("The puzzle file %1 is damaged").arg(ShownPath(puzzle->GetFileName()));
    return QString::fromLocal8Bit(error.what());
}
} // namespace

void TQuiloraMainForm::Reported(const std::function<void()> &command)
{
    // The command has returned or unwound completely before the box opens, so the box's event loop
    // never runs in the middle of a failed command. An empty string is the sign of success.
    const QString failure = FailureOf(command);
    if (!failure.isEmpty())
        ShowError(failure);
}

QString TQuiloraMainForm::FailureOf(const std::function<void()> &command)
{
    // The game's own errors already carry a message for the player and are shown as they are.
    // Other standard exceptions are worded by UnexpectedErrorText; something thrown outside those
    // two families passes on to the caller.
    try {
        command();
    } catch (const TQuiloraError &error) {
        return error.Message();
    } catch (const std::exception &error) {
        return UnexpectedErrorText(error, FPuzzle.get());
    }
    return {};
}

void TQuiloraMainForm::ShowError(const QString &message)
{
    Prompts().Message(this, TMessages::Translate("Error"), message, QMessageBox::Critical, QMessageBox::Ok,
                      QMessageBox::Ok);
}

bool TQuiloraMainForm::Checked(const QString &name) const
{
    const QAction *action = Action(name);
    return action && action->isChecked();
}

void TQuiloraMainForm::SetChecked(const QString &name, bool checked)
{
    if (QAction *action = Action(name))
        action->setChecked(checked);
}

// Copies the number of the ticked effect into FEffectKind. When none is ticked, the previous kind
// stays.
void TQuiloraMainForm::UpdateEffectKind()
{
    for (const char *name : EffectCommands) {
        const QAction *action = Action(QString::fromLatin1(name));
        if (action->isChecked()) {
            FEffectKind = TEffectKind(action->data().toInt());
            return;
        }
    }
}

// --- The board choices ---------------------------------------------------------

TBoardChoices TQuiloraMainForm::MarkedChoices() const
{
    // These are the ticks as they stand. Whether they describe the open puzzle or the choices for
    // New depends on FMarksShowPuzzle, so a caller who needs the latter uses NewChoices.
    TBoardChoices choices;
    GetSplitSize(choices.Rows, choices.Columns);
    choices.EmptyRow = Checked(QStringLiteral("EmptyRowAction"));
    choices.EmptyColumn = Checked(QStringLiteral("EmptyColumnAction"));
    choices.SemiEffect = Checked(QStringLiteral("SemiEffectAction"));
    for (const char *name : EffectCommands)
        if (const QAction *action = Action(QString::fromLatin1(name)); action->isChecked())
            choices.Effect = TEffectKind(action->data().toInt());
    return choices;
}

// Tells whether a command would be ticked under the given choices, and gives no value for a
// command that is not a board choice. That third answer makes MarkChoices leave toggles such as
// the grid alone, and makes StoreChoices fall back on the action's own tick.
std::optional<bool> TQuiloraMainForm::ChoiceMark(const TBoardChoices &choices, const QString &name) const
{
    if (name == QLatin1String("EmptyRowAction"))
        return choices.EmptyRow;
    if (name == QLatin1String("EmptyColumnAction"))
        return choices.EmptyColumn;
    if (name == QLatin1String("SemiEffectAction"))
        return choices.SemiEffect;
    const QAction *action = Action(name);
    if (!action)
        return std::nullopt;
    const QString category = action->property("Category").toString();
    // With 3 rows and 4 columns, Action3x4 is the one split that gives true; the others give false
    // and so lose their tick.
    if (category == QLatin1String("Split"))
        return name == QStringLiteral("Action%1x%2").arg(choices.Rows).arg(choices.Columns);
    if (category == QLatin1String("Effect"))
        return action->data().toInt() == int(choices.Effect);
    return std::nullopt;
}

void TQuiloraMainForm::MarkChoices(const TBoardChoices &choices)
{
    // The handlers hang on triggered, which setChecked does not emit, so moving the ticks here
    // does not run the commands.
    for (QAction *action : std::as_const(FCommands))
        if (const std::optional<bool> checked = ChoiceMark(choices, action->objectName()))
            action->setChecked(*checked);
    UpdateEffectKind();
}

// Makes the ticks show the open puzzle. The choices for New are put aside only on the change from
// New to a puzzle: when one puzzle follows another, the ticks are those of the former puzzle and
// would overwrite them.
void TQuiloraMainForm::ShowPuzzleChoices()
{
    if (!FPuzzle)
        return;
    // Marks that showed no puzzle were the choices for New.
    if (!FMarksShowPuzzle)
        FNewChoices = MarkedChoices();
    FMarksShowPuzzle = true;
    const TBody &body = FPuzzle->Body;
    // The braces fill TBoardChoices by position, so their order has to follow its fields. The body
    // keeps the empty lines as numbers, where anything but 0 sets the tick.
    MarkChoices(
        {body.Rows, body.Columns, body.EmptyRow != 0, body.EmptyColumn != 0, FPuzzle->Effect, FPuzzle->SemiEffect});
}

void TQuiloraMainForm::ShowNewChoices()
{
    // When the ticks already stand for New, the player may have changed them since FNewChoices was
    // filled; marking them again from it would lose those changes.
    if (!FMarksShowPuzzle)
        return;
    FMarksShowPuzzle = false;
    MarkChoices(FNewChoices);
}

TBoardChoices TQuiloraMainForm::NewChoices() const
{
    return FMarksShowPuzzle ? FNewChoices : MarkedChoices();
}

void TQuiloraMainForm::SetCaption(const QString &name)
{
    setWindowTitle(name.isEmpty() ? QStringLiteral("Quilora") : QStringLiteral("Quilora - ") + name);
}

// --- Host values of the puzzle ---------------------------------------------

void TQuiloraMainForm::GetSplitSize(int &rows, int &columns) const
{
    // These values stand when no split is ticked. A ticked "4x3" gives 4 rows and 3 columns.
    rows = 2;
    columns = 2;
    for (const QAction *action : FCommands)
        if (action->property("Category").toString() == QLatin1String("Split") && action->isChecked()) {
            const QString caption = action->text();
            rows = caption.at(0).digitValue();
            columns = caption.at(2).digitValue();
        }
}

int TQuiloraMainForm::SplitRows() const
{
    int rows, columns;
    GetSplitSize(rows, columns);
    return rows;
}

int TQuiloraMainForm::SplitColumns() const
{
    int rows, columns;
    GetSplitSize(rows, columns);
    return columns;
}

bool TQuiloraMainForm::EmptyRow() const
{
    return Checked(QStringLiteral("EmptyRowAction"));
}
bool TQuiloraMainForm::EmptyColumn() const
{
    return Checked(QStringLiteral("EmptyColumnAction"));
}
bool TQuiloraMainForm::SemiEffect() const
{
    return Checked(QStringLiteral("SemiEffectAction"));
}
bool TQuiloraMainForm::GridShown() const
{
    // A solved puzzle shows its picture whole; the player's choice stays for play.
    return Checked(QStringLiteral("GridAction")) && !(FPuzzle && FPuzzle->Solved);
}
QColor TQuiloraMainForm::BackgroundColor() const
{
    return FBoardArea->palette().color(QPalette::Window);
}
QColor TQuiloraMainForm::TextColor() const
{
    return palette().color(QPalette::WindowText);
}
const TBitmap &TQuiloraMainForm::HiddenPicture() const
{
    return HiddenPattern();
}
QSize TQuiloraMainForm::ViewportSize() const
{
    // Device pixels: the board is built for the screen's resolution.
    const QSize logical = FBoardArea->contentsRect().size();
    const double ratio = PixelRatio();
    // Rounding down keeps the result within the area: 801 logical pixels at a ratio of 1.5 are
    // 1201.5 device pixels, given as 1201.
    return QSize(int(std::floor(logical.width() * ratio)), int(std::floor(logical.height() * ratio)));
}
QSize TQuiloraMainForm::PictureRoom() const
{
    // A new puzzle keeps what a board filling the whole screen shows, so a
    // larger window later shows it sharp, whatever the window's size now.
    const QScreen *screen = this->screen();
    if (!screen)
        return ViewportSize();
    const QSize logical = screen->availableGeometry().size();
    const double ratio = screen->devicePixelRatio();
    // expandedTo takes the larger value for each side, so the room is at least the present view
    // even if that is bigger than the screen's free area.
    return QSize(int(std::floor(logical.width() * ratio)), int(std::floor(logical.height() * ratio)))
        .expandedTo(ViewportSize());
}
double TQuiloraMainForm::PixelRatio() const
{
    return FBoardView->Ratio();
}
// The bitmap belongs to the board view; callers draw into it but must not delete it.
TBitmap *TQuiloraMainForm::BoardPicture()
{
    return &FBoardView->Bitmap();
}

void TQuiloraMainForm::ProcessMessages()
{
    // During a tangle each shift stays on screen long enough for the eye.
    if (FTangling) {
        Pause(60);
        return;
    }
    // This is a count and not a flag because an event handled here may pump events again; the end
    // of the inner round must not let commands in while the outer one is still running.
    ++FPumping;
    QCoreApplication::processEvents();
    --FPumping;
}

// Waits in an event loop of its own, so the window goes on painting and timers go on firing.
// FPumping is raised meanwhile, which makes Guarded drop commands, closeEvent refuse to close and
// ActionListUpdate do nothing.
void TQuiloraMainForm::Pause(int milliseconds)
{
    ++FPumping;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    --FPumping;
}

void TQuiloraMainForm::BoardChanged(const QRect &rect)
{
    // The puzzle drew the board anew (a zoom, a new size): the reveal ends
    // where it stands, and the panel of the same win follows.
    if (FReveal && !FRevealDrawing) {
        EndReveal();
        // The panel is shown from the event loop, and by then another puzzle may be open. The
        // number copied here is compared with the current one, and a call left over from a former
        // puzzle does nothing.
        const quint64 generation = FPuzzleGeneration;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == FPuzzleGeneration)
                ShowVictoryPanel();
        });
    }
    FBoardView->Changed(rect);
}

// --- Board placement ---------------------------------------------------------

void TQuiloraMainForm::ImageSpeedBarResize()
{
    if (!FPuzzle)
        return;
    FPuzzle->FitToView(Checked(QStringLiteral("AutoBestFitAction")));
    // The view reports Resized only when its own size changes. The area can grow around a board of
    // the same size, which still has to be centred again.
    PlaceBoardView();
}

void TQuiloraMainForm::PlaceBoardView()
{
    const QRect area = FBoardArea->contentsRect();
    // A board larger than the area sticks out equally on both sides: 500 pixels in an area of 400
    // give an offset of -50.
    FBoardView->move(area.left() + (area.width() - FBoardView->width()) / 2,
                     area.top() + (area.height() - FBoardView->height()) / 2);
    PlaceOverlays();
}

void TQuiloraMainForm::ClearBoard()
{
    FBoardView->Clear();
    PlaceBoardView();
}

// --- Stored choices ------------------------------------------------------------

void TQuiloraMainForm::RestoreChoices()
{
    // The stored board choices are the ones for New.
    ShowNewChoices();
    const TSettingsFile settings(SettingsFileName());
    for (const char *item : StoredChoices) {
        const QString name = QString::fromLatin1(item);
        if (name == QLatin1String("CommonSpeedBar")) {
            // This has no value until AlignArea succeeds. The test below relies on && to compare
            // it only after that.
            Qt::ToolBarArea area;
            if (AlignArea(settings.ReadString(MainSection, name + QStringLiteral("_Align"), QString()), area) &&
                area != toolBarArea(FSpeedBar)) {
                removeToolBar(FSpeedBar);
                addToolBar(area, FSpeedBar);
                // removeToolBar hides the bar, and adding it again does not bring it back into
                // view.
                FSpeedBar->show();
            }
            continue;
        }
        QAction *action = Action(name);
        // A choice missing from the file keeps the tick it has now, which at the first start is
        // the default set when the action was made.
        action->setChecked(settings.ReadBool(MainSection, name + QStringLiteral("_Checked"), action->isChecked()));
    }
    UpdateEffectKind();
    // With a puzzle open, this first puts the ticks just read aside as the choices for New and
    // then shows the puzzle's own. ShowNewChoices therefore has to come before the reading and
    // this call after it.
    ShowPuzzleChoices();
}

void TQuiloraMainForm::StoreChoices()
{
    TSettingsFile settings(SettingsFileName());
    StorePlacement(*this, settings);
    // The board choices kept are the ones for New, not the open puzzle's.
    const TBoardChoices forNew = NewChoices();
    // For board choices the tick is worked out from forNew and not read from the menu. With a 3x4
    // puzzle open and 2x2 chosen for New, Action2x2 is stored as checked and Action3x4 as
    // unchecked. For the other toggles ChoiceMark has no answer, so their own tick is stored.
    for (const char *item : StoredChoices) {
        const QString name = QString::fromLatin1(item);
        if (name == QLatin1String("CommonSpeedBar"))
            settings.WriteString(MainSection, name + QStringLiteral("_Align"), AlignName(toolBarArea(FSpeedBar)));
        else
            settings.WriteBool(MainSection, name + QStringLiteral("_Checked"),
                               ChoiceMark(forNew, name).value_or(Action(name)->isChecked()));
    }
    // Only a library puzzle can be found again by its name.
    if (FPuzzle && !FPuzzle->Name.isEmpty() && FPuzzle->FileName.isEmpty())
        settings.WriteString(MainSection, LastPuzzleKey, FPuzzle->Name);
    else
        settings.RemoveKey(MainSection, LastPuzzleKey);
    settings.Save();
}

// --- Window events -------------------------------------------------------------

void TQuiloraMainForm::setVisible(bool visible)
{
    // Placement and choices come back before the window appears.
    if (visible && !FShown && !isVisible()) {
        // FShown stays false until showEvent, so this is done for the first showing and not when
        // the window comes back later. A settings file that cannot be read is reported, and the
        // window still opens.
        try {
            const TSettingsFile settings(SettingsFileName());
            RestorePlacement(*this, settings, true);
            RestoreChoices();
        } catch (const TQuiloraError &error) {
            ShowError(error.Message());
        }
    }
    QMainWindow::setVisible(visible);
}

void TQuiloraMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FShown)
        return;
    // This is set before the start-up work, so that another show event arriving while it runs does
    // not start it again.
    FShown = true;
    Guarded([this] { FormShow(); });
    // FormActivate comes from the event loop after this event has returned, so the puzzle has been
    // opened before the example appears.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormActivate(); }); });
}

void TQuiloraMainForm::FormShow()
{
    if (!FStartArgument.isEmpty()) {
        // A file given at the start takes precedence: the library is not filled here and the last
        // puzzle is not looked for.
        TakeFile(FStartArgument);
        return;
    }
    OpenForm()->FillFromLibrary();
    if (OpenForm()->IsEmpty())
        return;
    // The puzzle of the last game, while it is still in the library; else the first.
    if (Checked(QStringLiteral("mResumeLast"))) {
        // setVisible has already restored the choices, so the tick tested above is the stored one
        // and not the default.
        const QString last = TSettingsFile(SettingsFileName()).ReadString(MainSection, LastPuzzleKey, QString());
        if (!last.isEmpty())
            OpenForm()->Locate(last);
    }
    OpenSelectedPuzzle();
}

void TQuiloraMainForm::FormActivate()
{
    if (Checked(QStringLiteral("ShowAtStartAction")))
        ShowExample();
}

void TQuiloraMainForm::closeEvent(QCloseEvent *event)
{
    // No closing from inside a tangle or an advice flash: they still use the puzzle.
    if (FTangling || FPumping > 0 || !QuerySavePuzzle()) {
        // The busy tests stand before QuerySavePuzzle in the condition, so the player is not asked
        // about saving when the window would stay open anyway.
        event->ignore();
        return;
    }
    EndConfinement();
    // Choices that cannot be stored are reported but do not keep the window from closing.
    try {
        StoreChoices();
    } catch (const TQuiloraError &error) {
        ShowError(error.Message());
    }
    event->accept();
}

void TQuiloraMainForm::keyPressEvent(QKeyEvent *event)
{
    // SetShortcuts gives Help the F1 key only if the desktop has no help key of its own, so F1 is
    // taken here as well.
    if (event->key() == Qt::Key_F1) {
        Guarded([this] { HelpActionExecute(); });
        return;
    }
    // BoardKey returns true when it has used the key; what it leaves goes on to the window.
    if (BoardKey(*event))
        return;
    QMainWindow::keyPressEvent(event);
}

bool TQuiloraMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The filter merely watches: the event goes on to the bar or button whatever happens here.
    // Moves with a button held are left out, so a drag that passes over the bar is not disturbed.
    if (event->type() == QEvent::MouseMove && QGuiApplication::mouseButtons() == Qt::NoButton)
        FormMouseMove();
    return QMainWindow::eventFilter(watched, event);
}

// --- Enabling rules ----------------------------------------------------------------

void TQuiloraMainForm::ActionListUpdate()
{
    // Without this test the update would switch commands on again that DisableCommands has just
    // switched off, and would refit the board in the middle of a tangle or another operation that
    // is pumping events.
    if (!FUpdateConnected || FPumping > 0 || FTangling)
        return;
    // Apart from AB, each of these flags is false when there is no puzzle. A condition below that
    // begins with one of them may therefore go on to read FPuzzle without testing it.
    const bool P = FPuzzle != nullptr;
    const bool E = P && FPuzzle->EditMode;
    const bool S = P && FPuzzle->Solved;
    const bool T = P && FPuzzle->Tangled;
    const bool M = P && FPuzzle->Modified;
    const bool C = P && FPuzzle->PositionChanged;
    const bool AB = Checked(QStringLiteral("AutoBestFitAction"));

    if (P)
        FPuzzle->FitToView(AB);

    FBoardArea->SetEditing(E);
    DescribeBoard();

    // An edited or solved board takes no moves from the mouse. Both calls do nothing when the
    // handlers are already in the wanted state, so they can be repeated at each update.
    if (E || S)
        DetachBoardHandlers();
    else
        AttachBoardHandlers();

    const bool empty = OpenForm()->IsEmpty();
    const auto enable = [this](const char *name, bool enabled) {
        QAction *action = Action(QString::fromLatin1(name));
        if (action->isEnabled() != enabled)
            action->setEnabled(enabled);
    };
    // Splits and effects can be changed in edit mode alone; in play their ticks just show what the
    // puzzle has.
    for (QAction *action : FCommands) {
        const QString category = action->property("Category").toString();
        if (category == QLatin1String("Split") || category == QLatin1String("Effect")) {
            if (action->isEnabled() != E)
                action->setEnabled(E);
        }
    }
    enable("TangleAction", P);
    enable("DescriptionAction", P);
    enable("EmptyRowAction", E);
    enable("EmptyColumnAction", E);
    enable("SemiEffectAction", E);
    // These do not depend on the puzzle, but DisableCommands has switched them off with the rest,
    // and this is where they come on again.
    for (const char *name : {"NewAction", "OpenAction", "ExitAction", "CreateGiftAction", "TakeGiftAction",
                             "SendByEMailAction", "SaveOnDiskAction", "GridAction", "AutoBestFitAction", "HelpAction",
                             "AboutAction", "ShowAtStartAction", "FullScreenAction", "StatisticsAction"})
        enable(name, true);
    // In edit mode saving is open until the puzzle is tangled, and after that while it is
    // modified. In play a changed position is what makes it worth saving, so a tangled puzzle
    // without changes leaves the command off in both modes.
    enable("SaveAction", (E && (!T || M)) || (P && !E && C));
    enable("SaveAsAction", E && T);
    enable("EditAction", P && !E);
    enable("InitialAction", P && !E);
    // Moving through the history only while a tangled puzzle is played and no drag holds a line.
    const bool playing = P && !E && !S && T && FPuzzle->DragState == 0 && !FPaused;
    if (FPaused && !CanPause())
        SetPaused(false);
    // The reveal and the panel belong to a win, so they go once the puzzle is no longer solved or
    // is being edited.
    if ((!S || E) && (FReveal || FVictoryPanel->isVisible()))
        HideVictory();
    // A running pause keeps its command enabled, whatever CanPause says, so that it can be
    // switched off again.
    enable("PauseAction", FPaused || CanPause());
    // After a shown solution the way back stays open.
    const bool stepping = playing || (P && S && FPuzzle->SolutionShown);
    // A solved puzzle counts here only if its solution was shown; after a win by the player the
    // history is closed.
    enable("UndoAction", stepping && FPuzzle->History.CanUndo());
    enable("RedoAction", stepping && FPuzzle->History.CanRedo());
    enable("HintAction", playing);
    enable("ShowSolutionAction", playing);
    enable("PastePictureAction", FClipboardUsable);
    // These two walk through the library's list, so they need an entry in that direction and stay
    // off while a puzzle is edited.
    enable("NextPuzzleAction", !E && !empty && !OpenForm()->AtEnd());
    enable("PreviousPuzzleAction", !E && !empty && !OpenForm()->AtBeginning());
    // Auto Best Fit rules out More and Best Fit, while Less and Actual Size depend on the puzzle
    // alone.
    enable("MoreAction", P && FPuzzle->CanZoomIn() && !AB);
    enable("ActualSizeAction", P && FPuzzle->CanActualSize());
    enable("LessAction", P && FPuzzle->CanZoomOut());
    enable("BestFitAction", P && !AB);

    UpdateEffectKind();

    // A gift needs somewhere to go: with neither mail nor disk ticked, the OK button of the gift
    // form is off.
    const bool destination =
        Checked(QStringLiteral("SendByEMailAction")) || Checked(QStringLiteral("SaveOnDiskAction"));
    if (FGiftAimForm && FGiftAimForm->OKBitBtn->isEnabled() != destination)
        FGiftAimForm->OKBitBtn->setEnabled(destination);
    UpdatePlayStatus();
}

void TQuiloraMainForm::DisableCommands()
{
    DetachBoardHandlers();
    // Clearing the flag holds ActionListUpdate back; otherwise it would enable the commands again
    // the next time the event loop is about to wait. EnableCommands has to follow, or they stay
    // off. Options and languages are not in FCommands and remain usable.
    FUpdateConnected = false;
    for (QAction *action : FCommands)
        action->setEnabled(false);
}

void TQuiloraMainForm::EnableCommands()
{
    // No action is enabled here. The next ActionListUpdate works out each one from the state the
    // puzzle has by then.
    FUpdateConnected = true;
    AttachBoardHandlers();
}

void TQuiloraMainForm::AttachBoardHandlers()
{
    if (FPuzzle && (FPuzzle->EditMode || FPuzzle->Solved))
        return;
    // Connecting a second time would make every press, move and release run its handler twice.
    if (FBoardHandlers)
        return;
    FBoardHandlers = true;
    // The connections are kept so that DetachBoardHandlers can end just these three and leave the
    // view's other signals connected.
    FHandlerConnections << connect(FBoardView, &TBoardView::MouseDown, this, &TQuiloraMainForm::ImageMouseDown)
                        << connect(FBoardView, &TBoardView::MouseUp, this, &TQuiloraMainForm::ImageMouseUp)
                        << connect(FBoardView, &TBoardView::MouseMove, this, &TQuiloraMainForm::ImageMouseMove);
}

void TQuiloraMainForm::DetachBoardHandlers()
{
    // Without a puzzle the handlers stay connected, as they are from the constructor on, so they
    // can be called before one is open.
    if (!FPuzzle)
        return;
    if (FBoardHandlers) {
        for (const QMetaObject::Connection &connection : std::as_const(FHandlerConnections))
            disconnect(connection);
        FHandlerConnections.clear();
        FBoardHandlers = false;
    }
    // The board view keeps ReadyCursor as its own shape at all times; only the
    // window-wide override of a drag can hide it.
    if (FPuzzle->Solved)
        ClearOverrideCursor();
}
