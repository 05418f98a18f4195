#pragma once

#include "engine/QLPoint.h"

#include <optional>

enum class TLineKind { Row, Column };

// The one move of the game: a row or column rotated by a number of places,
// positive to the right (a row) or down (a column), with wrap-around.
struct TLineShift {
    TLineKind Line = TLineKind::Row;
    int Index = 1; // the row or column, from 1
    int Cells = 0;
    bool operator==(const TLineShift &) const = default;

    // The same turn of a line of `length` cells the shorter way round, -1
    // rather than +2 on a line of three; a whole turn is 0.
    TLineShift Shorter(int length) const;
    // The turn that takes this one back.
    TLineShift Reversed() const { return {Line, Index, -Cells}; }
};

// Place 1..length after moving by delta along a line, with wrap-around.
int WrapPlace(int place, int delta, int length);

// The turn of the line through both places that carries the cell at `from`
// to `to`; nullopt when they are the same place or share no line.
std::optional<TLineShift> LineShiftBetween(TBoardPoint from, TBoardPoint to);
