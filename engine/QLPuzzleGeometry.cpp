#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleArith.h"
#include "imaging/QLPicture.h"
#include "imaging/QLSmoothScale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

// Cell size, zoom and the conversion between board pixels and places.

namespace
{
constexpr double ZoomStep = 1.1;
constexpr double Tolerance = 0.00001;
// Larger bitmaps are refused before anything is allocated: the text stamp
// paints through QPainter, whose coordinates stop at 32767, and a board of
// twice the largest picture is far beyond any screen.
constexpr int MaxBoardSide = 32767;
constexpr long long MaxBoardPixels = 2 * MaxPicturePixels;

void CheckBoardSize(int width, int height)
{
    if (width > MaxBoardSide || height > MaxBoardSide || (long long)width * height > MaxBoardPixels)
        throw std::range_error("board picture too large for this zoom");
}
} // namespace

void TPuzzle::Rescale()
{
    if (!Board())
        return;
    using namespace QLArith;
    const QSize cell = CellSizeAt(Zoom);
    const std::int32_t cellWidth = cell.width(), cellHeight = cell.height();
    const std::int32_t scaledWidth = Mul(Body.Columns, cellWidth), scaledHeight = Mul(Body.Rows, cellHeight);
    const std::int32_t boardWidth = Mul(Body.ColumnCount(), cellWidth);
    const std::int32_t boardHeight = Mul(Body.RowCount(), cellHeight);
    if (cellWidth < 0 || cellHeight < 0)
        throw std::range_error("negative cell size");
    CheckBoardSize(boardWidth, boardHeight);

    CellWidth = cellWidth;
    CellHeight = cellHeight;
    Grip = Round(std::min(CellWidth, CellHeight) * 0.15);

    CellImage = NewBitmap24();
    CellImage->SetSize(CellWidth, CellHeight);
    CellImage->Brush = FHost.BackgroundColor();

    // Both are written whole below, so they start unpainted.
    ScaledPicture = NewBitmap24();
    ScaledPicture->Allocate(scaledWidth, scaledHeight);
    // Enlarged, single pixels would show as blocks: the cells are drawn
    // smoothly then, each from its own part of the picture.
    if (Zoom > 1 + Tolerance)
        StretchCellsSmoothly(*ScaledPicture, *SourcePicture, Body.Columns, Body.Rows);
    else
        ScaledPicture->StretchDraw(ScaledPicture->Rect(), *SourcePicture);

    EffectPicture = NewBitmap24();
    EffectPicture->Allocate(scaledWidth, scaledHeight);
    BuildEffectPicture();

    // Redraw paints the whole board and a drag start copies a whole strip, so
    // none of them needs clearing first.
    Board()->Allocate(boardWidth, boardHeight);
    RowStrip->Allocate(boardWidth, CellHeight);
    ColumnStrip->Allocate(CellWidth, boardHeight);
    BoardChanged(Board()->Rect());
    Redraw();
}

void TPuzzle::KeepPictureForRoom()
{
    // Without a view there is no room to keep it for.
    if (!Board())
        return;
    const QSize kept = KeptPictureSize();
    if (kept == QSize(SourcePicture->Width(), SourcePicture->Height()))
        return;
    auto reduced = NewBitmap24();
    reduced->Allocate(kept.width(), kept.height());
    StretchCellsSmoothly(*reduced, *SourcePicture, Body.Columns, Body.Rows);
    // The board keeps its size on screen.
    Zoom *= double(SourcePicture->Width()) / kept.width();
    SourcePicture = std::move(reduced);
}

void TPuzzle::ApplyZoom(double zoom)
{
    const double old = Zoom;
    Zoom = zoom;
    try {
        Rescale();
    } catch (const std::range_error &) {
        Zoom = old; // Rescale refuses before it changes any picture
        throw;
    } catch (const std::overflow_error &) {
        Zoom = old;
        throw;
    }
}

QSize TPuzzle::CellSizeAt(double zoom) const
{
    // Only the picture rows and columns count; the empty ones take the same size.
    return QSize(QLArith::Round(SourcePicture->Width() * zoom / Body.Columns),
                 QLArith::Round(SourcePicture->Height() * zoom / Body.Rows));
}

double TPuzzle::FitZoom(QSize room) const
{
    if (SourcePicture->Empty() || Body.ColumnCount() <= 0 || Body.RowCount() <= 0)
        return Zoom; // nothing to fit
    const double availableWidth = double(room.width() / Body.ColumnCount()) * Body.Columns;
    const double availableHeight = double(room.height() / Body.RowCount()) * Body.Rows;
    return std::min(availableWidth / SourcePicture->Width(), availableHeight / SourcePicture->Height());
}

double TPuzzle::BestFitZoom() const
{
    return FitZoom(FHost.ViewportSize());
}

QSize TPuzzle::KeptPictureSize() const
{
    const QSize source(SourcePicture->Width(), SourcePicture->Height());
    const double zoom = FitZoom(FHost.PictureRoom());
    if (source.isEmpty() || Body.Columns <= 0 || Body.Rows <= 0 || zoom >= 1)
        return source;
    const QSize cell = CellSizeAt(zoom);
    const QSize kept(Body.Columns * cell.width(), Body.Rows * cell.height());
    // Cells rounded up can make a side a line larger: then the source as it is.
    return kept.width() < source.width() && kept.height() < source.height() && !kept.isEmpty() ? kept : source;
}

void TPuzzle::ZoomIn()
{
    if (Board())
        ApplyZoom(std::min(Zoom * ZoomStep, BestFitZoom()));
}

void TPuzzle::ZoomOut()
{
    if (Board())
        ApplyZoom(Zoom / ZoomStep);
}

void TPuzzle::ActualSize()
{
    if (Board())
        ApplyZoom(1.0);
}

void TPuzzle::BestFit()
{
    if (Board())
        ApplyZoom(BestFitZoom());
}

void TPuzzle::FitToView(bool autoBestFit)
{
    if (!Board())
        return;
    // A collapsed board area (a minimised window) shows nothing; fitting the
    // board to it would throw the zoom away for good.
    if (FHost.ViewportSize().isEmpty())
        return;
    const double best = BestFitZoom();
    if (autoBestFit ? std::abs(Zoom - best) > Tolerance : Zoom > best * (1 + Tolerance))
        BestFit();
}

bool TPuzzle::CanZoomIn() const
{
    return BestFitZoom() * (1 - Tolerance) > Zoom;
}

bool TPuzzle::CanZoomOut() const
{
    return std::max(ScaledPicture->Width(), ScaledPicture->Height()) > 128;
}

bool TPuzzle::CanActualSize() const
{
    return BestFitZoom() > 1 - Tolerance && std::abs(Zoom - 1) > Tolerance;
}

TBoardPoint TPuzzle::CellAt(int x, int y) const
{
    if (CellWidth <= 0 || CellHeight <= 0)
        return NoPlace;
    using namespace QLArith;
    // Division truncates toward zero, so pixels left of or above the board
    // are moved one cell further out to land on column or row 0 and below.
    if (x < 0)
        x = Sub(x, CellWidth);
    if (y < 0)
        y = Sub(y, CellHeight);
    return BoardPoint(x / CellWidth + 1, y / CellHeight + 1);
}

TBoardPoint TPuzzle::CellCenter(TBoardPoint place) const
{
    using namespace QLArith;
    return BoardPoint(Add(Mul(Sub(place.X, 1), CellWidth), CellWidth / 2),
                      Add(Mul(Sub(place.Y, 1), CellHeight), CellHeight / 2));
}

int TPuzzle::SelectedColumnLeft() const
{
    return QLArith::Mul(QLArith::Sub(Selected.X, 1), CellWidth);
}

int TPuzzle::SelectedRowTop() const
{
    return QLArith::Mul(QLArith::Sub(Selected.Y, 1), CellHeight);
}

bool TPuzzle::OnBoard(TBoardPoint place) const
{
    return place.X >= 1 && place.X <= Body.ColumnCount() && place.Y >= 1 && place.Y <= Body.RowCount();
}
