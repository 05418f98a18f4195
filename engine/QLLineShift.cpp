/*
 * Wrap-around arithmetic on places counted from 1, used to shorten a turn and to derive one from
 * two places.
 */
#include "engine/QLLineShift.h"

TLineShift TLineShift::Shorter(int length) const
{
    if (length <= 0)
        return *this;
    const int forward = WrapPlace(1, Cells, length) - 1; // 0 .. length - 1
    return {Line, Index, forward > length / 2 ? forward - length : forward};
}

int WrapPlace(int place, int delta, int length)
{
    // The remainder can be negative, so length is added: place 1, delta -1, length 3 gives -1,
    // then 2, hence place 3.
    return 1 + (((place - 1 + delta) % length) + length) % length;
}

std::optional<TLineShift> LineShiftBetween(TBoardPoint from, TBoardPoint to)
{
    if (SamePoint(from, to))
        return std::nullopt;
    if (from.X == to.X)
        return TLineShift{TLineKind::Column, from.X, to.Y - from.Y};
    if (from.Y == to.Y)
        return TLineShift{TLineKind::Row, from.Y, to.X - from.X};
    return std::nullopt;
}
