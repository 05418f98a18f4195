#include "imaging/QLStamp.h"

#include "imaging/QLBitMap.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace
{
int Ascent(const TFont &font)
{
    return QFontMetrics(ToQFont(font)).ascent();
}
} // namespace

int FittedFontSize(const TFont &font, QSize box, const QString &text)
{
    // Every cell of a puzzle has the same size and fits the same sample, so
    // the answer is remembered per font, box size and text.
    static QHash<QString, int> fitted;
    const QString key = font.Name + QLatin1Char('|') + QString::number(font.Bold) + QLatin1Char('|') +
                        QString::number(box.width()) + QLatin1Char('x') + QString::number(box.height()) +
                        QLatin1Char('|') + text;
    if (const auto found = fitted.constFind(key); found != fitted.cend())
        return *found;
    TBitmap probe; // measures only: no pixels
    probe.Font = font;
    probe.Font.Size = 8;
    while (probe.TextWidth(text) < box.width() / 2 && probe.TextHeight(text) < box.height() / 2 &&
           probe.Font.Size < 255)
        ++probe.Font.Size;
    if (fitted.size() > 1024)
        fitted.clear();
    fitted.insert(key, probe.Font.Size);
    return probe.Font.Size;
}

void FitFontSize(TBitmap &mask, const QString &text)
{
    mask.Font.Size = FittedFontSize(mask.Font, mask.Rect().size(), text);
}

void StampText(TBitmap &target, const QString &line1, const QString &line2)
{
    if (target.Empty())
        return;
    const int w = target.Width(), h = target.Height();
    // Only measures the lines: no pixels of its own, fitted to the target's size.
    TBitmap mask;
    mask.Font = ProgramNameFont();
    mask.Font.Bold = true;

    // The glyphs are filled as outlines rather than through the glyph cache:
    // the cache renders the very first text of a run slightly differently,
    // and the stamp must come off exactly when it is stamped again.
    QPainterPath glyphs;
    mask.Font.Size = FittedFontSize(mask.Font, target.Rect().size(), line1);
    glyphs.addText((w - mask.TextWidth(line1)) / 2, (h - 2 * mask.TextHeight(line1)) / 2 + Ascent(mask.Font),
                   ToQFont(mask.Font), line1);
    mask.Font.Size = FittedFontSize(mask.Font, target.Rect().size(), line2);
    glyphs.addText((w - mask.TextWidth(line2)) / 2, h / 2 + Ascent(mask.Font), ToQFont(mask.Font), line2);

    QImage white(w, h, QImage::Format_Grayscale8);
    white.fill(0);
    {
        QPainter painter(&white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(glyphs, Qt::white);
    }
    // White mask pixels invert the target, black ones leave it; a second
    // identical stamp therefore takes the first one off.
    for (int y = 0; y < h; ++y) {
        const uchar *in = white.constScanLine(y);
        uchar *out = target.ScanLine(y);
        for (int x = 0; x < w; ++x, out += 3) {
            if (const uchar v = in[x]) {
                out[0] ^= v;
                out[1] ^= v;
                out[2] ^= v;
            }
        }
    }
}

void PaintHintArrow(TBitmap &target, const QRect &band, int dx, int dy, int cells)
{
    const QRect area = band.intersected(target.Rect());
    if (area.isEmpty() || (dx == 0) == (dy == 0))
        return;
    // The painter works straight on the bitmap's scan lines.
    QImage view(target.ScanLine(0), target.Width(), target.Height(), target.Image().bytesPerLine(),
                QImage::Format_BGR888);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    painter.translate(QRectF(area).center());
    if (dy != 0)
        painter.rotate(dy > 0 ? 90 : -90);
    else if (dx < 0)
        painter.rotate(180);
    // Along the arrow: the band's long side; across it: the short side.
    const qreal along = dy != 0 ? area.height() : area.width();
    const qreal across = dy != 0 ? area.width() : area.height();
    const qreal length = along * 0.7, shaft = across * 0.16, head = across * 0.42;
    const qreal headLength = std::min(head * 1.2, length * 0.4);
    QPainterPath arrow;
    arrow.moveTo(-length / 2, -shaft / 2);
    arrow.lineTo(length / 2 - headLength, -shaft / 2);
    arrow.lineTo(length / 2 - headLength, -head / 2);
    arrow.lineTo(length / 2, 0);
    arrow.lineTo(length / 2 - headLength, head / 2);
    arrow.lineTo(length / 2 - headLength, shaft / 2);
    arrow.lineTo(-length / 2, shaft / 2);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, std::max<qreal>(2, shaft / 6)));
    painter.setBrush(QColor(255, 214, 64));
    painter.drawPath(arrow);

    // The count in a disc at the tail, upright whatever the arrow's direction.
    const qreal radius = std::max<qreal>(head * 0.55, 8);
    const QPointF tail(-length / 2 + radius * 0.6, 0);
    painter.drawEllipse(tail, radius, radius);
    const QPointF at = painter.transform().map(tail);
    painter.resetTransform();
    QFont font = ToQFont(ProgramNameFont());
    font.setBold(true);
    font.setPixelSize(std::max(8, int(radius * 1.3)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                     QString::number(cells));
}
