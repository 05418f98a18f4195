#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>

#include <optional>

// Refusals, from a container's own structure, of files whose decoding would
// cost far more than the picture they declare: the other libraries would
// otherwise spend that work before any size is checked. Each throws
// TPictureError naming `source`.

// A PNG's chunks must lie inside the file and end with IEND; its compressed
// rows may not be much longer than the declared picture's raw rows, and only
// a few chunks may hold compressed text or colour profiles.
void CheckPngCost(QByteArrayView png, const QString &source);

// A TIFF's first directory may hold only so many entries and so much tag
// data, however many tags point at the same bytes.
void CheckTiffCost(QByteArrayView tiff, const QString &source);

// A HEIF or AVIF file may hold only so many items, and a primary picture
// that is a grid of tiles no more than the limits of QLPicture.h. Returns
// the grid's size, for the caller to hold against the size the file
// declares; nothing for a picture that is no grid.
std::optional<QSize> CheckHeifCost(QByteArrayView heif, const QString &source);

// The limits themselves, for the tests that build files just past them.
constexpr int MaxPngCompressedTextChunks = 16;
constexpr int MaxTiffDirectoryEntries = 1024;
constexpr long long MaxTiffTagBytes = 64LL << 20;
constexpr long long MaxHeifItems = 2048;
