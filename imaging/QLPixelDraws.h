#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

// What a random effect does to a pixel whose number is below 0.5.
enum class THalfChange {
    Halve, // every channel c becomes c div 2
    Paint, // the pixel takes the paint colour
};

// The draws of the effects that draw one number per pixel. A call of the
// game's generator per pixel costs many times the change of the pixel, so the
// draws come from eight interleaved xoshiro128+ generators seeded from it:
// draw k is the next output of generator k mod 8, and vector units make eight
// at once. The same seed gives the same draws on every machine.
class TPixelDraws
{
public:
    // Seeds the eight generators from the game's generator (32 of its draws).
    TPixelDraws();

    // The next draw, uniform 0 .. 2^32 - 1; its number in [0, 1) is draw / 2^32.
    std::uint32_t Next();

    // Draws one number for each of `pixels` pixels (blue, green, red bytes)
    // of `in`, left to right, and writes them to `out` (which may be `in`),
    // changed where the number is below 0.5. `paint` is blue, green, red.
    void ChangeLine(const uchar *in, uchar *out, std::size_t pixels, THalfChange change, const uchar paint[3]);

private:
    static constexpr int Lanes = 8;
    void Step(); // advances all eight generators once, outputs into Pending

    alignas(32) std::uint32_t S0[Lanes], S1[Lanes], S2[Lanes], S3[Lanes];
    std::uint32_t Pending[Lanes] = {};
    int PendingNext = Lanes;
};
