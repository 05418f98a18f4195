#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

// Checked 32-bit arithmetic of the board's pixel geometry. Valid puzzles never
// get near the limits; a violation abandons the operation with an exception.
namespace QLArith
{

inline std::int32_t Checked(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("board geometry overflows");
    return static_cast<std::int32_t>(value);
}

inline std::int32_t Mul(std::int32_t a, std::int32_t b)
{
    return Checked(std::int64_t(a) * b);
}
inline std::int32_t Add(std::int32_t a, std::int32_t b)
{
    return Checked(std::int64_t(a) + b);
}
inline std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return Checked(std::int64_t(a) - b);
}

// Nearest integer, halves to the even neighbour (the default rounding mode).
inline std::int32_t Round(double value)
{
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        throw std::range_error("board size out of range");
    return static_cast<std::int32_t>(rounded);
}

} // namespace QLArith
