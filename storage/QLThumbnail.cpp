/*
 * Turns a puzzle file, or the first puzzle in a gift package, into a picture for a square of a
 * given side. FileThumbnail settles which span of the file holds the puzzle and reads a preview
 * from it; a board drawn from the stored picture is preferred, with the stored thumbnail behind
 * it, and the result is scaled last. WriteFileThumbnail encodes that picture in memory before it
 * touches the output, so a failed read or encoding leaves the output alone.
 */
#include "storage/QLThumbnail.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "engine/PuzzleHost.h"
#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleFile.h"
#include "storage/QLGift.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
// Fits `size` into side x side, never below one pixel a side.
QSize Fitted(QSize size, int side)
{
    // The longer side becomes exactly `side`: 400 x 300 into 128 gives 128 x 96. In 1000 x 2 the
    // height comes to 0.256, which rounds to 0 and is raised to 1.
    const double scale = double(side) / std::max(size.width(), size.height());
    return {std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))};
}

// The board as the browser shows the puzzle, drawn from the stored picture
// to fit side x side: the current position through its effect, or the
// picture whole once solved.
QImage BoardAsShown(TPuzzlePreview &preview, int side)
{
    if (preview.Solved)
        return preview.Picture->Image();
    // Declared before the puzzle, which holds a plain pointer to it, so that it is destroyed after
    // the puzzle.
    auto board = NewBitmap24();
    TPuzzleSettings settings;
    settings.Board = board.get();
    settings.Viewport = QSize(side, side);
    TPuzzle puzzle(settings);
    puzzle.Body = preview.Body;
    puzzle.Effect = preview.Effect;
    puzzle.SemiEffect = preview.SemiEffect;
    puzzle.EditMode = false;
    // The picture leaves the preview here. If the drawing throws later, Shown still has the
    // thumbnail, which is not touched.
    puzzle.SourcePicture = std::move(preview.Picture);
    puzzle.BestFit();
    return board->Image();
}

QImage Shown(TPuzzlePreview preview, int side)
{
    if (preview.Picture && !preview.Picture->Empty()) {
        try {
            const QImage board = BoardAsShown(preview, side);
            if (!board.isNull())
                return board;
        } catch (const std::exception &) {
            // A board the file cannot be drawn as: the stored thumbnail still shows it.
        }
    }
    return preview.Thumbnail;
}
} // namespace

QImage FileThumbnail(const QString &path, int side)
{
    if (side < 1 || side > MaxThumbnailSide)
        throw TQuiloraError(
            TMessages::Translate("A thumbnail must be 1 to %1 pixels a side, not %2").arg(MaxThumbnailSide).arg(side));
    const bool gift = QFileInfo(path).suffix().compare(QLatin1String("qlg"), Qt::CaseInsensitive) == 0;
    QFile file;
    OpenRegularFile(file, path,
                    gift ? QT_TRANSLATE_NOOP("TMessages", "gift package")
                         : QT_TRANSLATE_NOOP("TMessages", "puzzle file"),
                    gift ? MaxGiftFileSize : MaxPuzzleFileSize);
    // A plain puzzle file is one span from its first byte to its last; a gift narrows this below.
    TFileSpan puzzle{0, file.size()};
    if (gift) {
        const std::optional<TFileSpan> first = FindFirstGiftPuzzle(file);
        if (!first)
            throw TQuiloraError(TMessages::Translate("The gift package %1 holds no puzzle").arg(ShownPath(path)));
        puzzle = *first;
    }
    const QImage shown = Shown(ReadPuzzlePreview(file, puzzle.Offset, puzzle.Size, path, side), side);
    // Fitted has already kept the proportions, so the scaling may ignore them. Smaller pictures
    // are enlarged too.
    return shown.scaled(Fitted(shown.size(), side), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage WriteFileThumbnail(const QString &path, const QString &output, int side)
{
    const QImage thumbnail = FileThumbnail(path, side);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!thumbnail.save(&buffer, "PNG"))
        throw TQuiloraError(TMessages::Translate("Cannot make a PNG thumbnail of %1").arg(ShownPath(path)));
    WriteFileInPlaceOrWhole(output, png, QT_TRANSLATE_NOOP("TMessages", "thumbnail"));
    return thumbnail;
}
