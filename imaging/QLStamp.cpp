#include "imaging/QLStamp.h"

#include "imaging/QLBitMap.h"

#include <QHash>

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
    const auto mask = NewBitmap24();
    mask->Font = ProgramNameFont();
    mask->SetSize(w, h);
    mask->Brush = Qt::black;
    mask->FillRect(mask->Rect());
    mask->Font.Bold = true;
    mask->Font.Color = Qt::white;

    FitFontSize(*mask, line1);
    mask->TextOut((w - mask->TextWidth(line1)) / 2, (h - 2 * mask->TextHeight(line1)) / 2, line1, true);
    FitFontSize(*mask, line2);
    mask->TextOut((w - mask->TextWidth(line2)) / 2, h / 2, line2, true);

    // The mask is black already, so the glyphs go on without a background box.
    // White mask pixels invert the target, black ones leave it; a second
    // identical stamp therefore takes the first one off.
    target.CopyMode = TCopyMode::SrcXor;
    target.CopyRect(target.Rect(), *mask, mask->Rect());
    target.CopyMode = TCopyMode::Copy;
}
