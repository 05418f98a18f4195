#pragma once

#include <cstdint>

// A place on the board (X = column, Y = row, both from 1) or a pixel position
// on the board picture.
struct TBoardPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

inline constexpr TBoardPoint NoPlace{0, 0};

constexpr TBoardPoint BoardPoint(std::int32_t x, std::int32_t y) { return TBoardPoint{x, y}; }
constexpr bool SamePoint(const TBoardPoint &a, const TBoardPoint &b) { return a.X == b.X && a.Y == b.Y; }
