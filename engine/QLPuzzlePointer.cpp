#include "engine/QLPuzzle.h"

#include <algorithm>
#include <cstdlib>

// What the pointer does to the puzzle: hover, catch, drag, drop and advice.

void TPuzzle::SelectAt(int x, int y)
{
    const TBoardPoint t = CellAt(x, y);
    // Off the board there is nothing to select.
    if (!OnBoard(t)) {
        Deselect();
        return;
    }
    if (!SamePoint(Selected, NoPlace) && !SamePoint(Selected, t))
        Deselect();
    if (SamePoint(Selected, NoPlace)) {
        Selected = t;
        DrawCell(t);
    }
    Anchor = CellCenter(Selected);
}

void TPuzzle::Deselect()
{
    const TBoardPoint p = Selected;
    Selected = NoPlace;
    DrawCell(p);
}

bool TPuzzle::TryStartDrag(int x, int y)
{
    if (SamePoint(Selected, NoPlace))
        return false;
    const std::int64_t dx = std::llabs(std::int64_t(x) - Anchor.X);
    const std::int64_t dy = std::llabs(std::int64_t(y) - Anchor.Y);
    if (std::max(dx, dy) < Grip)
        return false;
    // A diagonal movement drags the row.
    DragState = dx < dy ? 3 : 2;
    CaptureStrip();
    return true;
}

bool TPuzzle::InGripZone(int x, int y) const
{
    if (CellWidth <= 0 || CellHeight <= 0)
        return false;
    const int dx = std::abs(x % CellWidth - CellWidth / 2);
    const int dy = std::abs(y % CellHeight - CellHeight / 2);
    return std::max(dx, dy) < Grip;
}

void TPuzzle::Drop(int x, int y)
{
    if (!OnBoard(Selected))
        return;
    TBoardPoint t = CellAt(x, y);
    // The window keeps the pointer on the dragged line; should a position
    // still stray, the line snaps to the nearest place on it.
    t.X = std::clamp(t.X, 1, Body.ColumnCount());
    t.Y = std::clamp(t.Y, 1, Body.RowCount());
    if (DragState == 2)
        t.Y = Selected.Y;
    else if (DragState == 3)
        t.X = Selected.X;
    if (!SamePoint(t, Selected))
        PositionChanged = true;
    if (const std::optional<TLineShift> shift = LineShiftBetween(Selected, t))
        Body.Apply(*shift);
    const TBoardPoint center = CellCenter(t);
    DrawStripAt(center.X, center.Y);
    Selected = t;
    Anchor = center;
    SettleMove();
}

void TPuzzle::BeginGesture()
{
    EndGesture(); // a release that never came still counts what moved
    FGestureStart = Body.Current;
}

void TPuzzle::EndGesture()
{
    if (EditMode || Solved)
        FGestureStart.reset();
    RecordGesture();
}

void TPuzzle::RecordGesture()
{
    if (!FGestureStart)
        return;
    const TLayer before = *FGestureStart;
    FGestureStart.reset();
    if (const auto step = TMoveStep::Between(Body, before))
        History.Record(*step);
}

void TPuzzle::ShowAdvice(int x, int y)
{
    ShowAdviceFor(CellAt(x, y));
}

void TPuzzle::ShowAdviceFor(TBoardPoint t)
{
    if (!Board() || !OnBoard(t))
        return;
    // An empty cell belongs in every empty home place; all of them flash.
    for (int r = 1; r <= Body.RowCount(); ++r) {
        for (int c = 1; c <= Body.ColumnCount(); ++c) {
            if (Body.IsHomeOf(c, r, t)) {
                Hint = BoardPoint(c, r);
                DrawCell(Hint);
            }
        }
    }
    FHost.Pause(200);
    Hint = NoPlace;
    Redraw();
}
