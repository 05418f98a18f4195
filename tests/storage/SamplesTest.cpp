#include "PuzzleFixtures.h"

#include "storage/QLLibrary.h"
#include "support/CaseName.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The puzzles a new library starts with, and puzzles saved before pictures
// carried restart markers: every picture the game writes decodes on two cores.

namespace
{
QString SamplesFolder()
{
    return QStringLiteral(QUILORA_SOURCE_DIR "/resources/samples/puzzles/");
}

QByteArray PictureOf(const QByteArray &file)
{
    return file.mid(PictureAt, Int32At(file, 12) - PictureAt);
}

struct TSampleCase : CaseName::TCase {
};

class ShippedSample : public testing::TestWithParam<TSampleCase>
{
protected:
    TTestFolder Folder;
};
} // namespace

TEST_P(ShippedSample, OpensWholeAndItsPictureDecodesOnTwoCores)
{
    const QString name = QString::fromUtf8(GetParam().Name);
    QFile shipped(SamplesFolder() + name + QStringLiteral(".ql0"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << qPrintable(shipped.fileName());
    const QByteArray file = shipped.readAll();
    EXPECT_TRUE(DecodesInParts(PictureOf(file)));

    Folder.Write(name + QStringLiteral(".ql0"), file);
    TBoardPuzzle opened;
    opened.Puzzle->Name = name;
    ASSERT_TRUE(opened.Puzzle->LoadFromFile(false));
    EXPECT_EQ(QSize(opened.Puzzle->SourcePicture->Width(), opened.Puzzle->SourcePicture->Height()), QSize(1200, 900));
    EXPECT_TRUE(opened.Puzzle->Fresh);
    EXPECT_FALSE(opened.Puzzle->Solved);
    EXPECT_EQ(opened.Puzzle->Description.size(), 2);
    // The picture in parts is the picture whole.
    TBitmap whole;
    DecodeJpeg(PictureOf(file), whole, QStringLiteral("test"));
    EXPECT_EQ(opened.Puzzle->SourcePicture->Image(), whole.Image());
    EXPECT_FALSE(LibraryThumbnail(name).isNull());
}

// Every shipped sample is one of these, and each of these is shipped.
TEST(ShippedSamples, AreTheFourKnown)
{
    const QStringList files = QDir(SamplesFolder()).entryList({QStringLiteral("*.ql0")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"Mosaic.ql0", "Rosette.ql0", "Starry Night.ql0", "Sunset Hills.ql0"}));
}

INSTANTIATE_TEST_SUITE_P(Samples, ShippedSample,
                         testing::Values(TSampleCase{"Mosaic"}, TSampleCase{"Rosette"}, TSampleCase{"Starry Night"},
                                         TSampleCase{"Sunset Hills"}),
                         CaseName::ByName());

// A puzzle from an older build keeps its picture as it was written, without
// restart markers, until it is saved again.
TEST(OlderPuzzle, GainsRestartMarkersAtItsNextSave)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Old"), 1200, 900);
    QByteArray plain;
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(GradientImage(1200, 900).save(&buffer, "JPG", 90));
    ASSERT_FALSE(DecodesInParts(plain));
    const QByteArray old = Rebuilt(folder.Read(QStringLiteral("Old.ql0")), {plain, {}, {}});
    folder.Write(QStringLiteral("Old.ql0"), old);

    TBoardPuzzle opened;
    opened.Puzzle->Name = QStringLiteral("Old");
    ASSERT_TRUE(opened.Puzzle->LoadFromFile(false));
    opened.Puzzle->Zoom = 1.0;
    opened.Puzzle->Rescale();
    // Playing writes the board in place: the picture stays as it was.
    opened.Puzzle->SaveState();
    EXPECT_EQ(PictureOf(folder.Read(QStringLiteral("Old.ql0"))), plain);

    opened.Puzzle->Description = {"new", "lines"};
    opened.Puzzle->SaveToFile();
    const QByteArray saved = folder.Read(QStringLiteral("Old.ql0"));
    EXPECT_TRUE(DecodesInParts(PictureOf(saved)));
    EXPECT_EQ(JpegSize(saved, PictureAt, Int32At(saved, 12)), QSize(1200, 900));
    TBoardPuzzle again;
    again.Puzzle->Name = QStringLiteral("Old");
    ASSERT_TRUE(again.Puzzle->LoadFromFile(false));
    EXPECT_EQ(again.Puzzle->Description, (QStringList{"new", "lines"}));
}
