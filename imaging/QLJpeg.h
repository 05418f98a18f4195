#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TBitmap;

// Decodes one JPEG stream (which may be a byte range inside a larger file) into
// the bitmap. Throws TQuiloraError naming `source` on any error, and refuses
// pictures over the size limits of QLPicture.h before allocating pixels.
void DecodeJpeg(QByteArrayView bytes, TBitmap &bitmap, const QString &source);
// The same into a bitmap kept for decoding again and again: its pixels are
// reused when it already has the picture's size, so a run of same-sized
// pictures touches no fresh memory. After an error its pixels are undefined.
void DecodeJpegReusing(QByteArrayView bytes, TBitmap &scratch, const QString &source);

// Baseline colour JPEG (JFIF) at the given quality.
QByteArray EncodeJpeg(const TBitmap &bitmap, int quality = 90);
