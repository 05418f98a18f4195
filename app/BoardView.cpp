#include "app/BoardView.h"

#include "app/Accessibility.h"
#include "app/PaperShade.h"
#include "app/QLResources.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace
{
// For the start-up bench: the game says when the board first shows a puzzle
// and ends there.
bool QuitAfterFirstPaint()
{
    static const bool quit = qEnvironmentVariableIntValue("QUILORA_QUIT_AFTER_FIRST_PAINT") == 1;
    return quit;
}

void ReportFirstPaint()
{
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
} // namespace

TBoardView::TBoardView(QWidget *parent) : QWidget(parent), FBitmap(NewBitmap24())
{
    // Before anything asks for the board's interface, so the table is the one made.
    InstallAccessibility();
    setObjectName(QStringLiteral("Image"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The board takes the keys of keyboard play.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(0, 0);
    setAccessibleName(tr("Board"));
}

void TBoardView::Describe(const QString &state)
{
    if (state == FState)
        return;
    FState = state;
    setAccessibleDescription(state);
}

void TBoardView::Announce(const QString &text)
{
    // A drop is announced before the cells move: the news waits for them.
    FAnnouncement = text;
    FNewsPending = true;
}

void TBoardView::SetSpokenBoard(const TSpokenBoard &board)
{
    const bool named = board.Rows != FSpoken.Rows || board.Columns != FSpoken.Columns || board.Names != FSpoken.Names;
    const bool moved = board.FocusRow != FSpoken.FocusRow || board.FocusColumn != FSpoken.FocusColumn;
    FSpoken = board;
    if (FNewsPending) {
        FNewsPending = false;
        FNews = FAnnouncement;
        ++FGeneration;
        SpeakFocusedCell();
        return;
    }
    if (named || moved)
        FNews.clear();
    if (named)
        ++FGeneration;
    if (moved)
        SpeakFocusedCell();
}

QString TBoardView::CellName(int row, int column) const
{
    if (!FSpoken.HasCell(row, column))
        return {};
    const QString &name = FSpoken.Names.at(row * FSpoken.Columns + column);
    const bool told = !FNews.isEmpty() && row == FSpoken.FocusRow && column == FSpoken.FocusColumn;
    return told ? tr("%1. %2").arg(FNews, name) : name;
}

QRect TBoardView::CellRect(int row, int column) const
{
    if (!FSpoken.HasCell(row, column))
        return {};
    return ToLogical(
        QRect(column * FSpoken.CellWidth, row * FSpoken.CellHeight, FSpoken.CellWidth, FSpoken.CellHeight));
}

bool TBoardView::CellFocused(int row, int column) const
{
    return hasFocus() && FSpoken.HasCell(row, column) && row == FSpoken.FocusRow && column == FSpoken.FocusColumn;
}

void TBoardView::SpeakFocusedCell()
{
    if (!hasFocus() || !isVisible() || !FSpoken.HasCell(FSpoken.FocusRow, FSpoken.FocusColumn))
        return;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = board ? board->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(FSpoken.FocusRow, FSpoken.FocusColumn) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TBoardView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The board took the focus; within it, the cursor's cell has it.
    SpeakFocusedCell();
}

void TBoardView::Changed(const QRect &rect)
{
    FRatio = Ratio();
    const QSize size = ToLogical(QRect(QPoint(0, 0), BoardSize())).size();
    FChanged += rect;
    if (this->size() != size) {
        setFixedSize(size);
        emit Resized();
        update();
        return;
    }
    update(ToLogical(rect));
}

double TBoardView::Ratio() const
{
    return std::max(devicePixelRatioF(), 1.0);
}

QPoint TBoardView::ToBoard(QPointF logical) const
{
    const double ratio = Ratio();
    return QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
}

QPoint TBoardView::ToLogical(QPoint board) const
{
    // The logical pixel that holds the board pixel, so mapping back lands on it.
    const double ratio = Ratio();
    return QPoint(int(std::floor((board.x() + 0.5) / ratio)), int(std::floor((board.y() + 0.5) / ratio)));
}

QRect TBoardView::ToLogical(const QRect &board) const
{
    if (board.isEmpty())
        return {};
    const double ratio = Ratio();
    const QPoint topLeft(int(std::floor(board.left() / ratio)), int(std::floor(board.top() / ratio)));
    const QPoint end(int(std::ceil((board.right() + 1) / ratio)), int(std::ceil((board.bottom() + 1) / ratio)));
    return QRect(topLeft, end - QPoint(1, 1));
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
    // Qt tells of a new screen, not of a new scale on the same one: a paint
    // at another ratio is the sign, and the board is rebuilt after it.
    CheckRatio(true);
    QPainter painter(this);
    const QImage &image = FBitmap->Image();
    const double ratio = Ratio();
    // Whole device pixels of the picture, drawn where they map 1:1 onto the
    // screen's pixels: no scaling, so nothing blurs at any ratio.
    const QRect device =
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio).toAlignedRect();
    const QRect area = device.intersected(image.rect());
    if (!area.isEmpty()) {
        painter.drawImage(QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio), image, area);
        if (!FShown) {
            FShown = true;
            emit FirstShown();
            if (QuitAfterFirstPaint())
                ReportFirstPaint();
        }
    }
    // Outside the picture (only while a resize is pending) stays the panel colour.
    const QRegion rest = QRegion(event->rect()) - QRegion(ToLogical(area));
    for (const QRect &r : rest)
        painter.fillRect(r, palette().window());
}

void TBoardView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = ToBoard(event->position());
    emit MouseDown(event->button(), p.x(), p.y());
}

void TBoardView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = ToBoard(event->position());
    emit MouseMove(p.x(), p.y());
}

void TBoardView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = ToBoard(event->position());
    emit MouseUp(event->button(), p.x(), p.y());
}

void TBoardView::CheckRatio(bool later)
{
    // Another screen, or the desktop's scale changed on this one: the board
    // built for the old ratio would be shown blurred or at the wrong size.
    if (FRatio <= 0 || Ratio() == FRatio)
        return;
    const double old = FRatio;
    FRatio = Ratio();
    if (later)
        QMetaObject::invokeMethod(
            this, [this, old] { emit RatioChanged(old, FRatio); }, Qt::QueuedConnection);
    else
        emit RatioChanged(old, FRatio);
}

bool TBoardView::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        CheckRatio(false);
    return done;
}

void TBoardView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit Left();
}

TBoardArea::TBoardArea(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ImageSpeedBar"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMouseTracking(true);
    setMinimumSize(1, 1);
    FollowPalette();
}

void TBoardArea::FollowPalette()
{
    const QPalette &style = QApplication::palette(this);
    const bool dark = PrefersDarkPaper(style);
    if (FTile.isNull() || dark != FDarkTile) {
        FTile = QPixmap::fromImage(PaperFor(BoardBackgroundTile().toImage(), style));
        FDarkTile = dark;
        update();
    }
    SetEditing(FEditing);
}

void TBoardArea::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // The area sets a colour of its own, which sends this event too; only
    // a change of the style's colours matters, and FollowPalette ignores the rest.
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

void TBoardArea::SetEditing(bool editing)
{
    // Set first: the palette change below comes back through FollowPalette.
    const bool changed = FEditing != editing;
    FEditing = editing;
    // The Window role is also the paint colour of the Transparent effect.
    const QColor colour = QApplication::palette(this).color(editing ? QPalette::Dark : QPalette::Button);
    if (palette().color(QPalette::Window) != colour) {
        QPalette areaPalette = palette();
        areaPalette.setColor(QPalette::Window, colour);
        setPalette(areaPalette);
    }
    if (changed)
        update();
}

void TBoardArea::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        if (FEditing)
            painter.fillRect(event->rect(), palette().window());
        else if (FTile.isNull())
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
