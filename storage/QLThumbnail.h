#pragma once

#include <QImage>
#include <QString>

// File managers ask for at most this many pixels a side (the largest
// freedesktop thumbnail size).
constexpr int MaxThumbnailSide = 1024;

// The picture a file manager shows for a puzzle file or a gift package: the
// stored thumbnail of the puzzle, or of the gift's first puzzle, fitted to
// `side` x `side` keeping its aspect ratio. A side above the stored
// thumbnail's is drawn from the stored picture, as the browser shows the
// puzzle, so it stays sharp. A file named *.qlg is read as a gift, any other
// as a puzzle. Only the parts needed are read, by their offsets, through the
// checked readers, so the work and memory are bounded whatever the file's
// size. Anything that cannot give a thumbnail throws TQuiloraError naming
// the file.
QImage FileThumbnail(const QString &path, int side);

// The same, written to `output` as a PNG: into the file itself when the
// caller made it already (a thumbnailer host reads it back through its own
// handle), else whole or not at all; never through a link.
QImage WriteFileThumbnail(const QString &path, const QString &output, int side);
