#pragma once

#include "common/QLError.h"

#include <QSize>
#include <QString>

class TBitmap;

// Pictures larger than this are refused before any pixel memory is allocated.
constexpr int MaxPictureSide = 16384;
constexpr long long MaxPicturePixels = 100'000'000;
// The largest picture file read: a 100-megapixel BMP of 32-bit pixels, with room to spare.
constexpr qint64 MaxPictureFileSize = qint64(1) << 30;

// Loads a picture chosen by the player. The decoder is chosen by the file's
// first bytes, never its name: JPEG (libjpeg-turbo, turned upright by its
// EXIF orientation), GIF (first frame, giflib), BMP (Qt's BMP reader, checked
// first), PNG, WebP and TIFF (Qt's readers), HEIC and AVIF (libheif); the
// kinds are listed in QLPictureKinds.h. A file that is no such picture, or
// cannot be read or decoded, throws TQuiloraError with a message that names
// the file; the bitmap is then left as it was.
void LoadPicture(TBitmap &bitmap, const QString &fileName);

// Whether a picture of this size is within the limits above (and not empty).
bool PictureSizeAllowed(long long width, long long height);
// A picture refused for its size alone, before any pixel was decoded.
class TPictureTooLarge : public TQuiloraError
{
public:
    using TQuiloraError::TQuiloraError;
};

// Throws TQuiloraError naming `source` when a picture of this size must not be
// decoded: an empty one, or (as TPictureTooLarge) one over the limits above.
void CheckPictureSize(long long width, long long height, const QString &source);
// The same, and also refuses a picture wider or taller than `largest`, naming it.
void CheckPictureFits(long long width, long long height, QSize largest, const QString &source);

// The error for a picture that cannot be read: "The picture "<source>" cannot
// be read: <reason>".
[[noreturn]] void ThrowPictureError(const QString &source, const QString &reason);
