#include "imaging/QLEffect.h"

#include "common/LangChanger.h"
#include "common/QLRandom.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLStamp.h"

#include <algorithm>

namespace
{
const char *const EffectNames[EffectKindCount] = {
    "Obscure", "Dark", "Transparent", "Negative", "Hidden", "Top Secret", "Low Resolution",
};
const char *const SemiPrefixes[2] = {" ", "Semi-"};

// Applies `change` to every byte of every scan line, top to bottom.
template <typename Change> void ForEachByte(TBitmap &bitmap, const QRect &area, Change change)
{
    const size_t rowBytes = size_t(area.width()) * 3;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar *row = bitmap.ScanLine(y) + size_t(area.left()) * 3;
        for (size_t i = 0; i < rowBytes; ++i)
            row[i] = change(row[i]);
    }
}

// Calls `change` with every pixel (blue, green, red bytes) and one uniform
// draw, rows from the top, pixels from the left.
template <typename Change> void ForEachPixelWithDraw(TBitmap &bitmap, const QRect &area, Change change)
{
    const int width = area.width();
    std::mt19937 &engine = QLRandom::Engine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar *pixel = bitmap.ScanLine(y) + size_t(area.left()) * 3;
        for (int x = 0; x < width; ++x, pixel += 3)
            change(pixel, QLRandom::UniformFrom(engine) < 0.5);
    }
}

void Darken(TBitmap &bitmap, const QRect &area)
{
    // Branch-free: the draws are coin flips that no predictor can guess.
    ForEachPixelWithDraw(bitmap, area, [](uchar *pixel, bool hit) {
        const unsigned shift = hit;
        pixel[0] = uchar(pixel[0] >> shift);
        pixel[1] = uchar(pixel[1] >> shift);
        pixel[2] = uchar(pixel[2] >> shift);
    });
}

void MakeTransparent(TBitmap &bitmap, const QRect &area, const QColor &brush)
{
    const uchar blue = uchar(brush.blue()), green = uchar(brush.green()), red = uchar(brush.red());
    ForEachPixelWithDraw(bitmap, area, [=](uchar *pixel, bool hit) {
        const uchar mask = uchar(-int(hit));
        pixel[0] = uchar((pixel[0] & ~mask) | (blue & mask));
        pixel[1] = uchar((pixel[1] & ~mask) | (green & mask));
        pixel[2] = uchar((pixel[2] & ~mask) | (red & mask));
    });
}

void WriteNumber(TBitmap &bitmap, std::int32_t number)
{
    // Sized for two digits whatever the number, so all cells share one size.
    FitFontSize(bitmap, QStringLiteral("00"));
    bitmap.Font.Bold = true;
    const QString text = QString::number(number);
    bitmap.TextOut((bitmap.Width() - bitmap.TextWidth(text)) / 2, (bitmap.Height() - bitmap.TextHeight(text)) / 2, text,
                   true);
}

void LowerResolution(TBitmap &bitmap)
{
    if (bitmap.Empty())
        return;
    const QSize size = LowResolutionSize(bitmap.Width(), bitmap.Height());
    const auto small = NewBitmap24();
    small->SetSize(size.width(), size.height());
    small->StretchDraw(small->Rect(), bitmap);
    bitmap.StretchDraw(bitmap.Rect(), *small);
}

// n / 8 rounded to the nearest integer, halves to the even neighbour.
int EighthRounded(int n)
{
    const int quotient = n / 8, remainder = n % 8;
    return remainder > 4 || (remainder == 4 && quotient % 2 != 0) ? quotient + 1 : quotient;
}
} // namespace

QSize LowResolutionSize(int width, int height)
{
    // A cell of 4 pixels or less would round to nothing and stay plain; one
    // pixel instead gives it a single colour, still disguised like the rest.
    return QSize(std::max(1, EighthRounded(width)), std::max(1, EighthRounded(height)));
}

bool ApplyEffectToArea(TBitmap &bitmap, const QRect &area, std::uint8_t kind, const QColor &brush)
{
    if (!bitmap.Rect().contains(area) || area.isEmpty())
        return false;
    switch (kind) {
    case ekObscure:
        QLRandom::Reseed();
        ForEachByte(bitmap, area, [](uchar c) { return uchar(c / 4 + 96); });
        return true;
    case ekDark:
        QLRandom::Reseed();
        Darken(bitmap, area);
        return true;
    case ekTransparent:
        QLRandom::Reseed();
        MakeTransparent(bitmap, area, brush);
        return true;
    case ekNegative:
        QLRandom::Reseed();
        ForEachByte(bitmap, area, [](uchar c) { return uchar(255 - c); });
        return true;
    default:
        return false;
    }
}

void ApplyEffect(TBitmap &bitmap, std::uint8_t kind, std::int32_t number)
{
    if (ApplyEffectToArea(bitmap, bitmap.Rect(), kind, bitmap.Brush)) {
        bitmap.Font = ProgramNameFont();
        return;
    }
    // The effects that need the cell as a bitmap of its own (an empty one lands here too).
    QLRandom::Reseed();
    bitmap.Font = ProgramNameFont();
    switch (kind) {
    case ekHidden:
        TileGraphic(bitmap, HiddenPattern());
        WriteNumber(bitmap, number);
        break;
    case ekTopSecret:
        TileGraphic(bitmap, HiddenPattern());
        break;
    case ekLowResolution:
        LowerResolution(bitmap);
        break;
    default:
        break;
    }
}

QString EffectName(std::uint32_t kind, bool semi)
{
    if (kind >= std::uint32_t(EffectKindCount))
        return Translate(QStringLiteral("Unknown"));
    return Translate(QLatin1String(SemiPrefixes[semi ? 1 : 0])) + Translate(QLatin1String(EffectNames[kind]));
}
