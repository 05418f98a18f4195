/*
 * Makes repeatable test pictures and compares bitmaps pixel by pixel. Colours are handled as red,
 * green, blue, while a bitmap row holds three bytes per pixel in the order blue, green, red;
 * PixelAt and SetPixel do the swap, so tests need not know the layout.
 */
#pragma once

#include "imaging/QLBitMap.h"

#include <QRgb>

#include <array>
#include <cstring>
#include <functional>
#include <random>

using TPixel = std::array<int, 3>; // red, green, blue

inline TPixel PixelAt(const TBitmap &bitmap, int x, int y)
{
    const uchar *p = bitmap.ScanLine(y) + 3 * x;
    return {p[2], p[1], p[0]};
}

inline void SetPixel(TBitmap &bitmap, int x, int y, TPixel rgb)
{
    uchar *p = bitmap.ScanLine(y) + 3 * x;
    p[0] = uchar(rgb[2]);
    p[1] = uchar(rgb[1]);
    p[2] = uchar(rgb[0]);
}

inline TBitmap MakeBitmap(int width, int height, const std::function<TPixel(int, int)> &colour)
{
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(bitmap, x, y, colour(x, y));
    return bitmap;
}

// A busy picture: every pixel different from its neighbours, all byte values used.
inline TBitmap NoisePicture(int width, int height, unsigned seed = 7)
{
    // This generator's sequence is set by the C++ standard, so a seed gives the same picture on
    // every platform.
    std::mt19937 random(seed);
    return MakeBitmap(width, height, [&](int, int) {
        return TPixel{int(random() & 255), int(random() & 255), int(random() & 255)};
    });
}

// A smooth picture with detail, as a photograph would have; compresses well.
inline TBitmap PhotoPicture(int width, int height)
{
    return MakeBitmap(width, height, [&](int x, int y) {
        // The lower limit of 1 avoids a division by zero when a side is one pixel long.
        return TPixel{(x * 255) / std::max(1, width - 1), (y * 255) / std::max(1, height - 1),
                      ((x / 8 + y / 8) % 2) * 128 + 64};
    });
}

inline bool SamePixels(const TBitmap &a, const TBitmap &b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    // Compares only the 3 * width pixel bytes, leaving out anything a row holds after them.
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), size_t(a.Width()) * 3) != 0)
            return false;
    return true;
}

inline int CountDifferentPixels(const TBitmap &a, const TBitmap &b)
{
    // Runs over the size of a, so b must be at least as large.
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            count += PixelAt(a, x, y) != PixelAt(b, x, y);
    return count;
}
