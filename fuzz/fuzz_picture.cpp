// Feeds arbitrary bytes to the picture loaders. The first byte chooses the
// way in: 0, 1 and 2 through LoadPicture from a file (which picks the decoder
// by content: JPEG, GIF, BMP; the file's name must not matter), 3 the JPEG
// decoder straight from memory (as puzzle files use it). PNG, WebP, TIFF,
// HEIC and AVIF go to the other libraries' readers in this process, as the
// decoder process runs them, so that the limits set on them are fuzzed too.

#include "common/QLError.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLJpeg.h"
#include "imaging/QLPicture.h"
#include "imaging/QLPictureKinds.h"
#include "imaging/readers/QLForeignPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>

namespace
{
QString FuzzFile(int kind)
{
    static const QString folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return QDir(shm).exists() ? shm : QDir::tempPath();
    }();
    static const char *const extensions[] = {".jpg", ".gif", ".bmp"};
    return folder + QStringLiteral("/quilora-fuzz-%1").arg(QCoreApplication::applicationPid()) +
           QLatin1String(extensions[kind]);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int kind = data[0] % 4;
    const QByteArrayView body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    TBitmap bitmap;
    try {
        const TPictureFormat format = SniffPictureFormat(body);
        if (kind == 3) {
            DecodeJpeg(body, bitmap, QStringLiteral("fuzz"));
        } else if (format == TPictureFormat::Png || format == TPictureFormat::WebP || format == TPictureFormat::Tiff ||
                   format == TPictureFormat::Heif) {
            bitmap.Assign(DecodeForeignPicture(body, format, QStringLiteral("fuzz")));
        } else {
            const QString name = FuzzFile(kind);
            QFile file(name);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(body.data(), body.size()) != body.size())
                return 0;
            file.close();
            LoadPicture(bitmap, name);
        }
    } catch (const TQuiloraError &) {
        return 0;
    }
    // A loaded picture is whole: touch its last pixel.
    if (!bitmap.Empty()) {
        volatile uchar last = bitmap.ScanLine(bitmap.Height() - 1)[bitmap.Width() * 3 - 1];
        (void)last;
    }
    return 0;
}
