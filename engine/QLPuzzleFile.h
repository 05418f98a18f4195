#pragma once

#include "engine/QLBody.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLEffect.h"
#include "imaging/QLPicture.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

// What a puzzle file may hold. Larger parts are never written by this
// program, so reading refuses them before decoding or even reading them.

// Thumbnails are scaled to fit the browser's box (294 x 188); the rounding of
// the scaled size may add a pixel.
constexpr QSize LargestThumbnail(294 + 2, 188 + 2);
// A thumbnail of the box's size takes some tens of kilobytes.
constexpr qint64 MaxThumbnailBytes = 4 * 1024 * 1024;
// Some pages of text; the description box shows far less.
constexpr qint64 MaxDescriptionBytes = 1024 * 1024;
// The fixed part, header and board block: no puzzle file is shorter.
constexpr qint64 PuzzleFixedPartBytes = 35 + BoardBlockBytes;

// Whether the lines could be a description read from a puzzle file: no line
// break inside a line, and no more characters than the file's bytes allow
// (each takes a byte at least, and so does each line break).
bool IsPuzzleDescription(const QStringList &lines);
// Whether the text is the legend (GetLegend) of a board a puzzle file can hold.
bool IsPuzzleLegend(const QString &text);

// Why a puzzle file, whole in memory, should not be added to the library: its
// stored picture or its thumbnail is larger than this program writes, so it
// would be refused when opened, or listed without its picture. Empty when
// neither is. Only the headers of both pictures are read; a file damaged in
// other ways is the loader's concern.
QString OversizedPicturesProblem(QByteArrayView file, const QString &source);

// The stored picture is read for a preview only up to this size: a real one
// at the limits takes a few tens of megabytes.
constexpr qint64 MaxPreviewPictureBytes = 64 * 1024 * 1024;

// What a file manager's picture of a puzzle is made of.
struct TPuzzlePreview {
    TBody Body;
    TEffectKind Effect = ekObscure;
    bool SemiEffect = false;
    bool Solved = false;
    QImage Thumbnail;
    // The stored picture, reduced while decoding; none unless asked for.
    std::unique_ptr<TBitmap> Picture;
};

// The puzzle lying at `start` .. `start + size` of an open file (a gift holds
// several), read by its offsets, never whole: the fixed part and the
// thumbnail, and, when the thumbnail's longer side is below `pictureSide`,
// the stored picture, decoded at the smallest scale whose longer side reaches
// `pictureSide`, unless it takes more than MaxPreviewPictureBytes or cannot
// be decoded. A file damaged before or in its thumbnail, or one without a
// thumbnail, throws TQuiloraError naming `source`.
TPuzzlePreview ReadPuzzlePreview(QIODevice &file, qint64 start, qint64 size, const QString &source, int pictureSide);
