#pragma once

#include "common/QLError.h"

#include <QSize>
#include <QString>
#include <QStringList>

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
// the file; the bitmap is then left as it was. With a longer side given, a
// JPEG larger than needed is made smaller by its decoder, which costs a
// fraction of a whole decode; its longer side stays at least that long.
void LoadPicture(TBitmap &bitmap, const QString &fileName, int longerSide = 0);

// Whether a picture of this size is within the limits above (and not empty).
bool PictureSizeAllowed(long long width, long long height);

// What went wrong with a picture. The reason is kept as a kind and its
// values, not only as text, so a reason found by the decoder process can be
// told to the player in the game's own language.
enum class TPictureFault : quint8 {
    Raw,               // a library's own words: the one value
    Empty,             // the picture is empty
    TooLarge,          // width, height
    TooLargeHere,      // width, height, largest width, largest height
    HeaderUnreadable,  // kind
    NoSize,            // kind
    PngDamaged,        //
    DataDamaged,       // kind, the reader's words
    OutOfMemory,       //
    ColoursUnreadable, //
    ExcessData,        // kind: more data than a picture of its size needs
    OverTime,          // decoding took longer than its size allows
    DecoderFailed,     // the decoder process ended without an answer
    DecoderMissing,    // the decoder process cannot be started: why
    OverMemory,        // decoding needs more memory than its size allows
    HeifUnreadable,    // the HEIF reader refused it; its own words are no message
    HeifOverLimit,     // the HEIF reader found it over the size limit
};
constexpr int PictureFaultCount = int(TPictureFault::HeifOverLimit) + 1;

// The reason in the player's language: "the picture is empty", ...
QString PictureFaultReason(TPictureFault fault, const QStringList &values);

// A picture that cannot be read: "The picture "<source>" cannot be read: <reason>".
class TPictureError : public TQuiloraError
{
public:
    TPictureError(const QString &source, TPictureFault fault, const QStringList &values);
    TPictureFault Fault() const { return FFault; }
    const QStringList &Values() const { return FValues; }

private:
    TPictureFault FFault;
    QStringList FValues;
};
// A picture refused for its size alone, before any pixel was decoded.
class TPictureTooLarge : public TPictureError
{
public:
    using TPictureError::TPictureError;
};

// Throws TPictureError naming `source` when a picture of this size must not be
// decoded: an empty one, or (as TPictureTooLarge) one over the limits above.
void CheckPictureSize(long long width, long long height, const QString &source);
// The same, and also refuses a picture wider or taller than `largest`, naming it.
void CheckPictureFits(long long width, long long height, QSize largest, const QString &source);

// Throws the error for this fault (TPictureTooLarge for the size faults).
[[noreturn]] void ThrowPictureFault(const QString &source, TPictureFault fault, const QStringList &values = {});
// The same for a reason in a library's own words.
[[noreturn]] void ThrowPictureError(const QString &source, const QString &reason);
