#include "storage/QLSaving.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLStamp.h"

#include <QDir>

namespace
{
const QString StampLine1 = QStringLiteral("Edit");
const QString StampLine2 = QStringLiteral("Mode");
} // namespace

void SaveEditedPuzzle(TPuzzle &puzzle)
{
    TBitmap *board = puzzle.Host().BoardPicture();
    // Stamping the same lines again takes the edit-mode mark off.
    const bool unstamp = puzzle.EditMode && board && !board->Empty();
    if (unstamp)
        StampText(*board, StampLine1, StampLine2);
    try {
        puzzle.SaveToFile();
    } catch (...) {
        if (unstamp)
            StampText(*board, StampLine1, StampLine2); // still in edit mode: the mark comes back
        throw;
    }
    if (!puzzle.LoadFromFile(false))
        throw TQuiloraError(TMessages::Translate("The puzzle file %1 cannot be read back after saving")
                                .arg(QDir::toNativeSeparators(puzzle.GetFileName())));
    puzzle.Rescale();
}
