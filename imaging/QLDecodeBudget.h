#pragma once

#include <QtGlobal>

// What decoding a picture may cost, from the size its file declares: a start
// of about a second and 100 MB, then a tenth of a second and 16 bytes for
// each megapixel and pixel. A file that would cost more is refused.
constexpr qint64 DecodeBaseBytes = qint64(100) << 20;
constexpr qint64 DecodeBytesPerPixel = 16;
constexpr qint64 DecodeBytes(qint64 pixels)
{
    return DecodeBaseBytes + DecodeBytesPerPixel * pixels;
}
// Whole seconds of processor time, as the system counts them.
constexpr int DecodeCpuSeconds(qint64 pixels)
{
    return 1 + int((pixels + 9'999'999) / 10'000'000);
}
