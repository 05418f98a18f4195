// The library listing's cache file, read as the listing reads it: as found
// on disk, and as a body under a matching header so the parsing behind the
// hash is reached too.
#include "storage/QLLibraryCache.h"

#include <cstddef>
#include <cstdint>

namespace
{
void Check(QByteArrayView bytes, const QString &folder)
{
    const TLibraryCache cache = ParseLibraryCache(bytes, folder);
    if (cache.Rows.isEmpty())
        return;
    // What was taken must be what is written back.
    const TLibraryCache again = ParseLibraryCache(SerializeLibraryCache(cache), folder);
    if (again.Folder != cache.Folder || again.ListedNs != cache.ListedNs || again.Rows.size() != cache.Rows.size())
        __builtin_trap();
    for (auto row = cache.Rows.cbegin(); row != cache.Rows.cend(); ++row) {
        // Deciding whether to trust the row must hold for any times it holds.
        cache.Find(row.key(), row->Key);
        const auto other = again.Rows.constFind(row.key());
        if (other == again.Rows.cend() || !(other->Key == row->Key) || !(other->Row == row->Row))
            __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = QStringLiteral("/library/");
    Check(bytes, folder);
    Check(FramedLibraryCache(bytes), folder);
    return 0;
}
