// Takes arbitrary bytes as a gift package into a temporary library: nothing
// may crash, and nothing may be written anywhere but directly into the library.
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "engine/QLPuzzleFile.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
// root/ holds only outer/, outer/ only gift.qlg and lib/, lib/ only puzzle files.
QTemporaryDir *Root = nullptr;
QString Outer, Library, Gift;

// A broken promise stops the run with the line that names it.
void Check(bool condition, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_gift: the check on line %d failed\n", line);
    std::abort();
}
#define CHECK(condition) Check((condition), __LINE__)

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    Root = new QTemporaryDir(base + QStringLiteral("/fuzz-gift-XXXXXX"));
    CHECK(Root->isValid());
    Outer = Root->filePath(QStringLiteral("outer"));
    Library = Outer + QStringLiteral("/lib");
    Gift = Outer + QStringLiteral("/gift.qlg");
    CHECK(QDir().mkpath(Library));
    SetLibraryFolder(Library);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile file(Gift);
        CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    int added = -1;
    try {
        const TTakeResult result = TakeGift(Gift);
        added = result.Added;
        CHECK(result.Added >= 0);
        CHECK((result.Added == 0) == result.FirstName.isEmpty());
        CHECK(result.FirstName.isEmpty() || IsPlainFileName(result.FirstName));
    } catch (const TQuiloraError &) {
        // A puzzle that cannot be written; anything already written is checked below.
    }
    CHECK(Entries(Root->path()) == QStringList{QStringLiteral("outer")});
    CHECK(Entries(Outer) == (QStringList{QStringLiteral("gift.qlg"), QStringLiteral("lib")}));
    const QStringList written = Entries(Library);
    for (const QString &name : written) {
        const QFileInfo info(Library + QLatin1Char('/') + name);
        CHECK(info.isFile() && !info.isSymLink() && name.endsWith(QStringLiteral(".ql0")));
        CHECK(IsPlainFileName(name.chopped(4)));
        // Nothing whose pictures declare more than this program writes gets in.
        QFile puzzle(info.filePath());
        CHECK(puzzle.open(QIODevice::ReadOnly));
        CHECK(OversizedPicturesProblem(puzzle.readAll(), name).isEmpty());
    }
    CHECK(added < 0 || written.size() == added);
    // The thumbnailer's look for the first puzzle stays inside the file and
    // finds one wherever the taker added one.
    {
        QFile file(Gift);
        CHECK(file.open(QIODevice::ReadOnly));
        const std::optional<TFileSpan> first = FindFirstGiftPuzzle(file);
        CHECK(!first || (first->Offset >= 0 && first->Size >= 0 && first->Offset + first->Size <= qint64(size)));
        CHECK(added <= 0 || first);
    }
    // The next input starts with an empty library.
    for (const QString &name : written)
        CHECK(QFile::remove(Library + QLatin1Char('/') + name));
    return 0;
}
