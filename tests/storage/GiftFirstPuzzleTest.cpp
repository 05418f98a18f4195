/*
 * Builds gift packages in memory, has FindFirstGiftPuzzle search each one through a QBuffer, and
 * compares the span it returns with the one noted while the package was written. Each case
 * supplies a function that makes its package; where damage or a short count should leave nothing
 * to find, that function clears the noted span.
 */
#include "common/ByteStream.h"
#include "storage/QLGift.h"
#include "support/CaseName.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// Where a thumbnailer finds a gift's first puzzle: read in chunks of a
// megabyte, so entries, names and sizes that cross a chunk's edge, and
// puzzles skipped past several chunks, must come out as a reading of the
// whole package would have them.

namespace
{
struct TEntry {
    QByteArray Name;
    QByteArray Puzzle;
    std::optional<std::int32_t> DeclaredSize; // when it lies about its puzzle
};

struct TPackage {
    QByteArray Bytes;
    std::optional<TFileSpan> First; // the first entry with a plain name, as written
};

// Writes the count, then for each entry its name, a zero byte, the puzzle's size and the puzzle.
// First is noted from the real puzzle, before any cut and regardless of a false count or size, so
// cases that use these must reset it themselves.
TPackage Package(const std::vector<TEntry> &entries, std::optional<std::int32_t> count = std::nullopt,
                 qsizetype cutAt = -1)
{
    TPackage package;
    AppendInt32(package.Bytes, count.value_or(std::int32_t(entries.size())));
    for (const TEntry &entry : entries) {
        package.Bytes.append(entry.Name).append('\0');
        AppendInt32(package.Bytes, entry.DeclaredSize.value_or(std::int32_t(entry.Puzzle.size())));
        // Taken after the size is written, so the offset points at the puzzle's own first byte,
        // counted from the package's start.
        const qint64 at = package.Bytes.size();
        package.Bytes.append(entry.Puzzle);
        const bool plain = !entry.Name.isEmpty() && !entry.Name.contains('/') && entry.Name != "..";
        if (plain && !package.First)
            package.First = TFileSpan{at, entry.Puzzle.size()};
    }
    if (cutAt >= 0)
        package.Bytes.truncate(cutAt);
    return package;
}

std::optional<TFileSpan> Found(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return FindFirstGiftPuzzle(buffer);
}

// The edge cases work out their filling from this. Were the reader's chunk another size, they
// would still pass but no longer meet an edge.
constexpr qsizetype Chunk = 1 << 20;

// Make is called inside the test, so the packages of several megabytes are not all built and held
// at once.
struct TCase : CaseName::TCase {
    TPackage (*Make)();
};

const TCase Cases[] = {
    {{"FirstEntry"},
     [] {
         return Package({{"Arbour", "puzzle", {}}});
     }},
    {{"AfterNamesThatAreNotPlain"},
     [] {
         return Package({{"", "a", {}}, {"../x", "bb", {}}, {"a/b", "ccc", {}}, {"Brook", "dddd", {}}});
     }},
    {{"AfterAMillionEmptyNames"},
     [] {
         // Each of these entries takes 5 bytes, a zero and a size, so together they run across
         // several chunks.
         std::vector<TEntry> entries(1'000'000, TEntry{"", "", {}});
         entries.push_back({"Arbour", "puzzle", {}});
         return Package(entries);
     }},
    {{"AfterAPuzzleSkippedOverSeveralChunks"},
     [] {
         return Package({{"..", QByteArray(3 * Chunk + 17, 'p'), {}}, {"Brook", "found", {}}});
     }},
    {{"AfterANameLongerThanAChunk"},
     [] {
         // The slash that makes this name not plain comes last, beyond the first edge, so judging
         // by the first chunk alone would accept it.
         return Package({{QByteArray(Chunk + 5, 'n').append('/'), "x", {}}, {"Brook", "found", {}}});
     }},
    {{"WhoseSizeCrossesAChunksEdge"},
     [] {
         // "Brook" and its zero end two bytes before the edge: the size straddles it.
         const qsizetype fill = Chunk - 4 - 1 - 4 - 8;
         return Package({{"", QByteArray(fill, 'p'), {}}, {"Brook", "found", {}}});
     }},
    {{"WhoseNameCrossesAChunksEdge"},
     [] {
         // The filling ends three bytes before the edge: "Bro" lies in one chunk, "okside" and its
         // zero in the next.
         return Package({{"", QByteArray(Chunk - 4 - 1 - 4 - 3, 'p'), {}}, {"Brookside", "found", {}}});
     }},
    {{"NoneWhenEveryNameIsNotPlain"},
     [] {
         return Package({{"", "a", {}}, {"a/b", "b", {}}});
     }},
    {{"NoneInAnEmptyPackage"}, [] { return Package({}); }},
    {{"NoneWhenTheCountIsShort"},
     [] {
         // Brook is in the bytes, but a count of 1 ends the search before it.
         TPackage package = Package({{"", "a", {}}, {"Brook", "b", {}}}, 1);
         package.First.reset();
         return package;
     }},
    {{"NoneWhenCutInTheName"},
     [] {
         // Four bytes of count leave three for the name, "Bro", with no closing zero.
         TPackage package = Package({{"Brook", "b", {}}}, std::nullopt, 7);
         package.First.reset();
         return package;
     }},
    {{"NoneWhenASizeRunsPastTheEnd"},
     [] {
         TPackage package = Package({{"Brook", "b", 1000}});
         package.First.reset();
         return package;
     }},
    {{"NoneWhenASizeIsNegative"},
     [] {
         // Brook is plain and follows, yet the bad size ahead of it must end the search.
         TPackage package = Package({{"", "a", -5}, {"Brook", "b", {}}});
         package.First.reset();
         return package;
     }},
};

class GiftFirstPuzzle : public testing::TestWithParam<TCase>
{
};
} // namespace

TEST_P(GiftFirstPuzzle, IsWhereTheWholePackageHasIt)
{
    const TPackage package = GetParam().Make();
    const std::optional<TFileSpan> found = Found(package.Bytes);
    // Stops here on a mismatch, so First is read below only when it has a value.
    ASSERT_EQ(found.has_value(), package.First.has_value());
    if (found) {
        EXPECT_EQ(found->Offset, package.First->Offset);
        EXPECT_EQ(found->Size, package.First->Size);
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, GiftFirstPuzzle, testing::ValuesIn(Cases), CaseName::ByName());
