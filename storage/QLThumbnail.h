#pragma once

#include <QImage>
#include <QString>

// File managers ask for at most this many pixels a side (the largest
// freedesktop thumbnail size).
constexpr int MaxThumbnailSide = 1024;

// The picture a file manager shows for a puzzle file or a gift package: the
// stored thumbnail of the puzzle, or of the gift's first puzzle, scaled to
// fit `side` x `side` keeping its aspect ratio. A file named *.qlg is read as
// a gift, any other as a puzzle. Only the checked readers touch the file, so
// its size and every part are bounded. Anything that cannot give a thumbnail
// throws TQuiloraError naming the file.
QImage FileThumbnail(const QString &path, int side);

// The same, written to `output` as a PNG whole or not at all.
QImage WriteFileThumbnail(const QString &path, const QString &output, int side);
