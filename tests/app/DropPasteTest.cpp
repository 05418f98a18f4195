#include "MainTestSupport.h"

#include "support/CaseName.h"

#include "app/QLAbout.h"
#include "app/QLOpen.h"
#include "storage/QLGift.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace
{

const QString SaveCat = QStringLiteral("Save changed position of puzzle \"Cat\"?");

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the library's Cat outside the library, in out/.
QString CatCopy(const TTestFolder &folder, const QString &name)
{
    const QString path = folder.Path(QStringLiteral("out/") + name);
    if (!QFile::copy(folder.Path(QStringLiteral("Cat.ql0")), path))
        ADD_FAILURE() << "cannot copy Cat to " << path.toStdString();
    return path;
}

// The data a file manager gives a drag or the clipboard: addresses of files.
std::unique_ptr<QMimeData> Files(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << (path.contains(QStringLiteral("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

// A picture with a transparent left half and a blue right half.
QImage HalfClearPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(30, 120, 200));
    return image;
}

// The window over a library holding the puzzle "Cat"; files to bring in are
// made outside the library, in out/.
class DropPasteTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QDir().mkpath(Folder.Path(QStringLiteral("out")));
        MakeLibraryPuzzle(Folder, QStringLiteral("Cat"), 2, 3);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // Whatever stayed on the clipboard would enable Paste in later tests.
        QGuiApplication::clipboard()->clear();
        MainWindowTest::TearDown();
    }
    // The library's entries named as puzzles, sorted.
    QStringList Library() const
    {
        QStringList names =
            QDir(Folder.Path()).entryList({QStringLiteral("*.ql0")}, QDir::AllEntries | QDir::System | QDir::Hidden);
        for (QString &name : names)
            name.chop(4);
        names.sort();
        return names;
    }
    // Carries the data over the window as a drag does and lets it go there;
    // whether the window took it.
    bool Drop(const QMimeData &data)
    {
        const QPoint centre = Form->rect().center();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(centre, offered, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(Form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        // The file stays where it was: the window asks for a copy, never a move.
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(centre), offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QApplication::sendEvent(Form.get(), &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        Idle(); // what was dropped is taken once the drop is over
        return drop.isAccepted();
    }
    // Cat open with its position changed, so every way of bringing something
    // in has a question to ask first.
    void StartWithChangedCat(const QString &argument = QString())
    {
        Start(argument);
        if (argument.isEmpty()) {
            ASSERT_TRUE(Form->Puzzle());
            ASSERT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));
            Form->Puzzle()->PositionChanged = true;
        }
    }
    void SetClipboard(std::unique_ptr<QMimeData> data)
    {
        QGuiApplication::clipboard()->setMimeData(data.release());
        Idle();
    }
};

// --- Dropped files: each kind its own way, after the save question -----------------

// How a dropped file comes in.
enum class TTaken { New, Gift, Puzzle };

struct TDropCase {
    const char *Name;
    // Makes the file to drop and returns its path.
    std::function<QString(const TTestFolder &)> Make;
    const char *Opened; // the current puzzle's name, or its picture's for a new one
    TTaken Taken;
    QStringList Library;  // the library afterwards
    QStringList Messages; // what the player is asked and told, in order
};
void PrintTo(const TDropCase &c, std::ostream *out)
{
    *out << c.Name;
}

class DroppedFileTest : public DropPasteTest, public ::testing::WithParamInterface<TDropCase>
{
};

TEST_P(DroppedFileTest, IsTakenAfterTheSaveQuestionAndOpened)
{
    const TDropCase &c = GetParam();
    StartWithChangedCat();
    const QString path = c.Make(Folder);
    const QByteArray dropped = ReadAll(path);
    ASSERT_FALSE(dropped.isEmpty());
    Fake.Answers = {QMessageBox::Ok, QMessageBox::No};
    Fake.Answers.erase(Fake.Answers.begin(), Fake.Answers.end() - c.Messages.size());
    const auto data = Files({path});
    ASSERT_TRUE(Drop(*data));

    EXPECT_EQ(Fake.Texts(), c.Messages);
    const QString opened = QString::fromUtf8(c.Opened);
    ASSERT_TRUE(Form->Puzzle());
    const bool made = c.Taken == TTaken::New; // in edit mode, not yet in the library
    EXPECT_EQ(Form->Puzzle()->EditMode, made);
    EXPECT_EQ(made ? Form->Puzzle()->PictureName : Form->Puzzle()->Name, opened);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora - ") + opened);
    ASSERT_TRUE(Form->Puzzle()->SourcePicture);
    EXPECT_FALSE(Form->Puzzle()->SourcePicture->Empty());
    EXPECT_EQ(Library(), c.Library);
    EXPECT_EQ(ReadAll(path), dropped); // the dropped file stays as it was
    if (made) {
        EXPECT_EQ(Form->Puzzle()->SourcePicture->Width(), 400);
        EXPECT_EQ(Form->Puzzle()->SourcePicture->Height(), 300);
    }
    if (c.Taken == TTaken::Puzzle) {
        EXPECT_EQ(Folder.Read(opened + QStringLiteral(".ql0")), dropped);
        // The browser stands on the opened puzzle, so Next and Previous go on from it.
        EXPECT_EQ(Form->OpenForm()->CurrentName(), opened);
    }
}

TEST_P(DroppedFileTest, ACancelledSaveQuestionLeavesEverythingAsItWas)
{
    const TDropCase &c = GetParam();
    StartWithChangedCat();
    const QString path = c.Make(Folder);
    // A gift is taken before the question, as the command takes it.
    const bool gift = c.Taken == TTaken::Gift;
    Fake.Answers = {QMessageBox::Ok, QMessageBox::Cancel};
    Fake.Answers.erase(Fake.Answers.begin(), Fake.Answers.end() - c.Messages.size());
    const auto data = Files({path});
    ASSERT_TRUE(Drop(*data));
    EXPECT_EQ(Fake.Texts().value(c.Messages.size() - 1), SaveCat);
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));
    EXPECT_FALSE(Form->Puzzle()->EditMode);
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);
    EXPECT_EQ(Library(), gift ? c.Library : QStringList{QStringLiteral("Cat")});
}

const TDropCase DropCases[] = {
    {"Picture",
     [](const TTestFolder &f) { return WritePicture(f, QStringLiteral("out/Meadow.bmp")); },
     "Meadow",
     TTaken::New,
     {"Cat"},
     {SaveCat}},
    {"PictureOfCapitalExtension",
     [](const TTestFolder &f) { return WritePicture(f, QStringLiteral("out/Shore.BMP")); },
     "Shore",
     TTaken::New,
     {"Cat"},
     {SaveCat}},
    {"Gift",
     [](const TTestFolder &f) {
         const QString path = f.Path(QStringLiteral("out/present.qlg"));
         PackGift({QStringLiteral("Cat")}, path);
         return path;
     },
     "Cat1",
     TTaken::Gift,
     {"Cat", "Cat1"},
     {QStringLiteral("1 fresh puzzle is added."), SaveCat}},
    {"PuzzleOfATakenName",
     [](const TTestFolder &f) { return CatCopy(f, QStringLiteral("Cat.ql0")); },
     "Cat1",
     TTaken::Puzzle,
     {"Cat", "Cat1"},
     {SaveCat}},
    {"PuzzleOfAFreeName",
     [](const TTestFolder &f) { return CatCopy(f, QStringLiteral("Stray.QL0")); },
     "Stray",
     TTaken::Puzzle,
     {"Cat", "Stray"},
     {SaveCat}},
    {"PuzzleNamedUnlikeALibraryPuzzle",
     [](const TTestFolder &f) { return CatCopy(f, QStringLiteral("Who? Me.ql0")); },
     "Who_ Me",
     TTaken::Puzzle,
     {"Cat", "Who_ Me"},
     {SaveCat}},
    {"PuzzleOfTheLibraryItself",
     [](const TTestFolder &f) { return f.Path(QStringLiteral("Cat.ql0")); },
     "Cat",
     TTaken::Puzzle,
     {"Cat"},
     {SaveCat}},
    // Known by what they hold, whatever the name.
    {"PictureOfAStrangeName",
     [](const TTestFolder &f) { return WritePicture(f, QStringLiteral("out/Field.ql")); },
     "Field",
     TTaken::New,
     {"Cat"},
     {SaveCat}},
    {"GiftOfAStrangeName",
     [](const TTestFolder &f) {
         const QString path = f.Path(QStringLiteral("out/attachment-1.bin"));
         PackGift({QStringLiteral("Cat")}, path);
         return path;
     },
     "Cat1",
     TTaken::Gift,
     {"Cat", "Cat1"},
     {QStringLiteral("1 fresh puzzle is added."), SaveCat}},
    {"PuzzleOfAStrangeName",
     [](const TTestFolder &f) { return CatCopy(f, QStringLiteral("Stray.dat")); },
     "Stray",
     TTaken::Puzzle,
     {"Cat", "Stray"},
     {SaveCat}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DroppedFileTest, ::testing::ValuesIn(DropCases),
                         [](const ::testing::TestParamInfo<TDropCase> &info) { return std::string(info.param.Name); });

// A second start hands a file over as a drop brings it: each kind its own way.
class HandedOverFileTest : public DropPasteTest, public ::testing::WithParamInterface<TDropCase>
{
protected:
    void HandOver(const QString &path)
    {
        EXPECT_EQ(Form->WMCopyData({path}), TSingleInstance::THandling::Handled);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Form->HandOverWaiting() == 0; }, 2000));
        Idle();
    }
};

TEST_P(HandedOverFileTest, IsTakenAsADroppedOneIs)
{
    const TDropCase &c = GetParam();
    StartWithChangedCat();
    const QString path = c.Make(Folder);
    Fake.Answers = {QMessageBox::Ok, QMessageBox::No};
    Fake.Answers.erase(Fake.Answers.begin(), Fake.Answers.end() - c.Messages.size());
    HandOver(path);

    EXPECT_EQ(Fake.Texts(), c.Messages);
    const QString opened = QString::fromUtf8(c.Opened);
    ASSERT_TRUE(Form->Puzzle());
    const bool made = c.Taken == TTaken::New;
    EXPECT_EQ(Form->Puzzle()->EditMode, made);
    EXPECT_EQ(made ? Form->Puzzle()->PictureName : Form->Puzzle()->Name, opened);
    EXPECT_EQ(Library(), c.Library);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandedOverFileTest, ::testing::ValuesIn(DropCases),
                         [](const ::testing::TestParamInfo<TDropCase> &info) { return std::string(info.param.Name); });

// A first start given a picture begins a new puzzle from it at once.
TEST_F(DropPasteTest, AFirstStartGivenAPictureBeginsAPuzzleOfIt)
{
    const QString picture = WritePicture(Folder, QStringLiteral("out/Meadow.picture"));
    StartWithChangedCat(picture);
    EXPECT_TRUE(Fake.Texts().filter(QStringLiteral("fresh puzzle")).isEmpty()) << Fake.Texts().join('|').toStdString();
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_TRUE(Form->Puzzle()->EditMode);
    EXPECT_EQ(Form->Puzzle()->PictureName, QStringLiteral("Meadow"));
    EXPECT_EQ(Library(), QStringList{QStringLiteral("Cat")});
}

// A file that is none of the game's kinds is refused by name however it
// comes in, and nothing is added or changed.
TEST_F(DropPasteTest, AFileOfNoKnownKindIsRefusedByNameHoweverItComes)
{
    const auto expectRefused = [&](const char *how) {
        ASSERT_EQ(Fake.Shown.size(), 1) << how << ": " << Fake.Texts().join('|').toStdString();
        EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Error")) << how;
        EXPECT_TRUE(Fake.Shown[0].Text.contains(QStringLiteral("notes.txt"))) << how;
        EXPECT_TRUE(Fake.Shown[0].Text.contains(QStringLiteral("neither a picture nor a puzzle or a gift"))) << how;
        EXPECT_FALSE(Fake.Shown[0].Text.contains(QStringLiteral("fresh puzzle"))) << how;
        EXPECT_EQ(Library(), QStringList{QStringLiteral("Cat")}) << how;
        Fake.Shown.clear();
    };
    const QString notes =
        Folder.Write(QStringLiteral("out/notes.txt"), QByteArray("Shopping list\nmilk\n").repeated(40));
    StartWithChangedCat();
    const auto data = Files({notes});
    ASSERT_TRUE(Drop(*data));
    expectRefused("dropped");
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);

    EXPECT_EQ(Form->WMCopyData({notes}), TSingleInstance::THandling::Handled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->HandOverWaiting() == 0; }, 2000));
    Idle();
    expectRefused("handed over");
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));

    Form.reset();
    Start(notes);
    expectRefused("given at the first start");
}

// --- Puzzle files that must not come in ---------------------------------------------

struct TBadPuzzleCase {
    const char *Name;
    // Makes the file out/<name>.ql0 in some bad way and returns its path.
    std::function<QString(const TTestFolder &)> Make;
};
void PrintTo(const TBadPuzzleCase &c, std::ostream *out)
{
    *out << c.Name;
}

class BadPuzzleFileTest : public DropPasteTest, public ::testing::WithParamInterface<TBadPuzzleCase>
{
};

// Refused with a message naming the file, before any question; nothing is
// left in the library and the open puzzle stays.
TEST_P(BadPuzzleFileTest, IsRefusedNamingItAndLeavesNothingInTheLibrary)
{
    StartWithChangedCat();
    const QString path = GetParam().Make(Folder);
    const auto data = Files({path});
    ASSERT_TRUE(Drop(*data));
    ASSERT_EQ(Fake.Shown.size(), 1) << Fake.Texts().join('|').toStdString();
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(Fake.Shown[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(Fake.Shown[0].Text.contains(QStringLiteral("Bad.ql0"))) << Fake.Shown[0].Text.toStdString();
    EXPECT_EQ(Library(), QStringList{QStringLiteral("Cat")});
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);
}

const TBadPuzzleCase BadPuzzleCases[] = {
    {"NoPuzzleAtAll", [](const TTestFolder &f) { return f.Write(QStringLiteral("out/Bad.ql0"), "not a puzzle"); }},
    {"Empty", [](const TTestFolder &f) { return f.Write(QStringLiteral("out/Bad.ql0"), QByteArray()); }},
    {"CutShort",
     [](const TTestFolder &f) {
         const QByteArray whole = f.Read(QStringLiteral("Cat.ql0"));
         return f.Write(QStringLiteral("out/Bad.ql0"), whole.left(whole.size() * 9 / 10));
     }},
    {"PictureBytesSpoilt",
     [](const TTestFolder &f) {
         // Only the picture's start marker: the header and the thumbnail stay
         // good, so a header-only look would take it.
         QByteArray whole = f.Read(QStringLiteral("Cat.ql0"));
         const qsizetype picture = whole.indexOf(QByteArray("\xFF\xD8\xFF"));
         if (picture < 0)
             ADD_FAILURE() << "no picture in the puzzle file";
         else
             whole[picture + 1] = 'x';
         return f.Write(QStringLiteral("out/Bad.ql0"), whole);
     }},
    {"Folder",
     [](const TTestFolder &f) {
         QDir().mkpath(f.Path(QStringLiteral("out/Bad.ql0")));
         return f.Path(QStringLiteral("out/Bad.ql0"));
     }},
    {"Fifo",
     [](const TTestFolder &f) {
         const QString path = f.Path(QStringLiteral("out/Bad.ql0"));
         if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
             ADD_FAILURE() << "mkfifo";
         return path;
     }},
    {"DanglingLink",
     [](const TTestFolder &f) {
         const QString path = f.Path(QStringLiteral("out/Bad.ql0"));
         QFile::link(f.Path(QStringLiteral("out/gone.ql0")), path);
         return path;
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, BadPuzzleFileTest, ::testing::ValuesIn(BadPuzzleCases),
                         [](const ::testing::TestParamInfo<TBadPuzzleCase> &info) {
                             return std::string(info.param.Name);
                         });

// A puzzle of a later version is kept in the library, as a gift's would be,
// and the player learns why it does not open.
TEST_F(DropPasteTest, APuzzleOfALaterVersionIsKeptAndExplained)
{
    StartWithChangedCat();
    QByteArray later = Folder.Read(QStringLiteral("Cat.ql0"));
    later[0] = 2; // the version comes first, little-endian
    const auto data = Files({Folder.Write(QStringLiteral("out/Later.ql0"), later)});
    Fake.Answers = {QMessageBox::No, QMessageBox::Ok};
    bool aboutShown = false;
    WhenModal([&](QWidget *modal) {
        aboutShown = modal == Form->AboutForm();
        modal->close();
    });
    ASSERT_TRUE(Drop(*data));
    EXPECT_EQ(Fake.Texts(), QStringList({SaveCat, QStringLiteral("This puzzle requires Quilora version 2 or later.")}));
    EXPECT_TRUE(aboutShown);
    EXPECT_EQ(Library(), QStringList({QStringLiteral("Cat"), QStringLiteral("Later")}));
    EXPECT_EQ(Folder.Read(QStringLiteral("Later.ql0")), later);
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));
}

// A gift that adds nothing is reported, and the open puzzle stays without a question.
TEST_F(DropPasteTest, AGiftThatAddsNothingLeavesTheOpenPuzzle)
{
    StartWithChangedCat();
    const auto data = Files({Folder.Write(QStringLiteral("out/bad.qlg"), "not a gift at all")});
    ASSERT_TRUE(Drop(*data));
    ASSERT_EQ(Fake.Shown.size(), 1) << Fake.Texts().join('|').toStdString();
    EXPECT_EQ(Fake.Shown[0].Icon, QMessageBox::Warning);
    EXPECT_TRUE(Fake.Shown[0].Text.startsWith(QStringLiteral("0 fresh puzzles are added.")));
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);
}

// --- What a drag may bring ----------------------------------------------------------------

// What a drag or the clipboard brings, and whether the window takes it.
struct TMimeCase : CaseName::TCase {
    std::function<std::unique_ptr<QMimeData>(const TTestFolder &)> Make;
    bool Expected;
};

std::unique_ptr<QMimeData> PictureData(const TTestFolder &)
{
    auto data = std::make_unique<QMimeData>();
    data->setImageData(HalfClearPicture(QSize(64, 48)));
    return data;
}

std::unique_ptr<QMimeData> PlainText(const TTestFolder &)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("a line of text"));
    return data;
}

class DragOverTest : public DropPasteTest, public ::testing::WithParamInterface<TMimeCase>
{
};

TEST_P(DragOverTest, IsTakenOnlyWhenItBringsSomethingToOpen)
{
    Start();
    const auto data = GetParam().Make(Folder);
    Fake.Answers = {QMessageBox::No};
    EXPECT_EQ(Drop(*data), GetParam().Expected);
    if (!GetParam().Expected) {
        // Nothing happened: no question, the puzzle stays.
        EXPECT_TRUE(Fake.Shown.isEmpty()) << Fake.Texts().join('|').toStdString();
        ASSERT_TRUE(Form->Puzzle());
        EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));
    }
    // While a command holds the window, nothing is taken.
    Form->DisableCommands();
    EXPECT_FALSE(Drop(*data));
    Form->EnableCommands();
}

const TMimeCase DragCases[] = {
    {{"PictureFile"}, [](const TTestFolder &f) { return Files({WritePicture(f, QStringLiteral("out/a.bmp"))}); }, true},
    {{"PuzzleFile"}, [](const TTestFolder &f) { return Files({CatCopy(f, QStringLiteral("b.ql0"))}); }, true},
    {{"RemoteAddressThenLocalFile"},
     [](const TTestFolder &f) {
         return Files({QStringLiteral("https://example.invalid/c.jpg"), WritePicture(f, QStringLiteral("out/c.bmp"))});
     },
     true},
    {{"PictureData"}, PictureData, true},
    {{"RemoteAddressOnly"},
     [](const TTestFolder &) { return Files({QStringLiteral("https://example.invalid/d.jpg")}); },
     false},
    {{"PlainText"}, PlainText, false},
    {{"Nothing"}, [](const TTestFolder &) { return std::make_unique<QMimeData>(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DragOverTest, ::testing::ValuesIn(DragCases), CaseName::ByName());

// --- Paste ---------------------------------------------------------------------------------

class PasteEnablingTest : public DropPasteTest, public ::testing::WithParamInterface<TMimeCase>
{
};

// Paste Picture follows the clipboard, and is off while the commands are.
TEST_P(PasteEnablingTest, FollowsWhatTheClipboardHolds)
{
    Start();
    EXPECT_FALSE(A("PastePictureAction")->isEnabled());
    SetClipboard(GetParam().Make(Folder));
    EXPECT_EQ(A("PastePictureAction")->isEnabled(), GetParam().Expected);
    Form->DisableCommands();
    Idle();
    EXPECT_FALSE(A("PastePictureAction")->isEnabled());
    Form->EnableCommands();
    Idle();
    EXPECT_EQ(A("PastePictureAction")->isEnabled(), GetParam().Expected);
    QGuiApplication::clipboard()->clear();
    Idle();
    EXPECT_FALSE(A("PastePictureAction")->isEnabled());
}

const TMimeCase ClipboardCases[] = {
    {{"PictureData"}, PictureData, true},
    {{"PictureFile"}, [](const TTestFolder &f) { return Files({WritePicture(f, QStringLiteral("out/a.bmp"))}); }, true},
    {{"PuzzleFile"}, [](const TTestFolder &f) { return Files({CatCopy(f, QStringLiteral("b.ql0"))}); }, false},
    {{"GiftFile"}, [](const TTestFolder &f) { return Files({f.Write(QStringLiteral("out/c.qlg"), "gift")}); }, false},
    {{"RemoteAddress"},
     [](const TTestFolder &) { return Files({QStringLiteral("https://example.invalid/d.jpg")}); },
     false},
    {{"PlainText"}, PlainText, false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PasteEnablingTest, ::testing::ValuesIn(ClipboardCases), CaseName::ByName());

// A pasted image: the save question first, a new puzzle of its pixels named
// "Pasted picture", transparent parts white; saved, it is a library puzzle
// under the name proposed.
TEST_F(DropPasteTest, APastedImageBecomesAPuzzleNamedPastedPicture)
{
    StartWithChangedCat();
    auto data = std::make_unique<QMimeData>();
    data->setImageData(HalfClearPicture(QSize(320, 200)));
    SetClipboard(std::move(data));
    ASSERT_TRUE(A("PastePictureAction")->isEnabled());
    Fake.Answers = {QMessageBox::No};
    QTest::keySequence(Form.get(), QKeySequence(QKeySequence::Paste));
    Idle();
    EXPECT_EQ(Fake.Texts(), QStringList{SaveCat});
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_TRUE(Form->Puzzle()->EditMode);
    EXPECT_EQ(Form->Puzzle()->PictureName, QStringLiteral("Pasted picture"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora - Pasted picture"));
    const QImage picture = Form->Puzzle()->SourcePicture->Image();
    ASSERT_EQ(picture.size(), QSize(320, 200));
    EXPECT_EQ(picture.pixelColor(10, 100), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(300, 100), QColor(30, 120, 200));

    Fake.Shown.clear();
    QString proposed;
    WhenModal([&](QWidget *modal) {
        auto *browser = qobject_cast<TOpenForm *>(modal);
        ASSERT_TRUE(browser);
        proposed = browser->FileNameEdit->text();
        browser->OKBitBtn->click();
    });
    Run("SaveAction"); // tangled first, as every save
    EXPECT_EQ(proposed, QStringLiteral("Pasted picture"));
    EXPECT_EQ(Library(), QStringList({QStringLiteral("Cat"), QStringLiteral("Pasted picture")}));
    EXPECT_FALSE(Form->Puzzle()->EditMode);
    // No working file of the paste is left behind in the library.
    EXPECT_EQ(QDir(Folder.Path()).entryList({QStringLiteral("Pasted*")}), QStringList{"Pasted picture.ql0"});
}

// A picture file copied in a file manager: New from that file, by the menu item.
TEST_F(DropPasteTest, APastedPictureFileBecomesAPuzzleOfThatName)
{
    StartWithChangedCat();
    SetClipboard(Files({WritePicture(Folder, QStringLiteral("out/Harbour.bmp"), QSize(240, 180))}));
    Fake.Answers = {QMessageBox::No};
    Run("PastePictureAction");
    EXPECT_EQ(Fake.Texts(), QStringList{SaveCat});
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_TRUE(Form->Puzzle()->EditMode);
    EXPECT_EQ(Form->Puzzle()->PictureName, QStringLiteral("Harbour"));
    EXPECT_EQ(Form->Puzzle()->SourcePicture->Image().size(), QSize(240, 180));
}

// A pasted image over the picture limits is refused by name before a pixel is copied.
TEST_F(DropPasteTest, APastedImageOverTheLimitsIsRefused)
{
    StartWithChangedCat();
    auto data = std::make_unique<QMimeData>();
    data->setImageData(QImage(16385, 1, QImage::Format_RGB32));
    SetClipboard(std::move(data));
    Run("PastePictureAction");
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Error"));
    EXPECT_TRUE(Fake.Shown[0].Text.contains(QStringLiteral("Pasted picture"))) << Fake.Shown[0].Text.toStdString();
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Cat"));
}

// --- A puzzle file handed over by a second start, or given at the first ---------------------

struct THandOverCase {
    const char *Name;
    bool AtStart; // the game's own argument rather than a second start's
    bool Damaged;
};
void PrintTo(const THandOverCase &c, std::ostream *out)
{
    *out << c.Name;
}

class HandedOverPuzzleTest : public DropPasteTest, public ::testing::WithParamInterface<THandOverCase>
{
};

TEST_P(HandedOverPuzzleTest, IsCopiedIntoTheLibraryAndOpenedLikeADroppedOne)
{
    const THandOverCase &c = GetParam();
    const QString path = c.Damaged ? Folder.Write(QStringLiteral("out/Stray.ql0"), "no puzzle")
                                   : CatCopy(Folder, QStringLiteral("Stray.ql0"));
    if (c.AtStart) {
        Start(path);
    } else {
        StartWithChangedCat();
        Fake.Answers = {QMessageBox::No};
        EXPECT_EQ(Form->WMCopyData({path}), TSingleInstance::THandling::Handled);
        Idle();
    }
    if (c.Damaged) {
        ASSERT_EQ(Fake.Shown.size(), 1);
        EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Error"));
        EXPECT_TRUE(Fake.Shown[0].Text.contains(QStringLiteral("Stray.ql0"))) << Fake.Shown[0].Text.toStdString();
        EXPECT_EQ(Library(), QStringList{QStringLiteral("Cat")});
        return;
    }
    EXPECT_EQ(Fake.Texts(), c.AtStart ? QStringList() : QStringList{SaveCat});
    EXPECT_EQ(Library(), QStringList({QStringLiteral("Cat"), QStringLiteral("Stray")}));
    ASSERT_TRUE(Form->Puzzle());
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Stray"));
    EXPECT_EQ(Folder.Read(QStringLiteral("Stray.ql0")), Folder.Read(QStringLiteral("Cat.ql0")));
}

const THandOverCase HandOverCases[] = {
    {"SecondStart", false, false},
    {"FirstStart", true, false},
    {"DamagedAtSecondStart", false, true},
    {"DamagedAtFirstStart", true, true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, HandedOverPuzzleTest, ::testing::ValuesIn(HandOverCases),
                         [](const ::testing::TestParamInfo<THandOverCase> &info) {
                             return std::string(info.param.Name);
                         });

} // namespace
