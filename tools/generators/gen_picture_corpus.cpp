// Writes the seed corpus of fuzz_picture: tiny valid pictures of each kind,
// each behind the byte that tells the fuzz target how to load it.
//
//   gen_picture_corpus fuzz/corpus/picture

#include "imaging/QLBitMap.h"
#include "imaging/QLJpeg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gif_lib.h>
#include <turbojpeg.h>

#include <cstring>
#include <vector>

namespace
{
// Builds the shared test picture from gradients and an xor pattern. At 16 x 12 the products peak
// at 15 * 16 = 240, so no channel wraps; a side above 16 would make the uchar casts wrap and
// repeat the pattern. The bytes of a pixel lie in blue, green, red order, which is what Jpeg
// passes on as TJPF_BGR.
TBitmap Sample(int width, int height)
{
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uchar *p = bitmap.ScanLine(y) + 3 * x;
            p[0] = uchar(x * 16);
            p[1] = uchar(y * 16);
            p[2] = uchar((x ^ y) * 16);
        }
    return bitmap;
}

QByteArray Jpeg(const TBitmap &bitmap, int subsamp, int flags)
{
    tjhandle handle = tjInitCompress();
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // The rows are copied one by one into a tight buffer, because the pitch of 0 passed below
    // tells TurboJPEG that each row is exactly 3 * width bytes with no padding.
    std::vector<uchar> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + 3 * bitmap.Width());
    // With a null buffer and a size of 0 the library allocates the output itself, so it has to be
    // released with tjFree, and only after QByteArray has copied it.
    tjCompress2(handle, pixels.data(), bitmap.Width(), 0, bitmap.Height(), TJPF_BGR, &buffer, &size, subsamp, 75,
                flags);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    tjFree(buffer);
    tjDestroy(handle);
    return bytes;
}

// Output callback for giflib. UserData is the QByteArray pointer that Gif passed to EGifOpen;
// returning less than count would be taken as a write error.
int WriteGifBytes(GifFileType *gif, const GifByteType *data, int count)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), count);
    return count;
}

// Two frames, the first interlaced with a transparent colour and a local map.
QByteArray Gif()
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, WriteGifBytes, &error);
    // Version 89a is needed for the graphics control extension. It is set before the screen
    // descriptor because that call writes the file header.
    EGifSetGifVersion(gif, true);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    ColorMapObject *global = GifMakeMapObject(4, colours);
    // Starts at the third entry, so in the local map index 0 is green and index 1 is blue. Map
    // sizes have to be powers of two.
    ColorMapObject *local = GifMakeMapObject(2, colours + 2);
    EGifPutScreenDesc(gif, 12, 10, 8, 1, global);
    // Delay of 10 hundredths of a second, with index 1 transparent. The block applies to the next
    // image only, here the first frame.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 10, 1};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, 2, 1, 8, 8, true, local);
    std::vector<GifPixelType> line(8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            line[size_t(x)] = GifPixelType((x + y) % 2);
        // Rows go out in the order given. As the frame is interlaced, a decoder puts the second
        // row sent on row 4, the third on row 2.
        EGifPutLine(gif, line.data(), 8);
    }
    // Without a local map this frame uses the global one, so x % 4 gives black, red, green and
    // blue columns.
    EGifPutImageDesc(gif, 0, 0, 4, 4, false, nullptr);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            line[size_t(x)] = GifPixelType(x % 4);
        EGifPutLine(gif, line.data(), 4);
    }
    // Closing still writes the trailer through the callback, so bytes is complete only after this
    // call.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(global);
    GifFreeMapObject(local);
    return bytes;
}

QByteArray Bmp(QImage::Format format, bool topDown)
{
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, y, qRgb(x * 30, y * 50, (x * y * 13) & 255));
    if (format == QImage::Format_Indexed8)
        image = image.convertToFormat(format, Qt::ThresholdDither);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    if (topDown) {
        // Rows from the top: a negative height in the info header.
        qint32 height = 0;
        // Offset 22 is the 14-byte file header plus the size and width fields of the info header.
        // Only the sign changes, 5 to -5; the rows stay where they are.
        std::memcpy(&height, bytes.constData() + 22, 4);
        height = -height;
        std::memcpy(bytes.data() + 22, &height, 4);
    }
    return bytes;
}

void Write(const QString &folder, const QString &name, char kind, const QByteArray &bytes)
{
    QFile file(folder + QLatin1Char('/') + name);
    // The kind byte goes in front of the picture, hence the expected length of one more than
    // bytes. A failure is reported and the run goes on with the next file.
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(1, kind) + bytes) != bytes.size() + 1)
        QTextStream(stderr) << "cannot write " << file.fileName() << "\n";
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: gen_picture_corpus FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const TBitmap sample = Sample(16, 12);
    Write(folder, QStringLiteral("baseline.jpg"), 0, EncodeJpeg(sample));
    Write(folder, QStringLiteral("progressive.jpg"), 0, Jpeg(sample, TJSAMP_422, TJFLAG_PROGRESSIVE));
    Write(folder, QStringLiteral("grey.jpg"), 0, Jpeg(sample, TJSAMP_GRAY, 0));
    Write(folder, QStringLiteral("animated.gif"), 1, Gif());
    Write(folder, QStringLiteral("rgb.bmp"), 2, Bmp(QImage::Format_RGB32, false));
    Write(folder, QStringLiteral("indexed.bmp"), 2, Bmp(QImage::Format_Indexed8, true));
    Write(folder, QStringLiteral("memory.jpg"), 3, Jpeg(sample, TJSAMP_444, 0));
    return 0;
}
