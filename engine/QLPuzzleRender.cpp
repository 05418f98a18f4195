#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleArith.h"
#include "imaging/QLStamp.h"

#include <algorithm>

// The board picture: disguised cells, frames, the edit-mode stamp and the
// strip that follows the pointer while a row or column is dragged.

namespace
{
// The two-step copy that shows a strip moved by `offset` pixels along its
// length with what leaves one end coming back at the other.
void CopyWrapped(TBitmap &board, const TBitmap &strip, QPoint origin, std::int64_t move, bool horizontal)
{
    const int length = horizontal ? strip.Width() : strip.Height();
    if (length <= 0)
        return;
    const int offset = int((move % length + length) % length);
    if (horizontal) {
        const int h = strip.Height();
        board.CopyRect(QRect(origin.x(), origin.y(), offset, h), strip, QRect(length - offset, 0, offset, h));
        board.CopyRect(QRect(origin.x() + offset, origin.y(), length - offset, h), strip,
                       QRect(0, 0, length - offset, h));
    } else {
        const int w = strip.Width();
        board.CopyRect(QRect(origin.x(), origin.y(), w, offset), strip, QRect(0, length - offset, w, offset));
        board.CopyRect(QRect(origin.x(), origin.y() + offset, w, length - offset), strip,
                       QRect(0, 0, w, length - offset));
    }
}
} // namespace

void TPuzzle::BuildEffectPicture()
{
    if (!Board() || CellImage->Empty())
        return;
    // The paint colour stays the one Rescale took, so changing the effect
    // alone never picks up another background.
    const QColor ink = FHost.TextColor();
    const int w = CellImage->Width(), h = CellImage->Height();
    // Each cell on its own, so effects that look at neighbours never mix two
    // cells; every cell is written straight from the scaled picture, in one pass.
    for (int c = 1; c <= Body.Columns; ++c)
        for (int r = 1; r <= Body.Rows; ++r)
            DisguiseArea(*EffectPicture, *ScaledPicture, Body.HomeRect(c, r, w, h), std::uint8_t(Effect),
                         Body.HomeId(c, r), CellImage->Brush, ink);
}

int TPuzzle::FrameWidth(TBoardPoint place) const
{
    if (SamePoint(place, Hint))
        return FHost.DevicePixels(8);
    if (SamePoint(place, Selected))
        return FHost.DevicePixels(DragState == 1 ? 4 : 2);
    return FHost.DevicePixels(FHost.GridShown() ? 1 : 0);
}

QRect TPuzzle::PaintCell(TBoardPoint place)
{
    TBitmap *board = Board();
    if (!board || CellImage->Empty() || !OnBoard(place))
        return {};
    const int w = CellImage->Width(), h = CellImage->Height();
    using namespace QLArith;
    const QRect rect(Mul(place.X - 1, CellWidth), Mul(place.Y - 1, CellHeight), w, h);
    // Straight onto the board: the cell, then its frame inverted in place.
    if (Body.IsEmptyPlace(place.X, place.Y)) {
        TileGraphic(*board, FHost.HiddenPicture(), rect);
    } else {
        const bool plain = (EditMode && !Tangled) || Solved || (SemiEffect && SamePoint(place, Selected));
        board->Draw(rect.left(), rect.top(), plain ? *ScaledPicture : *EffectPicture,
                    Body.SourceRect(place.X, place.Y, w, h));
    }
    // A frame wider than half the cell would invert the middle twice.
    const int frame = std::min(FrameWidth(place), std::min(w, h) / 2);
    if (frame > 0)
        InvertFrame(*board, frame, rect);
    // The keyboard cursor: a thin ring inside the cell, apart from the edge
    // frames of the pointer and the advice.
    if (CursorShown && SamePoint(place, Cursor) && Tangled && !EditMode && !Solved) {
        const int inset = std::clamp(std::min(w, h) / 8, FHost.DevicePixels(3), FHost.DevicePixels(12));
        const int width = FHost.DevicePixels(2);
        const QRect ring = rect.adjusted(inset, inset, -inset, -inset);
        if (ring.width() > 2 * width && ring.height() > 2 * width)
            InvertFrame(*board, width, ring);
    }
    return rect;
}

void TPuzzle::DrawCell(TBoardPoint place)
{
    const QRect rect = PaintCell(place);
    if (!rect.isEmpty())
        BoardChanged(rect);
}

void TPuzzle::Redraw()
{
    TBitmap *board = Board();
    if (!board)
        return;
    for (int c = 1; c <= Body.ColumnCount(); ++c)
        for (int r = 1; r <= Body.RowCount(); ++r)
            PaintCell(BoardPoint(c, r));
    if (EditMode && !board->Empty())
        StampText(*board, QStringLiteral("Edit"), QStringLiteral("Mode"));
    BoardChanged(board->Rect());
    FHost.ProcessMessages();
}

void TPuzzle::CaptureStrip()
{
    TBitmap *board = Board();
    if (!board)
        return;
    // The strip keeps the line exactly as shown, frames included.
    if (DragState == 2)
        RowStrip->CopyRect(RowStrip->Rect(), *board, QRect(0, SelectedRowTop(), RowStrip->Width(), RowStrip->Height()));
    else if (DragState == 3)
        ColumnStrip->CopyRect(ColumnStrip->Rect(), *board,
                              QRect(SelectedColumnLeft(), 0, ColumnStrip->Width(), ColumnStrip->Height()));
}

void TPuzzle::DrawStripAt(int x, int y)
{
    TBitmap *board = Board();
    if (!board)
        return;
    // Nothing else is drawn while the pointer moves: two copies from the strip.
    if (DragState == 2) {
        const QPoint origin(0, SelectedRowTop());
        CopyWrapped(*board, *RowStrip, origin, std::int64_t(x) - Anchor.X, true);
        BoardChanged(QRect(origin, RowStrip->Rect().size()));
    } else if (DragState == 3) {
        const QPoint origin(SelectedColumnLeft(), 0);
        CopyWrapped(*board, *ColumnStrip, origin, std::int64_t(y) - Anchor.Y, false);
        BoardChanged(QRect(origin, ColumnStrip->Rect().size()));
    }
}
