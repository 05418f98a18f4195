#include "imaging/QLEffect.h"

#include "common/LangChanger.h"
#include "common/QLRandom.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLColours.h"
#include "imaging/QLPixelDraws.h"
#include "imaging/QLStamp.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
const char *const EffectNames[EffectKindCount] = {
    QT_TRANSLATE_NOOP("TMessages", "Obscure"),        QT_TRANSLATE_NOOP("TMessages", "Dark"),
    QT_TRANSLATE_NOOP("TMessages", "Transparent"),    QT_TRANSLATE_NOOP("TMessages", "Negative"),
    QT_TRANSLATE_NOOP("TMessages", "Hidden"),         QT_TRANSLATE_NOOP("TMessages", "Top Secret"),
    QT_TRANSLATE_NOOP("TMessages", "Low Resolution"),
};
const char *const SemiPrefixes[2] = {" ", QT_TRANSLATE_NOOP("TMessages", "Semi-")};

constexpr int BytesPerPixel = 3;

// Runs `change(in, out, bytes)` on each scan line of the area, from the top:
// `in` from the source, `out` the same place of the target (they may be one).
template <typename Change> void ForEachLine(TBitmap &target, const TBitmap &source, const QRect &area, Change change)
{
    const size_t offset = size_t(area.left()) * BytesPerPixel, bytes = size_t(area.width()) * BytesPerPixel;
    for (int y = area.top(); y <= area.bottom(); ++y)
        change(source.ScanLine(y) + offset, target.ScanLine(y) + offset, bytes);
}

void ObscureLine(const uchar *in, uchar *out, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        out[i] = uchar(in[i] / 4 + 96);
}

void NegativeLine(const uchar *in, uchar *out, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        out[i] = uchar(255 - in[i]);
}

// The random effects: one draw per pixel, rows from the top, pixels from the left.
void ChangeHalf(TBitmap &target, const TBitmap &source, const QRect &area, THalfChange change, const QColor &paint)
{
    TPixelDraws draws;
    const uchar bgr[3] = {uchar(paint.blue()), uchar(paint.green()), uchar(paint.red())};
    ForEachLine(target, source, area, [&](const uchar *in, uchar *out, size_t bytes) {
        draws.ChangeLine(in, out, bytes / BytesPerPixel, change, bgr);
    });
}

// The cell's number, bold, centred, sized so that any two digits fit; the
// target keeps the number's font.
// The mean colour of the paper the numbers are written on.
QColor PaperColour()
{
    static const QColor paper = [] {
        const TBitmap &pattern = HiddenPattern();
        std::uint64_t sum[3] = {0, 0, 0};
        for (int y = 0; y < pattern.Height(); ++y) {
            const uchar *line = pattern.ScanLine(y);
            for (int x = 0; x < pattern.Width() * BytesPerPixel; x += BytesPerPixel)
                for (int c = 0; c < 3; ++c)
                    sum[c] += line[x + c];
        }
        const std::uint64_t count = std::max<std::uint64_t>(1, std::uint64_t(pattern.Width()) * pattern.Height());
        // Pixels are stored blue, green, red.
        return QColor(int(sum[2] / count), int(sum[1] / count), int(sum[0] / count));
    }();
    return paper;
}

void WriteNumber(TBitmap &target, const QRect &area, std::int32_t number, const QColor &ink)
{
    target.Font = ProgramNameFont();
    target.Font.Size = FittedFontSize(target.Font, area.size(), QStringLiteral("00"));
    const QString text = QString::number(number);
    const int x = area.left() + (area.width() - target.TextWidth(text)) / 2;
    const int y = area.top() + (area.height() - target.TextHeight(text)) / 2;
    // A dark theme's light ink would fade into the light paper: an outline
    // of the opposite shade keeps the number readable.
    if (ContrastRatio(ink, PaperColour()) < ReadableContrast) {
        const QColor outline = ContrastRatio(ink, Qt::black) > ContrastRatio(ink, Qt::white) ? Qt::black : Qt::white;
        target.Font.Color = outline;
        const int width = std::max(1, target.TextHeight(text) / 24);
        for (int dy = -width; dy <= width; dy += width)
            for (int dx = -width; dx <= width; dx += width)
                if (dx != 0 || dy != 0)
                    target.TextOut(x + dx, y + dy, text, true, area);
    }
    target.Font.Color = ink;
    target.TextOut(x, y, text, true, area);
}

// Shrinking to an eighth and stretching back, both nearest neighbour, in one
// step: each pixel takes the source pixel the two mappings lead it to.
void LowerResolution(TBitmap &target, const TBitmap &source, const QRect &area)
{
    const QSize small = LowResolutionSize(area.width(), area.height());
    const auto throughSmall = [](int t, int length, int smallLength) {
        const int s = int((2 * qint64(t) + 1) * smallLength / (2 * qint64(length)));
        return int((2 * qint64(s) + 1) * length / (2 * qint64(smallLength)));
    };
    std::vector<size_t> sourceOffset(size_t(area.width()));
    for (int x = 0; x < area.width(); ++x)
        sourceOffset[size_t(x)] = size_t(area.left() + throughSmall(x, area.width(), small.width())) * BytesPerPixel;
    const size_t offset = size_t(area.left()) * BytesPerPixel, bytes = size_t(area.width()) * BytesPerPixel;
    int lastSourceY = -1;
    for (int y = 0; y < area.height(); ++y) {
        const int sy = area.top() + throughSmall(y, area.height(), small.height());
        uchar *out = target.ScanLine(area.top() + y) + offset;
        // Blocks repeat source lines: the line just made is copied whole.
        if (sy == lastSourceY) {
            std::memcpy(out, target.ScanLine(area.top() + y - 1) + offset, bytes);
            continue;
        }
        lastSourceY = sy;
        const uchar *in = source.ScanLine(sy);
        for (int x = 0; x < area.width(); ++x, out += BytesPerPixel)
            std::memcpy(out, in + sourceOffset[size_t(x)], BytesPerPixel);
    }
}

void CopyArea(TBitmap &target, const TBitmap &source, const QRect &area)
{
    if (&target != &source)
        ForEachLine(target, source, area,
                    [](const uchar *in, uchar *out, size_t bytes) { std::memmove(out, in, bytes); });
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

bool DisguiseArea(TBitmap &target, const TBitmap &source, const QRect &area, std::uint8_t kind, std::int32_t number,
                  const QColor &brush, const QColor &ink)
{
    // Every call reseeds, so the random patterns differ from one build to the next.
    QLRandom::Reseed();
    if (!source.Rect().contains(area) || !target.Rect().contains(area))
        return false;
    if (area.isEmpty())
        return true;
    switch (kind) {
    case ekObscure:
        ForEachLine(target, source, area, ObscureLine);
        break;
    case ekDark:
        ChangeHalf(target, source, area, THalfChange::Halve, brush);
        break;
    case ekTransparent:
        ChangeHalf(target, source, area, THalfChange::Paint, brush);
        break;
    case ekNegative:
        ForEachLine(target, source, area, NegativeLine);
        break;
    case ekHidden:
        TileGraphic(target, HiddenPattern(), area);
        WriteNumber(target, area, number, ink);
        break;
    case ekTopSecret:
        TileGraphic(target, HiddenPattern(), area);
        break;
    case ekLowResolution:
        if (&target == &source) {
            // Lines are read from above and below the one being written: the
            // first write parts the target from this shared copy.
            const TBitmap original = source;
            LowerResolution(target, original, area);
        } else {
            LowerResolution(target, source, area);
        }
        break;
    default:
        CopyArea(target, source, area);
        break;
    }
    return true;
}

void ApplyEffect(TBitmap &bitmap, std::uint8_t kind, std::int32_t number)
{
    bitmap.Font = ProgramNameFont();
    DisguiseArea(bitmap, bitmap, bitmap.Rect(), kind, number, bitmap.Brush);
}

QString EffectName(std::uint32_t kind, bool semi)
{
    if (kind >= std::uint32_t(EffectKindCount))
        return TMessages::Translate("Unknown");
    return Translate(QLatin1String(SemiPrefixes[semi ? 1 : 0])) + Translate(QLatin1String(EffectNames[kind]));
}
