#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TBitmap;

// Decodes one JPEG stream (which may be a byte range inside a larger file) into
// the bitmap. Throws TQuiloraError naming `source` on any error, and refuses
// pictures over the size limits of QLPicture.h before allocating pixels.
void DecodeJpeg(QByteArrayView bytes, TBitmap &bitmap, const QString &source);

// Baseline colour JPEG (JFIF) at the given quality.
QByteArray EncodeJpeg(const TBitmap &bitmap, int quality = 90);
