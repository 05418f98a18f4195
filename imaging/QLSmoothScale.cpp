#include "imaging/QLSmoothScale.h"

#include "imaging/QLBitMap.h"

#include <QImage>
#include <cstring>

namespace
{
constexpr int BytesPerPixel = 3;

// Where cell k of `cells` begins along a side of `length` pixels.
int CellEdge(int k, int cells, int length)
{
    return int(qint64(k) * length / cells);
}

// The source pixel whose centre a nearest-neighbour stretch puts under target pixel t.
int NearestSource(int t, int sourceLength, int targetLength)
{
    return int((2 * qint64(t) + 1) * sourceLength / (2 * qint64(targetLength)));
}

struct TSpan {
    int Target, TargetEnd; // [Target, TargetEnd) on dest
    int Source, SourceEnd; // [Source, SourceEnd) on src
};

TSpan CellSpan(int k, int cells, int targetLength, int sourceLength)
{
    TSpan span{CellEdge(k, cells, targetLength), CellEdge(k + 1, cells, targetLength), 0, 0};
    if (span.TargetEnd > span.Target) {
        span.Source = NearestSource(span.Target, sourceLength, targetLength);
        span.SourceEnd = NearestSource(span.TargetEnd - 1, sourceLength, targetLength) + 1;
    }
    return span;
}
} // namespace

void StretchCellsSmoothly(TBitmap &dest, const TBitmap &src, int columns, int rows)
{
    if (dest.Empty() || src.Empty() || columns < 1 || rows < 1)
        return;
    for (int r = 0; r < rows; ++r) {
        const TSpan down = CellSpan(r, rows, dest.Height(), src.Height());
        if (down.TargetEnd <= down.Target)
            continue;
        for (int c = 0; c < columns; ++c) {
            const TSpan across = CellSpan(c, columns, dest.Width(), src.Width());
            if (across.TargetEnd <= across.Target)
                continue;
            // Qt's smooth scaling reads only the copied part, so nothing from
            // beyond the cell's edges bleeds in.
            const QImage part = src.Image().copy(across.Source, down.Source, across.SourceEnd - across.Source,
                                                 down.SourceEnd - down.Source);
            const QImage cell = part.scaled(across.TargetEnd - across.Target, down.TargetEnd - down.Target,
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_BGR888);
            const size_t rowBytes = size_t(cell.width()) * BytesPerPixel;
            for (int y = 0; y < cell.height(); ++y)
                std::memcpy(dest.ScanLine(down.Target + y) + across.Target * BytesPerPixel, cell.constScanLine(y),
                            rowBytes);
        }
    }
}
