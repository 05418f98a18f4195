/*
 * Turns the picture stored in a puzzle file, or in the first puzzle of a gift package, into a
 * thumbnail of the wanted size, and can write it out as a PNG. FileThumbnail refuses a bad side
 * before it reads anything and picks the reader by the file's suffix. WriteFileThumbnail builds on
 * it and touches the output only once the PNG is complete in memory.
 */
#include "storage/QLThumbnail.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "engine/QLPuzzleFile.h"
#include "storage/QLGift.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace
{
// Fits `size` into side x side, never below one pixel a side.
QSize Fitted(QSize size, int side)
{
    // The longer side sets the scale: 120 x 80 into 60 gives 0.5, so 60 x 40.
    const double scale = double(side) / std::max(size.width(), size.height());
    // A thin strip could round to nothing: 1000 x 2 into 100 gives a height of 0.2, raised to 1.
    return {std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))};
}
} // namespace

QImage FileThumbnail(const QString &path, int side)
{
    if (side < 1 || side > MaxThumbnailSide)
        throw TQuiloraError(
            TMessages::Translate("A thumbnail must be 1 to %1 pixels a side, not %2").arg(MaxThumbnailSide).arg(side));
    QImage stored;
    if (QFileInfo(path).suffix().compare(QLatin1String("qlg"), Qt::CaseInsensitive) == 0) {
        const QByteArray package = ReadWholeFile(path, QT_TRANSLATE_NOOP("TMessages", "gift package"), MaxGiftFileSize);
        // Only a view, so package has to live until StoredThumbnail has read it.
        const QByteArrayView first = FirstGiftPuzzle(package);
        if (first.isEmpty())
            throw TQuiloraError(TMessages::Translate("The gift package %1 holds no puzzle").arg(ShownPath(path)));
        stored = StoredThumbnail(first, path);
    } else {
        stored = StoredThumbnail(ReadWholeFile(path, QT_TRANSLATE_NOOP("TMessages", "puzzle file"), MaxPuzzleFileSize),
                                 path);
    }
    // Fitted has already kept the proportions, so ignoring the ratio here preserves its one-pixel
    // minimum.
    return stored.scaled(Fitted(stored.size(), side), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage WriteFileThumbnail(const QString &path, const QString &output, int side)
{
    const QImage thumbnail = FileThumbnail(path, side);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!thumbnail.save(&buffer, "PNG"))
        throw TQuiloraError(TMessages::Translate("Cannot make a PNG thumbnail of %1").arg(ShownPath(path)));
    WriteWholeFile(output, png, QT_TRANSLATE_NOOP("TMessages", "thumbnail"));
    return thumbnail;
}
