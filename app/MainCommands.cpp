/*
 * Carries out the window's commands on the current puzzle, FPuzzle, which may be null, so the
 * command handlers that need a puzzle check for one first. A puzzle is opened or made apart from
 * FPuzzle and moved in once it is good, and FPuzzleGeneration counts the changes so that a dialog
 * left open can notice one. Before a puzzle is replaced by a command, QuerySavePuzzle gives the
 * player a chance to save or to stay. Long work on the board runs with FTangling set, which holds
 * off pauses and hand-overs until it is done. Option commands store their choice in FNewChoices
 * for the next puzzle and, where it applies, change the current one too.
 */
#include "app/Main.h"

#include "app/BoardSpeech.h"
#include "app/BoardView.h"
#include "app/Prompts.h"
#include "app/QLAbout.h"
#include "app/QLDescription.h"
#include "app/QLExampleSolve.h"
#include "app/QLGiftAim.h"
#include "app/QLOpen.h"
#include "app/QLStatistics.h"
#include "app/QLWindowFront.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "engine/QLSolver.h"
#include "imaging/QLPictureKinds.h"
#include "storage/QLLibrary.h"
#include "storage/QLSaving.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace
{

// Closes a name whose opening quote already stands in the translated text; the error in
// NewFromPicture puts it on both sides of the path.
const QChar Quote = QLatin1Char('"');

// Goes through Prompts() like the other messages here, and returns the button chosen so that
// callers can tell No from Cancel where it matters.
QMessageBox::StandardButton Ask(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    return Prompts().Message(parent, TMessages::Translate("Confirm"), text, QMessageBox::Question, buttons,
                             defaultButton);
}

} // namespace

// --- Opening, saving, deleting -----------------------------------------------------

bool TQuiloraMainForm::OpenPuzzle(const QString &name)
{
    // The old puzzle goes before the new one is read, so callers ask QuerySavePuzzle first, and a
    // failed load leaves an empty board. The name is still read after this, so it must not refer
    // to the old puzzle's own Name.
    DropPuzzle();
    auto puzzle = std::make_unique<TPuzzle>(*this);
    puzzle->Name = name;
    bool loaded = false;
    // An empty name, a load that returns false and a TQuiloraError all end the same way: no
    // message here, a cleared board and false for the caller.
    try {
        loaded = !name.isEmpty() && puzzle->LoadFromFile(false);
    } catch (const TQuiloraError &) {
        loaded = false;
    }
    if (!loaded) {
        CloseCurrentPuzzle();
        return false;
    }
    FPuzzle = std::move(puzzle);
    FBoardView->hide();
    // A puzzle larger than the view is fitted first, so it is drawn once, at the size shown.
    const double storedZoom = FPuzzle->Zoom;
    ImageSpeedBarResize();
    // If the resize changed the zoom, the new size has been dealt with already. If it did not, say
    // 1.5 before and after, the board still has to be scaled here. Comparing exactly is enough, as
    // storedZoom is a copy of the same field.
    if (FPuzzle->Zoom == storedZoom)
        FPuzzle->Rescale();
    FBoardView->show();
    SetCaption(name);
    ShowPuzzleChoices();
    AttachBoardHandlers();
    // Must follow AttachBoardHandlers: for a puzzle stored as solved it takes the handlers off
    // again.
    ShowSolvedState();
    FBoardView->setFocus();
    // Opening is the one case that passes true; a new, rebuilt, tangled or freshly saved puzzle
    // passes false.
    StartPlayRecord(true);
    return true;
}

void TQuiloraMainForm::OpenSelectedPuzzle()
{
    // CheckVersion can hold a message open, and StepPuzzle turns back while this flag is set, so a
    // second step cannot start inside the first.
    FOpening = true;
    try {
        if (CheckVersion())
            OpenPuzzle(OpenForm()->CurrentName());
    } catch (...) {
        // Without this an exception would leave the flag set, and Next and Previous would do
        // nothing from then on.
        FOpening = false;
        throw;
    }
    FOpening = false;
}

// Judges the puzzle currently chosen in the open form, so the choice there has to be made before
// the call. On false the player has already been told why.
bool TQuiloraMainForm::CheckVersion()
{
    const std::int32_t version = OpenForm()->CurrentVersion();
    if (TPuzzle::CanOpenVersion(version))
        return true;
    Prompts().Message(this, TMessages::Translate("Information"),
                      TMessages::Translate("This puzzle requires ") + QStringLiteral("Quilora") +
                          TMessages::Translate(" version ") + QString::number(version) +
                          TMessages::Translate(" or later."),
                      QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
    AboutActionExecute();
    return false;
}

// True means the caller may go on, not that something was saved: it is also the answer for no
// puzzle, nothing changed, and No. Changes to the puzzle itself come before a changed position,
// which is asked about only while mSavePosition is on.
bool TQuiloraMainForm::QuerySavePuzzle()
{
    if (!FPuzzle)
        return true;
    // The opening quote belongs to the key a language file translates.
    QString question;
    if (FPuzzle->Modified)
        question = TMessages::Translate("Save changes to puzzle \"");
    else if (FPuzzle->PositionChanged && Checked(QStringLiteral("mSavePosition")))
        question = TMessages::Translate("Save changed position of puzzle \"");
    else
        return true;
    // A puzzle without a name yet goes by the name Save proposes.
    const QString name = FPuzzle->Name.isEmpty() ? GetSuggestedName() : FPuzzle->Name;
    // For a puzzle named Cat the untranslated text reads: Save changes to puzzle "Cat"?
    const auto answer = Ask(this, question + name + Quote + QLatin1Char('?'),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes) {
        // A save the player cancels lets the caller go on; one that fails keeps
        // the puzzle, so nothing is lost behind the player's back.
        try {
            SaveActionExecute();
        } catch (const TQuiloraError &error) {
            ShowError(error.Message());
            return false;
        }
    }
    return true;
}

// With ask false the question is skipped. False means the puzzle is still there, because the
// player declined or the file could not be removed.
bool TQuiloraMainForm::DeletePuzzle(const QString &name, bool ask)
{
    if (ask && Ask(this, TMessages::Translate("Delete puzzle \"") + name + Quote + QLatin1Char('?'),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    // A name that fails this test is never turned into a path, so no file is touched for it.
    if (IsPlainFileName(name)) {
        QFile file(PuzzleFileName(name));
        // A puzzle that is already gone counts as deleted; one that stays is reported and kept.
        if (file.exists() && !file.remove()) {
            ShowError(TMessages::Translate("The puzzle \"%1\" cannot be deleted: %2").arg(name, file.errorString()));
            return false;
        }
    }
    // Comes after the removal, so that a file which could not be deleted keeps its results as
    // well.
    ForgetResults(name);
    if (FPuzzle && FPuzzle->Name == name)
        CloseCurrentPuzzle();
    return true;
}

// The order matters: ReleaseCatch ends the gesture on the puzzle, so it has to run while FPuzzle
// still exists. It also gives back the cursor and the pointer hold, which would otherwise outlive
// the puzzle.
void TQuiloraMainForm::DropPuzzle()
{
    HideVictory();
    SetPaused(false);
    ReleaseCatch();
    FPuzzle.reset();
    // Counts changes of the puzzle, since a pointer is no proof: a new puzzle may lie at the
    // address of the old one.
    ++FPuzzleGeneration;
}

void TQuiloraMainForm::CloseCurrentPuzzle()
{
    DropPuzzle();
    // With no puzzle, nothing of the last one stays on show.
    SetCaption(QString());
    ClearBoard();
    ShowNewChoices();
    AttachBoardHandlers();
}

QString TQuiloraMainForm::GetSuggestedName() const
{
    return FPuzzle ? FPuzzle->PictureName : QString();
}

// A solved board takes no more moves, so its handlers come off. Call it after AttachBoardHandlers,
// or they would be put back on.
void TQuiloraMainForm::ShowSolvedState()
{
    if (!FPuzzle || !FPuzzle->Solved)
        return;
    DetachBoardHandlers();
    FPuzzle->Redraw();
}

// Needs a puzzle. The new name is set once the player has confirmed one, and replaces tells
// SavePuzzle whether another puzzle's results must go.
bool TQuiloraMainForm::AskSaveName(const QString &ownName, bool &replaces)
{
    QString name;
    if (!OpenForm()->SelectForSave(GetSuggestedName(), name, ownName, &replaces))
        return false;
    FPuzzle->Name = name;
    return true;
}

// True means the save may go on. Needs a puzzle; one already tangled passes without a question.
bool TQuiloraMainForm::EnsureTangled()
{
    if (FPuzzle->Tangled)
        return true;
    if (Ask(this, TMessages::Translate("The puzzle will be tangled before saving."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
        return false;
    // While this is set, WMCopyData answers Busy and CanPause refuses, so neither cuts into the
    // tangling. It is cleared on an exception too, or both would stay blocked.
    FTangling = true;
    try {
        FPuzzle->Tangle();
    } catch (...) {
        FTangling = false;
        throw;
    }
    FTangling = false;
    return true;
}

// Also runs with no puzzle: the choice is then kept for the next one, and the board steps are
// passed over.
void TQuiloraMainForm::RebuildEditedPuzzle()
{
    if (!Checked(QStringLiteral("GridAction")))
        RunGridCommand();
    if (FPuzzle) {
        FPuzzle->NewBoard();
        FPuzzle->Modified = true; // another board is another puzzle to save
    }
    ImageSpeedBarResize();
    if (Checked(QStringLiteral("mAutoTangle")) && FPuzzle)
        TangleActionExecute();
    StartPlayRecord(false);
}

// Turns the mark over first, because GridActionExecute merely redraws and leaves the mark as it
// finds it. It is a toggle, so callers who want the grid on check that it is off.
void TQuiloraMainForm::RunGridCommand()
{
    QAction *grid = Action(QStringLiteral("GridAction"));
    grid->setChecked(!grid->isChecked());
    GridActionExecute();
}

// --- Commands ------------------------------------------------------------------------

void TQuiloraMainForm::NewActionExecute()
{
    const QString fileName = Prompts().OpenFileName(this, TMessages::Translate("Open a picture to create puzzle"),
                                                    ExistingFolder(FOpenPictureFolder), PictureFileFilter());
    if (fileName.isEmpty())
        return;
    // Kept before NewFromPicture runs, so the next dialog gets this folder even if the player then
    // cancels or the picture fails. absolutePath leaves out the closing slash.
    FOpenPictureFolder = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
    NewFromPicture(fileName);
}

void TQuiloraMainForm::NewFromPicture(const QString &fileName)
{
    if (!QuerySavePuzzle())
        return;
    // Has to come before the reset, as it ends the gesture on the old puzzle.
    ReleaseCatch();
    FPuzzle.reset();
    ++FPuzzleGeneration;
    // A new puzzle is built from the choices last made for one.
    ShowNewChoices();
    // Built in a local pointer and moved to FPuzzle after the checks below, so a failure on the
    // way leaves no current puzzle.
    auto puzzle = std::make_unique<TPuzzle>(*this);
    try {
        puzzle->CreateFromPicture(fileName);
    } catch (...) {
        // No half-made puzzle stays current.
        ClearBoard();
        SetCaption(QString());
        throw;
    }
    // CreateFromPicture can return without throwing and still give nothing to play, such as cells
    // of width 0. That is turned into the same kind of failure here, with the board cleared.
    if (puzzle->SourcePicture->Empty() || puzzle->CellWidth <= 0 || puzzle->CellHeight <= 0) {
        ClearBoard();
        SetCaption(QString());
        throw TQuiloraError(Quote + QDir::toNativeSeparators(fileName) + Quote +
                            TMessages::Translate(" holds no picture."));
    }
    FPuzzle = std::move(puzzle);
    ShowPuzzleChoices();
    AttachBoardHandlers();
    if (!Checked(QStringLiteral("GridAction")))
        RunGridCommand();
    ImageSpeedBarResize();
    SetCaption(FPuzzle->PictureName);
    FBoardView->setFocus();
    if (Checked(QStringLiteral("mAutoTangle")))
        TangleActionExecute();
    StartPlayRecord(false);
}

void TQuiloraMainForm::OpenActionExecute()
{
    if (!OpenForm()->SelectForOpen())
        return;
    if (!CheckVersion())
        return;
    // Copied before the question about saving: saving an edited puzzle makes the open form locate
    // that puzzle, and CurrentName would then give it instead of the one chosen.
    const QString name = OpenForm()->CurrentName();
    if (!QuerySavePuzzle())
        return;
    OpenPuzzle(name);
}

void TQuiloraMainForm::SaveActionExecute()
{
    if (FPuzzle)
        SavePuzzle(FPuzzle->Name);
}

void TQuiloraMainForm::SavePuzzle(const QString &ownName)
{
    // Needs a puzzle, which both callers check. Tangling comes before the name is asked for, so a
    // player who declines it never sees the save dialog.
    if (!EnsureTangled())
        return;
    bool replaces = false;
    if (FPuzzle->Name.isEmpty() && !AskSaveName(ownName, replaces))
        return;
    // Outside edit mode the position and the progress are all that is stored; the board stays in
    // view and the list in the open form is not filled again.
    if (!FPuzzle->EditMode) {
        FPuzzle->SaveState();
        KeepProgress();
        return;
    }
    const QString name = FPuzzle->Name;
    ReleaseCatch();
    FBoardView->hide();
    try {
        SaveEditedPuzzle(*FPuzzle);
    } catch (...) {
        // A failed save must not leave the window without its board; the exception then goes on to
        // the caller.
        FBoardView->show();
        throw;
    }
    // The results stay with the puzzle; those of one it replaced go with it.
    if (replaces)
        ForgetResults(name);
    else
        DropProgress(name);
    ImageSpeedBarResize();
    FBoardView->show();
    SetCaption(name);
    AttachBoardHandlers();
    ShowSolvedState();
    StartPlayRecord(false);
    // The list is filled first, so that a puzzle saved under a new name has a row to be located.
    OpenForm()->FillFromLibrary();
    OpenForm()->Locate(name);
}

void TQuiloraMainForm::SaveAsActionExecute()
{
    if (!FPuzzle)
        return;
    // Taken before the name is cleared. An empty Name is what makes SavePuzzle ask, and this copy
    // lets the dialog know which name was the puzzle's own.
    const QString ownName = FPuzzle->Name;
    FPuzzle->Name.clear();
    SavePuzzle(ownName);
}

void TQuiloraMainForm::EditActionExecute()
{
    if (!FPuzzle)
        return;
    if (!Checked(QStringLiteral("GridAction")))
        RunGridCommand();
    ReleaseCatch();
    FPuzzle->NewBoard();
    ImageSpeedBarResize();
    if (Checked(QStringLiteral("mAutoTangle")))
        TangleActionExecute();
    StartPlayRecord(false);
}

void TQuiloraMainForm::StepPuzzle(bool forward)
{
    if (FOpening)
        return;
    // Asked before stepping: Cancel leaves the choice in the open form where it was, and a save
    // that locates the edited puzzle makes the step start from there.
    if (!QuerySavePuzzle())
        return;
    if (forward)
        OpenForm()->Next();
    else
        OpenForm()->Prior();
    OpenSelectedPuzzle();
}

void TQuiloraMainForm::NextPuzzleActionExecute()
{
    StepPuzzle(true);
}

void TQuiloraMainForm::PreviousPuzzleActionExecute()
{
    StepPuzzle(false);
}

void TQuiloraMainForm::MoreActionExecute()
{
    if (!FPuzzle)
        return;
    FPuzzle->ZoomIn();
    ImageSpeedBarResize();
}

void TQuiloraMainForm::LessActionExecute()
{
    // Taken off before ImageSpeedBarResize, the call through which AutoBestFitActionExecute
    // applies the mark; the automatic fit would otherwise compete with the zoom chosen here.
    SetChecked(QStringLiteral("AutoBestFitAction"), false);
    if (!FPuzzle)
        return;
    FPuzzle->ZoomOut();
    ImageSpeedBarResize();
}

void TQuiloraMainForm::ActualSizeActionExecute()
{
    SetChecked(QStringLiteral("AutoBestFitAction"), false);
    if (!FPuzzle)
        return;
    FPuzzle->ActualSize();
    ImageSpeedBarResize();
}

void TQuiloraMainForm::BestFitActionExecute()
{
    if (!FPuzzle)
        return;
    FPuzzle->BestFit();
    ImageSpeedBarResize();
}

void TQuiloraMainForm::AutoBestFitActionExecute()
{
    ImageSpeedBarResize();
}

void TQuiloraMainForm::GridActionExecute()
{
    if (FPuzzle)
        FPuzzle->Redraw();
}

void TQuiloraMainForm::InitialActionExecute()
{
    if (!FPuzzle)
        return;
    // The jump moves lines under the pointer, so a line it still holds has to be let go first.
    ReleaseCatch();
    FPuzzle->ToInitialPosition();
    // It counts as a move, so the clock starts with it too; no line moved.
    FMoveMade = true;
    FLastLine.reset();
}

void TQuiloraMainForm::UndoActionExecute()
{
    StepHistory(&TPuzzle::Undo);
}

void TQuiloraMainForm::RedoActionExecute()
{
    StepHistory(&TPuzzle::Redo);
}

void TQuiloraMainForm::StepHistory(bool (TPuzzle::*step)())
{
    // Never in the middle of a drag: the line in the pointer's hold would jump.
    // A shown solution may be taken back from its win.
    const bool shownWin = FPuzzle && FPuzzle->Solved && FPuzzle->SolutionShown;
    // With no puzzle both conditions before the || fail, so DragState is not read through a null
    // pointer.
    if ((!Playable() && !shownWin) || FPuzzle->DragState != 0)
        return;
    // False means there was no step to take, so no sound or announcement follows. The member
    // pointer lets Undo and Redo share these checks.
    if (!(FPuzzle.get()->*step)())
        return;
    // A step through the history moved no line of its own in play.
    FLastLine.reset();
    PlaySound(MoveSound);
    FBoardView->Announce(step == &TPuzzle::Undo ? tr("Move undone") : tr("Move redone"));
    // A step can land on the solved position, which then counts as a victory like any other.
    CheckVictory();
}

void TQuiloraMainForm::HintActionExecute()
{
    if (!Playable() || !FPuzzle->Tangled || FPuzzle->DragState != 0)
        return;
    // The plan goes on where the player kept to it; elsewhere the solution of
    // the position now is the plan.
    std::optional<TLineShift> move = FPuzzle->HintPlan.OnPlan(FPuzzle->Body);
    // No move means the position has left the plan or none was made yet. The current solution
    // becomes the plan and is asked again, so later hints can follow it without solving anew.
    if (!move && !FPuzzle->Body.IsSolved()) {
        FPuzzle->HintPlan.Follow(FPuzzle->Body, CurrentSolution().Moves);
        move = FPuzzle->HintPlan.OnPlan(FPuzzle->Body);
    }
    if (!move)
        return;
    // Counted after the check above, so a request that finds no move costs the player nothing.
    ++FHintsUsed;
    UpdatePlayStatus();
    PlaySound(AdviceSound);
    // Told now: the hint is shown for a while, and nothing on the board moves.
    FBoardView->Announce(TBoardSpeech::HintText(*move));
    DescribeBoard();
    FPuzzle->ShowHint(*move);
}

void TQuiloraMainForm::ShowSolutionActionExecute()
{
    if (!Playable() || !FPuzzle->Tangled || FPuzzle->DragState != 0)
        return;
    if (Ask(this,
            TMessages::Translate("Show the solution? The picture will be revealed, and this game will not count "
                                 "as a result. You can undo the moves afterwards."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // A copy of its own, which stays valid while the moves are played. The lambda may hold it by
    // reference because Animated runs the work before it returns.
    const std::vector<TLineShift> moves = CurrentSolution().Moves;
    Animated([this, &moves] { FPuzzle->PlaySolution(moves); });
    CheckVictory();
}

// Runs the work at once, with the pointer let go, the commands off and FTangling set. Both are put
// back on an exception as well, or the window would stay without commands and refuse hand-overs.
void TQuiloraMainForm::Animated(const std::function<void()> &work)
{
    ReleaseCatch();
    DisableCommands();
    FTangling = true;
    try {
        work();
    } catch (...) {
        FTangling = false;
        EnableCommands();
        throw;
    }
    FTangling = false;
    EnableCommands();
}

void TQuiloraMainForm::TangleActionExecute()
{
    if (!FPuzzle)
        return;
    // The victory panel and the pause cover lie over the board, so both go before the tangling is
    // played on it.
    HideVictory();
    SetPaused(false);
    Animated([this] { FPuzzle->Tangle(); });
    // Only the unfinished game of the old position goes; the results stay.
    // An edit keeps it until it is saved, as the file does.
    if (FPuzzle->FileName.isEmpty() && !FPuzzle->EditMode)
        DropProgress(FPuzzle->Name);
    StartPlayRecord(false);
}

void TQuiloraMainForm::PauseActionExecute()
{
    // The command turns its own check mark over; the pause follows it where it can.
    SetPaused(Checked(QStringLiteral("PauseAction")));
}

void TQuiloraMainForm::FullScreenActionExecute()
{
    // Maximised stays underneath, for when full screen ends.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    // Read back from the window instead of being turned over, so the mark agrees with the state
    // even if the two had drifted apart.
    SetChecked(QStringLiteral("FullScreenAction"), windowState().testFlag(Qt::WindowFullScreen));
}

void TQuiloraMainForm::DescriptionActionExecute()
{
    if (!FPuzzle)
        return;
    // The form works on a copy, so a refused edit leaves the puzzle as it was.
    QStringList lines = FPuzzle->Description;
    const bool editMode = FPuzzle->EditMode;
    // A hand-over closes the form through its OK button and may bring in another puzzle. If this
    // was 4 and the count is 5 afterwards, the text belongs to the old puzzle and is dropped.
    const quint64 generation = FPuzzleGeneration;
    const bool accepted = DescriptionForm()->Execute(lines, editMode);
    // A hand-over from a second start may have replaced the puzzle meanwhile.
    if (editMode && accepted && FPuzzle && generation == FPuzzleGeneration)
        FPuzzle->SetDescription(lines);
}

void TQuiloraMainForm::EmptyRowActionExecute(QAction *action)
{
    // Two commands share this handler; one with another name than EmptyRowAction sets the column
    // choice. A puzzle in edit mode is rebuilt at once, one in play keeps its board.
    if (action->objectName() == QLatin1String("EmptyRowAction"))
        FNewChoices.EmptyRow = action->isChecked();
    else
        FNewChoices.EmptyColumn = action->isChecked();
    if (FPuzzle && FPuzzle->EditMode)
        RebuildEditedPuzzle();
}

void TQuiloraMainForm::SemiEffectActionExecute()
{
    FNewChoices.SemiEffect = Checked(QStringLiteral("SemiEffectAction"));
    if (FPuzzle)
        FPuzzle->SetSemiEffect(FNewChoices.SemiEffect);
}

void TQuiloraMainForm::Action2x2Execute(QAction *action)
{
    for (QAction *command : std::as_const(FCommands))
        if (command->property("Category").toString() == QLatin1String("Split"))
            command->setChecked(false);
    // The loop clears the chosen command as well, so it is marked again here. Choosing the one
    // already marked therefore leaves it on.
    action->setChecked(true);
    // GetSplitSize is not told which command was chosen, so the marks are settled before it is
    // called.
    GetSplitSize(FNewChoices.Rows, FNewChoices.Columns);
    RebuildEditedPuzzle();
}

void TQuiloraMainForm::ObscureActionExecute(QAction *action)
{
    for (QAction *command : std::as_const(FCommands))
        if (command->property("Category").toString() == QLatin1String("Effect"))
            command->setChecked(false);
    action->setChecked(true);
    // The effect travels as a number in the action's data. Unlike the split it is set on the
    // puzzle directly, with no new board.
    FEffectKind = TEffectKind(action->data().toInt());
    FNewChoices.Effect = FEffectKind;
    if (FPuzzle)
        FPuzzle->SetEffect(FEffectKind);
}

void TQuiloraMainForm::StatisticsActionExecute()
{
    // Read afresh: every victory since the last showing counts.
    StatisticsForm()->Show(TPlayStatistics::Of(TPlayRecords().All()));
    StatisticsForm()->exec();
}

void TQuiloraMainForm::AboutActionExecute()
{
    AboutForm()->exec();
}

void TQuiloraMainForm::HelpActionExecute()
{
    const QString path = HelpFolder() + QStringLiteral("index.html");
    if (!QFileInfo(path).isFile() || !OpenUrl(QUrl::fromLocalFile(path)))
        ExplainHelpFailure(path);
}

// True means that the opener was started, not that the help is on show. A failure found later
// comes back through the finished handler.
bool TQuiloraMainForm::OpenHelpOnDesktop(const QUrl &url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !url.isLocalFile())
        return QDesktopServices::openUrl(url);
    // The opener often ends only once the browser has its page, or reports
    // that none was found: its answer comes back later, without holding up the game.
    auto *process = new QProcess;
    // With its streams on the null device, output of the opener does not pile up unread in
    // QProcess.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The process has no parent and may outlast the window; this pointer turns null when the
    // window is destroyed, and the handler checks it.
    const QPointer<TQuiloraMainForm> window(this);
    const QString path = url.toLocalFile();
    connect(process, &QProcess::finished, process, [process, window, path](int code, QProcess::ExitStatus status) {
        // Deleted later and not at once, because the process is still sending the signal that runs
        // this handler.
        process->deleteLater();
        if ((code != 0 || status != QProcess::NormalExit) && window)
            window->Reported([window, path] { window->ExplainHelpFailure(path); });
    });
    // Encoded in full, so a space in the path arrives as %20.
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) {
        // A process that did not start sends no finished signal, so the handler would not delete
        // it.
        delete process;
        return false;
    }
    return true;
}

void TQuiloraMainForm::ExplainHelpFailure(const QString &path)
{
    const QString shown = ShownPath(path);
    // Looks again for itself, since its callers report a missing file and a missing program in the
    // same way.
    if (!QFileInfo(path).isFile()) {
        Prompts().Message(this, TMessages::Translate("Help"),
                          TMessages::Translate("The help cannot be opened: the file %1 is missing.").arg(shown),
                          QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    const QString text = TMessages::Translate("The help cannot be opened: no program to show it was found.") +
                         QStringLiteral("\n\n") + TMessages::Translate("The help lies in %1").arg(shown) +
                         QStringLiteral("\n\n") + TMessages::Translate("Copy this path to the clipboard?");
    if (Prompts().Message(this, TMessages::Translate("Help"), text, QMessageBox::Information,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
        QGuiApplication::clipboard()->setText(shown);
}

void TQuiloraMainForm::ShowExample()
{
    ExampleForm()->ShowExample();
}

// --- Hand-over from a second start ------------------------------------------------

TSingleInstance::THandling TQuiloraMainForm::WMCopyData(const THandOver &handOver)
{
    // The puzzle is busy; the hand-over is offered again as soon as it is free.
    if (FTangling || FPumping > 0)
        return TSingleInstance::THandling::Busy;
    // Each form is closed through its own button, so the code waiting on it goes on as after a
    // click. The fields may be null, and then there is nothing to close.
    if (FExampleForm && FExampleForm->isVisible()) {
        FExampleForm->StopAnimation();
        FExampleForm->CloseBitBtn->click();
    }
    if (FAboutForm && FAboutForm->isVisible())
        FAboutForm->OKBitBtn->click();
    // OK and not Cancel, so text being edited is accepted; DescriptionActionExecute still checks
    // that its puzzle is the current one.
    if (FDescriptionForm && FDescriptionForm->isVisible())
        FDescriptionForm->OKBitBtn->click();
    if (FGiftAimForm && FGiftAimForm->isVisible())
        FGiftAimForm->CancelBitBtn->click();
    if (FOpenForm && FOpenForm->isVisible())
        FOpenForm->CancelBitBtn->click();

    // Forward first; what taking the file tells the player waits until the
    // window is active, so it opens over the window and not on another workspace.
    BringWindowForward(*this, handOver.ActivationToken);
    // A second start without an argument just brings the window forward and leaves the puzzle
    // alone.
    if (!handOver.Argument.isEmpty())
        TakeHandedOver(handOver.Argument);
    return TSingleInstance::THandling::Handled;
}
