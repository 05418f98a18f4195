#pragma once

#include "engine/QLBody.h"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

enum class TStepKind { LineShift, Position };

// A change of the whole position (Initial Position, or a gesture that moved
// more than one line): the cells before and after.
struct TPositionChange {
    TLayer Before{};
    TLayer After{};
};

// One finished gesture of play, as a small value that can be played either way.
class TMoveStep
{
public:
    static TMoveStep Shift(const TLineShift &shift);
    static TMoveStep Position(const TLayer &before, const TLayer &after);
    // The step that took the board from before to its current cells: one line
    // shift where one explains it, otherwise a position change; none when
    // nothing changed.
    static std::optional<TMoveStep> Between(const TBody &body, const TLayer &before);

    TStepKind Kind() const
    {
        return std::holds_alternative<TLineShift>(FValue) ? TStepKind::LineShift : TStepKind::Position;
    }
    const TLineShift &LineShift() const { return std::get<TLineShift>(FValue); }
    const TPositionChange &PositionChange() const { return std::get<TPositionChange>(FValue); }

    void Apply(TBody &body) const;
    void Revert(TBody &body) const;

private:
    explicit TMoveStep(std::variant<TLineShift, TPositionChange> value) : FValue(std::move(value)) {}
    std::variant<TLineShift, TPositionChange> FValue;
};

// The steps of play in order, and how many of them are played now. Recording
// after an undo drops the steps that were taken back.
class TMoveHistory
{
public:
    void Record(const TMoveStep &step);
    // Takes the last played step back on the board; false when there is none.
    bool Undo(TBody &body);
    // Plays the last step taken back again; false when there is none.
    bool Redo(TBody &body);
    bool CanUndo() const { return FPosition > 0; }
    bool CanRedo() const { return FPosition < FSteps.size(); }
    void Clear();
    // The step Undo would take back; nullptr when there is none.
    const TMoveStep *LastPlayed() const { return CanUndo() ? &FSteps[FPosition - 1] : nullptr; }
    // Every recorded step, played or taken back.
    int Count() const { return int(FSteps.size()); }
    // The steps played now: what a move count follows.
    int Position() const { return int(FPosition); }

private:
    std::vector<TMoveStep> FSteps;
    std::size_t FPosition = 0;
};
