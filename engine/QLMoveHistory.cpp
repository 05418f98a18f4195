/*
 * Turns a finished gesture into a step and keeps the steps in a list split by a position: those
 * before it are played, the rest taken back. Undo and Redo let one step change the board's current
 * cells, then move the position by one. A line shift is relative, so the board must stand as the
 * neighbouring step left it.
 */
#include "engine/QLMoveHistory.h"

TMoveStep TMoveStep::Shift(const TLineShift &shift)
{
    return TMoveStep(shift);
}

TMoveStep TMoveStep::Position(const TLayer &before, const TLayer &after)
{
    return TMoveStep(TPositionChange{before, after});
}

std::optional<TMoveStep> TMoveStep::Between(const TBody &body, const TLayer &before)
{
    if (TBody::SameLayer(before, body.Current))
        return std::nullopt;
    TBody probe = body;
    for (const TLineKind line : {TLineKind::Row, TLineKind::Column}) {
        const bool row = line == TLineKind::Row;
        const int lines = row ? body.RowCount() : body.ColumnCount();
        const int length = body.LineLength(line);
        for (int index = 1; index <= lines; ++index)
            for (int cells = 1; cells < length; ++cells) {
                probe.Current = before;
                // Every trial starts from the old cells. Shifts of 1 to length - 1 cover each
                // distinct turn; 3 on a line of 4 is kept as -1.
                const TLineShift shift = TLineShift{line, index, cells}.Shorter(length);
                probe.Apply(shift);
                if (TBody::SameLayer(probe.Current, body.Current))
                    return TMoveStep(shift);
            }
    }
    return Position(before, body.Current);
}

void TMoveStep::Apply(TBody &body) const
{
    if (Kind() == TStepKind::LineShift)
        body.Apply(LineShift());
    else
        body.Current = PositionChange().After;
}

void TMoveStep::Revert(TBody &body) const
{
    if (Kind() == TStepKind::LineShift) {
        body.Apply(LineShift().Reversed());
    } else {
        body.Current = PositionChange().Before;
    }
}

void TMoveHistory::Record(const TMoveStep &step)
{
    // With the steps taken back gone, the new one lands exactly at FPosition.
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
