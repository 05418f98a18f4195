/*
 * Carries out key presses on the board and keeps a puzzle's moves, time, hints, par and result, on
 * screen and in the play records. UpdatePlayStatus is the meeting point: handled keys, the start
 * of a record, a victory, the timer, a solver's answer and window changes lead to it, and it works
 * out clock, wanted solutions and text afresh from the current state. CreateStatusBar makes the
 * label, solver and timer it needs; before that it returns at once. Progress is stored under the
 * puzzle's name and a mark of the current position, the player's par under the name and the
 * initial position.
 */
#include "app/Main.h"

#include "app/BoardView.h"
#include "app/QuietLabel.h"
#include "common/LangChanger.h"
#include "common/QLError.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

// Play by keyboard, and the moves and time of play in the status bar.

bool TQuiloraMainForm::BoardKey(const QKeyEvent &event)
{
    // Keys of the numeric pad carry this flag; without it they count as unmodified and act like
    // the others.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    // At most one of the two becomes nonzero. Both still zero after the switch means Space or
    // Enter, the request for advice.
    int columns = 0, rows = 0;
    switch (event.key()) {
    case Qt::Key_Left:
        columns = -1;
        break;
    case Qt::Key_Right:
        columns = 1;
        break;
    case Qt::Key_Up:
        rows = -1;
        break;
    case Qt::Key_Down:
        rows = 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier)
            return false;
        break;
    default:
        return false;
    }
    // The keys belong to the board even when it cannot take them now.
    if (!Playable() || !FPuzzle->Tangled || FBusy || FTangling || FPumping > 0 || FPuzzle->DragState != 0)
        return true;
    // A key that comes in while this one is being carried out meets the FBusy test above and is
    // swallowed.
    FBusy = true;
    if (columns == 0 && rows == 0) {
        FPuzzle->MoveCursor(0, 0);
        PlaySound(AdviceSound);
        FPuzzle->ShowAdviceFor(FPuzzle->Cursor);
    } else if (modifiers == Qt::ShiftModifier) {
        const TLineKind line = columns != 0 ? TLineKind::Row : TLineKind::Column;
        // The cursor goes along its line, so the line is known before the shift.
        const int index = line == TLineKind::Row ? FPuzzle->Cursor.Y : FPuzzle->Cursor.X;
        // One of the two is zero, so the sum is the signed direction: Shift+Up gives 0 + -1 = -1
        // on the cursor's column. A shift that reports false is neither noted, sounded nor
        // announced.
        if (FPuzzle->ShiftCursorLine(line, columns + rows)) {
            NoteMove(line, index);
            PlaySound(MoveSound);
            FBoardView->Announce(line == TLineKind::Row ? tr("Row %1 moved").arg(FPuzzle->Cursor.Y)
                                                        : tr("Column %1 moved").arg(FPuzzle->Cursor.X));
        }
    } else {
        FPuzzle->MoveCursor(columns, rows);
    }
    FBusy = false;
    CheckVictory();
    UpdatePlayStatus();
    return true;
}

void TQuiloraMainForm::CreateStatusBar()
{
    FPlayStatus = new TQuietLabel(tr("Moves and time of play"), statusBar());
    FPlayStatus->setObjectName(QStringLiteral("PlayStatus"));
    FPlayStatus->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(FPlayStatus, 1);
    statusBar()->setSizeGripEnabled(true);
    FSolutions = new TSolutionWorker(this);
    // An answer arrives at its own time; this brings the par into the text without waiting for a
    // move or a tick.
    connect(FSolutions, &TSolutionWorker::Solved, this, &TQuiloraMainForm::UpdatePlayStatus);
    FPlayTimer = new QTimer(this);
    FPlayTimer->setInterval(250);
    connect(FPlayTimer, &QTimer::timeout, this, &TQuiloraMainForm::UpdatePlayStatus);
    QAction *shown = Action(QStringLiteral("mStatusBar"));
    connect(shown, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

bool TQuiloraMainForm::HasPlayRecord() const
{
    // Results belong to library puzzles, which their names identify.
    return FPuzzle && !FPuzzle->Name.isEmpty() && FPuzzle->FileName.isEmpty();
}

// Opens the records for one piece of work. A failure is shown for ten seconds and play goes on, so
// callers set their defaults beforehand and must not rely on the work having finished.
void TQuiloraMainForm::WithPlayRecords(const std::function<void(TPlayRecords &)> &work)
{
    try {
        TPlayRecords records;
        work(records);
    } catch (const TQuiloraError &error) {
        statusBar()->showMessage(error.Message(), 10000);
    }
}

void TQuiloraMainForm::StartPlayRecord(bool keptProgress)
{
    HideVictory();
    SetPaused(false);
    // UpdatePlayStatus holds the clock until a move is made, so looking at a puzzle costs no time,
    // even when earlier progress is restored.
    FMoveMade = false;
    FLastLine.reset();
    FVictorySummary.reset();
    FPlayClock.Restart();
    FHintsUsed = 0;
    FPlayerPar.reset();
    if (HasPlayRecord() && !FPuzzle->EditMode)
        WithPlayRecords([this](TPlayRecords &records) {
            FPlayerPar = records.PlayerPar(FPuzzle->Name, PositionMark(FPuzzle->Body.Initial));
        });
    if (keptProgress && HasPlayRecord() && !FPuzzle->Solved && !FPuzzle->EditMode)
        WithPlayRecords([this](TPlayRecords &records) {
            // Progress counts only for the very position it was saved at; for another one the
            // fresh values set above stay.
            if (const auto kept = records.Progress(FPuzzle->Name, PositionMark(FPuzzle->Body.Current))) {
                FPuzzle->SetEarlierMoves(kept->Moves);
                FPlayClock.Restart(kept->Milliseconds);
                FHintsUsed = kept->Hints;
            }
        });
    UpdatePlayStatus();
}

void TQuiloraMainForm::KeepProgress()
{
    if (!HasPlayRecord() || FPuzzle->EditMode || FPuzzle->Solved)
        return;
    const TPlayResult progress{FPuzzle->MoveCount(), FPlayClock.Elapsed(), FHintsUsed};
    WithPlayRecords([this, progress](TPlayRecords &records) {
        records.SaveProgress(FPuzzle->Name, PositionMark(FPuzzle->Body.Current), progress);
    });
}

TVictorySummary TQuiloraMainForm::RecordVictory()
{
    // Stopped first, so that waiting for the solver below does not add to the player's time.
    FPlayClock.SetRunning(false);
    // A win that comes before the solver's answer for the start waits for
    // it, so the result keeps its par.
    if (!FPuzzle->SolutionShown && FSolutions) {
        try {
            // The answer itself is dropped: the call is made so that Par() finds the solution
            // known.
            SolutionOf(InitialBody());
        } catch (const TQuiloraError &) {
            // No par then, as when the solver cannot tell one.
        }
    }
    TVictorySummary summary;
    summary.Result = TPlayResult{FPuzzle->MoveCount(), FPlayClock.Elapsed(), FHintsUsed, Par()};
    // Returns before the records are opened, so a shown solution changes neither the best result
    // nor the par.
    if (FPuzzle->SolutionShown) {
        summary.BySolution = true;
        FVictorySummary = summary;
        UpdatePlayStatus();
        return summary;
    }
    if (HasPlayRecord())
        WithPlayRecords([this, &summary](TPlayRecords &records) {
            summary.Best = records.RecordSolved(FPuzzle->Name, summary.Result);
            // A shorter way than the par found alone becomes the par.
            if (summary.ParStanding() == TParStanding::Under) {
                // Stored before the fields are set: if this throws, ParSet stays false and no new
                // par is claimed. With a par of 14 and 12 moves, 12 is kept for later games, while
                // this summary's result still holds 14.
                records.SetPlayerPar(FPuzzle->Name, PositionMark(FPuzzle->Body.Initial), summary.Result.Moves);
                FPlayerPar = summary.Result.Moves;
                summary.ParSet = true;
            }
        });
    // Must precede UpdatePlayStatus, which reads it through VictoryText.
    FVictorySummary = summary;
    UpdatePlayStatus();
    return summary;
}

QString TQuiloraMainForm::VictoryText() const
{
    // StartPlayRecord clears the summary, so a puzzle that is already solved when opened has no
    // result to tell.
    if (!FVictorySummary)
        return TMessages::Translate("Solved");
    if (FVictorySummary->BySolution)
        return TMessages::Translate("Solved by the shown solution");
    return SolvedText(FVictorySummary->Result, FVictorySummary->Best);
}

void TQuiloraMainForm::ForgetResults(const QString &name)
{
    if (!name.isEmpty())
        WithPlayRecords([&name](TPlayRecords &records) { records.Forget(name); });
}

void TQuiloraMainForm::DropProgress(const QString &name)
{
    if (!name.isEmpty())
        WithPlayRecords([&name](TPlayRecords &records) { records.DropProgress(name); });
}

TBody TQuiloraMainForm::InitialBody() const
{
    // Works on a copy; the puzzle in play keeps its position. FPuzzle must be set.
    TBody initial = FPuzzle->Body;
    initial.RestoreInitial();
    return initial;
}

void TQuiloraMainForm::WantSolutions()
{
    if (!FSolutions)
        return;
    std::vector<TBody> wanted;
    // The initial position serves the par, the current one CurrentSolution. With no puzzle in play
    // the list goes on empty.
    if (FPuzzle && FPuzzle->Tangled && !FPuzzle->EditMode && !FPuzzle->Solved)
        wanted = {InitialBody(), FPuzzle->Body};
    FSolutions->Want(wanted);
}

TSolution TQuiloraMainForm::CurrentSolution()
{
    return SolutionOf(FPuzzle->Body);
}

TSolution TQuiloraMainForm::SolutionOf(const TBody &body)
{
    const std::optional<TSolution> known = FSolutions->Known(body);
    if (known)
        return *known;
    // Only the first request of a position waits, and never past the solver's second.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        const TSolution solution = FSolutions->Wait(body);
        QGuiApplication::restoreOverrideCursor();
        return solution;
    } catch (...) {
        // Override cursors stack, so each one set needs its restore on failure too, or the busy
        // cursor would stay.
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
}

// The smaller of the solver's and the player's par, without waiting: 20 and 18 give 18, 20 and 25
// give 20. If only one is known it stands alone.
std::optional<int> TQuiloraMainForm::Par() const
{
    if (!FPuzzle || !FSolutions)
        return std::nullopt;
    std::optional<int> par;
    if (const std::optional<TSolution> initial = FSolutions->Known(InitialBody()))
        par = int(initial->Moves.size());
    if (FPlayerPar && (!par || *FPlayerPar < *par))
        par = FPlayerPar;
    return par;
}

void TQuiloraMainForm::UpdatePlayStatus()
{
    if (!FPlayStatus)
        return;
    WantSolutions();
    const bool playing = FPuzzle && FPuzzle->Tangled && Playable();
    FPlayClock.SetRunning(playing && FMoveMade && !FPaused && isActiveWindow() && !isMinimized() && !FTangling);
    // The timer is touched only when the clock's state changes; starting it on each call would
    // begin its interval anew.
    if (FPlayClock.Running() != FPlayTimer->isActive()) {
        if (FPlayClock.Running())
            FPlayTimer->start();
        else
            FPlayTimer->stop();
    }
    QString text;
    if (!FPuzzle)
        text.clear();
    else if (FPuzzle->EditMode)
        text = TMessages::Translate("Edit mode: tangle and save the puzzle to play it");
    else if (FPuzzle->Solved)
        text = VictoryText();
    else if (playing)
        text = PlayingText({FPuzzle->MoveCount(), FPlayClock.Elapsed(), FHintsUsed, Par()});
    // Ticks come four times a second, mostly with the same text, so the label is left alone unless
    // it differs.
    if (FPlayStatus->text() != text)
        FPlayStatus->setText(text);
}

void TQuiloraMainForm::changeEvent(QEvent *event)
{
    // The clock runs only while the player is at the window.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        UpdatePlayStatus();
    // Full screen can also be entered or left through the window system; the action's check mark
    // follows the window.
    if (event->type() == QEvent::WindowStateChange)
        SetChecked(QStringLiteral("FullScreenAction"), isFullScreen());
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}
