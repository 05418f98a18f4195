#pragma once

#include "imaging/QLPicture.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// What a puzzle file may hold. Larger parts are never written by this
// program, so reading refuses them before decoding or even reading them.

// Thumbnails are scaled to fit the browser's box (294 x 188); the rounding of
// the scaled size may add a pixel.
constexpr QSize LargestThumbnail(294 + 2, 188 + 2);
// A thumbnail of the box's size takes some tens of kilobytes.
constexpr qint64 MaxThumbnailBytes = 4 * 1024 * 1024;
// Some pages of text; the description box shows far less.
constexpr qint64 MaxDescriptionBytes = 1024 * 1024;

// Why a puzzle file, whole in memory, should not be added to the library: its
// stored picture or its thumbnail is larger than this program writes, so it
// would be refused when opened, or listed without its picture. Empty when
// neither is. Only the headers of both pictures are read; a file damaged in
// other ways is the loader's concern.
QString OversizedPicturesProblem(QByteArrayView file, const QString &source);

// The thumbnail stored in a puzzle file whole in memory, decoded. Only the
// fixed part and the thumbnail are read. A file damaged before or in its
// thumbnail, or with one larger than this program writes, throws
// TQuiloraError naming `source`.
QImage StoredThumbnail(QByteArrayView file, const QString &source);
