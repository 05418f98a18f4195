#include "app/QLPauseCover.h"

#include "app/QLResources.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

TPauseCover::TPauseCover(QWidget *parent) : QWidget(parent), FPaper(BoardBackgroundTile())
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
    if (FPaper.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawTiledPixmap(rect(), FPaper);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 3);
    big.setBold(true);
    painter.setFont(big);
    const QFontMetrics bigMetrics(big);
    QRect word = rect();
    word.setBottom(rect().center().y() + bigMetrics.ascent() / 2);
    word.setTop(word.bottom() - bigMetrics.height());
    // Dark ink on the light paper, whatever the style's colours.
    painter.setPen(QColor(60, 60, 60));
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
    QWidget::changeEvent(event);
}

void TPauseCover::RetranslateUi()
{
    setAccessibleName(tr("Paused"));
    setAccessibleDescription(tr("Press any key or click to go on"));
    update();
}
