#include "imaging/readers/QLImageReaders.h"

#include "common/QLParallel.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLDecodeBudget.h"
#include "imaging/QLPicture.h"
#include "imaging/readers/QLDeclaredCost.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace
{
QString KindName(const char *format)
{
    const QString name = QString::fromLatin1(format);
    return name == QLatin1String("webp") ? QStringLiteral("WebP") : name.toUpper();
}

[[noreturn]] void RefuseForMemory(const QString &source)
{
    ThrowPictureFault(source, TPictureFault::OutOfMemory);
}

// Qt's own conversion from 32-bit pixels to 24-bit BGR goes through a generic
// path that costs more than a third of a large PNG's decode; the bytes of an
// opaque 32-bit pixel are blue, green, red, unused in memory. The two halves
// of the picture are converted side by side.
QImage BgrFromRgb32(const QImage &image, const QString &source, const TForeignHooks &hooks)
{
    QImage bgr = hooks.Output(image.width(), image.height());
    if (bgr.isNull())
        RefuseForMemory(source);
    const int width = image.width();
    const auto convert = [&](int top, int end) {
        for (int y = top; y < end; ++y) {
            const uchar *in = image.constScanLine(y);
            uchar *out = bgr.scanLine(y);
            for (int x = 0; x < width; ++x, in += 4, out += 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    };
    const int half = image.height() / 2;
    // scanLine() of a shared image would copy it; the rows are asked for here first.
    (void)bgr.bits();
    QLParallel::Both([&] { convert(0, half); }, [&] { convert(half, image.height()); });
    return bgr;
}

// Bands of rows are converted at a time, so the conversion costs little
// beside the decoded image, whatever its depth.
QImage OpaqueBgr(const QImage &image, const QString &source, const TForeignHooks &hooks)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are read as bytes");
    if (image.format() == QImage::Format_RGB32 || (image.format() == QImage::Format_ARGB32 && !image.hasAlphaChannel()))
        return BgrFromRgb32(image, source, hooks);
    QImage bgr = hooks.Output(image.width(), image.height());
    if (bgr.isNull())
        RefuseForMemory(source);
    const bool alpha = image.hasAlphaChannel();
    constexpr int BandRows = 64;
    for (int top = 0; top < image.height(); top += BandRows) {
        const int rows = std::min(BandRows, image.height() - top);
        const QImage band = image.copy(0, top, image.width(), rows)
                                .convertToFormat(alpha ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_BGR888);
        if (band.isNull())
            RefuseForMemory(source);
        for (int y = 0; y < rows; ++y) {
            if (alpha)
                LayRowOverWhite(band.constScanLine(y), bgr.scanLine(top + y), bgr.width(), true);
            else
                std::memcpy(bgr.scanLine(top + y), band.constScanLine(y), size_t(bgr.width()) * 3);
        }
    }
    return bgr;
}
} // namespace

void LayRowOverWhite(const uchar *rgba, uchar *bgr, int width, bool premultiplied)
{
    for (int x = 0; x < width; ++x, rgba += 4, bgr += 3) {
        const int alpha = rgba[3];
        for (int c = 0; c < 3; ++c) {
            const int colour = premultiplied ? rgba[c] : (rgba[c] * alpha + 127) / 255;
            bgr[2 - c] = uchar(std::min(colour + 255 - alpha, 255));
        }
    }
}

QImage ReadWithImageReader(QByteArrayView bytes, const char *format, const QString &source, const TForeignHooks &hooks)
{
    if (qstrcmp(format, "png") == 0)
        CheckPngCost(bytes, source);
    else if (qstrcmp(format, "tiff") == 0)
        CheckTiffCost(bytes, source);
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    const QString kind = KindName(format);
    if (!reader.canRead())
        ThrowPictureFault(source, TPictureFault::HeaderUnreadable, {kind});
    const QSize size = reader.size();
    if (!size.isValid())
        ThrowPictureFault(source, TPictureFault::NoSize, {kind});
    CheckPictureSize(size.width(), size.height(), source);
    hooks.Declare(size);
    // The decoded image may take the budget of its size, less the 24-bit copy
    // made of it; Qt's readers refuse to allocate more.
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 imageBytes = DecodeBytes(pixels) - 3 * pixels;
    reader.setAllocationLimit(int(imageBytes >> 20));
    // Decoded into memory of our own: the reader fills an image of the right
    // size and format in place, and ours comes in huge pages (see NewDecodeImage).
    // Qt does not count that memory against its limit, so it is counted here.
    QImage image;
    if (const QImage::Format decoded = reader.imageFormat(); decoded != QImage::Format_Invalid) {
        if (pixels * QImage::toPixelFormat(decoded).bitsPerPixel() / 8 > imageBytes)
            ThrowPictureFault(source, TPictureFault::OverMemory);
        image = NewDecodeImage(size.width(), size.height(), decoded);
    }
    if (!reader.read(&image))
        ThrowPictureFault(source, TPictureFault::DataDamaged, {kind, reader.errorString()});
    CheckPictureSize(image.width(), image.height(), source);
    return OpaqueBgr(image, source, hooks);
}
