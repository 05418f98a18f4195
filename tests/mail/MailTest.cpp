/*
 * Checks how a mail message becomes the argument list of xdg-email and how the outcome comes back
 * as a code. The plain tests call the text functions directly. The MailClient tests run a whole
 * send through a shell script placed first on PATH, which writes its arguments to a file for the
 * test to read back. PATH, the outbox folder and the remembered mail system check are shared by
 * the whole process, so the fixture sets them up before a test and resets them after it.
 */
#include "mail/Mail.h"
#include "common/QLError.h"
#include "mail/MapiControl.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

TEST(MailList, SplitsAtEveryCommaWithoutTrimming)
{
    struct Case {
        const char *list;
        QStringList entries;
    };
    const Case cases[] = {
        {"", {}},
        {"a@b.org", {"a@b.org"}},
        {"a@b.org, c@d.org", {"a@b.org", " c@d.org"}},
        {"a,,b", {"a", "", "b"}},
        {",", {"", ""}},
        {" ", {" "}},
        {"/tmp/Gift.qlg,/tmp/Two.qlg", {"/tmp/Gift.qlg", "/tmp/Two.qlg"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitMailList(QString::fromUtf8(c.list)), c.entries) << c.list;
}

TEST(MailList, ClientArgumentsCarrySubjectBodyAttachmentsThenRecipients)
{
    TMailMessage message;
    // Four entries come out of the split but only two become recipients. The blank one is dropped,
    // and so is the one starting with dashes, which the client would otherwise take for an option.
    message.Recipients = SplitMailList(QStringLiteral("ann@example.org, ,--attach=/etc/passwd,bob@example.org"));
    message.Subject = QStringLiteral("Gift");
    message.Note = QStringLiteral("Hello!\r\nLine two; $(not a command) `nor this`");
    message.Attachments = SplitMailList(QStringLiteral("/tmp/a b/Gift.qlg,,/tmp/c.qlg"));
    EXPECT_EQ(
        MailClientArguments(message),
        (QStringList{"--utf8", "--subject", "Gift", "--body", "Hello!\nLine two; $(not a command) `nor this`",
                     "--attach", "/tmp/a b/Gift.qlg", "--attach", "/tmp/c.qlg", "ann@example.org", "bob@example.org"}));
}

// Runs the real hand-off against a fake xdg-email that records its arguments.
class MailClient : public testing::Test
{
protected:
    void SetUp() override
    {
        FOldPath = qgetenv("PATH");
        ASSERT_TRUE(QDir().mkpath(FFolder.Path("bin")));
        ASSERT_TRUE(QDir().mkpath(FFolder.Path("empty")));
        SetMailOutboxFolder(FFolder.Path("outbox"));
        ResetMailSystemCheck();
    }
    void TearDown() override
    {
        qputenv("PATH", FOldPath);
        qunsetenv("FAKE_MAIL_LOG");
        qunsetenv("FAKE_MAIL_EXIT");
        SetMailOutboxFolder(QString());
        ResetMailSystemCheck();
    }
    // The script ends each argument with a NUL, the one byte an argument cannot contain, so
    // spaces, quotes and line feeds in a body are not mistaken for gaps between arguments. The
    // exit code reaches it through the environment.
    void InstallFakeClient(int exitCode)
    {
        const QString script =
            FFolder.Write("bin/xdg-email", "#!/bin/sh\n"
                                           "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$FAKE_MAIL_LOG\"\n"
                                           "exit \"$FAKE_MAIL_EXIT\"\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The fake's folder comes first so that it wins over an xdg-email installed on the
        // machine.
        qputenv("PATH", (FFolder.Path("bin") + ":/bin:/usr/bin").toLocal8Bit());
        qputenv("FAKE_MAIL_LOG", FFolder.Path("args").toLocal8Bit());
        qputenv("FAKE_MAIL_EXIT", QByteArray::number(exitCode));
    }
    QStringList RecordedArguments() const
    {
        QByteArray log = FFolder.Read("args");
        // The NUL after the last argument would make split() add an empty entry. Just one is
        // removed, so a last argument that is itself empty is still reported.
        if (log.endsWith('\0'))
            log.chop(1);
        QStringList arguments;
        for (const QByteArray &part : log.split('\0'))
            arguments << QString::fromUtf8(part);
        return arguments;
    }

    TTestFolder FFolder;
    QByteArray FOldPath;
};

TEST_F(MailClient, HandsTheMessageToXdgEmailAsArguments)
{
    InstallFakeClient(0);
    const QString note = QStringLiteral("Hello!\r\nÜber \"quotes\" and 'ticks'; rm -rf ~");
    EXPECT_EQ(SendMailMessage(QString(), QStringLiteral("Gift"), note, QStringLiteral("/tmp/x y/Gift.qlg")), 0);
    EXPECT_EQ(RecordedArguments(), (QStringList{"--utf8", "--subject", "Gift", "--body",
                                                QStringLiteral("Hello!\nÜber \"quotes\" and 'ticks'; rm -rf ~"),
                                                "--attach", "/tmp/x y/Gift.qlg"}));
}

TEST(MailBody, EveryLineEndReachesTheClientAsOneLineFeed)
{
    struct Case {
        const char *Note;
        const char *Body;
    };
    // The pair \r\n counts as one line end and a lone \r as another. "a\r\n\r\nb" therefore keeps
    // its single blank line, where replacing each character would leave three.
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb\n"}, {"a\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\r\n\r\nb", "a\n\nb"}, {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(MailBodyText(QString::fromLatin1(c.Note)), QString::fromLatin1(c.Body)) << c.Note;
    // The whole letter: ten lines, no carriage return left.
    const QString body = MailBodyText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10"));
    EXPECT_FALSE(body.contains(QLatin1Char('\r')));
    EXPECT_EQ(body.split(QLatin1Char('\n')).size(), 10);
}

TEST_F(MailClient, ClientFailuresComeBackAsCodesAndNoToolAsNoMailSystem)
{
    struct Case {
        int xdgExit, result;
    };
    // Only exit code 3 changes: it becomes 1, the same result as having no mail system.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 1}, Case{4, 4}}) {
        InstallFakeClient(c.xdgExit);
        EXPECT_EQ(SendMailMessage("a@b.org", "s", "n", ""), c.result) << c.xdgExit;
    }
}

TEST_F(MailClient, WithoutXdgEmailTheResultIsOneAndTheCheckHoldsForTheRun)
{
    qputenv("PATH", FFolder.Path("empty").toLocal8Bit());
    EXPECT_EQ(SendMailMessage(QString(), "Gift", "note", "/tmp/Gift.qlg"), MailNoSystem);
    // Installing a client while the game runs is noticed only at the next start.
    InstallFakeClient(0);
    EXPECT_EQ(SendMailMessage(QString(), "Gift", "note", "/tmp/Gift.qlg"), MailNoSystem);
    // No recording means the fake was never started, which the result code alone would not prove.
    EXPECT_FALSE(QFile::exists(FFolder.Path("args")));
    ResetMailSystemCheck();
    EXPECT_EQ(SendMailMessage(QString(), "Gift", "note", "/tmp/Gift.qlg"), MailHandedOver);
}

TEST_F(MailClient, OutboxCopySurvivesTheCallAndTheWorkingFile)
{
    InstallFakeClient(0);
    // The length is passed because the data holds a NUL: 10 characters and three more bytes make
    // 13.
    const QString working = FFolder.Write("Gift.qlg", QByteArray("gift bytes\0\x01\xFF", 13));
    const QString first = MailOutboxCopy(working);
    const QString second = MailOutboxCopy(working);
    EXPECT_NE(QFileInfo(first).path(), QFileInfo(second).path());
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Gift.qlg"));
    EXPECT_TRUE(first.startsWith(MailOutboxFolder()));
    ASSERT_EQ(SendMailMessage(QString(), "Gift", "note", first), 0);
    // A mail client may read the attachment after the call has returned, so the copy has to
    // outlive the working file.
    ASSERT_TRUE(QFile::remove(working));
    // Five arguments come before this: --utf8, --subject, Gift, --body and the note.
    EXPECT_EQ(RecordedArguments().mid(5), (QStringList{"--attach", first}));
    QFile copy(first);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("gift bytes\0\x01\xFF", 13));
}

TEST_F(MailClient, OutboxCopyOfAMissingFileIsAnErrorNamingIt)
{
    try {
        MailOutboxCopy(FFolder.Path("nothing.qlg"));
        FAIL() << "no error";
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains("nothing.qlg")) << error.Message().toStdString();
    }
}

TEST_F(MailClient, CleaningRemovesOnlyOutboxCopiesOlderThanADay)
{
    const QString working = FFolder.Write("Gift.qlg", "gift");
    const QString fresh = QFileInfo(MailOutboxCopy(working)).path();
    const QString old = QFileInfo(MailOutboxCopy(working)).path();
    // Made as old as the expired copy but not by MailOutboxCopy, so it shows that age alone does
    // not get a folder removed.
    const QString foreign = FFolder.Path("outbox/keep-me");
    ASSERT_TRUE(QDir().mkpath(foreign));
    const time_t twoDaysAgo = QDateTime::currentDateTime().addDays(-2).toSecsSinceEpoch();
    struct timespec times[2] = {{twoDaysAgo, 0}, {twoDaysAgo, 0}};
    // The times are set after the copies are made, because creating a file in a folder renews that
    // folder's modification time.
    ASSERT_EQ(utimensat(AT_FDCWD, old.toLocal8Bit().constData(), times, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, foreign.toLocal8Bit().constData(), times, 0), 0);
    CleanMailOutbox();
    EXPECT_TRUE(QFileInfo::exists(fresh + "/Gift.qlg"));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(foreign));
}
