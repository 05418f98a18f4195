#pragma once

#include "imaging/readers/QLForeignPicture.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Decodes a PNG, WebP or TIFF file's bytes through Qt's image readers
// (`format` is the reader's name: "png", "webp", "tiff"). The size is read
// from the header and checked against the limits of QLPicture.h before any
// pixel is decoded, and the reader may allocate no more than the decode
// budget of that size; the first frame or page is taken, an orientation the
// file records is applied, alpha is laid over white and 16-bit channels are
// reduced to 8. Returns a 24-bit BGR image; throws TPictureError naming
// `source` when the bytes cannot be decoded.
QImage ReadWithImageReader(QByteArrayView bytes, const char *format, const QString &source,
                           const TForeignHooks &hooks = {});

// Lays a row of 8-bit red, green, blue, alpha pixels over white into 8-bit
// blue, green, red ones. `premultiplied` tells whether the colours are already
// multiplied by alpha.
void LayRowOverWhite(const uchar *rgba, uchar *bgr, int width, bool premultiplied);
