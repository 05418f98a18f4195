#include "MainTestSupport.h"

#include "common/ByteStream.h"
#include "common/QLFiles.h"
#include "storage/QLLibrary.h"

#include <gtest/gtest.h>

namespace
{
// Where the board block's three layers begin, after the header and the counts.
constexpr qsizetype BoardLayersAt = 35 + 16;
} // namespace

// The board arithmetic fails on home places no saved puzzle has; the player
// learns which puzzle file is damaged, not how the arithmetic failed.
TEST_F(MainWindowTest, ADamagedBoardNamesItsPuzzleFile)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Damaged"), 2, 2);
    QByteArray bytes = Folder.Read(QStringLiteral("Damaged.ql0"));
    for (qsizetype layer = 0; layer < 3; ++layer)
        PutInt32(bytes.data() + BoardLayersAt + layer * LayerBytes + 4, 0x40000000); // first cell's home column
    Folder.Write(QStringLiteral("Damaged.ql0"), bytes);
    Start();
    ASSERT_FALSE(Fake.Shown.isEmpty());
    EXPECT_EQ(Fake.Shown.last().Caption, QStringLiteral("Error"));
    EXPECT_EQ(
        Fake.Shown.last().Text,
        QStringLiteral("The puzzle file %1 is damaged").arg(ShownPath(PuzzleFileName(QStringLiteral("Damaged")))));
}
