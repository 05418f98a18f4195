/*
 * Checks the helpers shared by the rest of the program: file names and folders, the byte stream,
 * text encoding and the translation lookup. The library folder and the language file are settings
 * that outlive a single test, so whoever changes one sets it back with a null string. The stream
 * and text tests work on bytes in memory, while the translation tests write small ini files into a
 * test folder.
 */
#include "common/ByteStream.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "common/QLText.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

TEST(Paths, NameWithoutExtDropsFolderAndLastExtension)
{
    struct Case {
        const char *path, *name;
    };
    // Both kinds of slash end the folder part. A name without a dot gives an empty result, not the
    // name itself, and so does one whose only dot comes first. Dots in a folder do not count:
    // "a.b/c.d.e" gives "c.d".
    for (const Case &c : {Case{"C:\\Pictures\\Summer.2002.jpg", "Summer.2002"}, Case{"C:\\Pictures\\Summer", ""},
                          Case{"/home/me/pics/cat.JPG", "cat"}, Case{"dir.d/file", ""}, Case{"a.b/c.d.e", "c.d"},
                          Case{".hidden", ""}}) {
        EXPECT_EQ(NameWithoutExt(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
    }
}

TEST(Paths, ProgramFolderEndsWithSeparatorAndLibraryDefaultsBesideIt)
{
    EXPECT_TRUE(ProgramFolder().endsWith(QLatin1Char('/')));
    EXPECT_EQ(LibraryFolder(), ProgramFolder() + QStringLiteral("Puzzles/"));
    // A missing final slash is added, and a null string brings the default back.
    SetLibraryFolder(QStringLiteral("/tmp/lib"));
    EXPECT_EQ(LibraryFolder(), QStringLiteral("/tmp/lib/"));
    SetLibraryFolder(QString());
    EXPECT_EQ(LibraryFolder(), ProgramFolder() + QStringLiteral("Puzzles/"));
}

TEST(ByteStream, ReadsLittleEndianAndRefusesToReadPastTheEnd)
{
    QByteArray bytes;
    AppendInt32(bytes, -2);
    AppendInt32(bytes, 0x01020304);
    AppendByte(bytes, 7);
    // The length of 5 takes in the closing zero that ReadZeroTerminated looks for.
    bytes.append("name", 5);
    EXPECT_EQ(bytes.left(4), QByteArray("\xFE\xFF\xFF\xFF", 4));
    TByteReader reader(bytes);
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadByte(), 7);
    EXPECT_EQ(reader.ReadZeroTerminated(), QByteArrayView("name"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadByte(), TQuiloraError);
    EXPECT_THROW(reader.Seek(bytes.size() + 1), TQuiloraError);
    // The stream has 4 + 4 + 1 + 5 = 14 bytes, so 3 are left after position 11, one too few for an
    // integer.
    reader.Seek(11);
    EXPECT_THROW(reader.ReadInt32(), TQuiloraError);
    EXPECT_THROW(reader.ReadBytes(-1), TQuiloraError);
    TByteReader unterminated(QByteArrayView("abc"));
    EXPECT_THROW(unterminated.ReadZeroTerminated(), TQuiloraError);
}

TEST(Text, Utf8IsReadAsUtf8AndOtherBytesAsWindows1252)
{
    EXPECT_EQ(DecodeFileText(QByteArray("Z\xC3\xBCrich")), QStringLiteral(u"Zürich"));
    // The byte FC cannot occur in UTF-8, so the whole text is read as Windows-1252, where 80 is
    // the euro sign.
    EXPECT_EQ(DecodeFileText(QByteArray("Z\xFCrich \x80")), QStringLiteral(u"Zürich €"));
    EXPECT_EQ(EncodeFileText(QStringLiteral(u"Zürich")), QByteArray("Z\xC3\xBCrich"));
}

class Translation : public testing::Test {
protected:
    void TearDown() override { LangChanger().SetLangFile(QString()); }
    TTestFolder Folder;
};

TEST_F(Translation, WithoutALanguageFileEveryTextComesBackAsItIs)
{
    EXPECT_EQ(Translate(QStringLiteral("Confirm")), QStringLiteral("Confirm"));
    EXPECT_EQ(Translate(QStringLiteral(" fresh puzzle is added.")), QStringLiteral(" fresh puzzle is added."));
}

TEST_F(Translation, LangFileIsStoredTrimmed)
{
    LangChanger().SetLangFile(QStringLiteral("  /some/lang.ini \t"));
    EXPECT_EQ(LangChanger().LangFile(), QStringLiteral("/some/lang.ini"));
}

TEST_F(Translation, LooksUpOnlyTheMessagesSectionAndReadsTheFileOnEveryCall)
{
    const QString path = Folder.Write(QStringLiteral("de.ini"),
                                      "[Other]\nHello!=Hallo!\n"
                                      "[Messages]\nConfirm=Bestätigen\n"
                                      "\" fresh puzzle is added.\"=\" frisches Rätsel ist hinzugefügt.\"\n");
    LangChanger().SetLangFile(path);
    EXPECT_EQ(Translate(QStringLiteral("Confirm")), QStringLiteral(u"Bestätigen"));
    EXPECT_EQ(Translate(QStringLiteral(" fresh puzzle is added.")),
              QStringLiteral(u" frisches Rätsel ist hinzugefügt."));
    // This key stands only under [Other], so the text comes back unchanged.
    EXPECT_EQ(Translate(QStringLiteral("Hello!")), QStringLiteral("Hello!"));
    EXPECT_EQ(Translate(QStringLiteral("Error")), QStringLiteral("Error"));

    // The file changes under the same path without a new SetLangFile, so a remembered answer would
    // show up as the old word.
    Folder.Write(QStringLiteral("de.ini"), "[Messages]\nConfirm=Ok?\n");
    EXPECT_EQ(Translate(QStringLiteral("Confirm")), QStringLiteral("Ok?"));
}

TEST_F(Translation, MissingOrDamagedLanguageFileGivesTheEnglishText)
{
    LangChanger().SetLangFile(Folder.Path(QStringLiteral("missing.ini")));
    EXPECT_EQ(Translate(QStringLiteral("Confirm")), QStringLiteral("Confirm"));
    // The size is given because the data starts with a zero byte, which would otherwise end it at
    // once.
    LangChanger().SetLangFile(Folder.Write(QStringLiteral("bad.ini"), QByteArray("\0\xFF[[[=\n=", 8)));
    EXPECT_EQ(Translate(QStringLiteral("Confirm")), QStringLiteral("Confirm"));
}
