#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLPicture.h"

#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <utility>

// A new puzzle from a picture file. The picture is loaded aside first, so a
// file that cannot be opened leaves the current puzzle exactly as it was.

namespace
{
QString Quoted(const QString &fileName)
{
    return QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"');
}
} // namespace

void TPuzzle::CreateFromPicture(const QString &fileName)
{
    std::unique_ptr<TBitmap> picture = NewBitmap24();
    // A file that is no picture, or cannot be read, throws, naming it. The
    // new board keeps no more than its picture room shows, and no side of
    // that is longer than the room's longer side.
    const QSize room = FHost.PictureRoom();
    LoadPicture(*picture, fileName, Board() ? std::max(room.width(), room.height()) : 0);
    if (picture->Empty())
        throw TQuiloraError(Quoted(fileName) + QLatin1Char(' ') + TMessages::Translate("holds no picture"));

    // Everything NewBoard changes, to put back should the new board not fit.
    const TBody body = Body;
    const QString pictureName = PictureName;
    const TBoardPoint selected = Selected;
    const std::int32_t version = Version, reserved = Reserved;
    const TEffectKind effect = Effect;
    const bool semi = SemiEffect, tangled = Tangled, editMode = EditMode, solved = Solved, fresh = Fresh;
    const double zoom = Zoom;

    const auto restore = [&] {
        std::swap(SourcePicture, picture);
        Body = body;
        PictureName = pictureName;
        Selected = selected;
        Version = version;
        Reserved = reserved;
        Effect = effect;
        SemiEffect = semi;
        Tangled = tangled;
        EditMode = editMode;
        Solved = solved;
        Fresh = fresh;
        Zoom = zoom;
    };
    const QString tooLarge =
        Quoted(fileName) + QLatin1Char(' ') + TMessages::Translate("is too large to show at this zoom");

    PictureName = NameWithoutExt(fileName);
    std::swap(SourcePicture, picture);
    // Rescale refuses a board too large for the zoom before it changes any picture.
    try {
        NewBoard();
    } catch (const std::range_error &) {
        restore();
        throw TQuiloraError(tooLarge);
    } catch (const std::overflow_error &) {
        restore();
        throw TQuiloraError(tooLarge);
    }
}
