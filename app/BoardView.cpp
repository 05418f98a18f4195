#include "app/BoardView.h"

#include "app/QLResources.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TBoardView::TBoardView(QWidget *parent) : QWidget(parent), FBitmap(NewBitmap24())
{
    setObjectName(QStringLiteral("Image"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The board takes the keys of keyboard play.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(0, 0);
}

void TBoardView::Changed(const QRect &rect)
{
    const QSize size(FBitmap->Width(), FBitmap->Height());
    FChanged += rect;
    if (this->size() != size) {
        setFixedSize(size);
        emit Resized();
        update();
        return;
    }
    update(rect);
}

void TBoardView::Clear()
{
    FBitmap->SetSize(0, 0);
    Changed(QRect());
}

QRegion TBoardView::TakeChangedRegion()
{
    QRegion changed = FChanged;
    FChanged = QRegion();
    return changed;
}

void TBoardView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage &image = FBitmap->Image();
    const QRect area = event->rect().intersected(image.rect());
    if (!area.isEmpty())
        painter.drawImage(area.topLeft(), image, area);
    // Outside the picture (only while a resize is pending) stays the panel colour.
    const QRegion rest = QRegion(event->rect()) - QRegion(area);
    for (const QRect &r : rest)
        painter.fillRect(r, palette().window());
}

void TBoardView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), p.x(), p.y());
}

void TBoardView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}

void TBoardView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseUp(event->button(), p.x(), p.y());
}

void TBoardView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit Left();
}

TBoardArea::TBoardArea(QWidget *parent) : QFrame(parent), FTile(BoardBackgroundTile())
{
    setObjectName(QStringLiteral("ImageSpeedBar"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMouseTracking(true);
    setMinimumSize(1, 1);
}

void TBoardArea::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        if (FTile.isNull())
            painter.fillRect(event->rect(), palette().dark());
        else
            painter.drawTiledPixmap(contentsRect(), FTile, contentsRect().topLeft());
    }
    QFrame::paintEvent(event);
}

void TBoardArea::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    emit Resized();
}

void TBoardArea::mouseMoveEvent(QMouseEvent *event)
{
    QFrame::mouseMoveEvent(event);
    emit PointerMoved();
}
