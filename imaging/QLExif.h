#pragma once

#include <QByteArrayView>
#include <QImage>

// The EXIF orientation (1 to 8) a JPEG stream records, read with libexif;
// 1 (as stored) when it records none or an unreadable one.
int JpegExifOrientation(QByteArrayView jpeg);

// The same for a WebP file, from its EXIF chunk (Qt's reader leaves it unread).
int WebPExifOrientation(QByteArrayView webp);

// The picture turned upright from how a camera stored it under this EXIF
// orientation, mirrored ones included. Null when memory runs out.
QImage UprightPicture(const QImage &image, int orientation);
