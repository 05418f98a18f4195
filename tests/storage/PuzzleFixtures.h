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
#include <optional>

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

constexpr qsizetype PictureAt = 1779; // after the header and the board block

// The puzzle file with some of its parts replaced; the offsets follow them.
struct TParts {
    std::optional<QByteArray> Picture, Thumbnail, Description;
};

inline QByteArray Rebuilt(const QByteArray &file, const TParts &parts)
{
    const qsizetype thumbnailAt = Int32At(file, 12), descriptionAt = Int32At(file, 16);
    const QByteArray picture = parts.Picture.value_or(file.mid(PictureAt, thumbnailAt - PictureAt));
    const QByteArray thumbnail = parts.Thumbnail.value_or(file.mid(thumbnailAt, descriptionAt - thumbnailAt));
    const QByteArray description = parts.Description.value_or(file.mid(descriptionAt));
    QByteArray out = file.left(PictureAt) + picture + thumbnail + description;
    PutInt32(out.data() + 12, std::int32_t(PictureAt + picture.size()));
    PutInt32(out.data() + 16, std::int32_t(PictureAt + picture.size() + thumbnail.size()));
    PutInt32(out.data() + 20, std::int32_t(out.size()));
    return out;
}
