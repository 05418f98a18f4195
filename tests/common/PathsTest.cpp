/*
 * Checks the folder functions against a throwaway file tree, once as an installed copy and once as
 * a portable one. The fixture points HOME, three XDG variables and the program folder into a
 * temporary directory, and restores them afterwards. A table pairs each folder function with the
 * path expected in either mode, and two parameterised tests run through it. Most checks compare a
 * sorted listing of a whole tree, so a stray file or folder fails as surely as a missing one. The
 * remaining tests cover folder creation, the fallback when XDG variables are unset, and the
 * copying of samples into a new library.
 */
#include "support/CaseName.h"

#include "common/QLPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Where files live, with a program folder and a home of the test's own: a
// portable copy keeps everything beside itself, an installed one uses the
// XDG folders and reads its own files from ../share/quilora/.

namespace
{
// Sets an environment variable for the test's lifetime.
class TEnvironment
{
public:
    // The old value is read in the initialisers, before the body overwrites it. The name is kept
    // as a bare pointer, so it must outlive the object; the string literals used here do.
    TEnvironment(const char *name, const QString &value)
        : FName(name), FOld(qgetenv(name)), FHad(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~TEnvironment()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so FHad
        // decides between putting the value back and removing the variable.
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    // A copy would restore the variable a second time, possibly while the first object is still in
    // use.
    TEnvironment(const TEnvironment &) = delete;
    TEnvironment &operator=(const TEnvironment &) = delete;

private:
    const char *FName;
    QByteArray FOld;
    bool FHad;
};

// Every file and folder below `root`, relative to it.
QStringList Tree(const QString &root)
{
    QStringList entries;
    // Hidden and System entries are included so that dot files and broken links show up in the
    // comparison too.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order, so expected lists must be written in sorted order, upper
    // case before lower.
    entries.sort();
    return entries;
}

// An unpacked package: <root>/usr/bin/ is the program folder, its files in
// <root>/usr/share/quilora/; the player's folders under <home>.
class PathsTest : public testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Bin()));
        ASSERT_TRUE(QDir().mkpath(Share() + QStringLiteral("samples")));
        ASSERT_TRUE(QDir().mkpath(Home()));
        SetProgramFolder(Bin());
    }
    // The program folder outlives the fixture object, so it is put back for whichever test runs
    // next.
    void TearDown() override { SetProgramFolder(OwnProgram); }

    // Root and home are siblings under Dir, so a listing of one never includes the other.
    QString Root() const { return Dir.path() + QStringLiteral("/root/"); }
    QString Bin() const { return Root() + QStringLiteral("usr/bin/"); }
    QString Share() const { return Root() + QStringLiteral("usr/share/quilora/"); }
    QString Home() const { return Dir.path() + QStringLiteral("/home/"); }
    QString Data() const { return Home() + QStringLiteral("data/"); }
    QString Config() const { return Home() + QStringLiteral("config/"); }
    QString Cache() const { return Home() + QStringLiteral("cache/"); }
    void MakePortable() const
    {
        QFile marker(Bin() + QStringLiteral("portable"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }
    void AddSample(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Share() + QStringLiteral("samples/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Initialised while the fixture is constructed, before SetUp replaces the program folder.
    const QString OwnProgram = ProgramFolder();
    // Destroyed after the variables below it, so they are restored before the directory is
    // deleted.
    QTemporaryDir Dir;
    // Declared after Dir: they point into it.
    TEnvironment HomeVariable{"HOME", Dir.path() + QStringLiteral("/home")};
    TEnvironment DataVariable{"XDG_DATA_HOME", Dir.path() + QStringLiteral("/home/data")};
    TEnvironment ConfigVariable{"XDG_CONFIG_HOME", Dir.path() + QStringLiteral("/home/config")};
    TEnvironment CacheVariable{"XDG_CACHE_HOME", Dir.path() + QStringLiteral("/home/cache")};
};

// One folder the program asks for, and where it must be in either way of living.
struct TPlace : CaseName::TCase {
    // Held as a function, not a path: the table is built before any fixture exists, and the answer
    // depends on what the fixture has set up.
    std::function<QString()> Ask;
    std::function<QString(const PathsTest &)> Portable, Installed;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from PathsTest.
class PathsPlaceTest : public PathsTest, public testing::WithParamInterface<TPlace>
{
};

#define PLACE(expression) [](const PathsTest &t) { return t.expression; }

const TPlace Places[] = {
    {{"Library"}, LibraryFolder, PLACE(Bin() + "Puzzles/"), PLACE(Data() + "quilora/Puzzles/")},
    {{"Settings"}, SettingsFolder, PLACE(Bin()), PLACE(Config() + "quilora/")},
    {{"WorkingFiles"}, WorkFolder, PLACE(Bin()), PLACE(Cache() + "quilora/")},
    // A portable copy keeps its outbox in the user's cache, as it always has.
    {{"MailOutbox"},
     MailOutboxFolderDefault,
     [](const PathsTest &) { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Outbox/"; },
     PLACE(Cache() + "quilora/Outbox/")},
    // Listing a library pointed elsewhere never writes into it.
    {{"LibraryCaches"},
     LibraryCachesFolder,
     PLACE(Cache() + "quilora/Libraries/"),
     PLACE(Cache() + "quilora/Libraries/")},
    {{"Data"}, DataFolder, PLACE(Bin()), PLACE(Share())},
    {{"Sounds"}, SoundFolder, PLACE(Bin() + "Sound/"), PLACE(Share() + "Sound/")},
    {{"Help"}, HelpFolder, PLACE(Bin() + "help/"), PLACE(Share() + "help/")},
    {{"Samples"}, SamplesFolder, PLACE(Bin() + "samples/"), PLACE(Share() + "samples/")},
};
#undef PLACE
} // namespace

TEST_P(PathsPlaceTest, InstalledUsesTheXdgFoldersAndTheSharedDataBesideTheProgram)
{
    ASSERT_FALSE(IsPortable());
    EXPECT_EQ(GetParam().Ask(), GetParam().Installed(*this));
    // Nothing is ever made inside the installed root.
    EXPECT_EQ(Tree(Root()),
              (QStringList{"usr", "usr/bin", "usr/share", "usr/share/quilora", "usr/share/quilora/samples"}));
}

TEST_P(PathsPlaceTest, PortableKeepsEverythingBesideTheProgramAndTouchesNoXdgFolder)
{
    // The marker must exist before Ask runs, since it is what switches the mode.
    MakePortable();
    ASSERT_TRUE(IsPortable());
    EXPECT_EQ(GetParam().Ask(), GetParam().Portable(*this));
    // The LibraryCaches row answers with a path below home even here, so this also shows that
    // asking for it creates nothing.
    EXPECT_EQ(Tree(Home()), QStringList());
}

// Nine rows through two tests make eighteen runs, each with a fresh fixture and temporary
// directory.
INSTANTIATE_TEST_SUITE_P(Places, PathsPlaceTest, testing::ValuesIn(Places), CaseName::ByName());

TEST_F(PathsTest, InstalledSettingsAndWorkingFoldersAreMadeSoTheyCanBeWritten)
{
    EXPECT_TRUE(QDir(SettingsFolder()).exists());
    EXPECT_TRUE(QDir(WorkFolder()).exists());
    EXPECT_EQ(Tree(Home()), (QStringList{"cache", "cache/quilora", "config", "config/quilora"}));
}

TEST_F(PathsTest, UnsetXdgVariablesMeanTheUsualFoldersInTheHome)
{
    // The fixture's objects still hold the values from before the test, so unsetting the variables
    // here doesn't disturb their restoration.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(LibraryFolder(), Home() + QStringLiteral(".local/share/quilora/Puzzles/"));
    EXPECT_EQ(SettingsFolder(), Home() + QStringLiteral(".config/quilora/"));
}

TEST_F(PathsTest, AnInstalledProgramSeedsANewLibraryWithTheSamplesOnce)
{
    AddSample(QStringLiteral("Rosette.ql0"), "rosette");
    AddSample(QStringLiteral("Mosaic.ql0"), "mosaic");
    AddSample(QStringLiteral("notes.txt"), "not a puzzle");
    SeedLibrary();
    const QString library = Data() + QStringLiteral("quilora/Puzzles/");
    EXPECT_EQ(Tree(library), (QStringList{"Mosaic.ql0", "Rosette.ql0"}));
    QFile copy(library + QStringLiteral("Mosaic.ql0"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("mosaic"));
    EXPECT_TRUE(copy.permissions() & QFileDevice::WriteOwner) << "the player's copy must be the player's";

    // The player's library is the player's: a deleted sample stays deleted.
    ASSERT_TRUE(QFile::remove(library + QStringLiteral("Mosaic.ql0")));
    // The library folder now exists, so this call copies nothing, though Mosaic.ql0 is still among
    // the samples.
    SeedLibrary();
    EXPECT_EQ(Tree(library), QStringList{"Rosette.ql0"});
}

TEST_F(PathsTest, AnEmptyLibraryIsThePlayersAndStaysEmpty)
{
    AddSample(QStringLiteral("Rosette.ql0"), "rosette");
    // LibraryFolder only names the path; making the folder by hand gives a library that exists but
    // holds no puzzles.
    ASSERT_TRUE(QDir().mkpath(LibraryFolder()));
    SeedLibrary();
    EXPECT_EQ(Tree(LibraryFolder()), QStringList());
}

// Seeds twice, first installed with a redirected library, then portable. One listing of home
// covers both, while the portable library lies outside home and needs its own check.
TEST_F(PathsTest, PortableAndRedirectedLibrariesAreNeverSeeded)
{
    AddSample(QStringLiteral("Rosette.ql0"), "rosette");
    SetLibraryFolder(Home() + QStringLiteral("elsewhere"));
    SeedLibrary();
    SetLibraryFolder(QString());
    MakePortable();
    SeedLibrary();
    EXPECT_EQ(Tree(Home()), QStringList());
    EXPECT_FALSE(QFileInfo::exists(Bin() + QStringLiteral("Puzzles")));
}
