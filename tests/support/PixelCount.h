#pragma once

#include "imaging/QLBitMap.h"

#include <QColor>
#include <QImage>

// How many pixels of the bitmap have exactly this colour.
inline int PixelsOf(const TBitmap &bitmap, const QColor &colour)
{
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}
