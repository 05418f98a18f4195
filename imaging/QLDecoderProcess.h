#pragma once

#include "imaging/QLPictureKinds.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Decodes a PNG, WebP, TIFF, HEIC or AVIF file's bytes in the decoder
// process (DecoderProgram() of QLPaths.h), which runs the other libraries'
// readers where their faults cannot reach the game: it may use the processor
// time and memory of the decode budget (QLDecodeBudget.h) of the size the
// file declares, writes no file, and is stopped at a wall-clock deadline.
// The declared size is checked here before the decoder may decode a pixel.
// Returns a 24-bit BGR image; a refusal, a crash, a stop at a limit or an
// answer out of turn throw TPictureError naming `source`.
QImage DecodeInDecoderProcess(QByteArrayView bytes, TPictureFormat format, const QString &source);
