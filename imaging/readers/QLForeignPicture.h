#pragma once

#include "imaging/QLPictureKinds.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Told the size a file declares, once it is checked and before any pixel is
// decoded; the decoder process raises its limits to that size here.
using TBeforePixels = std::function<void(QSize)>;

// Decodes a PNG, WebP, TIFF, HEIC or AVIF file's bytes through the readers of
// other libraries (Qt's readers, libheif), each held to its own limits from
// the declared size. Returns a 24-bit BGR image; throws TPictureError naming
// `source`. The game runs this in the decoder process only.
QImage DecodeForeignPicture(QByteArrayView bytes, TPictureFormat format, const QString &source,
                            const TBeforePixels &beforePixels = {});

// Loads what the readers load on first use (Qt's image plugins, libheif's
// decoders), so a process that limits itself afterwards need not allow for it.
void PrepareForeignReaders();
