#include "imaging/QLBitMap.h"

#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <sys/mman.h>

namespace
{
constexpr int BytesPerPixel = 3;

void InvertBytes(uchar *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        bytes[i] = uchar(255 - bytes[i]);
}

// Clips a same-size copy of (source at sx, sy) to (dest at dx, dy) against both
// bitmaps; returns false when nothing is left.
bool ClipCopy(QRect &dest, QRect &source, const QRect &destBounds, const QRect &sourceBounds)
{
    const QRect d = dest.intersected(destBounds);
    const QRect shifted = source.translated(dest.topLeft() - source.topLeft()).intersected(d);
    const QRect s = shifted.translated(source.topLeft() - dest.topLeft()).intersected(sourceBounds);
    dest = s.translated(dest.topLeft() - source.topLeft());
    source = s;
    return !source.isEmpty();
}
} // namespace

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height() && !FImage.isNull())
        return;
    QImage resized = NewDecodeImage(width, height);
    // Black is all zero bytes; QImage::fill paints through the slow generic path for this format.
    if (!resized.isNull())
        std::memset(resized.bits(), 0, size_t(resized.sizeInBytes()));
    const int w = std::min(width, Width()), h = std::min(height, Height());
    for (int y = 0; y < h; ++y)
        std::memcpy(resized.scanLine(y), FImage.constScanLine(y), size_t(w) * BytesPerPixel);
    FImage = std::move(resized);
}

void TBitmap::Allocate(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width != Width() || height != Height() || FImage.isNull())
        FImage = NewDecodeImage(width, height);
}

void TBitmap::Assign(const QImage &image)
{
    FImage = image.format() == QImage::Format_BGR888 ? image : image.convertToFormat(QImage::Format_BGR888);
}

void TBitmap::Assign(QImage &&image)
{
    if (image.format() == QImage::Format_BGR888)
        FImage = std::move(image);
    else
        FImage = image.convertToFormat(QImage::Format_BGR888);
}

void TBitmap::FillRect(const QRect &rect)
{
    const QRect r = rect.intersected(Rect());
    if (r.isEmpty())
        return;
    const uchar bgr[3] = {uchar(Brush.blue()), uchar(Brush.green()), uchar(Brush.red())};
    uchar *first = ScanLine(r.top()) + r.left() * BytesPerPixel;
    for (int x = 0; x < r.width(); ++x)
        std::memcpy(first + x * BytesPerPixel, bgr, BytesPerPixel);
    const size_t rowBytes = size_t(r.width()) * BytesPerPixel;
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
        std::memcpy(ScanLine(y) + r.left() * BytesPerPixel, first, rowBytes);
}

void TBitmap::CopyRect(const QRect &dest, const TBitmap &src, const QRect &source)
{
    if (dest.size() != source.size()) {
        // Stretch into a scratch bitmap first so the copy mode still applies.
        TBitmap scratch;
        scratch.SetSize(dest.width(), dest.height());
        TBitmap part;
        part.Assign(src.FImage.copy(source));
        scratch.StretchDraw(scratch.Rect(), part);
        CopyRect(dest, scratch, scratch.Rect());
        return;
    }
    QRect d = dest, s = source;
    if (CopyMode != TCopyMode::DstInvert && !ClipCopy(d, s, Rect(), src.Rect()))
        return;
    if (CopyMode == TCopyMode::DstInvert)
        d = dest.intersected(Rect());
    if (d.isEmpty())
        return;
    const size_t rowBytes = size_t(d.width()) * BytesPerPixel;
    // A copy within one bitmap downwards runs from the bottom up, so no row is
    // overwritten before it is read.
    const bool bottomUp = &src == this && s.top() < d.top();
    for (int i = 0; i < d.height(); ++i) {
        const int row = bottomUp ? d.height() - 1 - i : i;
        uchar *out = ScanLine(d.top() + row) + d.left() * BytesPerPixel;
        switch (CopyMode) {
        case TCopyMode::Copy:
            std::memmove(out, src.ScanLine(s.top() + row) + s.left() * BytesPerPixel, rowBytes);
            break;
        case TCopyMode::DstInvert:
            InvertBytes(out, rowBytes);
            break;
        case TCopyMode::SrcXor: {
            const uchar *in = src.ScanLine(s.top() + row) + s.left() * BytesPerPixel;
            for (size_t i = 0; i < rowBytes; ++i)
                out[i] ^= in[i];
            break;
        }
        }
    }
}

void TBitmap::StretchDraw(const QRect &dest, const TBitmap &src)
{
    if (dest.isEmpty() || src.Empty())
        return;
    const QRect visible = dest.intersected(Rect());
    if (visible.isEmpty())
        return;
    // Each target pixel takes the source pixel its centre falls on.
    std::vector<int> sourceX(size_t(visible.width()));
    for (int x = 0; x < visible.width(); ++x) {
        const qint64 tx = visible.left() + x - dest.left();
        sourceX[size_t(x)] = int((2 * tx + 1) * src.Width() / (2 * qint64(dest.width()))) * BytesPerPixel;
    }
    const size_t rowBytes = size_t(visible.width()) * BytesPerPixel;
    const int lastSourceByte = src.Width() * BytesPerPixel - 1;
    int wideEnd = visible.width() - 1;
    while (wideEnd > 0 && sourceX[size_t(wideEnd - 1)] + BytesPerPixel > lastSourceByte)
        --wideEnd;
    int lastSourceY = -1;
    for (int y = 0; y < visible.height(); ++y) {
        const qint64 ty = visible.top() + y - dest.top();
        const int sy = int((2 * ty + 1) * src.Height() / (2 * qint64(dest.height())));
        uchar *out = ScanLine(visible.top() + y) + visible.left() * BytesPerPixel;
        // Enlarging repeats source rows: the row just made is copied whole.
        if (sy == lastSourceY && &src != this) {
            std::memcpy(out, ScanLine(visible.top() + y - 1) + visible.left() * BytesPerPixel, rowBytes);
            continue;
        }
        lastSourceY = sy;
        const uchar *in = src.ScanLine(sy);
        // Four-byte moves where both the source and the target have a byte to
        // spare after the pixel; the spare target byte is the next pixel's.
        int x = 0;
        for (; x < wideEnd; ++x, out += BytesPerPixel)
            std::memcpy(out, in + sourceX[size_t(x)], 4);
        for (; x < visible.width(); ++x, out += BytesPerPixel)
            std::memcpy(out, in + sourceX[size_t(x)], BytesPerPixel);
    }
}

void TBitmap::Draw(int x, int y, const TBitmap &src, const QRect &part)
{
    const QRect source = part.isNull() ? src.Rect() : part;
    const TCopyMode mode = std::exchange(CopyMode, TCopyMode::Copy);
    CopyRect(QRect(QPoint(x, y), source.size()), src, source);
    CopyMode = mode;
}

QFont ToQFont(const TFont &font)
{
    QFont f(font.Name);
    f.setPixelSize(std::max(1, (font.Size * 96 + 36) / 72));
    f.setBold(font.Bold);
    return f;
}

namespace
{
// Font fitting asks for the same sizes of the same texts again and again, once
// per cell; measuring once per font, size and text keeps that cheap.
struct TTextExtent {
    int Width = 0, Height = 0;
};

TTextExtent MeasureText(const TFont &font, const QString &text)
{
    static QHash<QString, TTextExtent> cache;
    const QFont qfont = ToQFont(font);
    const QString key = qfont.family() + QLatin1Char('|') + QString::number(qfont.pixelSize()) +
                        QLatin1Char(font.Bold ? 'b' : 'n') + text;
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    if (cache.size() > 4096)
        cache.clear();
    const QFontMetrics metrics(qfont);
    const TTextExtent extent{metrics.horizontalAdvance(text), metrics.height()};
    cache.insert(key, extent);
    return extent;
}
} // namespace

TFont ProgramNameFont()
{
    TFont font;
    font.Name = QStringLiteral("Times New Roman");
    font.Size = 20;
    font.Bold = true;
    font.Color = QColor(0, 0, 0);
    return font;
}

int TBitmap::TextWidth(const QString &text) const
{
    return MeasureText(Font, text).Width;
}

int TBitmap::TextHeight(const QString &text) const
{
    return MeasureText(Font, text).Height;
}

namespace
{
// A text's coverage as the platform renders it, made once per font and text:
// the toolkit keeps no glyphs as large as a cell's number, and rendering them
// costs far more than blending the result.
struct TTextInk {
    QRect Box;                   // from the text's top-left corner
    std::vector<uchar> Coverage; // per channel: three equal bytes per pixel, lines of Box's width
};

std::shared_ptr<const TTextInk> TextInk(const QFont &font, const QString &text)
{
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const TTextInk>> cache;
    static size_t cachedBytes = 0;
    const QString key = font.key() + QLatin1Char('|') + text;
    const QMutexLocker locked(&lock);
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text).translated(0, metrics.ascent()).adjusted(-2, -2, 2, 2);
    QImage alpha(ink.size(), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(-ink.left(), metrics.ascent() - ink.top(), text);
    }
    auto made = std::make_shared<TTextInk>();
    made->Box = ink;
    made->Coverage.resize(size_t(ink.width()) * size_t(ink.height()) * BytesPerPixel);
    uchar *out = made->Coverage.data();
    for (int y = 0; y < ink.height(); ++y) {
        const uchar *in = alpha.constScanLine(y);
        for (int x = 0; x < ink.width(); ++x, out += BytesPerPixel)
            out[0] = out[1] = out[2] = in[x];
    }
    if (cachedBytes > (size_t(16) << 20)) {
        cache.clear();
        cachedBytes = 0;
    }
    cachedBytes += made->Coverage.size();
    cache.insert(key, made);
    return made;
}
} // namespace

void TBitmap::TextOut(int x, int y, const QString &text, bool transparentBackground, const QRect &clip)
{
    if (Empty())
        return;
    const QRect bounds = clip.isNull() ? Rect() : clip.intersected(Rect());
    const QFont font = ToQFont(Font);
    if (!transparentBackground) {
        const QFontMetrics metrics(font);
        FillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()).intersected(bounds));
    }
    const std::shared_ptr<const TTextInk> ink = TextInk(font, text);
    const QRect box = ink->Box.translated(x, y);
    const QRect area = box.intersected(bounds);
    if (area.isEmpty())
        return;
    // Each byte moves towards the font colour by its coverage: one flat pass
    // per line that the compiler vectorises.
    const size_t bytes = size_t(area.width()) * BytesPerPixel;
    std::vector<uchar> colour(bytes);
    for (size_t i = 0; i < bytes; i += BytesPerPixel) {
        colour[i] = uchar(Font.Color.blue());
        colour[i + 1] = uchar(Font.Color.green());
        colour[i + 2] = uchar(Font.Color.red());
    }
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const uchar *coverage =
            ink->Coverage.data() +
            (size_t(row - box.top()) * size_t(box.width()) + size_t(area.left() - box.left())) * BytesPerPixel;
        uchar *out = ScanLine(row) + area.left() * BytesPerPixel;
        for (size_t i = 0; i < bytes; ++i) {
            // v / 255 rounded, exactly, in 16 bits: (t + t / 256) / 256 with t = v + 128.
            const std::uint16_t t = std::uint16_t(colour[i] * coverage[i] + out[i] * (255 - coverage[i]) + 128);
            out[i] = uchar((t + (t >> 8)) >> 8);
        }
    }
}

std::unique_ptr<TBitmap> NewBitmap24()
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(0, 0);
    return bitmap;
}

QImage NewDecodeImage(int width, int height, QImage::Format format)
{
    constexpr size_t HugePage = size_t(2) << 20;
    // The C library keeps freed blocks up to this size for reuse, so smaller
    // pictures seldom touch fresh pages; larger ones always come fresh from
    // the system, where huge pages take a few faults instead of thousands.
    constexpr size_t AlwaysFresh = size_t(32) << 20;
    const int bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype(width) * bitsPerPixel / 8 + 3) & ~qsizetype(3);
    const size_t bytes = size_t(bytesPerLine) * size_t(std::max(height, 0));
    if (width <= 0 || height <= 0 || bytes <= AlwaysFresh || bitsPerPixel % 8 != 0)
        return QImage(width, height, format);
    const size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void *data = std::aligned_alloc(HugePage, rounded);
    if (!data)
        return QImage();
#ifdef MADV_HUGEPAGE
    madvise(data, rounded, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar *>(data), width, height, bytesPerLine, format, std::free, data);
}

void TileGraphic(TBitmap &bitmap, const TBitmap &picture, const QRect &where)
{
    const QRect area = where.isNull() ? bitmap.Rect() : where.intersected(bitmap.Rect());
    if (picture.Empty() || area.isEmpty())
        return;
    // Tiles start at the area's corner even where it was clipped.
    const QPoint corner = where.isNull() ? QPoint(0, 0) : where.topLeft();
    const size_t tileBytes = size_t(picture.Width()) * BytesPerPixel, bytes = size_t(area.width()) * BytesPerPixel;
    const size_t skip = size_t((area.left() - corner.x()) % picture.Width()) * BytesPerPixel;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *in = picture.ScanLine((y - corner.y()) % picture.Height());
        uchar *out = bitmap.ScanLine(y) + size_t(area.left()) * BytesPerPixel;
        for (size_t done = 0, from = skip; done < bytes; from = 0) {
            const size_t run = std::min(tileBytes - from, bytes - done);
            std::memcpy(out + done, in + from, run);
            done += run;
        }
    }
}

void InvertFrame(TBitmap &bitmap, int n, const QRect &where)
{
    // Every pixel closer than n to an edge is inverted exactly once, also when
    // the frame is wider than half the area, so a second call always restores.
    const QRect area = where.isNull() ? bitmap.Rect() : where;
    if (n <= 0 || area.isEmpty() || !bitmap.Rect().contains(area))
        return;
    const int w = area.width(), h = area.height();
    const int side = std::min(n, w);
    for (int y = 0; y < h; ++y) {
        uchar *row = bitmap.ScanLine(area.top() + y) + size_t(area.left()) * BytesPerPixel;
        if (y < n || y >= h - n) {
            InvertBytes(row, size_t(w) * BytesPerPixel);
            continue;
        }
        InvertBytes(row, size_t(side) * BytesPerPixel);
        const int right = std::max(w - n, side);
        InvertBytes(row + right * BytesPerPixel, size_t(w - right) * BytesPerPixel);
    }
}
