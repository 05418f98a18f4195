// Feeds arbitrary bytes to the picture loaders. The first byte chooses the
// way in: 0, 1 and 2 through LoadPicture from a file (which picks the decoder
// by content: JPEG, GIF, BMP, PNG, WebP, TIFF, HEIC, AVIF; the file's name
// must not matter), 3 the JPEG decoder straight from memory (as puzzle files
// use it).

#include "common/QLError.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLJpeg.h"
#include "imaging/QLPicture.h"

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
        if (kind == 3) {
            DecodeJpeg(body, bitmap, QStringLiteral("fuzz"));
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
