/*
 * Animates the change from one board picture to another in two stages driven by elapsed time. The
 * constructor brings both pictures to one three-byte pixel format and records the tiles where they
 * differ. DrawFrame then swings the settling line and afterwards blends those tiles towards the
 * plain picture. Each stage draws from the stored pictures, not from the board, so frames may be
 * skipped without errors adding up. The last offset and weight drawn are remembered, and the
 * region returned covers only what a frame redrew.
 */
#include "engine/QLVictoryReveal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace
{
constexpr int Tile = 32;
constexpr int BytesPerPixel = 3;

// The tiles where the pictures differ, as the banded rectangles a region is made of.
QRegion DifferingTiles(const QImage &a, const QImage &b)
{
    // Rectangles are gathered band by band, left to right, with neighbouring tiles joined into one
    // run. That gives setRects the sorted, non-overlapping list it requires.
    std::vector<QRect> rects;
    for (int top = 0; top < a.height(); top += Tile) {
        const int height = std::min(Tile, a.height() - top);
        int runStart = -1;
        const auto closeRun = [&](int end) {
            if (runStart >= 0)
                rects.emplace_back(runStart, top, end - runStart, height);
            runStart = -1;
        };
        for (int left = 0; left < a.width(); left += Tile) {
            const int width = std::min(Tile, a.width() - left);
            bool differs = false;
            for (int y = top; y < top + height && !differs; ++y)
                differs = std::memcmp(a.constScanLine(y) + left * BytesPerPixel,
                                      b.constScanLine(y) + left * BytesPerPixel, size_t(width) * BytesPerPixel) != 0;
            if (differs && runStart < 0)
                runStart = left;
            else if (!differs)
                closeRun(left);
        }
        // Ends a run that reaches the right edge, which no equal tile would close.
        closeRun(a.width());
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}
} // namespace

TVictoryReveal::TVictoryReveal(const QImage &disguised, const QImage &plain, std::optional<TSettlingLine> line)
{
    // Returning here leaves FPlain null, which DrawFrame takes as nothing to draw.
    if (disguised.size() != plain.size() || disguised.isNull())
        return;
    FDisguised = disguised.convertToFormat(QImage::Format_BGR888);
    FPlain = plain.convertToFormat(QImage::Format_BGR888);
    FDiffering = DifferingTiles(FDisguised, FPlain);
    if (line && line->Amplitude > 0) {
        // Clipping keeps the row and column copies inside the scan lines.
        line->Rect = line->Rect.intersected(FDisguised.rect());
        if (!line->Rect.isEmpty())
            FLine = line;
    }
}

int TVictoryReveal::SettleOffset(int elapsedMilliseconds) const
{
    if (!FLine || elapsedMilliseconds >= SettleMilliseconds || elapsedMilliseconds <= 0)
        return 0;
    // Out past its place and back, once and a little, dying away.
    const double p = double(elapsedMilliseconds) / SettleMilliseconds;
    // With amplitude 10, 30 ms gives p = 0.2 and offset 8, 75 ms gives 0, and 105 ms gives -3.
    return int(std::lround(FLine->Amplitude * std::sin(2 * std::numbers::pi * p) * (1 - p)));
}

QRegion TVictoryReveal::DrawFrame(int elapsedMilliseconds, TBitmap &board)
{
    if (FPlain.isNull() || board.Width() != FPlain.width() || board.Height() != FPlain.height())
        return {};
    QRegion changed;
    if (elapsedMilliseconds < SettleMilliseconds) {
        const int offset = SettleOffset(elapsedMilliseconds);
        if (FLine && offset != FLastOffset.value_or(0)) {
            DrawShiftedLine(offset, board);
            changed += FLine->Rect;
        }
        FLastOffset = offset;
        return changed;
    }
    // The line stands at home again before the fade begins.
    if (FLine && FLastOffset.value_or(0) != 0) {
        // The blend writes only differing tiles, so shifted pixels elsewhere in the line would
        // otherwise stay on the board.
        DrawShiftedLine(0, board);
        changed += FLine->Rect;
    }
    FLastOffset = 0;
    const double t = std::clamp(double(elapsedMilliseconds - SettleMilliseconds) / FadeMilliseconds, 0.0, 1.0);
    // An ease-in, ease-out curve from 0 to 256: 75 ms into the fade, t = 0.25 gives 40, and
    // halfway gives 128.
    const int weight = int(std::lround(256 * t * t * (3 - 2 * t)));
    if (weight != FLastWeight.value_or(0)) {
        DrawBlend(weight, board);
        changed += FDiffering;
    }
    FLastWeight = weight;
    return changed;
}

void TVictoryReveal::DrawShiftedLine(int offset, TBitmap &board) const
{
    const QRect r = FLine->Rect;
    if (FLine->Line == TLineKind::Row) {
        const int width = r.width();
        // The second remainder brings a negative offset into 0..width-1: -3 in a width of 192
        // becomes 189.
        const int shift = ((offset % width) + width) % width;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const uchar *source = FDisguised.constScanLine(y) + r.left() * BytesPerPixel;
            uchar *target = board.ScanLine(y) + r.left() * BytesPerPixel;
            // The line turns round: what leaves one end comes in at the other.
            std::memcpy(target + size_t(shift) * BytesPerPixel, source, size_t(width - shift) * BytesPerPixel);
            std::memcpy(target, source + size_t(width - shift) * BytesPerPixel, size_t(shift) * BytesPerPixel);
        }
    } else {
        const int height = r.height();
        const int shift = ((offset % height) + height) % height;
        for (int y = 0; y < height; ++y) {
            // Looks up the source row for each target row; adding height keeps the sum from going
            // negative.
            const int from = r.top() + (y - shift + height) % height;
            std::memcpy(board.ScanLine(r.top() + y) + r.left() * BytesPerPixel,
                        FDisguised.constScanLine(from) + r.left() * BytesPerPixel, size_t(r.width()) * BytesPerPixel);
        }
    }
}

void TVictoryReveal::DrawBlend(int weight, TBitmap &board) const
{
    // The weights add up to 256, so the shift by 8 divides exactly, and weight 256 yields the
    // plain picture's bytes unchanged.
    const auto keep = std::uint16_t(256 - weight), take = std::uint16_t(weight);
    for (const QRect &r : FDiffering) {
        const size_t count = size_t(r.width()) * BytesPerPixel;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const uchar *from = FDisguised.constScanLine(y) + r.left() * BytesPerPixel;
            const uchar *to = FPlain.constScanLine(y) + r.left() * BytesPerPixel;
            uchar *target = board.ScanLine(y) + r.left() * BytesPerPixel;
            // A plain loop over bytes, which the compiler turns into vector code.
            for (size_t i = 0; i < count; ++i)
                target[i] = uchar((from[i] * keep + to[i] * take) >> 8);
        }
    }
}
