#include "engine/QLPuzzle.h"

// Play without a pointer: a cursor cell moved by the arrow keys, whose row or
// column the shifted arrow keys rotate.

void TPuzzle::ResetCursor()
{
    Cursor = BoardPoint(1, 1);
    CursorShown = false;
}

void TPuzzle::MoveCursor(int columns, int rows)
{
    if (Body.ColumnCount() <= 0 || Body.RowCount() <= 0)
        return;
    const TBoardPoint before = Cursor;
    Cursor = BoardPoint(WrapPlace(Cursor.X, columns, Body.ColumnCount()), WrapPlace(Cursor.Y, rows, Body.RowCount()));
    CursorShown = true;
    DrawCell(before);
    DrawCell(Cursor);
}

bool TPuzzle::ShiftCursorLine(TLineKind line, int cells)
{
    if (EditMode || Solved || !OnBoard(Cursor) || cells == 0)
        return false;
    const bool row = line == TLineKind::Row;
    const int length = Body.LineLength(line);
    // A line of empty cells only would turn without changing what the player sees.
    bool pictured = false;
    for (int i = 1; i <= length && !pictured; ++i)
        pictured = (row ? TBody::At(Body.Current, i, Cursor.Y) : TBody::At(Body.Current, Cursor.X, i)).Id != 0;
    if (!pictured)
        return false;
    const TLayer before = Body.Current;
    const TBoardPoint cursorBefore = Cursor;
    const TLineShift shift{line, row ? Cursor.Y : Cursor.X, cells};
    Body.Apply(shift);
    History.Record(TMoveStep::Shift(shift));
    PositionChanged = true;
    CursorShown = true;
    if (row)
        Cursor.X = WrapPlace(Cursor.X, cells, length);
    else
        Cursor.Y = WrapPlace(Cursor.Y, cells, length);
    DrawChangedCells(before);
    // Places whose cells look alike (empty ones) were not redrawn above.
    DrawCell(cursorBefore);
    DrawCell(Cursor);
    SettleMove();
    return true;
}
