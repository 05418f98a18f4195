/*
 * Draws pictures whose correct stretching is known in advance, runs StretchCellsSmoothly on them
 * and compares the pixels. Patterns are built as a QImage, carried into a TBitmap by Bitmap, and
 * read back through Image. The target's size, set by Allocate beforehand, decides the scale.
 */
#include "imaging/QLBitMap.h"
#include "imaging/QLSmoothScale.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace
{
// A picture of flat cells, each its own colour: any trace of a neighbour shows.
QImage FlatCells(int width, int height, int columns, int rows)
{
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With width 300 and 3 columns, x = 99 gives column 0 and x = 100 gives 1. Source and
            // expected picture share this formula, so their cell edges follow one rule at both
            // sizes.
            const int c = int(qint64(x) * columns / width), r = int(qint64(y) * rows / height);
            // qRgb keeps eight bits a channel: red 280 in column 4 becomes 24, still unlike the
            // other columns.
            image.setPixel(x, y, qRgb(40 + 60 * c, 30 + 70 * r, (c + r) % 2 ? 250 : 5));
        }
    return image;
}

TBitmap Bitmap(const QImage &image)
{
    TBitmap bitmap;
    bitmap.Assign(image);
    return bitmap;
}

QRgb Pixel(const TBitmap &bitmap, int x, int y)
{
    return bitmap.Image().pixel(x, y);
}

struct TCellCase {
    const char *Name;
    QSize Source, Target;
    int Columns, Rows;
};
} // namespace

// Enlarged or reduced, every cell holds only its own part of the picture, to
// its very edge.
TEST(StretchCellsSmoothly, KeepsEveryCellFreeOfItsNeighbours)
{
    const TCellCase cases[] = {
        {"enlarged", {300, 200}, {900, 600}, 3, 2},
        {"enlarged by an uneven factor", {300, 200}, {1005, 704}, 5, 4},
        {"reduced", {1000, 800}, {400, 300}, 2, 3},
    };
    for (const TCellCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TBitmap source = Bitmap(FlatCells(c.Source.width(), c.Source.height(), c.Columns, c.Rows));
        TBitmap target;
        target.Allocate(c.Target.width(), c.Target.height());
        StretchCellsSmoothly(target, source, c.Columns, c.Rows);
        const TBitmap expected = Bitmap(FlatCells(c.Target.width(), c.Target.height(), c.Columns, c.Rows));
        EXPECT_EQ(target.Image(), expected.Image());
    }
}

// Enlarging blends between pixels instead of repeating them in blocks.
TEST(StretchCellsSmoothly, EnlargesWithoutBlocks)
{
    // Red climbs by 4 a pixel, so at four times the width a smooth stretch climbs by about 1. The
    // limit of 2 below leaves room for rounding; repeated pixels would jump by 4.
    QImage ramp(64, 8, QImage::Format_BGR888);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb(x * 4, 128, 255 - x * 4));
    const TBitmap source = Bitmap(ramp);
    TBitmap target;
    target.Allocate(256, 32);
    StretchCellsSmoothly(target, source, 1, 1);
    QSet<int> reds;
    for (int x = 0; x < target.Width(); ++x)
        reds.insert(qRed(Pixel(target, x, 16)));
    EXPECT_GT(reds.size(), 3 * 64); // a nearest-neighbour stretch has 64
    for (int x = 1; x < target.Width(); ++x)
        EXPECT_LE(std::abs(qRed(Pixel(target, x, 16)) - qRed(Pixel(target, x - 1, 16))), 2) << x;
}

TEST(StretchCellsSmoothly, LeavesATargetOrSourceWithoutPixelsAlone)
{
    TBitmap empty, target;
    target.Allocate(10, 10);
    target.Brush = Qt::red;
    // Filled first, so that a call which cleared the target would show.
    target.FillRect(target.Rect());
    StretchCellsSmoothly(target, empty, 2, 2);
    EXPECT_EQ(Pixel(target, 5, 5), qRgb(255, 0, 0));
    StretchCellsSmoothly(empty, target, 2, 2);
    EXPECT_TRUE(empty.Empty());
}
