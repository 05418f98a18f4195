#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

// Raster operation of rectangle copies onto a bitmap.
enum class TCopyMode {
    Copy,      // plain copy
    DstInvert, // every channel v becomes 255 - v; the source is ignored
    SrcXor,    // source XOR destination
};

struct TFont {
    QString Name = QStringLiteral("Times New Roman");
    int Size = 8; // points, at 96 dots per inch
    bool Bold = false;
    QColor Color = Qt::black;
};

// A working bitmap: 24 bits per pixel, bytes blue, green, red, scan lines from
// the top, with the drawing state the imaging routines share. All raster
// operations run on the scan lines directly.
class TBitmap
{
public:
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull() || FImage.width() == 0 || FImage.height() == 0; }
    QRect Rect() const { return QRect(0, 0, Width(), Height()); }

    // Resizes; the pixels both sizes share keep their content, new ones are black.
    void SetSize(int width, int height);
    // Gives the bitmap the size for a caller about to write every pixel: a
    // new size comes unpainted, skipping the clearing SetSize does.
    void Allocate(int width, int height);
    // Takes a decoded picture, converting it to the working pixel format.
    void Assign(const QImage &image);
    void Assign(QImage &&image);

    uchar *ScanLine(int y) { return FImage.scanLine(y); }
    const uchar *ScanLine(int y) const { return FImage.constScanLine(y); }
    const QImage &Image() const { return FImage; }

    TFont Font;
    QColor Brush = Qt::white;
    TCopyMode CopyMode = TCopyMode::Copy;

    // Paints the rectangle (clipped) with the brush colour.
    void FillRect(const QRect &rect);
    // Copies src's rectangle onto this bitmap's rectangle through CopyMode;
    // rectangles of different sizes are stretched (nearest neighbour).
    void CopyRect(const QRect &dest, const TBitmap &src, const QRect &source);
    // Draws the whole of src scaled into dest (nearest neighbour), plain copy.
    void StretchDraw(const QRect &dest, const TBitmap &src);
    // Draws src, or the given part of it, unscaled at (x, y), clipped at the
    // edges: a plain copy whatever CopyMode says.
    void Draw(int x, int y, const TBitmap &src, const QRect &part = QRect());

    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;
    // Draws text with its top-left corner at (x, y); with a transparent
    // background only the glyphs are painted, otherwise the brush fills the box.
    // A non-null clip keeps every pixel outside it unchanged.
    void TextOut(int x, int y, const QString &text, bool transparentBackground = true, const QRect &clip = QRect());

private:
    QImage FImage;
};

std::unique_ptr<TBitmap> NewBitmap24();

// An uninitialised 24-bit BGR image (or one of another format) for a decoder
// to fill. Very large ones sit in huge pages where the system offers them: a
// fresh 24-megapixel picture otherwise costs tens of thousands of page faults.
// Null when memory runs out.
QImage NewDecodeImage(int width, int height, QImage::Format format = QImage::Format_BGR888);

// Covers the area (a null one: the whole bitmap) with copies of the picture,
// from the area's top-left corner.
void TileGraphic(TBitmap &bitmap, const TBitmap &picture, const QRect &area = QRect());

// Inverts a band of the given width along the inside of the area's four edges
// (a null area: the whole bitmap; one not inside it is left alone); each pixel
// is inverted once, so a second call restores the bitmap.
void InvertFrame(TBitmap &bitmap, int width, const QRect &area = QRect());

// The QFont that a TFont stands for (sizes in pixels at 96 dots per inch).
QFont ToQFont(const TFont &font);

// The font of the program's name in the About box, which the effect numbers and
// the edit-mode stamp start from: "Times New Roman" bold, window-text colour.
TFont ProgramNameFont();
