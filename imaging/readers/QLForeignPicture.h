#pragma once

#include "imaging/QLPictureKinds.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// What the caller of a reader may add, either left empty: told the size the
// file declares once it is checked and before any pixel is decoded (the
// decoder process raises its limits there), and the maker of the 24-bit image
// the pixels end in (the decoder process hands out memory it shares with the
// game).
struct TForeignHooks {
    std::function<void(QSize)> BeforePixels;
    std::function<QImage(int width, int height)> MakeOutput;

    void Declare(QSize size) const;
    // The output image, or a null one when there is no memory for it.
    QImage Output(int width, int height) const;
};

// Decodes a PNG, WebP, TIFF, HEIC or AVIF file's bytes through the readers of
// other libraries (Qt's readers, libheif), each held to its own limits from
// the declared size. Returns a 24-bit BGR image; throws TPictureError naming
// `source`. The game runs this in the decoder process only.
QImage DecodeForeignPicture(QByteArrayView bytes, TPictureFormat format, const QString &source,
                            const TForeignHooks &hooks = {});

// Loads what the reader of this kind loads on first use (Qt's image plugin,
// libheif's decoders), so a process limited afterwards need not allow for it.
void PrepareForeignReader(TPictureFormat format);
