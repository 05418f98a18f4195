#include "imaging/QLExif.h"

#include <QTransform>

#include <libexif/exif-data.h>

#include <memory>

namespace
{
struct TExifDataDeleter {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};

QImage Rotated(const QImage &image, int degrees)
{
    // Quarter turns are exact pixel moves in Qt, no resampling.
    return image.transformed(QTransform().rotate(degrees));
}

// The orientation from EXIF data libexif can load: a JPEG stream, or a block
// opening with the "Exif\0\0" header.
int ExifOrientation(QByteArrayView exif)
{
    const std::unique_ptr<ExifData, TExifDataDeleter> data(
        exif_data_new_from_data(reinterpret_cast<const unsigned char *>(exif.data()), unsigned(exif.size())));
    if (!data)
        return 1;
    const ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2 || !entry->data)
        return 1;
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

} // namespace

int JpegExifOrientation(QByteArrayView jpeg)
{
    return ExifOrientation(jpeg);
}

int WebPExifOrientation(QByteArrayView webp)
{
    // RIFF chunks after the 12-byte file header: a four-letter name, a
    // little-endian length, the data, padded to an even length.
    const auto length = [webp](qsizetype at) {
        const auto *p = reinterpret_cast<const uchar *>(webp.data()) + at;
        return qint64(p[0]) | qint64(p[1]) << 8 | qint64(p[2]) << 16 | qint64(p[3]) << 24;
    };
    qint64 at = 12;
    while (at + 8 <= webp.size()) {
        const qint64 size = length(at + 4);
        if (size > webp.size() - at - 8)
            return 1;
        if (webp.sliced(at, 4) == QByteArrayView("EXIF")) {
            const QByteArrayView chunk = webp.sliced(at + 8, size);
            // Writers differ on whether the chunk keeps JPEG's "Exif\0\0" header.
            if (chunk.startsWith(QByteArrayView("Exif\0\0", 6)))
                return ExifOrientation(chunk);
            return ExifOrientation(QByteArray("Exif\0\0", 6) + chunk.toByteArray());
        }
        at += 8 + size + (size & 1);
    }
    return 1;
}

QImage UprightPicture(const QImage &image, int orientation)
{
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return Rotated(image, 180);
    case 4:
        return image.mirrored(false, true);
    case 5: // transposed: across the top-left to bottom-right diagonal
        return Rotated(image, 90).mirrored(true, false);
    case 6:
        return Rotated(image, 90);
    case 7: // across the other diagonal
        return Rotated(image, 90).mirrored(false, true);
    case 8:
        return Rotated(image, 270);
    default:
        return image;
    }
}
