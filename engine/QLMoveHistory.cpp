/*
 * Turns finished moves into steps that can be played either way and keeps them in one list with a
 * position. Between tries single-line rotations first and stores two whole layers only when none
 * of them fits. The first FPosition steps are the ones played: Undo reverts the step just below
 * that mark, Redo applies the one at it. A line shift is relative, so it gives the right cells
 * only on the position it was recorded for.
 */
#include "engine/QLMoveHistory.h"

void ShiftLine(TBody &body, const TLineShift &shift)
{
    const bool row = shift.Line == TLineKind::Row;
    const int length = row ? body.ColumnCount() : body.RowCount();
    if (length <= 0)
        return;
    // Brings either sign into 0 .. length - 1: -1 on a line of three gives 2, so the first cell
    // goes to place 3, the same as one place back.
    const int to = 1 + ((shift.Cells % length) + length) % length;
    if (row)
        body.Shift(BoardPoint(1, shift.Index), BoardPoint(to, shift.Index));
    else
        body.Shift(BoardPoint(shift.Index, 1), BoardPoint(shift.Index, to));
}

namespace
{
// The same rotation with the fewest cells: -1 rather than +2 on a line of three.
int Nearest(int cells, int length)
{
    // On a line of four, 3 becomes -1 while 2 stays 2.
    return cells > length / 2 ? cells - length : cells;
}
} // namespace

TMoveStep TMoveStep::Shift(TLineKind line, int index, int cells)
{
    return TMoveStep(TLineShift{line, index, cells});
}

TMoveStep TMoveStep::Position(const TLayer &before, const TLayer &after)
{
    return TMoveStep(TPositionChange{before, after});
}

std::optional<TMoveStep> TMoveStep::Between(const TBody &body, const TLayer &before)
{
    if (TBody::SameLayer(before, body.Current))
        return std::nullopt;
    // A copy, because ShiftLine needs the counts and changes the cells.
    TBody probe = body;
    for (const TLineKind line : {TLineKind::Row, TLineKind::Column}) {
        const bool row = line == TLineKind::Row;
        const int lines = row ? body.RowCount() : body.ColumnCount();
        const int length = row ? body.ColumnCount() : body.RowCount();
        for (int index = 1; index <= lines; ++index)
            for (int cells = 1; cells < length; ++cells) {
                // Every trial starts from the old cells again, since the last one rotated them.
                probe.Current = before;
                const TLineShift shift{line, index, Nearest(cells, length)};
                ShiftLine(probe, shift);
                if (TBody::SameLayer(probe.Current, body.Current))
                    return TMoveStep(shift);
            }
    }
    return Position(before, body.Current);
}

void TMoveStep::Apply(TBody &body) const
{
    if (Kind() == TStepKind::LineShift)
        ShiftLine(body, LineShift());
    else
        body.Current = PositionChange().After;
}

void TMoveStep::Revert(TBody &body) const
{
    if (Kind() == TStepKind::LineShift) {
        TLineShift back = LineShift();
        // ShiftLine takes negative counts, so the opposite sign undoes the shift exactly.
        back.Cells = -back.Cells;
        ShiftLine(body, back);
    } else {
        body.Current = PositionChange().Before;
    }
}

void TMoveHistory::Record(const TMoveStep &step)
{
    // Steps from FPosition on were taken back and would no longer fit the board after a new move.
    FSteps.erase(FSteps.begin() + std::ptrdiff_t(FPosition), FSteps.end());
    FSteps.push_back(step);
    ++FPosition;
}

bool TMoveHistory::Undo(TBody &body)
{
    if (!CanUndo())
        return false;
    FSteps[FPosition - 1].Revert(body);
    --FPosition;
    return true;
}

bool TMoveHistory::Redo(TBody &body)
{
    if (!CanRedo())
        return false;
    FSteps[FPosition].Apply(body);
    ++FPosition;
    return true;
}

void TMoveHistory::Clear()
{
    FSteps.clear();
    FPosition = 0;
}
