/*
 * Turns a line shift into something the player sees. A hint is painted straight onto the board
 * picture over one row or column, held for a pause, then wiped by redrawing that line's cells.
 * Playback instead changes the position itself, one place at a time, and settles once at the end.
 */
#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleArith.h"
#include "imaging/QLStamp.h"

#include <algorithm>
#include <cstdlib>

// Help for a stuck player: the next move shown on the board, or the whole
// solution played out.

namespace
{
// How long a hint stays on the board.
constexpr int HintMilliseconds = 1000;
} // namespace

QRect TPuzzle::LineRect(TLineKind line, int index) const
{
    using namespace QLArith;
    // Lines count from 1: with cells 40 high, row 3 starts at 80.
    const QRect rect = line == TLineKind::Row
                           ? QRect(0, Mul(index - 1, CellHeight), Mul(Body.ColumnCount(), CellWidth), CellHeight)
                           : QRect(Mul(index - 1, CellWidth), 0, CellWidth, Mul(Body.RowCount(), CellHeight));
    return FHost.BoardPicture() ? rect.intersected(FHost.BoardPicture()->Rect()) : rect;
}

void TPuzzle::DrawLine(TLineKind line, int index)
{
    const int length = line == TLineKind::Row ? Body.ColumnCount() : Body.RowCount();
    for (int i = 1; i <= length; ++i)
        DrawCell(line == TLineKind::Row ? BoardPoint(i, index) : BoardPoint(index, i));
}

void TPuzzle::ShowHint(const TLineShift &move)
{
    TBitmap *board = Board();
    const bool row = move.Line == TLineKind::Row;
    // A shift of zero cells has no direction for the arrow to show.
    if (!board || board->Empty() || move.Cells == 0 || move.Index < 1 ||
        move.Index > (row ? Body.RowCount() : Body.ColumnCount()))
        return;
    const QRect band = LineRect(move.Line, move.Index);
    if (band.isEmpty())
        return;
    // A quarter of the shorter side at most: a band 20 high gets a frame of 5 or less, leaving at
    // least 10 for the arrow.
    ShownHint = move;
    // The advice's thick frame round the whole line, and the way it goes.
    const int frame = std::min(FHost.DevicePixels(8), std::min(band.width(), band.height()) / 4);
    InvertFrame(*board, frame, band);
    const int sign = move.Cells > 0 ? 1 : -1;
    PaintHintArrow(*board, band.adjusted(frame, frame, -frame, -frame), row ? sign : 0, row ? 0 : sign,
                   std::abs(move.Cells));
    BoardChanged(band);
    FHost.Pause(HintMilliseconds);
    ShownHint.reset();
    // Repainting whole cells removes both frame and arrow.
    DrawLine(move.Line, move.Index);
}

void TPuzzle::PlaySolution(const std::vector<TLineShift> &moves)
{
    if (EditMode || Solved)
        return;
    SolutionShown = true;
    for (const TLineShift &move : moves) {
        // Skipped so that no empty step enters the history.
        if (move.Cells == 0)
            continue;
        const int step = move.Cells > 0 ? 1 : -1;
        // Counts towards the sign of the move: -3 runs as three shifts of -1.
        for (int done = 0; done != move.Cells; done += step) {
            const TLayer before = Body.Current;
            Body.Apply(TLineShift{move.Line, move.Index, step});
            DrawChangedCells(before);
            FHost.ProcessMessages();
        }
        // Recorded whole, so the history holds one step per move, not per place.
        History.Record(TMoveStep::Shift(move));
        PositionChanged = true;
    }
    SettleMove();
}
