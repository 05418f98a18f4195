#pragma once

#include "imaging/QLEffect.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

class TBitmap;

// What a puzzle takes from the window that shows it. The main window
// implements it; TPuzzleSettings stands in where there is no window.
class TPuzzleHost
{
public:
    virtual ~TPuzzleHost() = default;

    virtual int SplitRows() const = 0;    // 2..5
    virtual int SplitColumns() const = 0; // 2..5
    virtual bool EmptyRow() const = 0;
    virtual bool EmptyColumn() const = 0;
    virtual TEffectKind EffectKind() const = 0;
    virtual bool SemiEffect() const = 0;
    virtual bool GridShown() const = 0;
    virtual QColor BackgroundColor() const = 0;
    // The colour of text on the window: the numbers of the Hidden effect.
    virtual QColor TextColor() const = 0;
    virtual const TBitmap &HiddenPicture() const = 0;
    // The room for the board, in device pixels.
    virtual QSize ViewportSize() const = 0;
    // The room a puzzle's stored picture is made for, in device pixels: the
    // largest board the puzzle may be shown at, so it stays sharp there.
    virtual QSize PictureRoom() const { return ViewportSize(); }
    // Device pixels per logical pixel of the screen that shows the board.
    virtual double PixelRatio() const { return 1.0; }
    // A line width given in logical pixels, in device pixels: frames and grid
    // lines keep their physical size on every screen.
    int DevicePixels(int logical) const
    {
        const double ratio = std::max(PixelRatio(), 1.0);
        return std::max(logical > 0 ? 1 : 0, int(std::lround(logical * ratio)));
    }

    // The bitmap the view shows; nullptr when there is no view, and then the
    // puzzle's drawing operations do nothing.
    virtual TBitmap *BoardPicture() = 0;
    // Lets the window process pending events so it repaints during long work.
    virtual void ProcessMessages() {}
    // Waits while the window goes on processing events.
    virtual void Pause(int milliseconds) { (void)milliseconds; }
    // The given rectangle of the board picture changed (a resize reports the whole picture).
    virtual void BoardChanged(const QRect &rect) { (void)rect; }
};

// Plain values for a puzzle without a window: tests and the command-line tool.
class TPuzzleSettings : public TPuzzleHost
{
public:
    int Rows = 2;
    int Columns = 2;
    bool WithEmptyRow = false;
    bool WithEmptyColumn = false;
    TEffectKind Effect = ekTransparent;
    bool Semi = false;
    bool Grid = true;
    QColor Background = QColor(192, 192, 192);
    QColor Text = QColor(0, 0, 0);
    QSize Viewport = QSize(1280, 800);
    QSize Room; // the picture room; empty: the viewport
    double Ratio = 1.0;
    TBitmap *Board = nullptr;

    int SplitRows() const override { return Rows; }
    int SplitColumns() const override { return Columns; }
    bool EmptyRow() const override { return WithEmptyRow; }
    bool EmptyColumn() const override { return WithEmptyColumn; }
    TEffectKind EffectKind() const override { return Effect; }
    bool SemiEffect() const override { return Semi; }
    bool GridShown() const override { return Grid; }
    QColor BackgroundColor() const override { return Background; }
    QColor TextColor() const override { return Text; }
    const TBitmap &HiddenPicture() const override { return HiddenPattern(); }
    QSize ViewportSize() const override { return Viewport; }
    QSize PictureRoom() const override { return Room.isEmpty() ? Viewport : Room; }
    double PixelRatio() const override { return Ratio; }
    TBitmap *BoardPicture() override { return Board; }
};
