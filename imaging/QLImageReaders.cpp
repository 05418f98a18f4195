#include "imaging/QLImageReaders.h"

#include "common/LangChanger.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace
{
// Qt allocates at most this many bytes a pixel for the formats read here
// (16 bits for each of four channels).
constexpr long long MaxReaderBytesPerPixel = 8;

QString KindName(const char *format)
{
    const QString name = QString::fromLatin1(format);
    return name == QLatin1String("webp") ? QStringLiteral("WebP") : name.toUpper();
}

// Walks a PNG file's chunks: each must lie inside the file, and the last be
// the end chunk. libpng would otherwise allocate what a damaged length claims
// (a gigabyte for a few hundred bytes) before finding the data is not there.
void CheckPngChunks(QByteArrayView png, const QString &source)
{
    constexpr qsizetype Signature = 8, Framing = 12; // length, type, check sum
    const auto *bytes = reinterpret_cast<const uchar *>(png.data());
    qsizetype at = Signature;
    while (png.size() - at >= Framing) {
        const quint32 length = quint32(bytes[at]) << 24 | quint32(bytes[at + 1]) << 16 | quint32(bytes[at + 2]) << 8 |
                               quint32(bytes[at + 3]);
        if (length > quint64(png.size() - at - Framing))
            break;
        if (png.sliced(at + 4, 4) == QByteArrayView("IEND"))
            return;
        at += Framing + qsizetype(length);
    }
    ThrowPictureError(source, TMessages::Translate("the PNG file is cut short or damaged"));
}

// Qt's own conversion from 32-bit pixels to 24-bit BGR goes through a generic
// path that costs more than a third of a large PNG's decode; the bytes of an
// opaque 32-bit pixel are blue, green, red, unused in memory.
QImage BgrFromRgb32(const QImage &image, const QString &source)
{
    QImage bgr = NewDecodeImage(image.width(), image.height());
    if (bgr.isNull())
        ThrowPictureError(source, TMessages::Translate("there is not enough memory for it"));
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *in = image.constScanLine(y);
        uchar *out = bgr.scanLine(y);
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return bgr;
}

QImage OpaqueBgr(const QImage &image, const QString &source)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are read as bytes");
    if (image.format() == QImage::Format_RGB32 || (image.format() == QImage::Format_ARGB32 && !image.hasAlphaChannel()))
        return BgrFromRgb32(image, source);
    if (!image.hasAlphaChannel()) {
        QImage bgr = image.convertToFormat(QImage::Format_BGR888);
        if (bgr.isNull())
            ThrowPictureError(source, TMessages::Translate("there is not enough memory for it"));
        return bgr;
    }
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QImage bgr = NewDecodeImage(image.width(), image.height());
    if (rgba.isNull() || bgr.isNull())
        ThrowPictureError(source, TMessages::Translate("there is not enough memory for it"));
    for (int y = 0; y < bgr.height(); ++y)
        LayRowOverWhite(rgba.constScanLine(y), bgr.scanLine(y), bgr.width(), true);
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

QImage ReadWithImageReader(QByteArrayView bytes, const char *format, const QString &source)
{
    if (qstrcmp(format, "png") == 0)
        CheckPngChunks(bytes, source);
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        ThrowPictureError(source, TMessages::Translate("the %1 header cannot be read").arg(KindName(format)));
    const QSize size = reader.size();
    if (!size.isValid())
        ThrowPictureError(source, TMessages::Translate("the %1 header gives no size").arg(KindName(format)));
    CheckPictureSize(size.width(), size.height(), source);
    // Refuses anything the reader would allocate beyond the size just checked.
    const long long bytesNeeded = (long long)size.width() * size.height() * MaxReaderBytesPerPixel;
    reader.setAllocationLimit(int(bytesNeeded / (1024 * 1024) + 1));
    // Decoded into memory of our own: the reader fills an image of the right
    // size and format in place, and ours comes in huge pages (see NewDecodeImage).
    QImage image;
    if (const QImage::Format format = reader.imageFormat(); format != QImage::Format_Invalid)
        image = NewDecodeImage(size.width(), size.height(), format);
    if (!reader.read(&image))
        ThrowPictureError(source, TMessages::Translate("the %1 data is damaged or cut short (%2)")
                                      .arg(KindName(format), reader.errorString()));
    CheckPictureSize(image.width(), image.height(), source);
    return OpaqueBgr(image, source);
}
