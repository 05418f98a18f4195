/*
 * Starts the real tool as a child process and checks what other programs can rely on: exit code,
 * JSON on stdout, one line on stderr, and the files it leaves. Each test gets its own folder with
 * an empty library and a sample picture; most make puzzles there with Create, sometimes change
 * bytes of the saved file, run a second command and compare. Exit code 1 stands for work that
 * failed, 2 for a wrong command line. The solve tests replay the printed moves on the printed
 * board, so they need info's output to be right as well.
 */
#include "support/CaseName.h"
#include "support/HostileFiles.h"
#include "support/TestFolder.h"
#include "tools/ToolRun.h"

#include "common/QLPaths.h"

#include "common/ByteStream.h"
#include "engine/QLBody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/resource.h>

// Runs the real quilora-tool as other programs do.

namespace
{
// Red grows with x, green with y, and blue turns on and off every 10 columns, so a flipped,
// shifted or colour-swapped copy differs from the source.
QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // The products are divided last to keep the integer steps: at x = 150 of 300, red is 150 * 255
    // / 300 = 127. Columns 0 to 9 have blue 0, columns 10 to 19 have 255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x / 10 % 2) * 255));
    return image;
}

// Builds a layer in the form info prints it, an array of rows of Ids, so that a whole board is
// compared in one step.
QJsonArray Rows(std::initializer_list<std::initializer_list<int>> rows)
{
    QJsonArray array;
    for (const auto &row : rows) {
        QJsonArray ids;
        for (const int id : row)
            ids.append(id);
        array.append(ids);
    }
    return array;
}

// GoogleTest makes a new fixture object for each test, so no test sees another's puzzles. The
// library is a subfolder and the picture lies beside it, which lets tests check that the library
// is still empty after refused commands.
class ToolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT that fails in SetUp keeps the test body from running, so a missing folder or
        // picture is not mistaken for a fault of the tool.
        ASSERT_TRUE(QDir(Folder.Path()).mkdir(QStringLiteral("lib")));
        ASSERT_TRUE(Picture(300, 200).save(Folder.Path(QStringLiteral("Sunset.bmp"))));
    }
    QString Lib() const { return Folder.Path(QStringLiteral("lib")); }
    QString Puzzle(const QString &name) const { return Lib() + QLatin1Char('/') + name + QStringLiteral(".ql0"); }
    // Returns the run unchecked, since callers expect success as well as refusal. The extra
    // options come last, so an option given there without its value really ends the command line.
    TRun Create(const QString &name, const QStringList &more = {}) const
    {
        return Tool(QStringList{QStringLiteral("create"), Folder.Path(QStringLiteral("Sunset.bmp")),
                                QStringLiteral("--library"), Lib(), QStringLiteral("--name"), name} +
                    more);
    }

    TTestFolder Folder;
};
} // namespace

TEST_F(ToolTest, ConvertWritesWhatWasLoadedAsPng)
{
    // The odd width matters: at 3 bytes a pixel a row takes 37 * 3 = 111 bytes, which BMP pads to
    // 112. Padding taken for pixels would skew the picture.
    const QImage source = Picture(37, 21);
    ASSERT_TRUE(source.save(Folder.Path(QStringLiteral("odd.bmp"))));
    const TRun run = Tool(
        {QStringLiteral("convert"), Folder.Path(QStringLiteral("odd.bmp")), Folder.Path(QStringLiteral("odd.png"))});
    ExpectDone(run);
    EXPECT_EQ(run.Object(), (QJsonObject{{"width", 37}, {"height", 21}}));
    const QImage png(Folder.Path(QStringLiteral("odd.png")));
    ASSERT_EQ(png.size(), QSize(37, 21));
    // QImage compares the format along with the pixels, and a PNG may load in another format than
    // RGB888, so it is converted first.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB888), source);
}

TEST_F(ToolTest, ConvertRefusesBadInput)
{
    // The first 100 bytes keep the BMP's headers, which still promise 300 x 200 pixels, but almost
    // none of the 180000 bytes of pixels.
    Folder.Write(QStringLiteral("cut.bmp"), Folder.Read(QStringLiteral("Sunset.bmp")).left(100));
    Folder.Write(QStringLiteral("picture.png"), "not read by the game");
    const QString out = Folder.Path(QStringLiteral("out.png"));
    ExpectProblem(Tool({QStringLiteral("convert"), Folder.Path(QStringLiteral("cut.bmp")), out}), 1);
    ExpectProblem(Tool({QStringLiteral("convert"), Folder.Path(QStringLiteral("picture.png")), out}), 1);
    ExpectProblem(Tool({QStringLiteral("convert"), Folder.Path(QStringLiteral("none.bmp")), out}), 1);
    // Here the picture is good and the output cannot be made, as its folder does not exist. That
    // is failed work too, so the code is 1.
    ExpectProblem(Tool({QStringLiteral("convert"), Folder.Path(QStringLiteral("Sunset.bmp")),
                        Folder.Path(QStringLiteral("no/such/folder.png"))}),
                  1);
    // The three runs with a bad source share this output path, so one check shows that none of
    // them left a file behind.
    EXPECT_FALSE(QFile::exists(out));
    // Too few or too many paths is a usage error, told by code 2. The names in the next call need
    // not exist, because the count alone is wrong.
    ExpectProblem(Tool({QStringLiteral("convert"), Folder.Path(QStringLiteral("Sunset.bmp"))}), 2);
    ExpectProblem(
        Tool({QStringLiteral("convert"), QStringLiteral("a.bmp"), QStringLiteral("b.png"), QStringLiteral("c")}), 2);
}

// In turn: no command, an unknown one, an unknown option, an option without its value, an argument
// too many, and commands that lack a required argument. For pack both the output and at least one
// puzzle name are required, so each is left out once.
TEST_F(ToolTest, UsageErrors)
{
    ExpectProblem(Tool({}), 2);
    ExpectProblem(Tool({QStringLiteral("frobnicate")}), 2);
    ExpectProblem(Tool({QStringLiteral("list"), QStringLiteral("--colour")}), 2);
    ExpectProblem(Tool({QStringLiteral("list"), QStringLiteral("--library")}), 2);
    ExpectProblem(Tool({QStringLiteral("list"), QStringLiteral("extra")}), 2);
    ExpectProblem(Tool({QStringLiteral("info")}), 2);
    ExpectProblem(Tool({QStringLiteral("take")}), 2);
    ExpectProblem(Tool({QStringLiteral("pack"), QStringLiteral("--library"), Lib(), QStringLiteral("A")}), 2);
    ExpectProblem(Tool({QStringLiteral("pack"), QStringLiteral("--output"), Folder.Path(QStringLiteral("g.qlg"))}), 2);
}

TEST_F(ToolTest, CreateMakesWhatNewTangleAndSaveMake)
{
    // The text mixes both kinds of line end and closes with one. The check below expects two clean
    // lines: no carriage return is kept and the last line end adds no empty third line.
    Folder.Write(QStringLiteral("about.txt"), "A warm evening\r\nby the sea\n");
    const TRun created = Create(QStringLiteral("Evening"),
                                {QStringLiteral("--split"), QStringLiteral("3x4"), QStringLiteral("--empty-row"),
                                 QStringLiteral("--effect"), QStringLiteral("top-secret"), QStringLiteral("--semi"),
                                 QStringLiteral("--description-file"), Folder.Path(QStringLiteral("about.txt"))});
    ExpectDone(created);
    EXPECT_EQ(created.Object(), (QJsonObject{{"name", "Evening"}}));

    const TRun info = Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Evening"))});
    ExpectDone(info);
    const QJsonObject puzzle = info.Object();
    EXPECT_EQ(puzzle["version"], 1);
    // The semi form has its own number and name, so --semi shows in effect and effectName as well
    // as in semiEffect.
    EXPECT_EQ(puzzle["effect"], 5);
    EXPECT_EQ(puzzle["effectName"], "Semi-Top Secret");
    EXPECT_EQ(puzzle["semiEffect"], true);
    EXPECT_EQ(puzzle["solved"], false);
    EXPECT_EQ(puzzle["fresh"], true);
    EXPECT_EQ(puzzle["status"], "Fresh");
    EXPECT_EQ(puzzle["rows"], 3);
    EXPECT_EQ(puzzle["columns"], 4);
    EXPECT_EQ(puzzle["emptyRow"], 1);
    EXPECT_EQ(puzzle["emptyColumn"], 0);
    // The plus sign marks the empty row on the side of the rows. The rows count above stays 3,
    // though the board has a fourth line.
    EXPECT_EQ(puzzle["legend"], "(3+)x(4)");
    EXPECT_EQ(puzzle["description"], (QJsonArray{"A warm evening", "by the sea"}));
    // Board area 632 x 231: 231 div 4 rows = 57 per cell, 3 x 57 = 171 for the
    // picture rows, so the zoom is 171 / 200 and the cells 64 x 57.
    EXPECT_EQ(puzzle["picture"], (QJsonObject{{"width", 256}, {"height", 171}}));
    EXPECT_EQ(puzzle["thumbnail"], (QJsonObject{{"width", 211}, {"height", 188}}));
    // Picture cells are numbered from 1 row by row and empty cells are 0, so the empty row is the
    // last line here.
    EXPECT_EQ(puzzle["home"], Rows({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {0, 0, 0, 0}}));
    // A fresh puzzle has not been played, so its current cells are still the ones it was tangled
    // to.
    EXPECT_EQ(puzzle["current"], puzzle["initial"]);
    EXPECT_NE(puzzle["current"], puzzle["home"]); // tangled

    const TRun header =
        Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Evening")), QStringLiteral("--header-only")});
    ExpectDone(header);
    QJsonObject withoutPicture = puzzle;
    // The key stays in the object with a null value. With --header-only the tool prints the same
    // object, and picture is null instead of missing.
    withoutPicture["picture"] = QJsonValue();
    EXPECT_EQ(header.Object(), withoutPicture);
}

TEST_F(ToolTest, CreateSizesTheViewAndNeverEnlarges)
{
    ExpectDone(Create(QStringLiteral("Small"), {QStringLiteral("--viewport"), QStringLiteral("100x100")}));
    // The width sets the zoom: 100 / 300 gives cells 50 wide in the default 2 x 2 split. The
    // height would be 66.7, but cells are whole pixels, so two rows of 33 make 66.
    EXPECT_EQ(Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Small"))}).Object()["picture"],
              (QJsonObject{{"width", 100}, {"height", 66}}));
    // This view has room for more than six times the picture, yet the size stays 300 x 200.
    ExpectDone(Create(QStringLiteral("Large"), {QStringLiteral("--viewport"), QStringLiteral("2000x2000")}));
    EXPECT_EQ(Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Large"))}).Object()["picture"],
              (QJsonObject{{"width", 300}, {"height", 200}}));
}

TEST_F(ToolTest, CreateDefaultsToThePictureNameAndRefusesExistingNames)
{
    const TRun first =
        Tool({QStringLiteral("create"), Folder.Path(QStringLiteral("Sunset.bmp")), QStringLiteral("--library"), Lib()});
    ExpectDone(first);
    EXPECT_EQ(first.Object(), (QJsonObject{{"name", "Sunset"}}));
    // The bytes are kept to show that the refused second create leaves the existing puzzle exactly
    // as it was.
    const QByteArray saved = Folder.Read(QStringLiteral("lib/Sunset.ql0"));
    ExpectProblem(Create(QStringLiteral("Sunset")), 1);
    EXPECT_EQ(Folder.Read(QStringLiteral("lib/Sunset.ql0")), saved);
    ExpectDone(Create(QStringLiteral("Sunset"),
                      {QStringLiteral("--replace"), QStringLiteral("--effect"), QStringLiteral("negative")}));
    EXPECT_EQ(Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Sunset"))}).Object()["effect"], 3);
}

TEST_F(ToolTest, CreateRefusesBadInput)
{
    // A bad puzzle name gives code 1 and not 2: the command line itself is well formed.
    ExpectProblem(Create(QStringLiteral("../Escape")), 1);
    ExpectProblem(Create(QStringLiteral("")), 1);
    // From inside lib, "../Escape" would land in the test's own folder, so that is where a stray
    // file is looked for.
    EXPECT_FALSE(QFile::exists(Folder.Path(QStringLiteral("Escape.ql0"))));
    ExpectProblem(
        Tool({QStringLiteral("create"), Folder.Path(QStringLiteral("none.bmp")), QStringLiteral("--library"), Lib()}),
        1);
    ExpectProblem(Tool({QStringLiteral("create"), Folder.Path(QStringLiteral("Sunset.bmp")),
                        QStringLiteral("--library"), Folder.Path(QStringLiteral("nolib"))}),
                  1);
    // Each pair has a known option with a value it does not take, except the last, an option the
    // tool does not know. These are usage errors, so the code is 2.
    for (const QStringList &bad : {QStringList{QStringLiteral("--split"), QStringLiteral("6x2")},
                                   {QStringLiteral("--split"), QStringLiteral("3")},
                                   {QStringLiteral("--effect"), QStringLiteral("blur")},
                                   {QStringLiteral("--viewport"), QStringLiteral("0x100")},
                                   {QStringLiteral("--viewport"), QStringLiteral("wide")},
                                   {QStringLiteral("--zoom")}}) {
        // Names the options in a failure message, as the checks inside ExpectProblem would
        // otherwise look alike for each pass.
        SCOPED_TRACE(bad.join(' ').toStdString());
        ExpectProblem(Create(QStringLiteral("Bad"), bad), 2);
    }
    // Checked once at the end, so it covers every refused create above.
    EXPECT_TRUE(QDir(Lib()).isEmpty());
}

TEST_F(ToolTest, CreateNeverWritesThroughALinkInTheLibrary)
{
    // The link targets lie in a second temporary folder, so a write that follows a link shows up
    // outside the library.
    QTemporaryDir outside;
    const QString missing = outside.filePath(QStringLiteral("created.ql0"));
    MakeLink(missing, Puzzle(QStringLiteral("Dangling")));
    // An existence test that follows links finds nothing behind a dangling one and would take the
    // name as free. Creating the file would then make the link's target, so the refusal must hold
    // with and without --replace.
    ExpectProblem(Create(QStringLiteral("Dangling")), 1);
    ExpectProblem(Create(QStringLiteral("Dangling"), {QStringLiteral("--replace")}), 1);
    EXPECT_FALSE(QFile::exists(missing));

    const QString target = outside.filePath(QStringLiteral("target.ql0"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not to be replaced");
    // Closing writes out the buffered text, so the tool, another process, finds it in the file.
    // The same object is opened again later to read it back.
    file.close();
    MakeLink(target, Puzzle(QStringLiteral("Linked")));
    const TRun replaced = Create(QStringLiteral("Linked"), {QStringLiteral("--replace")});
    ExpectProblem(replaced, 1);
    EXPECT_TRUE(replaced.Err.contains("is a symbolic link")) << replaced.Err.constData();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not to be replaced"));
    // The links must still be links: --replace neither writes to the target nor puts a puzzle in
    // the link's place.
    EXPECT_TRUE(IsLink(Puzzle(QStringLiteral("Linked"))));
    EXPECT_TRUE(IsLink(Puzzle(QStringLiteral("Dangling"))));
}

// Without the check an endless device is read until memory runs out: the
// tool runs with little address space, so it ends either way.
TEST_F(ToolTest, TakeCreateAndInfoRefuseAFifoOrADeviceAtOnce)
{
    // Without the check, reading /dev/zero would take all the memory there is.
    // AddressSanitizer reserves far more address space than that, and reads
    // the tool under its own limits.
    const auto littleMemory = [] {
#if !defined(__SANITIZE_ADDRESS__)
        // One GiB as both the soft and the hard limit. It is set in the child process and lasts
        // when the tool's program is loaded, while the test's own process keeps its limits.
        const rlimit limit{rlim_t(1) << 30, rlim_t(1) << 30};
        ::setrlimit(RLIMIT_AS, &limit);
#endif
    };
    // Opening a FIFO for reading waits for a writer, so without a check the tool would hang, where
    // /dev/zero would feed it without end. The two need the same refusal for different reasons.
    TFifo fifo(Folder.Path(QStringLiteral("gift.qlg")));
    for (const QString &gift : {fifo.Path(), QStringLiteral("/dev/zero")}) {
        const TRun take = Tool({QStringLiteral("take"), gift, QStringLiteral("--library"), Lib()}, littleMemory);
        ExpectProblem(take, 1);
        EXPECT_TRUE(take.Err.contains("is not a regular file")) << take.Err.constData();
    }
    // The picture and the library are good here, so the description file is the one thing that can
    // be refused. The message must say which file it was.
    const TRun create =
        Tool({QStringLiteral("create"), Folder.Path(QStringLiteral("Sunset.bmp")), QStringLiteral("--library"), Lib(),
              QStringLiteral("--description-file"), QStringLiteral("/dev/zero")},
             littleMemory);
    ExpectProblem(create, 1);
    EXPECT_TRUE(create.Err.contains("The description file /dev/zero is not a regular file")) << create.Err.constData();
    for (const QString &file : {fifo.Path(), QStringLiteral("/dev/zero")}) {
        const TRun info = Tool({QStringLiteral("info"), file}, littleMemory);
        ExpectProblem(info, 1);
        EXPECT_TRUE(info.Err.contains("The puzzle file " + file.toUtf8() + " is not a regular file"))
            << info.Err.constData();
    }
    EXPECT_TRUE(QDir(Lib()).isEmpty());
}

TEST_F(ToolTest, InfoShowsASolvedPuzzleWhole)
{
    ExpectDone(Create(QStringLiteral("Done")));
    QByteArray file = Folder.Read(QStringLiteral("lib/Done.ql0"));
    // Byte 33 of the header is the solved flag. The stored cells stay tangled, so the test shows
    // that info goes by the flag and prints the home cells as current, while initial keeps the
    // tangled ones.
    file[33] = 1;
    Folder.Write(QStringLiteral("lib/Done.ql0"), file);
    const QJsonObject puzzle = Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Done"))}).Object();
    EXPECT_EQ(puzzle["status"], "Solved");
    EXPECT_EQ(puzzle["current"], puzzle["home"]);
    EXPECT_NE(puzzle["initial"], puzzle["home"]);
}

TEST_F(ToolTest, InfoRefusesMissingAndDamagedFiles)
{
    ExpectProblem(Tool({QStringLiteral("info"), Puzzle(QStringLiteral("None"))}), 1);
    // Too little and no valid header, so even the header-only reading must fail.
    Folder.Write(QStringLiteral("lib/Short.ql0"), QByteArray(500, 'x'));
    ExpectProblem(Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Short")), QStringLiteral("--header-only")}), 1);
    // A damaged picture: listed (header only) but not opened.
    ExpectDone(Create(QStringLiteral("Broken")));
    QByteArray file = Folder.Read(QStringLiteral("lib/Broken.ql0"));
    // Fifty bytes are exchanged for fifty, so the length and all other offsets stay the same and
    // the header still reads well.
    file.replace(1779, 50, QByteArray(50, '\0'));
    Folder.Write(QStringLiteral("lib/Broken.ql0"), file);
    ExpectDone(Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Broken")), QStringLiteral("--header-only")}));
    ExpectProblem(Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Broken"))}), 1);
}

TEST_F(ToolTest, ListShowsTheBrowserRowsInOrder)
{
    // Made in the reverse of the listed order, so a list in order of creation would fail.
    ExpectDone(Create(QStringLiteral("beta")));
    ExpectDone(Create(QStringLiteral("Alpha"), {QStringLiteral("--effect"), QStringLiteral("low-resolution")}));
    QByteArray file = Folder.Read(QStringLiteral("lib/beta.ql0"));
    file[34] = 0; // played: unsolved
    Folder.Write(QStringLiteral("lib/beta.ql0"), file);
    // A file that cannot be read as a puzzle is left out of the rows and does not make the whole
    // listing fail.
    Folder.Write(QStringLiteral("lib/Damaged.ql0"), QByteArray(2000, 'x'));
    const TRun run = Tool({QStringLiteral("list"), QStringLiteral("--library"), Lib()});
    ExpectDone(run);
    const QJsonArray rows = run.Json().toArray();
    ASSERT_EQ(rows.size(), 2);
    // The whole object is compared, so a new or missing key fails too. The effect name begins with
    // a space, which is part of the expected text.
    EXPECT_EQ(rows[0].toObject(), (QJsonObject{{"name", "Alpha"},
                                               {"status", "Fresh"},
                                               {"legend", "(2)x(2)"},
                                               {"effectName", " Low Resolution"},
                                               {"version", 1},
                                               {"description", QJsonArray()}}));
    EXPECT_EQ(rows[1].toObject()["name"], "beta");
    EXPECT_EQ(rows[1].toObject()["status"], "Unsolved");

    // The test's own folder holds a subfolder and a picture but no puzzles. That is a good run
    // with an empty array, while a folder that does not exist is a failure.
    const TRun empty = Tool({QStringLiteral("list"), QStringLiteral("--library"), Folder.Path()});
    ExpectDone(empty);
    EXPECT_EQ(empty.Json(), QJsonArray());
    ExpectProblem(Tool({QStringLiteral("list"), QStringLiteral("--library"), Folder.Path(QStringLiteral("nolib"))}), 1);
}

// A listing reads the library and changes nothing in it; its cache is kept
// among the tool's own caches and serves the next listing.
TEST_F(ToolTest, ListLeavesTheLibraryAsItWas)
{
    ExpectDone(Create(QStringLiteral("Alpha")));
    // Hidden and system entries count too, so a cache or a leftover temporary file put into the
    // library would be noticed.
    const auto entries = [&] {
        return QDir(Lib()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    const QStringList before = entries();
    const QString caches = LibraryCachesFolder(); // the tool inherits this process's cache folder
    const auto cacheFiles = [&] { return QDir(caches).entryList(QDir::Files | QDir::Hidden); };
    const QStringList cachesBefore = cacheFiles();
    for (int listing = 0; listing < 2; ++listing) {
        const TRun run = Tool({QStringLiteral("list"), QStringLiteral("--library"), Lib()});
        ExpectDone(run);
        EXPECT_EQ(run.Json().toArray().size(), 1);
        EXPECT_EQ(entries(), before);
    }
    // One file more after two listings, not two: the second uses the cache of the first. The
    // counts are compared because the folder may already hold caches of other libraries.
    EXPECT_EQ(cacheFiles().size(), cachesBefore.size() + 1);
}

TEST_F(ToolTest, PackAndTakeMoveFreshPuzzlesBetweenLibraries)
{
    ExpectDone(Create(QStringLiteral("Zed")));
    // The lower case name is chosen for the order: by bytes "Zed" comes before "apple", but the
    // listing ignores case and puts apple first.
    ExpectDone(Create(QStringLiteral("apple")));
    QByteArray file = Folder.Read(QStringLiteral("lib/Zed.ql0"));
    file[33] = 1; // solved
    Folder.Write(QStringLiteral("lib/Zed.ql0"), file);
    const QString gift = Folder.Path(QStringLiteral("present.qlg"));

    const TRun packed = Tool({QStringLiteral("pack"), QStringLiteral("--output"), gift, QStringLiteral("--library"),
                              Lib(), QStringLiteral("Zed"), QStringLiteral("apple")});
    ExpectDone(packed);
    EXPECT_EQ(packed.Object(), (QJsonObject{{"count", 2}}));
    EXPECT_EQ(Folder.Read(QStringLiteral("lib/Zed.ql0")), file); // the library file is not reset
    const QByteArray package = Folder.Read(QStringLiteral("present.qlg"));
    // The package starts with a 4-byte count, then the first entry's name ending in a zero byte.
    // The length 6 is given because a plain C string would stop before that zero.
    EXPECT_EQ(package.mid(4, 6), QByteArray("apple\0", 6)); // listing order, not argument order

    ASSERT_TRUE(QDir(Folder.Path()).mkdir(QStringLiteral("other")));
    const QString other = Folder.Path(QStringLiteral("other"));
    const TRun taken = Tool({QStringLiteral("take"), gift, QStringLiteral("--library"), other});
    ExpectDone(taken);
    EXPECT_EQ(
        taken.Object(),
        (QJsonObject{{"added", 2}, {"first", "apple"}, {"leftOut", 0}, {"message", "2 fresh puzzles are added."}}));
    const QJsonArray rows = Tool({QStringLiteral("list"), QStringLiteral("--library"), other}).Json().toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toObject()["name"], "Zed");
    // Zed was marked solved when it was packed, so Fresh shows that the copy in the package was
    // reset.
    EXPECT_EQ(rows[1].toObject()["status"], "Fresh");

    // Taken again: new names, nothing replaced.
    const TRun again = Tool({QStringLiteral("take"), gift, QStringLiteral("--library"), other});
    EXPECT_EQ(again.Object()["first"], "apple1");
    // Two puzzles from the first take and two renamed ones from the second.
    EXPECT_EQ(QDir(other).entryList(QDir::Files).size(), 4);
}

TEST_F(ToolTest, PackAndTakeRefuseBadInput)
{
    ExpectDone(Create(QStringLiteral("Only")));
    const QString gift = Folder.Path(QStringLiteral("g.qlg"));
    // One good name does not save the command: with a missing puzzle among the names nothing is
    // packed.
    ExpectProblem(Tool({QStringLiteral("pack"), QStringLiteral("--output"), gift, QStringLiteral("--library"), Lib(),
                        QStringLiteral("Only"), QStringLiteral("Missing")}),
                  1);
    // This path does lead to the existing puzzle, so it must be refused for its form and not
    // because nothing is found.
    ExpectProblem(Tool({QStringLiteral("pack"), QStringLiteral("--output"), gift, QStringLiteral("--library"), Lib(),
                        QStringLiteral("../lib/Only")}),
                  1);
    EXPECT_FALSE(QFile::exists(gift));
    ExpectProblem(Tool({QStringLiteral("take"), gift, QStringLiteral("--library"), Lib()}), 1);
    // A package cut inside its entry: nothing added, and the message says why.
    QByteArray cut;
    // Written by hand: one entry named "Half" with its closing zero, a stated length of 1000
    // bytes, and then just 10 of them.
    AppendInt32(cut, 1);
    cut.append("Half\0", 5);
    AppendInt32(cut, 1000);
    cut.append(QByteArray(10, 'x'));
    Folder.Write(QStringLiteral("cut.qlg"), cut);
    const TRun damaged =
        Tool({QStringLiteral("take"), Folder.Path(QStringLiteral("cut.qlg")), QStringLiteral("--library"), Lib()});
    // A damaged package still ends with code 0. Callers learn of it from added and the message,
    // which gives the count first and then the reason.
    ExpectDone(damaged);
    EXPECT_EQ(damaged.Object()["added"], 0);
    EXPECT_EQ(damaged.Object()["first"], "");
    EXPECT_TRUE(damaged.Object()["message"].toString().startsWith(QStringLiteral("0 fresh puzzles are added. ")));
    EXPECT_TRUE(damaged.Object()["message"].toString().contains(QStringLiteral("damaged")));
    // The same package with a missing library does fail with code 1, as there is nowhere to add
    // to.
    ExpectProblem(Tool({QStringLiteral("take"), Folder.Path(QStringLiteral("cut.qlg")), QStringLiteral("--library"),
                        Folder.Path(QStringLiteral("nolib"))}),
                  1);
}

// solve prints moves that, played on the file's current cells in the stated
// directions, give the picture.
struct TSolveCase : CaseName::TCase {
    // Passed on to create as they are; they set the shape of the board to be solved.
    QStringList Options;
};

// Joins the fixture's folder and helpers with a parameter, so the test below runs once for each
// split.
class SolveTool : public ToolTest, public testing::WithParamInterface<TSolveCase>
{
};

// Row by row Ids as info prints them, with a move played: a row's cells go
// right and a column's down by a positive distance.
void PlayOnIds(std::vector<std::vector<int>> &ids, const QJsonObject &move)
{
    // Takes the width from the first row, so the board must have at least one row. The caller
    // checks that before playing.
    const int rows = int(ids.size()), columns = int(ids[0].size());
    const bool row = move["line"].toString() == QStringLiteral("row");
    // Lines are counted from 1 in the tool's output and from 0 here.
    const int index = move["index"].toInt() - 1, by = move["by"].toInt();
    // The cells are read from a copy, because moving them in place would overwrite some before
    // they were read.
    const std::vector<std::vector<int>> before = ids;
    // In C++ the remainder of a negative number is not positive, so the width is added and the
    // remainder taken again. With 4 columns and by = -1, cell 0 gives -1, then 3, and goes to the
    // right end; with by = 5, cell 2 goes to 7 % 4 = 3.
    if (row)
        for (int c = 0; c < columns; ++c)
            ids[size_t(index)][size_t(((c + by) % columns + columns) % columns)] = before[size_t(index)][size_t(c)];
    else
        for (int r = 0; r < rows; ++r)
            ids[size_t(((r + by) % rows + rows) % rows)][size_t(index)] = before[size_t(r)][size_t(index)];
}

// A value that is not an array gives an empty board, which the caller catches with its ASSERT.
std::vector<std::vector<int>> Ids(const QJsonValue &layer)
{
    std::vector<std::vector<int>> ids;
    for (const QJsonValue &row : layer.toArray()) {
        ids.emplace_back();
        for (const QJsonValue &id : row.toArray())
            ids.back().push_back(id.toInt());
    }
    return ids;
}

TEST_P(SolveTool, MovesPlayedOnTheFileGiveThePicture)
{
    ExpectDone(Create(QStringLiteral("Tangled"), GetParam().Options));
    const QJsonObject info = Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Tangled"))}).Object();
    const TRun run = Tool({QStringLiteral("solve"), Puzzle(QStringLiteral("Tangled"))});
    ExpectDone(run);
    const QJsonObject solution = run.Object();
    // QJsonObject returns its keys in sorted order, so the expected lists here and below are
    // alphabetical.
    EXPECT_EQ(solution.keys(), (QStringList{QStringLiteral("length"), QStringLiteral("moves")}));
    const QJsonArray moves = solution["moves"].toArray();
    // The default -1 cannot equal a size, so a missing length fails.
    EXPECT_EQ(solution["length"].toInt(-1), moves.size());
    EXPECT_GT(moves.size(), 0);
    std::vector<std::vector<int>> ids = Ids(info["current"]);
    ASSERT_FALSE(ids.empty());
    for (const QJsonValue &value : moves) {
        const QJsonObject move = value.toObject();
        EXPECT_EQ(move.keys(), (QStringList{QStringLiteral("by"), QStringLiteral("index"), QStringLiteral("line")}));
        const bool row = move["line"].toString() == QStringLiteral("row");
        // PlayOnIds takes whatever is not a row for a column, so other words must be stopped here.
        // The index checks that follow keep it within the vectors, and a missing by reads as 0 and
        // is refused.
        ASSERT_TRUE(row || move["line"].toString() == QStringLiteral("column"));
        ASSERT_GE(move["index"].toInt(), 1);
        ASSERT_LE(move["index"].toInt(), int(row ? ids.size() : ids[0].size()));
        ASSERT_NE(move["by"].toInt(), 0);
        PlayOnIds(ids, move);
    }
    // The end position is compared and not the moves, so any correct solution passes. Empty cells
    // are all 0 and may therefore change places with each other.
    EXPECT_EQ(ids, Ids(info["home"]));
}

// The splits cover a plain board, an empty row, an empty column and both together. An empty row
// adds a line to play on: 3x4 becomes a board of 4 x 4.
INSTANTIATE_TEST_SUITE_P(
    Splits, SolveTool,
    testing::Values(TSolveCase{{"two by two"}, {QStringLiteral("--split"), QStringLiteral("2x2")}},
                    TSolveCase{{"three by four with empty row"},
                               {QStringLiteral("--split"), QStringLiteral("3x4"), QStringLiteral("--empty-row")}},
                    TSolveCase{{"four by two with empty column"},
                               {QStringLiteral("--split"), QStringLiteral("4x2"), QStringLiteral("--empty-column")}},
                    TSolveCase{{"five by five with both"},
                               {QStringLiteral("--split"), QStringLiteral("5x5"), QStringLiteral("--empty-row"),
                                QStringLiteral("--empty-column")}}),
    CaseName::ByName());

TEST_F(ToolTest, SolveOfASolvedPuzzleIsEmpty)
{
    ExpectDone(Create(QStringLiteral("Done")));
    QByteArray file = Folder.Read(QStringLiteral("lib/Done.ql0"));
    // The flag is set while the stored cells stay tangled, so solve must go by the flag to give no
    // moves.
    file[33] = 1;
    Folder.Write(QStringLiteral("lib/Done.ql0"), file);
    const TRun run = Tool({QStringLiteral("solve"), Puzzle(QStringLiteral("Done"))});
    ExpectDone(run);
    EXPECT_EQ(run.Object(), (QJsonObject{{"moves", QJsonArray()}, {"length", 0}}));
}

TEST_F(ToolTest, SolveRefusesMissingAndDamagedFiles)
{
    ExpectProblem(Tool({QStringLiteral("solve"), Puzzle(QStringLiteral("None"))}), 1);
    ExpectProblem(Tool({QStringLiteral("solve")}), 2);
    Folder.Write(QStringLiteral("lib/Short.ql0"), QByteArray(500, 'x'));
    ExpectProblem(Tool({QStringLiteral("solve"), Puzzle(QStringLiteral("Short"))}), 1);
    // The board block follows the 35-byte header: four counts, then Home and
    // Current. A current cell that is not in the picture, and a swap of two
    // cells that no shift of a 3 x 3 board can undo.
    constexpr int Current = 35 + 16 + LayerBytes;
    ExpectDone(Create(QStringLiteral("Strange"), {QStringLiteral("--split"), QStringLiteral("3x3")}));
    QByteArray strange = Folder.Read(QStringLiteral("lib/Strange.ql0"));
    QByteArray swapped = strange;
    // A 3 x 3 picture has Ids 1 to 9, so 77 belongs to no cell. The change is to the low byte of
    // the first Id; the copy in swapped was taken before it and is still whole.
    strange[Current] = 77;
    Folder.Write(QStringLiteral("lib/Strange.ql0"), strange);
    const QJsonObject info = Tool({QStringLiteral("info"), Puzzle(QStringLiteral("Strange"))}).Object();
    ASSERT_EQ(info["current"].toArray()[0].toArray()[0], 77); // the damage is where it was meant to be
    const TRun run = Tool({QStringLiteral("solve"), Puzzle(QStringLiteral("Strange"))});
    ExpectProblem(run, 1);
    EXPECT_TRUE(run.Err.contains("Strange.ql0")) << run.Err.constData();
    // A cell takes 16 bytes, all of which are exchanged. Shifting a line of three cells by one
    // equals two swaps, so shifts keep the order even or odd as it was, while this single swap
    // changes it. The Ids are all valid, and solve must still report a failure.
    for (int i = 0; i < 16; ++i) // the first two cells of the first column
        std::swap(swapped.data()[Current + i], swapped.data()[Current + 16 + i]);
    Folder.Write(QStringLiteral("lib/Swapped.ql0"), swapped);
    ExpectProblem(Tool({QStringLiteral("solve"), Puzzle(QStringLiteral("Swapped"))}), 1);
}
