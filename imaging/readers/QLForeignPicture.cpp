#include "imaging/readers/QLForeignPicture.h"

#include "imaging/QLPicture.h"
#include "imaging/readers/QLHeif.h"
#include "imaging/readers/QLImageReaders.h"

#include <QBuffer>
#include <QImageReader>

#include <libheif/heif.h>

QImage DecodeForeignPicture(QByteArrayView bytes, TPictureFormat format, const QString &source,
                            const TBeforePixels &beforePixels)
{
    switch (format) {
    case TPictureFormat::Png:
        return ReadWithImageReader(bytes, "png", source, beforePixels);
    case TPictureFormat::WebP:
        return ReadWithImageReader(bytes, "webp", source, beforePixels);
    case TPictureFormat::Tiff:
        return ReadWithImageReader(bytes, "tiff", source, beforePixels);
    case TPictureFormat::Heif:
        return ReadHeif(bytes, source, beforePixels);
    default:
        break;
    }
    ThrowPictureFault(source, TPictureFault::DecoderFailed);
}

void PrepareForeignReaders()
{
    for (const char *format : {"png", "webp", "tiff"}) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader reader(&empty, format);
        reader.setAutoDetectImageFormat(false);
        reader.setDecideFormatFromContent(false);
        (void)reader.canRead();
    }
    heif_context_free(heif_context_alloc());
}
