#pragma once

class TBitmap;

// Draws the whole of src over the whole of dest, smoothly (bilinear when
// enlarging, averaged when reducing). dest is cut into columns x rows cells
// of equal size (the last ones take what a division leaves), and each cell is
// made only from the part of src that a nearest-neighbour stretch gives it:
// no cell carries a trace of its neighbours, so its edges stay exact wherever
// the cell is later moved.
void StretchCellsSmoothly(TBitmap &dest, const TBitmap &src, int columns, int rows);
