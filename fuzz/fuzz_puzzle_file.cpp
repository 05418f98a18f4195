// Reads arbitrary bytes as a library puzzle file, header-only and whole, and
// rewrites a loaded file in place: nothing may crash, and an in-place write
// must never change the file's length.
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
QTemporaryDir *Library = nullptr;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    Library = new QTemporaryDir(base + QStringLiteral("/fuzz-puzzle-XXXXXX"));
    Check(Library->isValid());
    SetLibraryFolder(Library->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = Library->filePath(QStringLiteral("Fuzz.ql0"));
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    for (const bool headerOnly : {true, false}) {
        TPuzzleSettings settings;
        TPuzzle puzzle(settings);
        puzzle.Name = QStringLiteral("Fuzz");
        if (!puzzle.LoadFromFile(headerOnly))
            continue;
        // A loaded board always has counts that keep to the layers.
        Check(TBody::ValidCounts(puzzle.Body.Rows, puzzle.Body.Columns, puzzle.Body.EmptyRow, puzzle.Body.EmptyColumn));
        // A thumbnail is the box's size at most, or left out (with its bytes).
        Check(puzzle.Thumbnail->Empty() == puzzle.ThumbnailJpeg.isEmpty());
        Check(puzzle.Thumbnail->Width() <= LargestThumbnail.width() &&
              puzzle.Thumbnail->Height() <= LargestThumbnail.height());
        Check(headerOnly || !puzzle.SourcePicture->Empty());
        (void)puzzle.GetLegend();
        puzzle.Body.IsSolved();
        if (!headerOnly) {
            puzzle.ResetToFresh();
            Check(QFileInfo(path).size() == qint64(size));
        }
    }
    return 0;
}
