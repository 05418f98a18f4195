#pragma once

#include "support/TestFolder.h"

#include "common/ByteStream.h"
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLJpeg.h"

#include <QImage>
#include <QString>

#include <cstring>
#include <memory>

// A picture with a colour gradient and a few blocks, so cells differ.
inline QImage GradientImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, ((x / 16 + y / 16) % 2) * 200));
    return image;
}

// Writes the picture as a .bmp into the folder and returns its path.
inline QString WritePicture(const TTestFolder &folder, const QString &name, int width, int height)
{
    const QString path = folder.Path(name);
    if (!GradientImage(width, height).save(path))
        qFatal("cannot write test picture");
    return path;
}

// A puzzle with a board picture, as the window holds one.
struct TBoardPuzzle {
    TPuzzleSettings Settings;
    std::unique_ptr<TBitmap> Board = NewBitmap24();
    std::unique_ptr<TPuzzle> Puzzle;

    TBoardPuzzle()
    {
        Settings.Board = Board.get();
        Puzzle = std::make_unique<TPuzzle>(Settings);
    }
};

// A tangled puzzle made from a picture of the given size, saved into the
// library under name. The description is {"a", "b"} unless given.
inline std::unique_ptr<TBoardPuzzle> SavedPuzzle(const TTestFolder &folder, const QString &name, int width = 120,
                                                 int height = 80, const QStringList &description = {"a", "b"})
{
    auto made = std::make_unique<TBoardPuzzle>();
    made->Settings.Rows = 2;
    made->Settings.Columns = 3;
    made->Settings.Effect = ekDark;
    made->Puzzle->CreateFromPicture(WritePicture(folder, name + QStringLiteral(".bmp"), width, height));
    QLRandom::FixSeed(77u);
    made->Puzzle->Tangle();
    QLRandom::FixSeed(std::nullopt);
    made->Puzzle->Description = description;
    made->Puzzle->Name = name;
    made->Puzzle->SaveToFile();
    return made;
}

inline std::int32_t Int32At(const QByteArray &bytes, qsizetype at)
{
    return GetInt32(bytes.constData() + at);
}

// The width and height of the JPEG stored in bytes [from, to).
inline QSize JpegSize(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    TBitmap bitmap;
    DecodeJpeg(QByteArrayView(bytes).sliced(from, to - from), bitmap, QStringLiteral("test"));
    return QSize(bitmap.Width(), bitmap.Height());
}

inline bool SameLayer(const TLayer &a, const TLayer &b)
{
    return std::memcmp(a.data(), b.data(), sizeof(TLayer)) == 0;
}
