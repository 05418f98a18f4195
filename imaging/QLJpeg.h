#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

#include "imaging/QLPicture.h"

class TBitmap;

// The size a JPEG stream declares in its header; no pixel is decoded, so this
// is cheap whatever the size. Throws TQuiloraError naming `source` when the
// header cannot be read.
QSize ReadJpegSize(QByteArrayView bytes, const QString &source);

// Decodes one JPEG stream (which may be a byte range inside a larger file) into
// the bitmap. Throws TQuiloraError naming `source` on any error, and refuses
// pictures over the size limits of QLPicture.h, or wider or taller than
// `largest`, before allocating pixels. The work is bounded too: a stream with
// too many scans, or scans that would cost more than a few dozen passes over
// its blocks, is refused.
constexpr QSize LargestPicture(MaxPictureSide, MaxPictureSide);
void DecodeJpeg(QByteArrayView bytes, TBitmap &bitmap, const QString &source, QSize largest = LargestPicture);
// The same into a bitmap kept for decoding again and again: its pixels are
// reused when it already has the picture's size, so a run of same-sized
// pictures touches no fresh memory. After an error its pixels are undefined.
void DecodeJpegReusing(QByteArrayView bytes, TBitmap &scratch, const QString &source, QSize largest = LargestPicture);

// The same picture made smaller while it is decoded, at the smallest of the
// decoder's scales (1/8, 2/8 ... whole) whose longer side is at least
// `longerSide` pixels: a large picture shown small costs a fraction of the
// time and memory of a whole decode. The same limits apply.
void DecodeJpegReduced(QByteArrayView bytes, TBitmap &bitmap, const QString &source, int longerSide);

// Whether decoding splits the stream over two cores: a large baseline colour
// picture with a restart marker after every row of blocks (or every few), as
// EncodeJpeg writes them. Anything else decodes on one core.
bool DecodesInParts(QByteArrayView bytes);
// Baseline colour JPEG (JFIF) at the given quality.
QByteArray EncodeJpeg(const TBitmap &bitmap, int quality = 90);
