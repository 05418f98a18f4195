#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include "imaging/readers/QLForeignPicture.h"

// Decodes the primary picture of a HEIC/HEIF or AVIF file's bytes through
// libheif. The size is checked against the limits of QLPicture.h from the
// file's boxes before any pixel is decoded, and a file of more items than a
// picture needs is refused before libheif reads them; the rotation and mirroring the
// file records are applied, alpha is laid over white and deeper channels are
// reduced to 8 bits. Returns a 24-bit BGR image; throws TQuiloraError naming
// `source` when the bytes cannot be decoded.
QImage ReadHeif(QByteArrayView bytes, const QString &source, const TForeignHooks &hooks = {});
