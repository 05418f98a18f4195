#include "engine/QLDragPointer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

std::int32_t Clamped(std::int64_t value, std::int64_t low = Lowest, std::int64_t high = Highest)
{
    return std::int32_t(std::clamp(value, low, high));
}

// a + sign * b, saturated: positions far off the board keep their order.
TBoardPoint Moved(TBoardPoint a, TBoardPoint b, int sign)
{
    return BoardPoint(Clamped(std::int64_t(a.X) + sign * std::int64_t(b.X)),
                      Clamped(std::int64_t(a.Y) + sign * std::int64_t(b.Y)));
}
} // namespace

void TDragPointer::Catch(TBoardPoint pointer, TBoardPoint centre)
{
    // Taken afresh at every catch: after a step the line has settled on a
    // centre while the pointer stayed where it was, and the next drag starts
    // from there, as it would from a pointer moved to that centre.
    FOffset = Moved(pointer, centre, -1);
}

void TDragPointer::Release()
{
    FOffset = TBoardPoint{};
    FConfined = false;
}

void TDragPointer::Confine(int left, int top, int width, int height)
{
    FConfined = true;
    FConfinement = QRect(left, top, std::max(width, 0), std::max(height, 0));
}

TBoardPoint TDragPointer::BoardPosition(TBoardPoint pointer) const
{
    const TBoardPoint p = Moved(pointer, FOffset, -1);
    if (!FConfined)
        return p;
    // A width or height of 0 is a line, as a system confinement treats it.
    const std::int64_t left = FConfinement.left(), top = FConfinement.top();
    const std::int64_t right = left + std::max(FConfinement.width(), 1) - 1;
    const std::int64_t bottom = top + std::max(FConfinement.height(), 1) - 1;
    return BoardPoint(Clamped(p.X, left, right), Clamped(p.Y, top, bottom));
}

TBoardPoint TDragPointer::PointerPosition(TBoardPoint board) const
{
    return Moved(board, FOffset, 1);
}
