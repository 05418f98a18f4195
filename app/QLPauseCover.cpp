#include "app/QLPauseCover.h"

#include "app/BoardView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

TPauseCover::TPauseCover(TBoardArea *area) : QWidget(area), FArea(area)
{
    setObjectName(QStringLiteral("PauseCover"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    RetranslateUi();
    hide();
}

void TPauseCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The paper lines up with the area's own around the cover.
    const QPixmap &paper = FArea->Paper();
    if (paper.isNull())
        painter.fillRect(rect(), palette().dark());
    else
        painter.drawTiledPixmap(rect(), paper, pos());
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 3);
    big.setBold(true);
    painter.setFont(big);
    const QFontMetrics bigMetrics(big);
    QRect word = rect();
    word.setBottom(rect().center().y() + bigMetrics.ascent() / 2);
    word.setTop(word.bottom() - bigMetrics.height());
    // The paper is light or dark as the style is, and so is the style's ink.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(word, Qt::AlignHCenter | Qt::AlignBottom, tr("Paused"));
    painter.setFont(font());
    QRect below = rect();
    below.setTop(word.bottom() + fontMetrics().height());
    painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, tr("Press any key or click to go on"));
}

void TPauseCover::keyPressEvent(QKeyEvent *event)
{
    // A modifier alone is often half of a shortcut, not a wish to go on.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        QWidget::keyPressEvent(event);
        return;
    default:
        emit ResumeRequested();
    }
}

void TPauseCover::mousePressEvent(QMouseEvent *)
{
    emit ResumeRequested();
}

void TPauseCover::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void TPauseCover::RetranslateUi()
{
    setAccessibleName(tr("Paused"));
    setAccessibleDescription(tr("Press any key or click to go on"));
    update();
}
