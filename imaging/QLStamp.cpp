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

void FitFontSize(TBitmap &mask, const QString &text)
{
    // Every cell of a puzzle has the same size and fits the same sample, so
    // the answer is remembered per font, bitmap size and text.
    static QHash<QString, int> fitted;
    const QString key = mask.Font.Name + QLatin1Char('|') + QString::number(mask.Font.Bold) + QLatin1Char('|') +
                        QString::number(mask.Width()) + QLatin1Char('x') + QString::number(mask.Height()) +
                        QLatin1Char('|') + text;
    if (const auto found = fitted.constFind(key); found != fitted.cend()) {
        mask.Font.Size = *found;
        return;
    }
    mask.Font.Size = 8;
    while (mask.TextWidth(text) < mask.Width() / 2 && mask.TextHeight(text) < mask.Height() / 2 && mask.Font.Size < 255)
        ++mask.Font.Size;
    if (fitted.size() > 1024)
        fitted.clear();
    fitted.insert(key, mask.Font.Size);
}

void StampText(TBitmap &target, const QString &line1, const QString &line2)
{
    if (target.Empty())
        return;
    const int w = target.Width(), h = target.Height();
    // The mask only carries the font and the size the lines are fitted to.
    TBitmap mask;
    mask.Font = ProgramNameFont();
    mask.SetSize(w, h);
    mask.Font.Bold = true;
    mask.Font.Color = Qt::white;

    // The glyphs are filled as outlines rather than through the glyph cache:
    // the cache renders the very first text of a run slightly differently,
    // and the stamp must come off exactly when it is stamped again.
    QPainterPath glyphs;
    FitFontSize(mask, line1);
    glyphs.addText((w - mask.TextWidth(line1)) / 2, (h - 2 * mask.TextHeight(line1)) / 2 + Ascent(mask.Font),
                   ToQFont(mask.Font), line1);
    FitFontSize(mask, line2);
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
