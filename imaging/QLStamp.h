#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class TBitmap;
struct TFont;

// XORs two centred lines of large white bold text onto the bitmap: "line1"
// ends at the horizontal centre line, "line2" starts there. Stamping the same
// lines again restores every pixel.
void StampText(TBitmap &target, const QString &line1, const QString &line2);

// Grows mask's font from 8 points until the text is half the mask's width or
// height, or 255 points.
void FitFontSize(TBitmap &mask, const QString &text);

// The size FitFontSize gives the font for a bitmap of the box's size.
int FittedFontSize(const TFont &font, QSize box, const QString &text);

// Paints an arrow along the band, pointing the given way (dx, dy: one of them
// +1 or -1, the other 0), labelled with the number of cells to move. Drawn
// over the pixels; the caller repaints the band to take it off.
void PaintHintArrow(TBitmap &target, const QRect &band, int dx, int dy, int cells);
