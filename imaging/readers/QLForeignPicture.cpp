/*
 * Sends a picture's bytes to the reader for its format: PNG, WebP and TIFF to Qt, HEIF to libheif,
 * anything else to a thrown fault. The hooks pass through unchanged: the reader calls Declare once
 * the declared size is checked, and Output after decoding.
 */
#include "imaging/readers/QLForeignPicture.h"

#include "imaging/QLBitMap.h"
#include "imaging/QLPicture.h"
#include "imaging/readers/QLHeif.h"
#include "imaging/readers/QLImageReaders.h"

#include <QBuffer>
#include <QImageReader>

#include <libheif/heif.h>

namespace
{
// Null marks a format that Qt does not read here; PrepareForeignReader relies on it to skip such
// formats.
const char *ReaderName(TPictureFormat format)
{
    switch (format) {
    case TPictureFormat::Png:
        return "png";
    case TPictureFormat::WebP:
        return "webp";
    case TPictureFormat::Tiff:
        return "tiff";
    default:
        return nullptr;
    }
}
} // namespace

QImage DecodeForeignPicture(QByteArrayView bytes, TPictureFormat format, const QString &source,
                            const TForeignHooks &hooks)
{
    switch (format) {
    case TPictureFormat::Png:
    case TPictureFormat::WebP:
    case TPictureFormat::Tiff:
        return ReadWithImageReader(bytes, ReaderName(format), source, hooks);
    case TPictureFormat::Heif:
        return ReadHeif(bytes, source, hooks);
    default:
        break;
    }
    ThrowPictureFault(source, TPictureFault::DecoderFailed);
}

void TForeignHooks::Declare(QSize size) const
{
    if (BeforePixels)
        BeforePixels(size);
}

QImage TForeignHooks::Output(int width, int height) const
{
    // A null image is passed on as it is; both readers test for it and throw OutOfMemory.
    return MakeOutput ? MakeOutput(width, height) : NewDecodeImage(width, height);
}

void PrepareForeignReader(TPictureFormat format)
{
    if (format == TPictureFormat::Heif) {
        heif_context_free(heif_context_alloc());
        return;
    }
    if (const char *name = ReaderName(format)) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader reader(&empty, name);
        // The buffer is empty, so the name alone has to choose the plugin.
        reader.setAutoDetectImageFormat(false);
        reader.setDecideFormatFromContent(false);
        (void)reader.canRead();
    }
}
