/*
 * Runs the tool's thumbnail command and checks its exit code, its output and what it leaves on
 * disk. The fixture has the tool make two puzzles and a gift of both once per suite, and the tests
 * compare the PNG written with the thumbnail stored in the puzzle, cut out of the file by its
 * header offsets. Damaged inputs are derived in memory from the bytes of one sound puzzle and
 * written to a folder of the test's own. Pictures are compared by their mean colour difference,
 * since JPEG and scaling change single pixels.
 */
#include "support/CaseName.h"
#include "support/HostileFiles.h"
#include "tools/ToolRun.h"

#include "common/ByteStream.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sys/stat.h>

// quilora-tool thumbnail FILE OUT.png SIZE, as file managers call it: the
// thumbnail of a puzzle, or of a gift's first puzzle, as a PNG that fits
// SIZE x SIZE, drawn from the stored picture above the stored thumbnail's
// size; anything else exits 1 and writes nothing.

namespace
{
// The three offsets are consecutive 32-bit numbers at 12, 16 and 20. The thumbnail's length is not
// stored: it is the value at 16 less the value at 12.
constexpr qint64 ThumbnailOffsetPos = 12; // then the description offset, then the end offset

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as a file of no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The function returns void because ASSERT_ needs it. A failed assertion leaves only this
// function, so the calling test goes on with its failure recorded.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::int32_t Int32At(const QByteArray &bytes, qint64 offset)
{
    // The four bytes must lie inside the array: sliced does no clamping, unlike mid. Callers pass
    // only files long enough to hold the field.
    TByteReader reader(QByteArrayView(bytes).sliced(offset, 4));
    return reader.ReadInt32();
}

void PutInt32At(QByteArray &bytes, qint64 offset, std::int32_t value)
{
    QByteArray four;
    AppendInt32(four, value);
    bytes.replace(offset, 4, four);
}

// The stored thumbnail, read here from its offsets with Qt's own JPEG reader.
QImage StoredThumbnailOf(const QByteArray &puzzle)
{
    const std::int32_t from = Int32At(puzzle, ThumbnailOffsetPos), to = Int32At(puzzle, ThumbnailOffsetPos + 4);
    return QImage::fromData(puzzle.mid(from, to - from), "JPEG").convertToFormat(QImage::Format_RGB888);
}

// A puzzle file whose thumbnail is `jpeg`, the offsets after it moved along.
QByteArray WithThumbnail(QByteArray puzzle, const QByteArray &jpeg)
{
    // Only what follows the thumbnail moves, so its start offset stays. With a thumbnail from 2000
    // to 5000 and a new one of 100 bytes, the description offset becomes 2100 and the end offset
    // the new file size. An empty `jpeg` makes both thumbnail offsets equal.
    const std::int32_t from = Int32At(puzzle, ThumbnailOffsetPos), to = Int32At(puzzle, ThumbnailOffsetPos + 4);
    puzzle.replace(from, to - from, jpeg);
    PutInt32At(puzzle, ThumbnailOffsetPos + 4, from + std::int32_t(jpeg.size()));
    PutInt32At(puzzle, ThumbnailOffsetPos + 8, std::int32_t(puzzle.size()));
    return puzzle;
}

QByteArray Jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QImage Picture(int width, int height, bool reddish)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The ramp runs across the width, at 300 pixels from 0 to 254, and the stripe changes
            // between 0 and 120 every 12 rows. `reddish` puts the ramp in the red channel,
            // otherwise it goes to the blue one, so a mix-up of the two puzzles shows as a large
            // colour difference.
            const int ramp = x * 255 / width, stripe = (y / 12 % 2) * 120;
            image.setPixel(x, y, reddish ? qRgb(ramp, stripe, 40) : qRgb(40, stripe, ramp));
        }
    return image;
}

QByteArray Gift(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    // The layout is a count, then for each entry its name ended by a zero byte, its size and its
    // bytes. For one entry called "Arbour" the count takes bytes 0 to 3, the name with its zero 4
    // to 10, and the size starts at 11.
    QByteArray gift;
    AppendInt32(gift, std::int32_t(entries.size()));
    for (const auto &[name, puzzle] : entries) {
        gift.append(name).append('\0');
        AppendInt32(gift, std::int32_t(puzzle.size()));
        gift.append(puzzle);
    }
    return gift;
}

// Mean difference per channel, 0..255.
double Difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888), y = b.convertToFormat(QImage::Format_RGB888);
    // Pictures of different sizes get the largest possible mean, so they fail any upper limit a
    // test sets below 255.
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// The picture's colours at 24 x 16, its fine grain averaged away.
QImage Coarse(const QImage &image)
{
    // The aspect ratio is ignored so that pictures of different sizes both come out at 24 x 16, as
    // Difference needs.
    return image.scaled(24, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Two puzzles made once by the tool itself: "Arbour", landscape and reddish,
// and "Brook", portrait and bluish, and a gift of both (Arbour first).
class ThumbnailTest : public testing::Test
{
public:
    // GoogleTest calls this once for each suite, those of the derived fixtures too, so each suite
    // gets a folder and puzzles of its own. Tests of one suite share them and must not change
    // them; those that need altered files write them elsewhere.
    static void SetUpTestSuite()
    {
        Folder = new QTemporaryDir;
        ASSERT_TRUE(QDir(Folder->path()).mkdir(QStringLiteral("lib")));
        ASSERT_TRUE(Picture(300, 200, true).save(Path(QStringLiteral("arbour.bmp"))));
        ASSERT_TRUE(Picture(150, 240, false).save(Path(QStringLiteral("brook.bmp"))));
        for (const auto &[picture, name] : {std::pair{"arbour.bmp", "Arbour"}, std::pair{"brook.bmp", "Brook"}})
            ExpectDone(Tool({QStringLiteral("create"), Path(QLatin1String(picture)), QStringLiteral("--library"),
                             Path(QStringLiteral("lib")), QStringLiteral("--name"), QLatin1String(name)}));
        // Brook is named first, yet the tests expect Arbour to be the gift's first puzzle: the
        // order of the arguments must not decide the order in the gift.
        ExpectDone(Tool({QStringLiteral("pack"), QStringLiteral("--library"), Path(QStringLiteral("lib")),
                         QStringLiteral("--output"), Path(QStringLiteral("Both.qlg")), QStringLiteral("Brook"),
                         QStringLiteral("Arbour")}));
    }
    // Deleting the QTemporaryDir removes the folder with all the files in it. The pointer goes
    // back to null, ready for the next suite's set-up.
    static void TearDownTestSuite() { delete std::exchange(Folder, nullptr); }

    static QString Path(const QString &name) { return Folder->path() + QLatin1Char('/') + name; }
    // Relies on create naming the library file after its --name argument.
    static QString Puzzle(const QString &name) { return Path(QStringLiteral("lib/") + name + QStringLiteral(".ql0")); }
    static QByteArray Arbour() { return ReadFile(Puzzle(QStringLiteral("Arbour"))); }

    // Null outside a running suite, so the path helpers work only between the suite's set-up and
    // its tear-down.
    static QTemporaryDir *Folder;
};
QTemporaryDir *ThumbnailTest::Folder = nullptr;

// A file a file manager may meet and its expected picture: the stored
// thumbnail of this puzzle.
struct TShown : CaseName::TCase {
    // The path is relative to the suite's folder, because the table is filled before that folder
    // exists. ShownPuzzle is the name of a puzzle in the library, and Side is the SIZE argument.
    const char *File;
    const char *ShownPuzzle;
    int Side;
};

// ThumbnailTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ThumbnailShowsTest : public ThumbnailTest, public testing::WithParamInterface<TShown>
{
};

const TShown Shown[] = {
    {{"PuzzleAtNormalSize"}, "lib/Arbour.ql0", "Arbour", 128},
    {{"PortraitPuzzleAtNormalSize"}, "lib/Brook.ql0", "Brook", 128},
    {{"PuzzleAtIconSize"}, "lib/Arbour.ql0", "Arbour", 16},
    {{"PuzzleAtLargeSize"}, "lib/Arbour.ql0", "Arbour", 256},
    {{"PuzzleAtExtraLargeSize"}, "lib/Brook.ql0", "Brook", 1024},
    {{"GiftShowsItsFirstPuzzle"}, "Both.qlg", "Arbour", 128},
    {{"GiftAtExtraLargeSize"}, "Both.qlg", "Arbour", 1024},
    {{"GiftAtOnePixel"}, "Both.qlg", "Arbour", 1},
};
} // namespace

TEST_P(ThumbnailShowsTest, WritesTheStoredThumbnailFittedToTheSizeKeepingItsShape)
{
    // The suite's folder is shared, so the case name in the file name keeps one case from reading
    // the PNG of another.
    const QString out = Path(QStringLiteral("shown-") + QLatin1String(GetParam().Name) + QStringLiteral(".png"));
    const int side = GetParam().Side;
    const TRun run =
        Tool({QStringLiteral("thumbnail"), Path(QLatin1String(GetParam().File)), out, QString::number(side)});
    ExpectDone(run);

    const QImage stored = StoredThumbnailOf(ReadFile(Puzzle(QLatin1String(GetParam().ShownPuzzle))));
    ASSERT_FALSE(stored.isNull());
    QImage png;
    ASSERT_TRUE(png.load(out, "PNG"));
    // The whole object is compared, so an additional key in the tool's output fails as well.
    EXPECT_EQ(run.Object(), (QJsonObject{{"width", png.width()}, {"height", png.height()}}));
    // The longer side is the size asked for; the other keeps the proportion.
    const bool wide = stored.width() >= stored.height();
    EXPECT_EQ(wide ? png.width() : png.height(), side);
    const double shorter =
        double(wide ? stored.height() : stored.width()) * side / (wide ? stored.width() : stored.height());
    // A stored 120 x 80 thumbnail asked for at 64 gives 64 x 42.67, and the tolerance of one pixel
    // accepts a height of 42 or 43. At size 1 the computed side would fall below one pixel, so at
    // least 1 is expected.
    EXPECT_NEAR(wide ? png.height() : png.width(), std::max(1.0, shorter), 1.0);
    // And it is that puzzle's board, not the other one's: larger sizes are
    // drawn afresh from the stored picture, and look like the thumbnail made
    // small again.
    if (side <= std::max(stored.width(), stored.height()))
        EXPECT_LT(Difference(png, stored.scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 12.0);
    else // the effects' grain differs with the size; the board's parts must not
        EXPECT_LT(Difference(Coarse(png), Coarse(stored)), 12.0);
}

INSTANTIATE_TEST_SUITE_P(Files, ThumbnailShowsTest, testing::ValuesIn(Shown), CaseName::ByName());

namespace
{
// A file that gives no thumbnail, made from the puzzle Arbour.
struct THostile : CaseName::TCase {
    // The name matters for its extension, which tells a puzzle from a gift, and because the error
    // line must contain it. Make is a function since Arbour's bytes exist only once the suite is
    // set up, after the table is built.
    const char *FileName;
    std::function<QByteArray(const QByteArray &arbour)> Make;
};

class ThumbnailRefusesTest : public ThumbnailTest, public testing::WithParamInterface<THostile>
{
};

QByteArray WithInt32(QByteArray bytes, qint64 offset, std::int32_t value)
{
    PutInt32At(bytes, offset, value);
    return bytes;
}

// Each case spoils one thing and keeps the rest consistent where it can. WithThumbnail corrects
// the offsets, for instance, so the noise and the oversized JPEG must be refused for what they are
// and not for a wrong offset.
const THostile Hostile[] = {
    {{"EmptyPuzzle"}, "empty.ql0", [](const QByteArray &) { return QByteArray(); }},
    {{"PuzzleCutInItsHeader"}, "cut.ql0", [](const QByteArray &a) { return a.left(100); }},
    {{"PuzzleCutInItsThumbnail"},
     "cut.ql0",
     [](const QByteArray &a) { return a.left(Int32At(a, ThumbnailOffsetPos) + 10); }},
    {{"ThumbnailOffsetBeforeThePicture"},
     "offsets.ql0",
     [](const QByteArray &a) { return WithInt32(a, ThumbnailOffsetPos, 20); }},
    {{"ThumbnailEndingPastTheFile"},
     "offsets.ql0",
     [](const QByteArray &a) { return WithInt32(a, ThumbnailOffsetPos + 4, std::int32_t(a.size()) + 1000); }},
    {{"ThumbnailOfNoBytes"}, "nothing.ql0", [](const QByteArray &a) { return WithThumbnail(a, QByteArray()); }},
    {{"ThumbnailNotAJpeg"}, "noise.ql0", [](const QByteArray &a) { return WithThumbnail(a, QByteArray(5000, 'x')); }},
    {{"ThumbnailLargerThanTheGameWrites"},
     "large.ql0",
     [](const QByteArray &a) { return WithThumbnail(a, Jpeg(Picture(1200, 900, true))); }},
    {{"GiftAsPuzzle"},
     "gift.ql0",
     [](const QByteArray &a) {
         // The gift itself is sound, so only its puzzle extension stands against it.
         return Gift({{"Arbour", a}});
     }},
    {{"EmptyGift"}, "empty.qlg", [](const QByteArray &) { return QByteArray(); }},
    {{"GiftOfNoPuzzles"}, "none.qlg", [](const QByteArray &) { return Gift({}); }},
    {{"GiftCountingPuzzlesItLacks"},
     "count.qlg",
     [](const QByteArray &) { return WithInt32(Gift({}), 0, 0x7fffffff); }},
    {{"GiftCutInItsFirstPuzzle"},
     "cut.qlg",
     [](const QByteArray &a) {
         // The count, name and size take 15 bytes, so 485 bytes of the puzzle remain while the
         // size field still declares all of it.
         return Gift({{"Arbour", a}}).left(500);
     }},
    {{"GiftEntryLongerThanTheGift"},
     "long.qlg",
     [](const QByteArray &a) {
         // 4 + 7 skips the count and "Arbour" with its zero byte, which leads to the size field.
         // One more than the true size makes the only entry end one byte past the gift.
         return WithInt32(Gift({{"Arbour", a}}), 4 + 7, std::int32_t(a.size()) + 1);
     }},
    {{"GiftWhoseFirstPuzzleIsDamaged"},
     "damaged.qlg",
     [](const QByteArray &a) {
         // The size field is computed from the shortened bytes, so the gift's own structure holds
         // and only the puzzle inside is cut. The second entry is whole: the tool must refuse the
         // gift and not move on to the next puzzle.
         return Gift({{"Arbour", a.left(2000)}, {"Brook", a}});
     }},
    {{"GiftWhosePuzzlesHaveNoPlainNames"},
     "names.qlg",
     [](const QByteArray &a) {
         // Both puzzles are sound; the slashes in their names are the only reason to refuse.
         return Gift({{"../Arbour", a}, {"a/b", a}});
     }},
};
} // namespace

TEST_P(ThumbnailRefusesTest, ExitsWithOneLineNamingTheFileAndWritesNothing)
{
    // Each case has an empty folder of its own, so that the listing at the end can be compared
    // with the input file alone.
    QTemporaryDir out;
    const QString file = out.filePath(QLatin1String(GetParam().FileName));
    WriteFile(file, GetParam().Make(Arbour()));
    const TRun run =
        Tool({QStringLiteral("thumbnail"), file, out.filePath(QStringLiteral("t.png")), QStringLiteral("128")});
    ExpectProblem(run, 1);
    EXPECT_TRUE(run.Err.contains(QFile::encodeName(GetParam().FileName))) << run.Err.constData();
    // Hidden entries are listed too, so a temporary file with a leading dot would also fail the
    // test.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QLatin1String(GetParam().FileName)});
}

INSTANTIATE_TEST_SUITE_P(Files, ThumbnailRefusesTest, testing::ValuesIn(Hostile), CaseName::ByName());

TEST_F(ThumbnailTest, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    QTemporaryDir out;
    ASSERT_TRUE(QDir(out.path()).mkdir(QStringLiteral("folder.ql0")));
    // A plain blocking open of a FIFO for reading does not return until a writer comes, so a tool
    // that opened whatever it was given could hang here.
    TFifo fifo(out.filePath(QStringLiteral("fifo.ql0")));
    // gone.ql0 is never made and stands for a missing file.
    for (const QString &name : {QStringLiteral("folder.ql0"), QStringLiteral("fifo.ql0"), QStringLiteral("gone.ql0")}) {
        SCOPED_TRACE(name.toStdString());
        ExpectProblem(Tool({QStringLiteral("thumbnail"), out.filePath(name), out.filePath(QStringLiteral("t.png")),
                            QStringLiteral("64")}),
                      1);
    }
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("t.png"))));
}

TEST_F(ThumbnailTest, NeverWritesThroughALink)
{
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("target"));
    WriteFile(target, "kept");
    // The output path is a symbolic link to a file with known content. The command must fail, and
    // the content read through the target's own path must be unchanged.
    ASSERT_TRUE(QFile::link(target, out.filePath(QStringLiteral("t.png"))));
    ExpectProblem(Tool({QStringLiteral("thumbnail"), Puzzle(QStringLiteral("Arbour")),
                        out.filePath(QStringLiteral("t.png")), QStringLiteral("64")}),
                  1);
    EXPECT_EQ(ReadFile(target), QByteArray("kept"));
}

namespace
{
struct TBadSize : CaseName::TCase {
    const char *Size;
};
class ThumbnailSizeTest : public ThumbnailTest, public testing::WithParamInterface<TBadSize>
{
};
// 1025 is one above 1024, which the cases above expect to work. "128px" starts with a good number,
// so the whole argument has to be read, and "99999999999" does not fit in 32 bits.
const TBadSize BadSizes[] = {{{"Zero"}, "0"},         {{"Negative"}, "-16"}, {{"AboveTheLargest"}, "1025"},
                             {{"WithUnit"}, "128px"}, {{"Empty"}, ""},       {{"Huge"}, "99999999999"}};
} // namespace

TEST_P(ThumbnailSizeTest, IsAUsageErrorAndWritesNothing)
{
    const QString out = Path(QStringLiteral("size.png"));
    // Exit code 2 marks wrong arguments, against 1 for a file that gives no thumbnail. The puzzle
    // is a good one, so only the size can be the cause.
    ExpectProblem(
        Tool({QStringLiteral("thumbnail"), Puzzle(QStringLiteral("Arbour")), out, QLatin1String(GetParam().Size)}), 2);
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailSizeTest, testing::ValuesIn(BadSizes), CaseName::ByName());

TEST_F(ThumbnailTest, TakesExactlyItsThreeArguments)
{
    const QString out = Path(QStringLiteral("x.png")), arbour = Puzzle(QStringLiteral("Arbour"));
    // The first list is one argument short. The others begin with three good arguments, so what
    // follows them must cause the error, even options written in the tool's usual form.
    const QStringList wrong[] = {{arbour, out},
                                 {arbour, out, QStringLiteral("128"), QStringLiteral("extra")},
                                 {arbour, out, QStringLiteral("128"), QStringLiteral("--library"), Path("lib")},
                                 {arbour, out, QStringLiteral("128"), QStringLiteral("--header-only")}};
    for (const QStringList &arguments : wrong) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        ExpectProblem(Tool(QStringList{QStringLiteral("thumbnail")} + arguments), 2);
        EXPECT_FALSE(QFile::exists(out));
    }
}

namespace
{
ino_t InodeOf(const QString &path)
{
    struct stat info {
    };
    // 0 stands for a file that stat cannot reach.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
} // namespace

// A thumbnailer host makes the output file, keeps it open and reads the
// picture back through that handle: the file is written in place.
TEST_F(ThumbnailTest, WritesIntoAFileThatIsThereThroughTheSameInode)
{
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("host.png"));
    WriteFile(path, QByteArray(400 * 1024, 'x')); // longer than the picture: what is left over goes
    QFile held(path);
    // The handle is opened before the tool runs. Had the tool put a new file in place by renaming,
    // this handle would still read the old bytes and differ from a fresh read of the path.
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    const ino_t inode = InodeOf(path);
    ExpectDone(Tool({QStringLiteral("thumbnail"), Puzzle(QStringLiteral("Arbour")), path, QStringLiteral("128")}));
    ASSERT_TRUE(held.seek(0));
    const QByteArray seen = held.readAll();
    EXPECT_EQ(seen, ReadFile(path));
    QImage png;
    ASSERT_TRUE(png.loadFromData(seen, "PNG"));
    EXPECT_EQ(png.width(), 128);
    // The open handle keeps the first inode in use, so a replacement file could not have been
    // given the same number by chance.
    EXPECT_EQ(InodeOf(path), inode);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("host.png")});
}

// Nothing there yet: the picture appears whole, with no temporary file left.
TEST_F(ThumbnailTest, MakesANewFileWhole)
{
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("new.png"));
    ExpectDone(Tool({QStringLiteral("thumbnail"), Puzzle(QStringLiteral("Brook")), path, QStringLiteral("64")}));
    QImage png;
    EXPECT_TRUE(png.load(path, "PNG"));
    // A temporary file not renamed or removed would show up here as a second entry.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("new.png")});
}

// File managers run the command sandboxed, often without a runtime folder:
// it makes none, nor a settings or cache folder, anywhere.
TEST_F(ThumbnailTest, LeavesNoFolderBehindWithoutARuntimeFolder)
{
    QTemporaryDir home;
    for (const char *folder : {"tmp", "home"})
        ASSERT_TRUE(QDir(home.path()).mkdir(QLatin1String(folder)));
    // The copy keeps the rest of the environment, and only what decides where folders go is
    // changed. Without the XDG variables their usual defaults lie under HOME, so stray folders
    // would land in one of the two empty folders made here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    const QString out = home.filePath(QStringLiteral("t.png"));
    // A puzzle and a gift are each run at a small and a large size, because the large one is drawn
    // from the stored picture and so does more work.
    for (const QString &file : {Puzzle(QStringLiteral("Arbour")), Path(QStringLiteral("Both.qlg"))})
        for (const char *side : {"128", "1024"})
            ExpectDone(Tool({QStringLiteral("thumbnail"), file, out, QLatin1String(side)}, {}, environment));
    // QDir::System adds sockets, FIFOs and broken links to the listing. The PNG lies beside the
    // two folders, not in them, so both must be empty.
    for (const char *folder : {"tmp", "home"})
        EXPECT_EQ(QDir(home.filePath(QLatin1String(folder)))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList())
            << folder;
}

namespace
{
// A picture with detail a thumbnail blown up would lose: narrow stripes.
QImage Detailed(int width, int height)
{
    // Cells of 6 x 9 pixels alternate in colour: (7, 0) gives 1 + 0, odd and yellow, and (7, 9)
    // gives 1 + 1, even and blue.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x / 6 + y / 9) % 2 ? qRgb(230, 200, 40) : qRgb(20, 40, 160));
    return image;
}
} // namespace

// A stored picture that cannot be decoded still leaves the stored thumbnail.
TEST_F(ThumbnailTest, ADamagedStoredPictureFallsBackToTheStoredThumbnail)
{
    QTemporaryDir folder;
    QByteArray bytes = Arbour();
    constexpr qsizetype PictureStart = 1779;
    // 64 bytes replace 64, so the length and all the offsets stay right and only the picture is
    // damaged. The position is a fixed number: if the data before the picture changes length, it
    // must change too.
    bytes.replace(PictureStart, 64, QByteArray(64, 'x'));
    const QString puzzle = folder.filePath(QStringLiteral("damaged.ql0")),
                  out = folder.filePath(QStringLiteral("t.png"));
    WriteFile(puzzle, bytes);
    // The size has to be above the stored thumbnail's, or the damaged picture would not be needed
    // at all.
    ExpectDone(Tool({QStringLiteral("thumbnail"), puzzle, out, QStringLiteral("1024")}));
    QImage png;
    ASSERT_TRUE(png.load(out, "PNG"));
    EXPECT_EQ(std::max(png.width(), png.height()), 1024);
    EXPECT_LT(Difference(Coarse(png), Coarse(StoredThumbnailOf(bytes))), 12.0);
}

// Above the stored thumbnail's size the picture is drawn from the stored
// picture, so it is sharp: a solved puzzle shows its picture whole.
TEST_F(ThumbnailTest, LargeSizesOfASolvedPuzzleShowTheStoredPictureSharp)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("detail.bmp"));
    ASSERT_TRUE(Detailed(1200, 900).save(picture));
    ExpectDone(
        Tool({QStringLiteral("create"), picture, QStringLiteral("--library"), folder.path(), QStringLiteral("--name"),
              QStringLiteral("Detail"), QStringLiteral("--viewport"), QStringLiteral("2000x2000")}));
    const QString puzzle = folder.filePath(QStringLiteral("Detail.ql0"));
    QByteArray bytes = ReadFile(puzzle);
    // The one byte is changed in place, so the offsets hold, and the stored thumbnail stays as
    // create wrote it.
    bytes[33] = 1; // solved
    WriteFile(puzzle, bytes);

    const QString out = folder.filePath(QStringLiteral("t.png"));
    ExpectDone(Tool({QStringLiteral("thumbnail"), puzzle, out, QStringLiteral("1024")}));
    QImage png;
    ASSERT_TRUE(png.load(out, "PNG"));
    // 1200 x 900 fitted to 1024 gives a height of 900 * 1024 / 1200 = 768.
    ASSERT_EQ(png.size(), QSize(1024, 768));
    const QImage whole = Detailed(1200, 900).scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // This is what the tool would give if it only enlarged the stored thumbnail, and it serves as
    // the measure for a blurred result.
    const QImage blownUp = StoredThumbnailOf(bytes).scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharp = Difference(png, whole), blurred = Difference(blownUp, whole);
    // The stripes' edges differ a little after the picture's JPEG and two scalings.
    EXPECT_LT(sharp, 20.0);
    // The limit is relative: if the tool's picture differs from the source by 10, the enlarged
    // thumbnail must differ by more than 30.
    EXPECT_GT(blurred, 3 * sharp) << "the stored thumbnail was blown up";
}
