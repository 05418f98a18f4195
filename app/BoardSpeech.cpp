/*
 * Puts a puzzle into words for a screen reader: Of collects the size, cell names and cursor into
 * the struct the board view takes, and HintText words a single move. Names come out row by row,
 * the order in which the view indexes them.
 */
#include "app/BoardSpeech.h"

#include "engine/QLPuzzle.h"

TSpokenBoard TBoardSpeech::Of(const TPuzzle &puzzle)
{
    TSpokenBoard board;
    const TBody &body = puzzle.Body;
    // Without a cell size the board stays 0 by 0 and no cell is offered.
    if (puzzle.CellWidth <= 0 || puzzle.CellHeight <= 0)
        return board;
    board.Rows = body.RowCount();
    board.Columns = body.ColumnCount();
    board.CellWidth = puzzle.CellWidth;
    board.CellHeight = puzzle.CellHeight;
    for (int row = 1; row <= board.Rows; ++row)
        for (int column = 1; column <= board.Columns; ++column)
            board.Names.append(CellName(body, column, row));
    // The puzzle counts from 1 and the spoken board from 0; a cursor off the board leaves both
    // focus fields at -1.
    if (board.HasCell(puzzle.Cursor.Y - 1, puzzle.Cursor.X - 1)) {
        board.FocusRow = puzzle.Cursor.Y - 1;
        board.FocusColumn = puzzle.Cursor.X - 1;
    }
    return board;
}

QString TBoardSpeech::CellName(const TBody &body, int column, int row)
{
    // Row 2, column 3 of a board three wide is place (2 - 1) * 3 + 3 = 6.
    const int place = (row - 1) * body.ColumnCount() + column;
    const QString cell = tr("cell %1 of %2").arg(place).arg(body.RowCount() * body.ColumnCount());
    const TCell &content = TBody::At(body.Current, column, row);
    if (body.IsHomePlace(column, row))
        return tr("%1, at home").arg(cell);
    if (content.Id == 0)
        return tr("%1, empty").arg(cell);
    return tr("%1, belongs at row %2, column %3").arg(cell).arg(content.HomeRow).arg(content.HomeCol);
}

QString TBoardSpeech::HintText(const TLineShift &move)
{
    const int cells = std::abs(move.Cells);
    if (move.Line == TLineKind::Row)
        return move.Cells > 0 ? tr("Hint: row %1, %n cells to the right", nullptr, cells).arg(move.Index)
                              : tr("Hint: row %1, %n cells to the left", nullptr, cells).arg(move.Index);
    return move.Cells > 0 ? tr("Hint: column %1, %n cells down", nullptr, cells).arg(move.Index)
                          : tr("Hint: column %1, %n cells up", nullptr, cells).arg(move.Index);
}
