#include "imaging/QLBitMap.h"
#include "imaging/QLEffect.h"

#include <QImage>

const TBitmap &HiddenPattern()
{
    static const TBitmap pattern = [] {
        // The tile is compiled into this static library; its resources must
        // be registered by hand before the first use.
        Q_INIT_RESOURCE(imaging);
        TBitmap tile;
        tile.Assign(QImage(QStringLiteral(":/imaging/HiddenPattern.png")));
        if (tile.Empty()) {
            // Only a broken build gets here; a plain paper colour still hides the cell.
            tile.SetSize(150, 150);
            tile.Brush = QColor(196, 188, 204);
            tile.FillRect(tile.Rect());
        }
        return tile;
    }();
    return pattern;
}
