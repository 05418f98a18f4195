#include "app/Main.h"

#include "app/BoardSpeech.h"
#include "app/BoardView.h"
#include "app/QLOpen.h"
#include "app/QLPauseCover.h"
#include "app/Sounds.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

// The board under the pointer: hover, catch, drag in steps, release, advice
// and the victory.

bool TQuiloraMainForm::Playable() const
{
    // Doubles as the null check: the handlers touch FPuzzle only after this has returned true.
    return FPuzzle && !FPuzzle->EditMode && !FPuzzle->Solved;
}

void TQuiloraMainForm::PlaySound(TSound sound)
{
    if (Checked(QStringLiteral("mSound")))
        Sound(sound).Play();
}

void TQuiloraMainForm::ImageMouseDown(Qt::MouseButton button, int x, int y)
{
    if (!Playable() || FBusy)
        return;
    FBusy = true;
    if (button == Qt::LeftButton && FPuzzle->DragState == 0) {
        const TBoardPoint p = BoardPosition(x, y);
        FPuzzle->BeginGesture();
        FPuzzle->SelectAt(p.X, p.Y);
        Catch(BoardPoint(x, y));
        SetOverrideCursor(FCatchCursor);
    } else if (button == Qt::RightButton) {
        PlaySound(AdviceSound);
        FPuzzle->ShowAdvice(x, y);
    }
    FBusy = false;
}

void TQuiloraMainForm::ImageMouseMove(int x, int y)
{
    if (!Playable())
        return; // the view keeps its ReadyCursor
    if (FBusy)
        return;
    FBusy = true;
    const TBoardPoint p = BoardPosition(x, y);
    switch (FPuzzle->DragState) {
    case 0:
        FPuzzle->SelectAt(p.X, p.Y);
        break;
    case 1:
        if (FPuzzle->TryStartDrag(p.X, p.Y)) {
            const TBoardPoint centre = FPuzzle->CellCenter(FPuzzle->Selected);
            if (FPuzzle->DragState == 2) {
                SetOverrideCursor(FHorizontalCursor);
                ConfinePointer(0, centre.Y, FBoardView->BoardSize().width(), 0);
            } else {
                SetOverrideCursor(FVerticalCursor);
                ConfinePointer(centre.X, 0, 0, FBoardView->BoardSize().height());
            }
            const TBoardPoint onLine = BoardPosition(x, y);
            FPuzzle->DrawStripAt(onLine.X, onLine.Y);
        }
        break;
    default:
        if (FPuzzle->InGripZone(p.X, p.Y)) {
            PlaySound(MoveSound);
            AnnounceLineMoved();
            FPuzzle->Drop(p.X, p.Y);
            Catch(BoardPoint(x, y));
            CheckVictory();
        } else {
            FPuzzle->DrawStripAt(p.X, p.Y);
        }
        break;
    }
    FBusy = false;
}

void TQuiloraMainForm::ImageMouseUp(Qt::MouseButton button, int x, int y)
{
    if (FBusy || button != Qt::LeftButton)
        return;
    // The release counts where the confinement would have held the pointer.
    const TBoardPoint p = BoardPosition(x, y);
    EndConfinement();
    if (!Playable())
        return;
    FBusy = true;
    if (FPuzzle->DragState == 2 || FPuzzle->DragState == 3) {
        PlaySound(MoveSound);
        AnnounceLineMoved();
        FPuzzle->Drop(p.X, p.Y);
    }
    if (FPuzzle->DragState != 0) {
        ReleaseCatch();
        FPuzzle->DrawSelected();
    }
    CheckVictory();
    FBusy = false;
}

void TQuiloraMainForm::FormMouseMove()
{
    if (FPuzzle && !FBusy)
        FPuzzle->Deselect();
    EndConfinement();
}

void TQuiloraMainForm::Catch(TBoardPoint pointer)
{
    FPuzzle->DragState = 1;
    FPuzzle->DrawSelected();
    const TBoardPoint centre = FPuzzle->CellCenter(FPuzzle->Selected);
    // Where the pointer can be moved to the centre, it is, and the board sees
    // the drag start from there; elsewhere (Wayland, or an X server that
    // ignores the move) the cell stays held at the spot it was caught by.
    if (!SamePoint(FPuzzle->Selected, NoPlace) && WarpPointer) {
        const QPoint target = FBoardView->mapToGlobal(FBoardView->ToLogical(QPoint(centre.X, centre.Y)));
        if (const std::optional<QPoint> now = WarpPointer(target)) {
            const QPoint onBoard = FBoardView->ToBoard(QPointF(FBoardView->mapFromGlobal(*now)));
            pointer = BoardPoint(onBoard.x(), onBoard.y());
        }
    }
    FDragPointer.Catch(pointer, centre);
    const QSize board = FBoardView->BoardSize();
    ConfinePointer(0, 0, board.width(), board.height());
}

void TQuiloraMainForm::ReleaseCatch()
{
    if (FPuzzle) {
        FPuzzle->EndGesture();
        FPuzzle->DragState = 0;
    }
    ClearOverrideCursor();
    FDragPointer.Release();
}

void TQuiloraMainForm::CheckVictory()
{
    if (!FPuzzle || !FPuzzle->Solved)
        return;
    FVictorySummary = RecordVictory();
    PlaySound(VictorySound);
    FBoardView->Announce(VictoryText());
    // Hidden while it is rebuilt; the keyboard focus comes back with it, so
    // a reader stays on the board and hears the victory.
    const bool focused = FBoardView->hasFocus();
    FBoardView->hide();
    ReleaseCatch();
    FPuzzle->Deselect();
    const QImage disguised = FBoardView->Bitmap().Image();
    // The solved picture is drawn without the grid; the Grid choice stays.
    FPuzzle->Rescale();
    DetachBoardHandlers();
    FBoardView->setCursor(FReadyCursor);
    FPuzzle->Redraw();
    PlaceBoardView();
    FBoardView->show();
    if (focused)
        FBoardView->setFocus(Qt::OtherFocusReason);
    StartVictoryReveal(disguised);
}

bool TQuiloraMainForm::AnimationsWanted() const
{
    // The desktop's theme names the effects it wants: a theme that turns its
    // animations off clears them all. Many themes name hover effects only and
    // leave animations to the program, so either counts as a yes.
    const bool desktop =
        QApplication::isEffectEnabled(Qt::UI_General) || QGuiApplication::styleHints()->useHoverEffects();
    return desktop && Checked(QStringLiteral("mAnimations"));
}

std::optional<TSettlingLine> TQuiloraMainForm::SettlingLine() const
{
    if (!FLastLine || !FPuzzle)
        return std::nullopt;
    const auto [line, index] = *FLastLine;
    const int cell = line == TLineKind::Row ? FPuzzle->CellWidth : FPuzzle->CellHeight;
    return TSettlingLine{line, FPuzzle->LineRect(line, index), std::max(1, cell / 5)};
}

void TQuiloraMainForm::StartVictoryReveal(const QImage &disguised)
{
    const std::optional<TSettlingLine> line = SettlingLine();
    FLastLine.reset();
    if (!AnimationsWanted() || FPuzzle->SolutionShown) {
        ShowVictoryPanel();
        return;
    }
    FReveal = std::make_unique<TVictoryReveal>(disguised, FBoardView->Bitmap().Image(), line);
    // The board starts from the picture the player just saw.
    FRevealDrawing = true;
    FBoardView->Bitmap().Assign(disguised);
    FBoardView->Changed(FBoardView->Bitmap().Rect());
    FRevealDrawing = false;
    FRevealClock.start();
    if (!FRevealTimer) {
        FRevealTimer = new QTimer(this);
        FRevealTimer->setTimerType(Qt::PreciseTimer);
        FRevealTimer->setInterval(16);
        connect(FRevealTimer, &QTimer::timeout, this, &TQuiloraMainForm::RevealFrame);
    }
    FRevealTimer->start();
}

void TQuiloraMainForm::RevealFrame()
{
    if (!FReveal) {
        EndReveal();
        return;
    }
    const int elapsed = int(FRevealClock.elapsed());
    FRevealDrawing = true;
    const QRegion changed = FReveal->DrawFrame(elapsed, FBoardView->Bitmap());
    for (const QRect &rect : changed)
        FBoardView->Changed(rect);
    FRevealDrawing = false;
    if (FReveal->Finished(elapsed)) {
        EndReveal();
        ShowVictoryPanel();
    }
}

void TQuiloraMainForm::EndReveal()
{
    FReveal.reset();
    if (FRevealTimer)
        FRevealTimer->stop();
}

void TQuiloraMainForm::ShowVictoryPanel()
{
    if (!FPuzzle || !FPuzzle->Solved || FPuzzle->EditMode || !FVictorySummary)
        return;
    FVictoryPanel->ShowSummary(*FVictorySummary);
    FVictoryPanel->SetNextEnabled(HasNextPuzzle());
    PlaceOverlays();
    FVictoryPanel->show();
    FVictoryPanel->raise();
    FVictoryPanel->setFocus();
}

bool TQuiloraMainForm::HasNextPuzzle() const
{
    // Next at the last puzzle would only open it again.
    const TOpenForm *library = FOpenForm;
    return library && !library->IsEmpty() && library->CurrentRow() + 1 < library->RowCount();
}

void TQuiloraMainForm::HideVictory()
{
    EndReveal();
    if (FVictoryPanel && FVictoryPanel->isVisible()) {
        const bool hadFocus = FVictoryPanel->isAncestorOf(focusWidget()) || FVictoryPanel->hasFocus();
        FVictoryPanel->hide();
        if (hadFocus)
            FBoardView->setFocus();
    }
}

void TQuiloraMainForm::NoteMove(TLineKind line, int index)
{
    FMoveMade = true;
    FLastLine = {line, index};
}

bool TQuiloraMainForm::CanPause() const
{
    return Playable() && FPuzzle->Tangled && !FTangling && FPuzzle->DragState == 0;
}

void TQuiloraMainForm::SetPaused(bool paused)
{
    if (paused && !CanPause())
        paused = false;
    SetChecked(QStringLiteral("PauseAction"), paused);
    if (paused == FPaused)
        return;
    FPaused = paused;
    if (paused) {
        PlaceOverlays();
        FPauseCover->show();
        FPauseCover->raise();
        FPauseCover->setFocus();
        FBoardView->Announce(tr("Paused"));
    } else {
        FPauseCover->hide();
        FBoardView->setFocus();
    }
    UpdatePlayStatus();
}

void TQuiloraMainForm::PlaceOverlays()
{
    const QRect area = FBoardArea->contentsRect();
    FPauseCover->setGeometry(area);
    // The panel keeps the revealed picture in view where it can: below a small
    // board, over the foot of one that fills the area.
    const QSize panel = FVictoryPanel->FitInto(area.size());
    constexpr int Margin = 12;
    const int below = FBoardView->geometry().bottom() + Margin;
    const int top = std::max(area.top(), std::min(below, area.bottom() - Margin - panel.height()));
    FVictoryPanel->setGeometry(QRect(QPoint(area.left() + (area.width() - panel.width()) / 2, top), panel));
}

void TQuiloraMainForm::AnnounceLineMoved()
{
    // Said before the drop, while the dragged line is still the selected one.
    if (FPuzzle->DragState == 2) {
        FBoardView->Announce(tr("Row %1 moved").arg(FPuzzle->Selected.Y));
        NoteMove(TLineKind::Row, FPuzzle->Selected.Y);
    } else if (FPuzzle->DragState == 3) {
        FBoardView->Announce(tr("Column %1 moved").arg(FPuzzle->Selected.X));
        NoteMove(TLineKind::Column, FPuzzle->Selected.X);
    }
}

void TQuiloraMainForm::DescribeBoard()
{
    if (!FPuzzle || FBoardView->BoardSize().isEmpty()) {
        FBoardView->Describe(tr("No puzzle"));
        FBoardView->SetSpokenBoard({});
        return;
    }
    FBoardView->SetSpokenBoard(TBoardSpeech::Of(*FPuzzle));
    QString state = tr("%1 columns by %2 rows").arg(FPuzzle->Body.ColumnCount()).arg(FPuzzle->Body.RowCount());
    if (FPuzzle->Solved)
        state += tr(", solved");
    else if (FPuzzle->EditMode)
        state += tr(", edit mode");
    // The cell under the pointer, else the keyboard cursor.
    const TBody &body = FPuzzle->Body;
    const auto onBoard = [&body](TBoardPoint p) {
        return p.X >= 1 && p.X <= body.ColumnCount() && p.Y >= 1 && p.Y <= body.RowCount();
    };
    const TBoardPoint cell = onBoard(FPuzzle->Selected) ? FPuzzle->Selected
                             : FPuzzle->CursorShown     ? FPuzzle->Cursor
                                                        : NoPlace;
    if (onBoard(cell)) {
        const bool home = FPuzzle->Body.IsHomePlace(cell.X, cell.Y);
        state += tr("; column %1, row %2, %3").arg(cell.X).arg(cell.Y).arg(home ? tr("at home") : tr("not at home"));
    }
    FBoardView->Describe(state);
}

void TQuiloraMainForm::BoardRatioChanged(double oldRatio, double newRatio)
{
    // The old ratio is a divisor below, so zero or less cannot be used.
    if (!FPuzzle || oldRatio <= 0)
        return;
    // The board keeps its size on the screen: the zoom follows the ratio, as
    // far as the board area allows.
    const double zoom = FPuzzle->Zoom * newRatio / oldRatio;
    // Zoom 1.0 going from ratio 1 to 2 asks for 2.0; if the best fit is 1.5, the zoom becomes 1.5.
    const double best = FPuzzle->BestFitZoom();
    if (best > 0) // a collapsed board area keeps the zoom it had
        FPuzzle->Zoom = std::min(zoom, best);
    FPuzzle->Rescale();
    FPuzzle->FitToView(Checked(QStringLiteral("AutoBestFitAction")));
    PlaceBoardView();
}

void TQuiloraMainForm::ConfinePointer(int left, int top, int width, int height)
{
    FDragPointer.Confine(left, top, width, height);
}

void TQuiloraMainForm::EndConfinement()
{
    FDragPointer.EndConfinement();
}

TBoardPoint TQuiloraMainForm::BoardPosition(int x, int y) const
{
    const TBoardPoint pointer = BoardPoint(x, y);
    const TBoardPoint p = FDragPointer.BoardPosition(pointer);
    // Held where the confinement keeps the board position, as a system
    // confinement would hold it; where it cannot be moved, only the board
    // position is kept.
    const TBoardPoint held = FDragPointer.PointerPosition(p);
    if (!SamePoint(held, pointer) && WarpPointer)
        WarpPointer(FBoardView->mapToGlobal(FBoardView->ToLogical(QPoint(held.X, held.Y))));
    return p;
}

std::optional<QPoint> WarpSystemPointer(QPoint global)
{
    // Only X11 lets a program move the pointer, and an X server on Wayland
    // may still ignore it: where the pointer went is asked afterwards.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    QCursor::setPos(global);
    return QCursor::pos();
}

void TQuiloraMainForm::SetOverrideCursor(const QCursor &cursor)
{
    // Qt keeps override cursors on a stack. Changing the top entry, instead of pushing another,
    // lets one restore in ClearOverrideCursor undo the whole drag.
    if (FOverrideCursor) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        FOverrideCursor = true;
    }
}

void TQuiloraMainForm::ClearOverrideCursor()
{
    if (!FOverrideCursor)
        return;
    QGuiApplication::restoreOverrideCursor();
    FOverrideCursor = false;
}
