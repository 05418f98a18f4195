/*
 * Checks how a puzzle is written to and read from its .ql0 file, working on the raw bytes as well
 * as through the puzzle object. Most tests save a puzzle into a temporary folder, read the file
 * back as bytes, sometimes alter them, and load the result into a second TPuzzle, so nothing held
 * in memory by the first can hide an error. The header is a table of fixed byte positions; the
 * offsets at 12 and 16 split what follows into picture, thumbnail and description. A load takes
 * either the header part (true) or everything (false), and the in-place writes need a successful
 * load first.
 */
#include "PuzzleFixtures.h"

#include "common/QLError.h"
#include "support/CaseName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
// Length of the part before the picture, which starts at exactly this byte. The header stores no
// offset for the picture, so a change in the size of any fixed field moves this number and the
// positions used throughout these tests.
constexpr int FixedPart = 1779;

// Serialises a body with the same call for every comparison, so two boards can be compared as
// bytes, and a board can be compared with the block at byte 35 of a file.
QByteArray BoardBlock(const TBody &body)
{
    QByteArray block;
    body.WriteToStream(block);
    return block;
}

// Overwrites as many bytes as it is given, so the file keeps its length and its offsets stay
// valid. The range from at to at + bytes.size() must lie inside the file: replace would otherwise
// lengthen it.
void Patch(const TTestFolder &folder, const QString &name, qsizetype at, const QByteArray &bytes)
{
    QByteArray file = folder.Read(name);
    file.replace(at, bytes.size(), bytes);
    folder.Write(name, file);
}

// Gives an integer in the form used by the header, ready for Patch: Int32Bytes(2) written at 0
// turns a file into version 2.
QByteArray Int32Bytes(std::int32_t value)
{
    QByteArray bytes;
    AppendInt32(bytes, value);
    return bytes;
}
} // namespace

// Pins the byte positions of the format. The settings differ from one another on purpose (3 rows,
// 4 columns, an empty row but no empty column), so two swapped fields would show up as a failed
// comparison.
TEST(PuzzleFile, SavedFileHasTheDocumentedLayout)
{
    TTestFolder folder;
    auto made = std::make_unique<TBoardPuzzle>();
    // The settings have to be in place before CreateFromPicture, since the board and the picture
    // are made from them.
    made->Settings.Rows = 3;
    made->Settings.Columns = 4;
    made->Settings.WithEmptyRow = true;
    made->Settings.Effect = ekNegative;
    made->Settings.Semi = true;
    TPuzzle &puzzle = *made->Puzzle;
    puzzle.CreateFromPicture(WritePicture(folder, QStringLiteral("p.bmp"), 160, 90));
    puzzle.Tangle();
    // Eight different values show that the reserved bytes are carried through in order, both into
    // the file and back out of it.
    puzzle.Reserved8 = {1, 2, 3, 4, 5, 6, 7, 8};
    puzzle.Description = {QStringLiteral("a"), QStringLiteral("b")};
    puzzle.Name = QStringLiteral("Layout");
    puzzle.SaveToFile();
    EXPECT_FALSE(puzzle.Modified);

    const QByteArray file = folder.Read(QStringLiteral("Layout.ql0"));
    ASSERT_GT(file.size(), FixedPart);
    EXPECT_EQ(Int32At(file, 0), 1);
    // The explicit length keeps the comparison at eight bytes, independent of any terminator in
    // the literal.
    EXPECT_EQ(file.mid(4, 8), QByteArray("\1\2\3\4\5\6\7\x08", 8));
    const std::int32_t thumbnailOffset = Int32At(file, 12), descriptionOffset = Int32At(file, 16);
    // Bytes 20 to 23 hold the length of the whole file, which is also where the description ends.
    EXPECT_EQ(Int32At(file, 20), file.size());
    EXPECT_EQ(Int32At(file, 24), 0);
    EXPECT_EQ(Int32At(file, 28), int(ekNegative));
    EXPECT_EQ(file[32], 1);
    EXPECT_EQ(file[33], 0); // not solved
    EXPECT_EQ(file[34], 1); // fresh
    EXPECT_EQ(Int32At(file, 35), 3);
    EXPECT_EQ(Int32At(file, 39), 4);
    EXPECT_EQ(Int32At(file, 43), 1);
    EXPECT_EQ(Int32At(file, 47), 0);
    // The rows and columns checked above are the first fields of this block; here the whole block
    // must equal what the body writes by itself.
    EXPECT_EQ(file.mid(35, BoardBlockBytes), BoardBlock(puzzle.Body));
    // Picture and thumbnail: complete JPEG streams exactly between the offsets.
    EXPECT_EQ(file.mid(FixedPart, 2), QByteArray("\xFF\xD8"));
    // A JPEG stream starts with FF D8 and ends with FF D9. Finding the end marker directly before
    // the next offset proves that no padding lies between the two streams.
    EXPECT_EQ(file.mid(thumbnailOffset - 2, 2), QByteArray("\xFF\xD9"));
    EXPECT_EQ(file.mid(thumbnailOffset, 2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(file.mid(descriptionOffset - 2, 2), QByteArray("\xFF\xD9"));
    // 160 x 90 is smaller than the picture room, so the picture is stored unscaled.
    EXPECT_EQ(JpegSize(file, FixedPart, thumbnailOffset), QSize(160, 90));
    EXPECT_EQ(file.mid(descriptionOffset), QByteArray("a\r\nb\r\n"));
    // Each line is closed by CR LF, the last one included: two lines of one letter take 2 x 3 = 6
    // bytes.
    EXPECT_EQ(file.size() - descriptionOffset, 6);

    // Read back, the header and the board are as they were saved.
    TPuzzleSettings settings;
    // A separate object with default settings, so the values checked below can only have come from
    // the file.
    TPuzzle read(settings);
    read.Name = QStringLiteral("Layout");
    ASSERT_TRUE(read.LoadFromFile(false));
    EXPECT_EQ(read.Reserved8, puzzle.Reserved8);
    EXPECT_EQ(read.Effect, ekNegative);
    EXPECT_TRUE(read.SemiEffect);
    // Loading remembers where the solved and fresh flags stand.
    EXPECT_EQ(read.SolvedOffset, 33);
    EXPECT_EQ(read.FreshOffset, 34);
    EXPECT_EQ(BoardBlock(read.Body), BoardBlock(puzzle.Body));
    EXPECT_EQ(read.Description, puzzle.Description);
    EXPECT_FALSE(read.EditMode);
    EXPECT_TRUE(read.Tangled);
    EXPECT_EQ(read.SourcePicture->Width(), 160);
}

// With no lines there is not even a line ending: the description starts at the end of the file, so
// the offset at 16 equals the length at 20.
TEST(PuzzleFile, EmptyDescriptionTakesNoBytes)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Empty"), 120, 80, {});
    const QByteArray file = folder.Read(QStringLiteral("Empty.ql0"));
    EXPECT_EQ(Int32At(file, 16), file.size());
    EXPECT_EQ(Int32At(file, 20), file.size());
}

TEST(PuzzleFile, DescriptionIsWrittenAsUtf8AndReadWithWindows1252Fallback)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Text"), 120, 80, {QStringLiteral("Caf\u00e9 \u20ac")});
    QByteArray file = folder.Read(QStringLiteral("Text.ql0"));
    const std::int32_t at = Int32At(file, 16);
    // The two characters outside ASCII take two and three bytes, which shows that new files are
    // written as UTF-8.
    EXPECT_EQ(file.mid(at), QByteArray("Caf\xC3\xA9 \xE2\x82\xAC\r\n"));

    // A description from an older Windows installation, with every line ending.
    file.truncate(at);
    // E9 followed by a space is not valid UTF-8, so the reader has to fall back to Windows-1252,
    // where E9 is é and 80 is the euro sign. The text mixes CR, LF and CR LF, has one blank line
    // and ends without a line ending, which gives five lines.
    file.append("Caf\xE9 \x80\rtwo\nthree\r\n\r\nlast");
    // The description has a new length, so the file length in the header is brought into line with
    // it.
    PutInt32(file.data() + 20, std::int32_t(file.size()));
    folder.Write(QStringLiteral("Text.ql0"), file);
    TPuzzleSettings settings;
    TPuzzle read(settings);
    read.Name = QStringLiteral("Text");
    ASSERT_TRUE(read.LoadFromFile(true));
    EXPECT_EQ(read.Description, (QStringList{QStringLiteral("Caf\u00e9 \u20ac"), "two", "three", "", "last"}));
}

// The case name fills the base and comes first in the braces, followed by the fields in order.
struct TPictureChoice : CaseName::TCase {
    QSize Picture;
    QSize Room; // empty: the view's 1280 x 800
    double Zoom;
    int StoredWidth;
};

// Carries the parameter type. The cases run under the name Zoom/PictureChoice, so the plain tests
// further down that use the name PictureChoice form a suite of their own.
class PictureChoice : public testing::TestWithParam<TPictureChoice>
{
};

// A new board keeps its picture at what a board filling the picture room
// shows, never larger than the source, whatever the zoom when it is saved.
TEST_P(PictureChoice, StoresWhatABoardFillingThePictureRoomShows)
{
    const TPictureChoice &c = GetParam();
    TTestFolder folder;
    TBoardPuzzle made;
    // The room must be set before the picture is loaded, because the picture is already reduced
    // when CreateFromPicture returns.
    made.Settings.Room = c.Room;
    made.Puzzle->CreateFromPicture(
        WritePicture(folder, QStringLiteral("wide.bmp"), c.Picture.width(), c.Picture.height()));
    EXPECT_EQ(made.Puzzle->SourcePicture->Width(), c.StoredWidth); // no more is kept in memory either
    // The zoom changes after the picture was taken in. The width in the file must not follow it.
    made.Puzzle->Zoom = c.Zoom;
    made.Puzzle->Rescale();
    made.Puzzle->Tangle();
    made.Puzzle->Name = QStringLiteral("Wide");
    made.Puzzle->SaveToFile();
    const QByteArray file = folder.Read(QStringLiteral("Wide.ql0"));
    EXPECT_EQ(JpegSize(file, FixedPart, Int32At(file, 12)).width(), c.StoredWidth);
}

// The source is 2000 x 100, so the width decides. A room of 1280 x 800 gives min(1280 / 2000, 800
// / 100) = 0.64 and a width of 1280; 1600 x 900 gives 0.8 and 1600; 2560 x 1440 would give 1.28,
// which is held at 1 and leaves 2000.
INSTANTIATE_TEST_SUITE_P(
    Zoom, PictureChoice,
    testing::Values(TPictureChoice{{"ShownSmallerStoresTheRoomsSize"}, {2000, 100}, {}, 0.3, 1280},
                    TPictureChoice{{"ShownLargerStoresTheRoomsSize"}, {2000, 100}, {}, 1.5, 1280},
                    TPictureChoice{{"ALargerRoomKeepsMore"}, {2000, 100}, {1600, 900}, 0.3, 1600},
                    TPictureChoice{{"APictureSmallerThanTheRoomStaysWhole"}, {2000, 100}, {2560, 1440}, 0.3, 2000}),
    CaseName::ByName());

// A stored picture larger than the view stays as it is when the puzzle is saved again.
TEST(PictureChoice, AnOpenedPuzzleKeepsItsPictureInASmallView)
{
    TTestFolder folder;
    {
        // The first puzzle lives in its own block and is gone before the file is opened, so the
        // second has to get its picture from the file.
        TBoardPuzzle made;
        made.Settings.Room = QSize(2560, 1440);
        made.Puzzle->CreateFromPicture(WritePicture(folder, QStringLiteral("big.bmp"), 2000, 1000));
        made.Puzzle->Tangle();
        made.Puzzle->Name = QStringLiteral("Big");
        made.Puzzle->SaveToFile();
    }
    TBoardPuzzle opened;
    // Much smaller than the stored 2000 x 1000. If opening or saving applied the rule for new
    // boards, the picture would shrink here and lose detail with no way back.
    opened.Settings.Viewport = QSize(640, 400);
    opened.Puzzle->Name = QStringLiteral("Big");
    ASSERT_TRUE(opened.Puzzle->LoadFromFile(false));
    opened.Puzzle->BestFit();
    // Changes something other than the picture, as a user would who edits the text and saves
    // again.
    opened.Puzzle->Description = {"again"};
    opened.Puzzle->SaveToFile();
    const QByteArray file = folder.Read(QStringLiteral("Big.ql0"));
    EXPECT_EQ(JpegSize(file, FixedPart, Int32At(file, 12)), QSize(2000, 1000));
}

// Board is the size of the source picture as well as of the board, which the test checks before it
// relies on it.
struct TThumbnailCase : CaseName::TCase {
    QSize Board;
    QSize Thumbnail;
};

class ThumbnailSize : public testing::TestWithParam<TThumbnailCase>
{
};

// The thumbnail fits the browser's 294 x 188 box and is never enlarged.
TEST_P(ThumbnailSize, FollowsTheBoardPicture)
{
    TTestFolder folder;
    TBoardPuzzle made; // 2 x 2 at zoom 1: the board is as large as the picture
    made.Puzzle->CreateFromPicture(
        WritePicture(folder, QStringLiteral("p.bmp"), GetParam().Board.width(), GetParam().Board.height()));
    // If the board were scaled, the expected thumbnail sizes would be worked out from the wrong
    // picture, so the test stops here.
    ASSERT_EQ(QSize(made.Board->Width(), made.Board->Height()), GetParam().Board);
    made.Puzzle->Name = QStringLiteral("Thumb");
    made.Puzzle->SaveToFile();
    const QByteArray file = folder.Read(QStringLiteral("Thumb.ql0"));
    EXPECT_EQ(JpegSize(file, Int32At(file, 12), Int32At(file, 16)), GetParam().Thumbnail);
    // Saving also leaves the new thumbnail in the puzzle, in the same size as the one in the file.
    EXPECT_EQ(QSize(made.Puzzle->Thumbnail->Width(), made.Puzzle->Thumbnail->Height()), GetParam().Thumbnail);
}

// The smaller of 294 / width and 188 / height is the scale, at most 1. For 600 x 400 it is 0.47,
// giving 282 x 188. For 500 x 302 it is 0.588, and 302 x 0.588 = 177.576 becomes 178; for 302 x
// 500 it is 0.376, and 113.552 becomes 114.
INSTANTIATE_TEST_SUITE_P(Boards, ThumbnailSize,
                         testing::Values(TThumbnailCase{{"LimitedByHeight"}, {600, 400}, {282, 188}},
                                         TThumbnailCase{{"LimitedByWidth"}, {1000, 500}, {294, 147}},
                                         TThumbnailCase{{"SmallKeptWhole"}, {200, 100}, {200, 100}},
                                         TThumbnailCase{{"HeightRoundsUp"}, {500, 302}, {294, 178}},
                                         TThumbnailCase{{"WidthRoundsUp"}, {302, 500}, {114, 188}}),
                         CaseName::ByName());

// The solved flag outranks the stored position: when byte 33 is 1, loading puts Current at Home
// and leaves Initial as it was stored.
TEST(PuzzleFile, SolvedFileLoadsWithCurrentEqualToHome)
{
    TTestFolder folder;
    auto made = SavedPuzzle(folder, QStringLiteral("Solved"));
    // An already solved board would pass the comparison below without the flag having any effect.
    ASSERT_FALSE(made->Puzzle->Body.IsSolved());
    // Sets the flag alone; the board block still holds the tangled position.
    Patch(folder, QStringLiteral("Solved.ql0"), 33, QByteArray(1, '\1'));
    for (const bool headerOnly : {true, false}) {
        TPuzzleSettings settings;
        TPuzzle read(settings);
        read.Name = QStringLiteral("Solved");
        ASSERT_TRUE(read.LoadFromFile(headerOnly));
        EXPECT_TRUE(read.Solved);
        EXPECT_TRUE(SameLayer(read.Body.Current, read.Body.Home));
        EXPECT_TRUE(SameLayer(read.Body.Initial, made->Puzzle->Body.Initial));
    }
}

// From is the first byte the operation may write and To the first one after them, so 33 and 34
// mean the solved flag alone.
struct TInPlaceCase : CaseName::TCase {
    std::function<void(TPuzzle &)> Operation;
    qsizetype From, To; // the bytes the operation may change
};

class InPlaceWrite : public testing::TestWithParam<TInPlaceCase>
{
};

// Each in-place write changes only its own bytes and never the file's length.
TEST_P(InPlaceWrite, ChangesOnlyItsBytes)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Play"));
    const QByteArray before = folder.Read(QStringLiteral("Play.ql0"));
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = QStringLiteral("Play");
    ASSERT_TRUE(puzzle.LoadFromFile(true));
    // The board in memory now differs from the one in the file. That tells an operation that
    // writes the board from one that must leave it alone.
    puzzle.Body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
    // Set by hand so that the operations have something to clear.
    puzzle.PositionChanged = true;
    GetParam().Operation(puzzle);
    const QByteArray after = folder.Read(QStringLiteral("Play.ql0"));
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(GetParam().From), before.left(GetParam().From));
    EXPECT_EQ(after.mid(GetParam().To), before.mid(GetParam().To));
    EXPECT_EQ(after[33], puzzle.Solved ? 1 : 0);
    EXPECT_EQ(after[34], puzzle.Fresh ? 1 : 0);
    // The board block starts at 35. SaveState and ResetToFresh reach beyond it and must leave the
    // puzzle's present board in the file; SaveSolved ends at 34 and must leave the old board,
    // although the one in memory has moved.
    if (GetParam().To > 35)
        EXPECT_EQ(after.mid(35, BoardBlockBytes), BoardBlock(puzzle.Body));
    else
        EXPECT_EQ(after.mid(35, BoardBlockBytes), before.mid(35, BoardBlockBytes));
}

INSTANTIATE_TEST_SUITE_P(Operations, InPlaceWrite,
                         testing::Values(TInPlaceCase{"SaveState",
                                                      [](TPuzzle &p) {
                                                          p.SaveState();
                                                          EXPECT_FALSE(p.Fresh);
                                                          EXPECT_FALSE(p.PositionChanged);
                                                      },
                                                      33, FixedPart},
                                         TInPlaceCase{"SaveSolved",
                                                      [](TPuzzle &p) {
                                                          p.Solved = true;
                                                          p.SaveSolved();
                                                          EXPECT_FALSE(p.PositionChanged);
                                                      },
                                                      33, 34},
                                         TInPlaceCase{"ResetToFresh",
                                                      [](TPuzzle &p) {
                                                          p.Solved = true;
                                                          p.Fresh = false;
                                                          p.ResetToFresh();
                                                          EXPECT_TRUE(p.Fresh);
                                                          EXPECT_FALSE(p.Solved);
                                                          EXPECT_TRUE(SameLayer(p.Body.Current, p.Body.Initial));
                                                      },
                                                      33, FixedPart}),
                         CaseName::ByName());

// A refused write has to throw, leave the disk as it was and keep PositionChanged set, so that the
// unsaved move is not forgotten.
TEST(PuzzleFile, InPlaceWritesRefuseFilesTheyCannotWriteSafely)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Play"));
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = QStringLiteral("Play");
    ASSERT_TRUE(puzzle.LoadFromFile(true));
    puzzle.PositionChanged = true;

    // Shorter than its header: nothing may grow it.
    const QByteArray shortFile = folder.Read(QStringLiteral("Play.ql0")).left(100);
    // The puzzle was loaded while the file was whole, so its remembered offsets no longer fit. At
    // 100 bytes the flags at 33 and 34 would still fit but the board would not: the length has to
    // be checked before the first byte is written, or half a state would remain.
    folder.Write(QStringLiteral("Play.ql0"), shortFile);
    EXPECT_THROW(puzzle.SaveState(), TQuiloraError);
    EXPECT_EQ(folder.Read(QStringLiteral("Play.ql0")), shortFile);
    EXPECT_TRUE(puzzle.PositionChanged);

    // Gone: never created again by an in-place write.
    QFile::remove(folder.Path(QStringLiteral("Play.ql0")));
    EXPECT_THROW(puzzle.SaveSolved(), TQuiloraError);
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("Play.ql0"))));
    EXPECT_TRUE(puzzle.PositionChanged);

    // A puzzle that was never read from a file has no positions to write at.
    SavedPuzzle(folder, QStringLiteral("Other"));
    const QByteArray other = folder.Read(QStringLiteral("Other.ql0"));
    // Only the name is set. Without a load the flag offsets are unknown, and a write at their
    // initial 0 would hit the version field.
    TPuzzle unread(settings);
    unread.Name = QStringLiteral("Other");
    EXPECT_THROW(unread.ResetToFresh(), TQuiloraError);
    EXPECT_EQ(folder.Read(QStringLiteral("Other.ql0")), other);
}

TEST(PuzzleFile, DamagedPictureWithIntactThumbnailListsButDoesNotOpen)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Broken"));
    QByteArray file = folder.Read(QStringLiteral("Broken.ql0"));
    const std::int32_t thumbnailOffset = Int32At(file, 12);
    // The filler is as long as the picture, so every offset stays valid and nothing but decoding
    // the picture can reveal the damage. A header load does not need the picture and succeeds.
    file.replace(FixedPart, thumbnailOffset - FixedPart, QByteArray(thumbnailOffset - FixedPart, '\x55'));
    folder.Write(QStringLiteral("Broken.ql0"), file);

    TPuzzleSettings settings;
    TPuzzle listed(settings);
    listed.Name = QStringLiteral("Broken");
    EXPECT_TRUE(listed.LoadFromFile(true));
    EXPECT_EQ(listed.Thumbnail->Width(), 120);
    TPuzzle opened(settings);
    opened.Name = QStringLiteral("Broken");
    EXPECT_FALSE(opened.LoadFromFile(false));
}

// Change receives the bytes of a good file and spoils them; it may also change their length.
struct TDamage : CaseName::TCase {
    std::function<void(QByteArray &)> Change;
};

class DamagedFile : public testing::TestWithParam<TDamage>
{
};

// Every offset and count is checked before use: a damaged file does not load
// either way, and the puzzle is left as it was.
TEST_P(DamagedFile, DoesNotLoad)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Bad"));
    QByteArray file = folder.Read(QStringLiteral("Bad.ql0"));
    GetParam().Change(file);
    folder.Write(QStringLiteral("Bad.ql0"), file);
    for (const bool headerOnly : {true, false}) {
        TPuzzleSettings settings;
        TPuzzle puzzle(settings);
        puzzle.Name = QStringLiteral("Bad");
        // A marker value: a load that filled in fields before it had finished its checks would
        // overwrite it.
        puzzle.Description = {QStringLiteral("kept")};
        EXPECT_FALSE(puzzle.LoadFromFile(headerOnly)) << (headerOnly ? "header only" : "full");
        // A successful load turns EditMode off, so it must still be on after a failed one.
        EXPECT_TRUE(puzzle.EditMode);
        EXPECT_EQ(puzzle.Description, QStringList{QStringLiteral("kept")});
        EXPECT_EQ(puzzle.Body.Rows, 0);
        EXPECT_EQ(puzzle.SolvedOffset, 0);
    }
}

// Each case breaks one rule: at least 1779 bytes, then 1779 <= thumbnail offset <= description
// offset <= file size, board counts within range, empty row and column flags of 0 or 1, and a
// thumbnail that decodes. Several values miss the limit by one, such as 1778 bytes, 6 rows or a
// file size plus 1, to catch a wrong comparison.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    testing::Values(
        TDamage{"Empty", [](QByteArray &f) { f.clear(); }},
        TDamage{"ShorterThanFixedPart", [](QByteArray &f) { f.truncate(FixedPart - 1); }},
        TDamage{"ThumbnailOffsetInsideHeader", [](QByteArray &f) { PutInt32(f.data() + 12, 100); }},
        TDamage{"ThumbnailOffsetNegative", [](QByteArray &f) { PutInt32(f.data() + 12, -5); }},
        TDamage{"ThumbnailOffsetPastEnd", [](QByteArray &f) { PutInt32(f.data() + 12, std::int32_t(f.size()) + 1); }},
        TDamage{"DescriptionBeforeThumbnail", [](QByteArray &f) { PutInt32(f.data() + 16, Int32At(f, 12) - 1); }},
        TDamage{"DescriptionPastEnd", [](QByteArray &f) { PutInt32(f.data() + 16, std::int32_t(f.size()) + 1); }},
        TDamage{"DescriptionOffsetHuge", [](QByteArray &f) { PutInt32(f.data() + 16, 0x7FFFFFFF); }},
        TDamage{"TooManyRows", [](QByteArray &f) { PutInt32(f.data() + 35, 6); }},
        TDamage{"TooFewColumns", [](QByteArray &f) { PutInt32(f.data() + 39, 1); }},
        TDamage{"EmptyRowTwo", [](QByteArray &f) { PutInt32(f.data() + 43, 2); }},
        TDamage{"EmptyColumnNegative", [](QByteArray &f) { PutInt32(f.data() + 47, -1); }},
        TDamage{"ThumbnailGarbage",
                [](QByteArray &f) {
                    const std::int32_t from = Int32At(f, 12), to = Int32At(f, 16);
                    // Same length as before, so the offsets still hold and the decoder has to
                    // reject the stream.
                    f.replace(from, to - from, QByteArray(to - from, '\x33'));
                }},
        TDamage{"ThumbnailCutShort",
                [](QByteArray &f) {
                    const std::int32_t from = Int32At(f, 12), to = Int32At(f, 16);
                    // Removes the second half of the thumbnail. For a thumbnail from 5000 to 5101
                    // the half is 50, so 51 bytes go from 5050 on; subtracting the half instead of
                    // halving twice keeps odd lengths exact.
                    f.remove(from + (to - from) / 2, to - from - (to - from) / 2);
                    // The description offset moves to the cut, so the range between the two
                    // offsets is still well formed but holds an incomplete JPEG.
                    PutInt32(f.data() + 16, from + (to - from) / 2);
                }},
        TDamage{"FileEndsInsideThumbnail", [](QByteArray &f) { f.truncate(Int32At(f, 12) + 10); }}),
    CaseName::ByName());

// Two outcomes a caller must tell apart: a file that is not there is an ordinary false, while one
// that exists but cannot be opened throws.
TEST(PuzzleFile, MissingFileGivesFalseAndUnopenableFileThrows)
{
    TTestFolder folder;
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = QStringLiteral("Nowhere");
    EXPECT_FALSE(puzzle.LoadFromFile(true));

    // A folder under a puzzle's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("Folder.ql0")));
    puzzle.Name = QStringLiteral("Folder");
    EXPECT_THROW(puzzle.LoadFromFile(true), TQuiloraError);
}

// A save that fails must not cost the user the previous file, nor clear Modified, which would let
// the changes be dropped unnoticed.
TEST(PuzzleFile, FailedSaveLeavesTheOldFileAndModified)
{
    TTestFolder folder;
    auto made = SavedPuzzle(folder, QStringLiteral("Keep"));
    const QByteArray before = folder.Read(QStringLiteral("Keep.ql0"));
    made->Puzzle->SetDescription({QStringLiteral("changed")});
    // Without a board picture there is no thumbnail to take: nothing is written.
    made->Board->SetSize(0, 0);
    EXPECT_THROW(made->Puzzle->SaveToFile(), TQuiloraError);
    EXPECT_TRUE(made->Puzzle->Modified);
    EXPECT_EQ(folder.Read(QStringLiteral("Keep.ql0")), before);

    // A missing library folder: the error names the file, nothing is created.
    made->Puzzle->Rescale();
    made->Puzzle->FileName = folder.Path(QStringLiteral("missing/Keep.ql0"));
    try {
        made->Puzzle->SaveToFile();
        // Reached if no error was thrown; FAIL records the failure and returns from the test.
        FAIL() << "saved into a missing folder";
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Keep.ql0")));
    }
    EXPECT_TRUE(made->Puzzle->Modified);
    EXPECT_FALSE(QDir(folder.Path(QStringLiteral("missing"))).exists());
}

struct TLegendCase : CaseName::TCase {
    int Rows, Columns;
    bool EmptyRow, EmptyColumn;
    const char *Legend;
};

class Legend : public testing::TestWithParam<TLegendCase>
{
};

// The legend is built from the body alone, so no picture or file is needed. Rows come first, and a
// plus marks the side that has the extra empty row or column: 3 rows with one and 4 columns
// without give (3+)x(4).
TEST_P(Legend, ReadsLikeTheSplitCaption)
{
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Body.Build(GetParam().Rows, GetParam().Columns, GetParam().EmptyRow, GetParam().EmptyColumn);
    EXPECT_EQ(puzzle.GetLegend(), QLatin1String(GetParam().Legend));
}

INSTANTIATE_TEST_SUITE_P(Boards, Legend,
                         testing::Values(TLegendCase{{"FivePlusByFivePlus"}, 5, 5, true, true, "(5+)x(5+)"},
                                         TLegendCase{{"ThreePlusByFour"}, 3, 4, true, false, "(3+)x(4)"},
                                         TLegendCase{{"ThreeByTwo"}, 3, 2, false, false, "(3)x(2)"},
                                         TLegendCase{{"TwoByFivePlus"}, 2, 5, false, true, "(2)x(5+)"}),
                         CaseName::ByName());

// The version check is separate from loading, so code that opens a puzzle has to ask
// CanOpenVersion itself.
TEST(PuzzleFile, VersionAboveOneIsNotOpened)
{
    EXPECT_TRUE(TPuzzle::CanOpenVersion(1));
    EXPECT_TRUE(TPuzzle::CanOpenVersion(0));
    EXPECT_FALSE(TPuzzle::CanOpenVersion(2));
    // LoadFromFile itself accepts any version.
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Future"));
    Patch(folder, QStringLiteral("Future.ql0"), 0, Int32Bytes(2));
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = QStringLiteral("Future");
    ASSERT_TRUE(puzzle.LoadFromFile(false));
    EXPECT_EQ(puzzle.Version, 2);
}

// The browser reads file after file with one puzzle object, whose thumbnail
// pixels are reused; each load must still end with its own file's thumbnail.
TEST(PuzzleFile, OnePuzzleReadingFileAfterFileKeepsEachThumbnailAndSurvivesAFailure)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Wide"), 120, 80);
    SavedPuzzle(folder, QStringLiteral("Tall"), 60, 90);
    SavedPuzzle(folder, QStringLiteral("Broken"), 120, 80);
    QByteArray broken = folder.Read(QStringLiteral("Broken.ql0"));
    // Overwrites the first byte of the start marker, leaving length and offsets alone.
    broken[Int32At(broken, 12)] = 'X'; // the thumbnail is no JPEG any more
    folder.Write(QStringLiteral("Broken.ql0"), broken);

    TPuzzleSettings settings;
    TPuzzle reader(settings);
    std::map<QString, QImage> seen;
    // The order matters: the size changes in both directions, Wide comes back after Tall, and a
    // good file follows the failed one, so leftovers from an earlier load would show.
    for (const char *name : {"Wide", "Tall", "Wide", "Broken", "Tall"}) {
        reader.Name = QString::fromLatin1(name);
        const bool loaded = reader.LoadFromFile(true);
        ASSERT_EQ(loaded, reader.Name != QStringLiteral("Broken")) << name;
        if (!loaded)
            continue; // the last good thumbnail stays
        // A new object that has read nothing else supplies the expected picture.
        TPuzzle alone(settings);
        alone.Name = reader.Name;
        ASSERT_TRUE(alone.LoadFromFile(true));
        EXPECT_EQ(reader.Thumbnail->Image(), alone.Thumbnail->Image()) << name;
        EXPECT_EQ(reader.ThumbnailJpeg, alone.ThumbnailJpeg) << name;
        const QByteArray file = folder.Read(reader.Name + QStringLiteral(".ql0"));
        // ThumbnailJpeg holds the stored bytes themselves, not a newly encoded picture.
        EXPECT_EQ(reader.ThumbnailJpeg, file.mid(Int32At(file, 12), Int32At(file, 16) - Int32At(file, 12)));
        seen[reader.Name] = reader.Thumbnail->Image();
    }
    // Wide is 120 x 80 and Tall 60 x 90. If their thumbnails were the same size, the loop would
    // not have tested reuse across sizes.
    EXPECT_NE(seen[QStringLiteral("Wide")].size(), seen[QStringLiteral("Tall")].size());
}

// A large JPEG is made smaller while it is decoded, and the new board still
// keeps all its picture room shows.
TEST(PictureChoice, ALargeJpegKeepsWhatThePictureRoomShows)
{
    TTestFolder folder;
    const QString path = folder.Path(QStringLiteral("large.jpg"));
    ASSERT_TRUE(GradientImage(4000, 2000).save(path, "JPG", 90));
    TBoardPuzzle made;
    made.Settings.Room = QSize(1600, 1000);
    made.Puzzle->CreateFromPicture(path);
    // min(1600 / 4000, 1000 / 2000) = 0.4, so 4000 x 2000 becomes 1600 x 800. A decoder that
    // reduced the picture too far would leave fewer pixels than the room can show.
    EXPECT_EQ(QSize(made.Puzzle->SourcePicture->Width(), made.Puzzle->SourcePicture->Height()), QSize(1600, 800));
    made.Puzzle->Tangle();
    made.Puzzle->Name = QStringLiteral("Large");
    made.Puzzle->SaveToFile();
    const QByteArray file = folder.Read(QStringLiteral("Large.ql0"));
    EXPECT_EQ(JpegSize(file, FixedPart, Int32At(file, 12)), QSize(1600, 800));
}
