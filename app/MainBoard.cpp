#include "app/Main.h"

#include "app/BoardView.h"
#include "app/Sounds.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>

// The board under the pointer: hover, catch, drag in steps, release, advice
// and the victory.

bool TQuiloraMainForm::Playable() const
{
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
        const QPoint p = Confine(x, y);
        FPuzzle->BeginGesture();
        FPuzzle->SelectAt(p.x(), p.y());
        Catch();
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
    const QPoint p = Confine(x, y);
    switch (FPuzzle->DragState) {
    case 0:
        FPuzzle->SelectAt(p.x(), p.y());
        break;
    case 1:
        if (FPuzzle->TryStartDrag(p.x(), p.y())) {
            const TBoardPoint centre = FPuzzle->CellCenter(FPuzzle->Selected);
            if (FPuzzle->DragState == 2) {
                SetOverrideCursor(FHorizontalCursor);
                ConfinePointer(0, centre.Y, FBoardView->width(), 0);
            } else {
                SetOverrideCursor(FVerticalCursor);
                ConfinePointer(centre.X, 0, 0, FBoardView->height());
            }
            const QPoint onLine = Confine(x, y);
            FPuzzle->DrawStripAt(onLine.x(), onLine.y());
        }
        break;
    default:
        if (FPuzzle->InGripZone(p.x(), p.y())) {
            PlaySound(MoveSound);
            FPuzzle->Drop(p.x(), p.y());
            Catch();
            CheckVictory();
        } else {
            FPuzzle->DrawStripAt(p.x(), p.y());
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
    const QPoint p = Confine(x, y);
    EndConfinement();
    if (!Playable())
        return;
    FBusy = true;
    if (FPuzzle->DragState == 2 || FPuzzle->DragState == 3) {
        PlaySound(MoveSound);
        FPuzzle->Drop(p.x(), p.y());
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

void TQuiloraMainForm::Catch()
{
    FPuzzle->DragState = 1;
    FPuzzle->DrawSelected();
    const TBoardPoint centre = FPuzzle->CellCenter(FPuzzle->Selected);
    // Moving the system pointer works on X11 only; elsewhere the logical
    // confinement keeps the positions on the board.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCursor::setPos(FBoardView->mapToGlobal(QPoint(centre.X, centre.Y)));
    ConfinePointer(0, 0, FBoardView->width(), FBoardView->height());
}

void TQuiloraMainForm::ReleaseCatch()
{
    if (FPuzzle) {
        FPuzzle->EndGesture();
        FPuzzle->DragState = 0;
    }
    ClearOverrideCursor();
    EndConfinement();
}

void TQuiloraMainForm::CheckVictory()
{
    if (!FPuzzle || !FPuzzle->Solved)
        return;
    RecordVictory();
    PlaySound(VictorySound);
    FBoardView->hide();
    ReleaseCatch();
    FPuzzle->Deselect();
    if (Checked(QStringLiteral("GridAction")))
        RunGridCommand();
    FPuzzle->Rescale();
    DetachBoardHandlers();
    FBoardView->setCursor(FReadyCursor);
    FPuzzle->Redraw();
    PlaceBoardView();
    FBoardView->show();
}

void TQuiloraMainForm::ConfinePointer(int left, int top, int width, int height)
{
    FConfined = true;
    FConfinement = QRect(left, top, width, height);
}

void TQuiloraMainForm::EndConfinement()
{
    FConfined = false;
}

QPoint TQuiloraMainForm::Confine(int x, int y) const
{
    if (!FConfined)
        return QPoint(x, y);
    // A width or height of 0 is a line, as the system's confinement treats it.
    const int right = FConfinement.left() + std::max(FConfinement.width(), 1) - 1;
    const int bottom = FConfinement.top() + std::max(FConfinement.height(), 1) - 1;
    const QPoint p(std::clamp(x, FConfinement.left(), std::max(FConfinement.left(), right)),
                   std::clamp(y, FConfinement.top(), std::max(FConfinement.top(), bottom)));
    if (p != QPoint(x, y) && QGuiApplication::platformName() == QLatin1String("xcb"))
        QCursor::setPos(FBoardView->mapToGlobal(p));
    return p;
}

void TQuiloraMainForm::SetOverrideCursor(const QCursor &cursor)
{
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
