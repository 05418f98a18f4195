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
