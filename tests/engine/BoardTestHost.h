#pragma once

#include "engine/PuzzleHost.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLBitMap.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <ostream>
#include <vector>

// Failed image comparisons print the size and the first differing pixel's value.
inline void PrintTo(const QImage &image, std::ostream *os)
{
    *os << image.width() << "x" << image.height() << " image, checksum "
        << qHashBits(image.constBits(), image.sizeInBytes());
}

// A window stand-in for board tests: it owns the board picture, a small
// recognisable hidden tile, and records what the puzzle tells it.
class TBoardTestHost : public TPuzzleSettings
{
public:
    TBoardTestHost()
    {
        QImage tile(7, 5, QImage::Format_BGR888);
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                tile.setPixel(x, y, qRgb(30 * x + 10, 40 * y + 20, 200));
        Tile.Assign(tile);
        Board = &Picture;
        Grid = false;
    }

    const TBitmap &HiddenPicture() const override { return Tile; }
    void ProcessMessages() override { ++Pumps; }
    void Pause(int milliseconds) override
    {
        Paused.push_back(milliseconds);
        if (OnPause)
            OnPause();
    }
    void BoardChanged(const QRect &rect) override { Changes.push_back(rect); }

    TBitmap Picture;
    TBitmap Tile;
    std::vector<QRect> Changes;
    std::vector<int> Paused;
    std::function<void()> OnPause;
    int Pumps = 0;
};

// A picture in which nearly every pixel differs from its neighbours, so a
// misplaced copy shows.
inline QImage TestPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (y * 5 + x) & 255, (x ^ y) & 255));
    return image;
}

// Saves a library puzzle one step from solved: row 1 turned by one cell.
inline void SaveOneShiftFromSolved(TPuzzleHost &host, const QString &name, int width, int height,
                                   bool storedSolved = false)
{
    TPuzzle edited(host);
    edited.Name = name;
    edited.SourcePicture->Assign(TestPicture(width, height));
    edited.NewBoard();
    edited.Body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
    edited.Body.SaveInitial();
    edited.Tangled = true;
    edited.Solved = storedSolved;
    edited.SaveToFile();
}

// Part of a bitmap as an image, for comparisons.
inline QImage Region(const TBitmap &bitmap, const QRect &rect)
{
    return bitmap.Image().copy(rect);
}

// What a place should show: the source rectangle with a frame of the given width.
inline QImage FramedCell(const TBitmap &source, const QRect &rect, int frame)
{
    TBitmap cell;
    cell.Assign(source.Image().copy(rect));
    if (frame > 0)
        InvertFrame(cell, frame);
    return cell.Image();
}
