#pragma once

#include "imaging/QLEffect.h"

#include <QColor>
#include <QRect>
#include <QSize>

class TBitmap;

// What a puzzle takes from the window that shows it. The main window
// implements it; TPuzzleSettings stands in where there is no window.
class TPuzzleHost {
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
    virtual const TBitmap &HiddenPicture() const = 0;
    virtual QSize ViewportSize() const = 0;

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
class TPuzzleSettings : public TPuzzleHost {
public:
    int Rows = 2;
    int Columns = 2;
    bool WithEmptyRow = false;
    bool WithEmptyColumn = false;
    TEffectKind Effect = ekTransparent;
    bool Semi = false;
    bool Grid = true;
    QColor Background = QColor(192, 192, 192);
    QSize Viewport = QSize(1280, 800);
    TBitmap *Board = nullptr;

    int SplitRows() const override { return Rows; }
    int SplitColumns() const override { return Columns; }
    bool EmptyRow() const override { return WithEmptyRow; }
    bool EmptyColumn() const override { return WithEmptyColumn; }
    TEffectKind EffectKind() const override { return Effect; }
    bool SemiEffect() const override { return Semi; }
    bool GridShown() const override { return Grid; }
    QColor BackgroundColor() const override { return Background; }
    const TBitmap &HiddenPicture() const override { return HiddenPattern(); }
    QSize ViewportSize() const override { return Viewport; }
    TBitmap *BoardPicture() override { return Board; }
};
