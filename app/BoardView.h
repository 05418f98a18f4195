#pragma once

#include "imaging/QLBitMap.h"

#include <QFrame>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <memory>

// Shows the board picture at its natural size and repaints only what the
// puzzle reports as changed.
class TBoardView : public QWidget
{
    Q_OBJECT
public:
    explicit TBoardView(QWidget *parent = nullptr);

    TBitmap &Bitmap() { return *FBitmap; }
    const TBitmap &Bitmap() const { return *FBitmap; }
    // The puzzle drew into the given rectangle; a size change is picked up here.
    void Changed(const QRect &rect);
    // Empties the picture (no puzzle).
    void Clear();
    // Everything reported as changed since the last call.
    QRegion TakeChangedRegion();

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);
    void Resized();
    void Left();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::unique_ptr<TBitmap> FBitmap;
    QRegion FChanged;
};

// The area around the board: a sunken panel covered with a tile; the board
// view is its child, centred by the main window.
class TBoardArea : public QFrame
{
    Q_OBJECT
public:
    explicit TBoardArea(QWidget *parent = nullptr);

signals:
    void Resized();
    void PointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPixmap FTile;
};
