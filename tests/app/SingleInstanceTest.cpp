/*
 * Checks how a second start of the game passes its argument to the one already running, over a
 * local socket. The frame tests feed bytes straight to the encoder and THandOverReader. The others
 * need live instances: either a TSingleInstance in this process with a bare client socket, or
 * child processes, for which the test program starts itself with a filter naming one
 * SingleInstanceChild test and steers it through environment variables. Children answer with lines
 * on their output and, for ChildTest, with a log of handled frames that the fixture decodes. A
 * parent waits for such a line before its next step, except where two starts are meant to race.
 */
#include "MainTestSupport.h"
#include "app/QLSingleInstance.h"
#include "common/ByteStream.h"
#include "common/QLPaths.h"
#include "storage/QLGift.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using TState = THandOverReader::TState;

TEST(HandOverFrame, ArrivesWholeHoweverTheBytesAreSplit)
{
    // Each "ä" takes two bytes in UTF-8, so the 323 characters become 623 bytes and the frame 627.
    // The length must count bytes, and small chunks cut through both the length and single
    // characters.
    const QString argument = QStringLiteral("/home/player/Gifts/") + QString(300, QChar(u'ä')) + ".qlg";
    const QByteArray frame = EncodeHandOver(argument);
    ASSERT_EQ(frame.size(), 4 + argument.toUtf8().size());
    EXPECT_EQ(GetInt32(frame.constData()), argument.toUtf8().size());
    for (const int chunk : {1, 3, 7, 1000}) {
        THandOverReader reader;
        TState state = TState::NeedMore;
        for (qsizetype at = 0; at < frame.size(); at += chunk) {
            // Before the last chunk the reader must keep asking for more; finishing early would
            // mean a shortened path.
            ASSERT_EQ(state, TState::NeedMore);
            state = reader.Feed(QByteArrayView(frame).sliced(at, std::min<qsizetype>(chunk, frame.size() - at)));
        }
        EXPECT_EQ(state, TState::Complete) << chunk;
        EXPECT_EQ(reader.Argument(), argument);
    }
    // An empty argument is a valid hand-over: the frame is only a length of zero, and the reader
    // is complete after those four bytes.
    THandOverReader empty;
    EXPECT_EQ(empty.Feed(EncodeHandOver(QString())), TState::Complete);
    EXPECT_TRUE(empty.Argument().isEmpty());
}

TEST(HandOverFrame, AnActivationTokenTravelsAheadOfTheArgument)
{
    const QByteArray token = "sway-4b2c9e_TIME123";
    const QByteArray frames = EncodeHandOver(QStringLiteral("/tmp/Gift.qlg"), token);
    // Without a token the frames are exactly those of a game that knows none.
    EXPECT_TRUE(frames.endsWith(EncodeHandOver(QStringLiteral("/tmp/Gift.qlg"))));
    for (const int chunk : {1, 5, 1000}) {
        THandOverReader reader;
        TState state = TState::NeedMore;
        for (qsizetype at = 0; at < frames.size(); at += chunk) {
            // The end of the token frame falls inside this loop, and the state must still be
            // NeedMore there: only the argument's frame completes a hand-over.
            ASSERT_EQ(state, TState::NeedMore) << chunk;
            state = reader.Feed(QByteArrayView(frames).sliced(at, std::min<qsizetype>(chunk, frames.size() - at)));
        }
        EXPECT_EQ(state, TState::Complete) << chunk;
        EXPECT_EQ(reader.Argument(), QStringLiteral("/tmp/Gift.qlg"));
        EXPECT_EQ(reader.ActivationToken(), token);
    }
    // A token that could not travel is left behind, the argument goes alone.
    for (const QByteArray &bad : {QByteArray("with space"), QByteArray("new\nline"),
                                  QByteArray(MaxActivationTokenBytes + 1, 'a'), QByteArray("\xC3\xA4")}) {
        // Refused are a blank, a line break, one byte over the limit and text outside ASCII. The
        // exact limit is still accepted below.
        EXPECT_FALSE(IsActivationToken(bad)) << bad.toStdString();
        EXPECT_EQ(EncodeHandOver(QStringLiteral("/a"), bad), EncodeHandOver(QStringLiteral("/a")));
    }
    EXPECT_TRUE(IsActivationToken(QByteArray(MaxActivationTokenBytes, 'a')));
}

TEST(HandOverFrame, ATokenIsReadFromTheLaunchEnvironment)
{
    // These variables belong to the whole test process, so they are saved here and put back at the
    // end.
    const QByteArray oldXdg = qgetenv("XDG_ACTIVATION_TOKEN"), oldStartup = qgetenv("DESKTOP_STARTUP_ID");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    EXPECT_TRUE(LaunchActivationToken().isEmpty());
    qputenv("DESKTOP_STARTUP_ID", "files-1234-host-quilora-0_TIME5678");
    EXPECT_EQ(LaunchActivationToken(), "files-1234-host-quilora-0_TIME5678");
    qputenv("XDG_ACTIVATION_TOKEN", "wayland-token");
    EXPECT_EQ(LaunchActivationToken(), "wayland-token"); // the Wayland one first
    // A token that is not valid counts as none, so the reading goes on to DESKTOP_STARTUP_ID and
    // does not end with an empty result.
    qputenv("XDG_ACTIVATION_TOKEN", "not a token");
    EXPECT_EQ(LaunchActivationToken(), "files-1234-host-quilora-0_TIME5678");
    // qgetenv gives a null array for a variable that was not set, which tells it from one set to
    // empty text.
    oldXdg.isNull() ? qunsetenv("XDG_ACTIVATION_TOKEN") : qputenv("XDG_ACTIVATION_TOKEN", oldXdg);
    oldStartup.isNull() ? qunsetenv("DESKTOP_STARTUP_ID") : qputenv("DESKTOP_STARTUP_ID", oldStartup);
}

TEST(HandOverFrame, RefusesWhatNoSecondStartSends)
{
    // Takes the length apart from the text, so a frame can announce more or less than it carries,
    // which EncodeHandOver would not produce.
    const auto frameOf = [](std::int32_t length, const QByteArray &text) {
        QByteArray frame;
        AppendInt32(frame, length);
        return frame + text;
    };
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // A length outside the limit is refused before any text arrives. 0xC3 opens a two-byte
    // character that 0x28 cannot continue. For "two tokens", chopped(4) cuts the empty argument's
    // frame off the first hand-over, so that two token frames follow each other. The last case has
    // bytes after the argument, where nothing may follow.
    const Case cases[] = {
        {"negative length", frameOf(-1, "")},
        {"length beyond the limit", frameOf(MaxHandOverBytes + 1, "")},
        {"huge length", frameOf(0x7FFFFFFF, "abc")},
        {"bytes past the frame", frameOf(3, "abcd")},
        {"not UTF-8", frameOf(2, "\xC3\x28")},
        {"zero character", frameOf(3, QByteArray("a\0b", 3))},
        {"zero without the mark", frameOf(3, QByteArray("\0ab", 3))},
        {"a mark without a token", frameOf(ActivationMark.size(), ActivationMark) + frameOf(1, "/")},
        {"a token with a space", frameOf(ActivationMark.size() + 3, ActivationMark + "a b") + frameOf(1, "/")},
        {"two tokens", EncodeHandOver(QString(), "one").chopped(4) + EncodeHandOver("/", "two")},
        {"a token after the argument", frameOf(1, "/") + EncodeHandOver(QString(), "late")},
    };
    for (const Case &c : cases) {
        THandOverReader reader;
        EXPECT_EQ(reader.Feed(c.bytes), TState::Invalid) << c.name;
        // Invalid is final: later bytes cannot bring the reader back into step.
        EXPECT_EQ(reader.Feed("more"), TState::Invalid) << c.name;
    }
    THandOverReader complete;
    ASSERT_EQ(complete.Feed(frameOf(1, "a")), TState::Complete);
    EXPECT_EQ(complete.Feed("x"), TState::Invalid);
    // The letter takes one byte in UTF-8, so characters equal bytes here. One over the limit
    // encodes to nothing, while exactly the limit still goes through.
    EXPECT_TRUE(EncodeHandOver(QString(MaxHandOverBytes + 1, QChar(u'a'))).isEmpty());
    EXPECT_FALSE(EncodeHandOver(QString(MaxHandOverBytes, QChar(u'a'))).isEmpty());
}

TEST(HandOverFrame, ArgumentIsMadeAbsoluteForTheRunningGame)
{
    const QString current = QDir::currentPath();
    // Empty stays empty and does not turn into the current folder.
    EXPECT_EQ(HandOverArgument(QString()), QString());
    EXPECT_EQ(HandOverArgument("/tmp/Gift.qlg"), "/tmp/Gift.qlg");
    // The running game may have another current folder, so the sender must resolve a relative path
    // before it hands it over.
    EXPECT_EQ(HandOverArgument("Gift.qlg"), current + "/Gift.qlg");
    EXPECT_EQ(HandOverArgument("file:///tmp/My%20Gift.qlg"), "/tmp/My Gift.qlg");
}

TEST(HandOverFrame, ServerNameBelongsToTheUserAndTheDisplay)
{
    const QByteArray oldDisplay = qgetenv("DISPLAY"), oldWayland = qgetenv("WAYLAND_DISPLAY");
    // While this variable is gone, only DISPLAY differs between the first two names.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":1");
    const QString one = InstanceServerName();
    qputenv("DISPLAY", ":2");
    const QString two = InstanceServerName();
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    // DISPLAY is still ":2" here, so the difference from the second name comes from the Wayland
    // display alone.
    const QString wayland = InstanceServerName();
    qputenv("DISPLAY", oldDisplay);
    if (oldWayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", oldWayland);
    EXPECT_NE(one, two);
    EXPECT_NE(two, wayland);
    EXPECT_TRUE(QFileInfo(one).fileName().startsWith(QStringLiteral("quilora-%1-").arg(::getuid())));
    // Measured in bytes of the local encoding, as a socket address on Linux holds 108 bytes, the
    // closing zero included.
    EXPECT_LT(one.toLocal8Bit().size(), 100); // fits a socket address
}

namespace
{
// The test program doubles as a game start for the tests below: run with
// QUILORA_INSTANCE_NAME set, this test starts a TSingleInstance, says whether
// it runs or handed over, and while running logs each hand-over it handles.
constexpr char ChildTest[] = "SingleInstanceChild.Start";

// Waits on the event loop, so the running instance can take hand-overs meanwhile.
void Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

TEST(SingleInstanceChild, Start)
{
    const QString name = qEnvironmentVariable("QUILORA_INSTANCE_NAME");
    // In a normal run of all tests the variable is not set, and the child tests step aside.
    if (name.isEmpty())
        GTEST_SKIP() << "started by the single instance tests only";
    const QString log = qEnvironmentVariable("QUILORA_INSTANCE_LOG");
    // Lowers only the soft limit of open files, and does so before the instance opens its socket,
    // so everything it opens counts against the small number.
    if (const int limit = qEnvironmentVariableIntValue("QUILORA_INSTANCE_FILES"); limit > 0) {
        rlimit files{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
        files.rlim_cur = rlim_t(limit);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    }
    TSingleInstance instance(name);
    if (instance.Start(qEnvironmentVariable("QUILORA_INSTANCE_ARGUMENT"), LaunchActivationToken()) ==
        TSingleInstance::TRole::HandedOver) {
        std::printf("handed-over\n");
        // Output to a pipe is buffered in blocks. Without the flush the parent would not see the
        // line until the process ends.
        std::fflush(stdout);
        return;
    }
    bool quit = false;
    instance.SetHandler([&](const THandOver &handOver) {
        // Handling takes a while; the sender must wait for the end of it.
        Wait(300);
        // The log keeps whole frames one after another, so token and argument come back exactly,
        // even an empty argument that a plain text line could not show.
        QFile file(log);
        EXPECT_TRUE(file.open(QIODevice::Append));
        file.write(EncodeHandOver(handOver.Argument, handOver.ActivationToken));
        // Once set, the flag stays set, so a hand-over arriving after "quit" cannot clear it.
        quit = quit || handOver.Argument == QLatin1String("quit");
        return TSingleInstance::THandling::Handled;
    });
    std::printf("running %d\n", instance.IsListening() ? 1 : 0);
    std::fflush(stdout);
    // Hand-overs are handled inside Wait, on its event loop; the loop only looks at the flag
    // between turns.
    while (!quit)
        Wait(20);
}

// A sender that connects first and sends its frame a moment later, so the
// frame reaches a game that is already waiting on the connection.
TEST(SingleInstanceChild, SlowSender)
{
    const QString name = qEnvironmentVariable("QUILORA_INSTANCE_NAME");
    if (name.isEmpty())
        GTEST_SKIP() << "started by the single instance tests only";
    QLocalSocket socket;
    // Uses a bare socket, since TSingleInstance would not leave a gap between connecting and
    // sending.
    socket.connectToServer(name);
    ASSERT_TRUE(socket.waitForConnected(5000));
    Wait(200);
    socket.write(EncodeHandOver(qEnvironmentVariable("QUILORA_INSTANCE_ARGUMENT")));
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    // Waits without a time limit for the one byte of answer. A broken connection makes
    // waitForReadyRead return false and ends the loop too.
    while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(-1)) {
    }
}

namespace
{
// The message the game shows after taking a gift: it says so on its output,
// then stays open a while on its own event loop, as a box waiting for the player.
class TSlowPrompts : public TFakePrompts
{
public:
    // The two printed lines tell the parent when the message is open. During the 400 ms between
    // them the event loop runs while the hand-over is still being handled, so the end of the
    // sender's connection can arrive in the middle of it. The base class then records the message
    // and supplies the answer.
    QMessageBox::StandardButton Message(QWidget *parent, const QString &caption, const QString &text,
                                        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(icon, caption, text, buttons, parent);
        box.show();
        std::printf("shown\n");
        std::fflush(stdout);
        Wait(400);
        box.hide();
        std::printf("closed\n");
        std::fflush(stdout);
        return TFakePrompts::Message(parent, caption, text, icon, buttons, defaultButton);
    }
};
} // namespace

// The real game window over the library QUILORA_GAME_LIBRARY takes hand-overs
// until an empty one comes.
TEST(SingleInstanceChild, Game)
{
    const QString name = qEnvironmentVariable("QUILORA_INSTANCE_NAME");
    const QString library = qEnvironmentVariable("QUILORA_GAME_LIBRARY");
    if (name.isEmpty() || library.isEmpty())
        GTEST_SKIP() << "started by the single instance tests only";
    // Library, settings file and prompts are global, so they are set before the window is built
    // and undone at the end in reverse order.
    SetLibraryFolder(library);
    SetSettingsFileName(library + QStringLiteral("/quilora.INI"));
    TSlowPrompts prompts;
    SetPrompts(&prompts);
    TSingleInstance instance(name);
    // This child has to be the first start on its name; handing over would leave no game to test.
    ASSERT_EQ(instance.Start(QString()), TSingleInstance::TRole::Running);
    // The braces matter: with round brackets this line would declare a function and build no
    // window.
    TQuiloraMainForm form{QString()};
    bool quit = false;
    instance.SetHandler([&](const THandOver &handOver) {
        // The empty hand-over that ends the loop still goes to the window, so its sender gets an
        // answer like any other.
        quit = quit || handOver.Argument.isEmpty();
        return form.WMCopyData(handOver);
    });
    form.show();
    std::printf("running %d\n", instance.IsListening() ? 1 : 0);
    std::fflush(stdout);
    while (!quit)
        Wait(20);
    SetPrompts(nullptr);
    SetSettingsFileName(QString());
    SetLibraryFolder(QString());
}

namespace
{
// Runs games as child processes that share one socket name inside the test folder, away from any
// game the user has open. The fixture owns the processes, and a test holds only plain pointers
// that are valid until TearDown.
class SingleInstance : public testing::Test
{
protected:
    void SetUp() override { FName = FFolder.Path("instance"); }
    void TearDown() override
    {
        for (QProcess *process : FProcesses) {
            // Children of a test that stopped early may still be running. They are killed and
            // waited for before the QProcess is deleted, so none outlives its test.
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
            delete process;
        }
    }

    // Returns without waiting for the child to be ready. Read its line with FirstLine before
    // relying on it. A fileLimit of 0 leaves the limit of open files alone.
    QProcess *StartGame(const QString &argument = QString(), int fileLimit = 0, const char *test = ChildTest,
                        const QString &activationToken = QString())
    {
        auto *process = new QProcess;
        FProcesses.append(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Tokens from the launch of the test run itself must not reach the children: this one is
        // removed and the other overwritten.
        environment.remove("DESKTOP_STARTUP_ID");
        environment.insert("XDG_ACTIVATION_TOKEN", activationToken);
        environment.insert("QUILORA_INSTANCE_NAME", FName);
        environment.insert("QUILORA_INSTANCE_LOG", FFolder.Path("log"));
        environment.insert("QUILORA_INSTANCE_ARGUMENT", argument);
        if (fileLimit > 0)
            environment.insert("QUILORA_INSTANCE_FILES", QString::number(fileLimit));
        environment.insert("QUILORA_GAME_LIBRARY", FFolder.Path("game"));
        // Freed memory is overwritten at once, so a use after free shows.
        environment.insert("MALLOC_PERTURB_", "165");
        // The children need no display this way.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(environment);
        // Errors of the child appear in the test's own error output, while its standard output
        // stays apart for NextLine to read.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
        return process;
    }
    // What the game says about itself: "running 1" or "handed-over".
    static QString FirstLine(QProcess *process) { return NextLine(process, {"running 0", "running 1", "handed-over"}); }
    // The next of these lines the process writes.
    static QString NextLine(QProcess *process, const QStringList &lines)
    {
        // Lines that are not asked for, such as GoogleTest's own report, are read and dropped, so
        // a line passed over cannot be found by a later call. After 30 seconds of silence, or when
        // the process ends, the text returned matches no expected answer and the test fails
        // instead of hanging.
        for (;;) {
            while (!process->canReadLine()) {
                if (!process->waitForReadyRead(30000))
                    return QStringLiteral("<no answer>");
            }
            const QString line = QString::fromUtf8(process->readLine()).trimmed();
            if (lines.contains(line))
                return line;
        }
    }
    // GoogleTest exits with a code other than 0 when a check failed, so this also covers the
    // EXPECT lines inside the child. waitForFinished returns false for a process already seen to
    // end, so call this once for each process.
    static bool EndsCleanly(QProcess *process)
    {
        return process->waitForFinished(60000) && process->exitStatus() == QProcess::NormalExit &&
               process->exitCode() == 0;
    }
    QList<THandOver> HandledHandOvers() const
    {
        QList<THandOver> handOvers;
        const QByteArray log = FFolder.Read("log");
        qsizetype at = 0;
        while (at < log.size()) {
            THandOverReader reader;
            TState state = TState::NeedMore;
            while (state == TState::NeedMore && at < log.size()) {
                // The reader refuses bytes past a frame, so the log has to be cut exactly: "quit"
                // takes 4 + 4 = 8 bytes. A hand-over with a token goes round twice, as its first
                // frame leaves the reader at NeedMore.
                const qsizetype length = 4 + GetInt32(log.constData() + at);
                state = reader.Feed(QByteArrayView(log).sliced(at, length));
                at += length;
            }
            EXPECT_EQ(state, TState::Complete);
            handOvers << reader.HandOver();
        }
        return handOvers;
    }
    QStringList HandledArguments() const
    {
        QStringList arguments;
        for (const THandOver &handOver : HandledHandOvers())
            arguments << handOver.Argument;
        return arguments;
    }
    // Ends a ChildTest game through an ordinary hand-over, which lands in the log as well. Compare
    // the handled arguments before calling this.
    void Quit()
    {
        QProcess *quit = StartGame("quit");
        EXPECT_EQ(FirstLine(quit), "handed-over");
        EXPECT_TRUE(EndsCleanly(quit));
    }

    TTestFolder FFolder;
    QString FName;
    QList<QProcess *> FProcesses;
};
} // namespace

TEST_F(SingleInstance, SecondStartHandsOverItsArgumentWholeAndEndsAfterItWasHandled)
{
    QProcess *first = StartGame();
    ASSERT_EQ(FirstLine(first), "running 1");
    const QFileInfo socket(FName);
    // Only the user's own processes may reach the socket: no read or write for group or others.
    EXPECT_EQ(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // No file of this name is created; only the text has to arrive uncut.
    const QString longName = FFolder.Path(QString(300, QChar(u'g')) + QStringLiteral(".qlg"));
    QProcess *second = StartGame(longName);
    EXPECT_EQ(FirstLine(second), "handed-over");
    ASSERT_TRUE(EndsCleanly(second));
    // The second start ended only after the running game had handled it.
    EXPECT_EQ(HandledArguments(), QStringList{longName});

    // A start without an argument is handed over too and leaves an empty entry of its own in the
    // log.
    QProcess *third = StartGame();
    EXPECT_EQ(FirstLine(third), "handed-over");
    ASSERT_TRUE(EndsCleanly(third));
    EXPECT_EQ(HandledArguments(), (QStringList{longName, QString()}));

    Quit();
    EXPECT_TRUE(EndsCleanly(first));
}

TEST_F(SingleInstance, ACrashedGameDoesNotBlockTheNextStart)
{
    QProcess *crashed = StartGame();
    ASSERT_EQ(FirstLine(crashed), "running 1");
    ::kill(pid_t(crashed->processId()), SIGKILL);
    // SIGKILL leaves the process no chance to tidy up. Waiting makes sure it is gone before the
    // next start looks at what it left.
    crashed->waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(FName)); // its socket and lock are left behind
    ASSERT_TRUE(QFileInfo::exists(FName + ".lock"));

    QProcess *next = StartGame();
    ASSERT_EQ(FirstLine(next), "running 1");
    // "running 1" is only the new game's own word; a further start shows that others can reach it.
    QProcess *second = StartGame("gift.qlg");
    EXPECT_EQ(FirstLine(second), "handed-over");
    EXPECT_TRUE(EndsCleanly(second));
    EXPECT_EQ(HandledArguments(), QStringList{"gift.qlg"});
    Quit();
    EXPECT_TRUE(EndsCleanly(next));
}

TEST_F(SingleInstance, AStaleSocketFileIsReplaced)
{
    // A socket file nobody listens on, as a crash leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = FName.toLocal8Bit();
    // Strictly smaller, so the zero that ends the path still fits; it comes from the address being
    // cleared above.
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // bind creates the file, and closing the descriptor does not remove it. As listen was never
    // called, connecting to it is refused. Unlike after the crash above, no lock file lies beside
    // it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);

    TSingleInstance instance(FName);
    EXPECT_EQ(instance.Start(QString()), TSingleInstance::TRole::Running);
    EXPECT_TRUE(instance.IsListening());
    QStringList handled;
    instance.SetHandler([&handled](const THandOver &handOver) {
        handled << handOver.Argument;
        return TSingleInstance::THandling::Handled;
    });

    // A client on this thread: the acknowledge arrives once the handler ran.
    QLocalSocket client;
    client.connectToServer(FName);
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write(EncodeHandOver("/tmp/a.qlg"));
    // Server and client share this thread, so the wait has to run the event loop; a blocking wait
    // on the client would keep the server from ever answering. A hang-up ends the wait early as
    // well, and the check below then fails at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [&client] { return client.bytesAvailable() > 0 || client.state() == QLocalSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(client.read(1), QByteArray(1, HandOverAcknowledge));
    EXPECT_EQ(handled, QStringList{"/tmp/a.qlg"});
}

TEST_F(SingleInstance, AnInvalidFrameIsDroppedWithoutReachingTheHandler)
{
    TSingleInstance instance(FName);
    ASSERT_EQ(instance.Start(QString()), TSingleInstance::TRole::Running);
    int calls = 0;
    instance.SetHandler([&calls](const THandOver &) {
        ++calls;
        return TSingleInstance::THandling::Handled;
    });
    QLocalSocket client;
    client.connectToServer(FName);
    ASSERT_TRUE(client.waitForConnected(5000));
    QByteArray frame;
    // Announces 104857600 bytes and sends three. The server has to hang up on the length alone and
    // not wait for the rest.
    AppendInt32(frame, 100 * 1024 * 1024);
    client.write(frame + "abc");
    EXPECT_TRUE(QTest::qWaitFor([&client] { return client.state() == QLocalSocket::UnconnectedState; }, 5000));
    // No acknowledge byte came before the hang-up, so a sender cannot take it for success.
    EXPECT_EQ(client.bytesAvailable(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(SingleInstance, TwoSimultaneousFirstStartsEndWithOneGame)
{
    // Neither start is waited for, so the two race for the name. Either may win, and the checks
    // below only count the answers.
    QProcess *one = StartGame();
    QProcess *two = StartGame();
    const QStringList answers = {FirstLine(one), FirstLine(two)};
    EXPECT_EQ(answers.count("running 1"), 1) << answers.join(", ").toStdString();
    EXPECT_EQ(answers.count("handed-over"), 1) << answers.join(", ").toStdString();
    QProcess *loser = answers[0] == "handed-over" ? one : two;
    QProcess *winner = loser == one ? two : one;
    // The loser ends only after its empty argument was handled, so the log is complete when it is
    // read next.
    EXPECT_TRUE(EndsCleanly(loser));
    EXPECT_EQ(HandledArguments(), QStringList{QString()});
    Quit();
    EXPECT_TRUE(EndsCleanly(winner));
}

TEST_F(SingleInstance, AFloodOfIdleConnectionsNeverStopsTheHandOver)
{
    // Few descriptors: without a cap the flood uses them up and the server closes.
    QProcess *first = StartGame(QString(), 64);
    ASSERT_EQ(FirstLine(first), "running 1");
    std::vector<std::unique_ptr<QLocalSocket>> flood;
    // 150 connections against a limit of 64 descriptors in the game, and none of them sends a
    // byte.
    for (int i = 0; i < 150; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(FName);
        // The result is not checked, because the game may turn some of these away.
        socket->waitForConnected(1000);
        flood.push_back(std::move(socket));
    }
    // Gives the game time to meet the flood while all the client ends are still open; clearing the
    // list then closes them together.
    QTest::qWait(500);
    flood.clear();
    QTest::qWait(1500); // a closed server is noticed within a second

    QProcess *second = StartGame("after-the-flood.qlg");
    EXPECT_EQ(FirstLine(second), "handed-over");
    EXPECT_TRUE(EndsCleanly(second));
    EXPECT_EQ(HandledArguments(), QStringList{"after-the-flood.qlg"});
    Quit();
    EXPECT_TRUE(EndsCleanly(first));
}

TEST_F(SingleInstance, ABusyGameAnswersOnlyOnceTheArgumentIsHandled)
{
    TSingleInstance instance(FName);
    ASSERT_EQ(instance.Start(QString()), TSingleInstance::TRole::Running);
    int offers = 0;
    QStringList handled;
    instance.SetHandler([&](const THandOver &handOver) {
        // Refuses the first two offers. The client sends its frame only once, so the instance must
        // keep the hand-over and offer it again by itself.
        if (++offers < 3)
            return TSingleInstance::THandling::Busy;
        handled << handOver.Argument;
        return TSingleInstance::THandling::Handled;
    });
    QLocalSocket client;
    client.connectToServer(FName);
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write(EncodeHandOver("/tmp/busy.qlg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return offers >= 1; }, 5000));
    EXPECT_EQ(client.bytesAvailable(), 0); // busy: no answer yet
    EXPECT_TRUE(QTest::qWaitFor([&client] { return client.bytesAvailable() > 0; }, 5000));
    // Exactly three: the hand-over was neither given up while the game was busy nor offered again
    // once handled.
    EXPECT_EQ(offers, 3);
    EXPECT_EQ(handled, QStringList{"/tmp/busy.qlg"});
    EXPECT_EQ(client.read(1), QByteArray(1, HandOverAcknowledge));
}

TEST_F(SingleInstance, ASenderKilledWhileTheGameShowsItsMessageNeverHarmsTheGame)
{
    MakeLibraryPuzzle(FFolder, QStringLiteral("Cat"), 3, 3);
    const QString gift = FFolder.Path("Cat.qlg");
    // The puzzle is packed from the test folder, while the game gets a library of its own in
    // "game", which starts without puzzles.
    ASSERT_EQ(PackGift({QStringLiteral("Cat")}, gift), 1);
    ASSERT_TRUE(QDir(FFolder.Path()).mkdir("game"));
    // Has to be in place before the game starts, as the child takes its settings from this file.
    FFolder.Write("game/quilora.INI", "[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\n");
    QProcess *game = StartGame(QString(), 0, "SingleInstanceChild.Game");
    ASSERT_EQ(FirstLine(game), "running 1");

    constexpr int Tries = 20;
    for (int i = 0; i < Tries; ++i) {
        // The real second start, and one whose frame comes after the connection.
        QProcess *sender = StartGame(gift, 0, i % 2 == 0 ? ChildTest : "SingleInstanceChild.SlowSender");
        // Only after this line is the message surely open, so the kill hits a hand-over that is
        // still being handled.
        ASSERT_EQ(NextLine(game, {"shown"}), "shown") << "try " << i;
        // The sender goes away while the game still waits for the player.
        ::kill(pid_t(sender->processId()), SIGKILL);
        sender->waitForFinished();
        // Taking this line before the next try keeps the tries apart; the next "shown" then
        // belongs to the next sender.
        ASSERT_EQ(NextLine(game, {"closed"}), "closed") << "try " << i;
        // A game that touched the dead sender's connection and crashed would show here, in the try
        // that caused it.
        ASSERT_EQ(game->state(), QProcess::Running) << "try " << i;
    }
    // Still taking hand-overs; the empty one ends it.
    QProcess *last = StartGame();
    EXPECT_EQ(FirstLine(last), "handed-over");
    EXPECT_TRUE(EndsCleanly(last));
    ASSERT_TRUE(EndsCleanly(game));

    // Every gift taken went whole into the library.
    SetLibraryFolder(FFolder.Path("game"));
    const QList<TLibraryEntry> entries = ListLibrary();
    // All 20 gifts carry the same puzzle, so each has to become an entry of its own and none may
    // replace an earlier one.
    EXPECT_EQ(entries.size(), Tries);
    for (const TLibraryEntry &entry : entries) {
        TPuzzleSettings settings;
        TPuzzle puzzle(settings);
        // The puzzle is loaded by its name, so this has to be set before LoadFromFile. Loading
        // each entry shows that no file was left half written.
        puzzle.Name = entry.Name;
        EXPECT_TRUE(puzzle.LoadFromFile(false)) << entry.Name.toStdString();
    }
    SetLibraryFolder(FFolder.Path());
}

TEST_F(SingleInstance, TheSecondStartsActivationTokenReachesTheRunningGame)
{
    QProcess *first = StartGame();
    ASSERT_EQ(FirstLine(first), "running 1");
    // The token enters through the child's environment, is read there by LaunchActivationToken,
    // travels in the frame ahead of the argument and comes back out of the log.
    QProcess *second = StartGame(QStringLiteral("/tmp/Gift.qlg"), 0, ChildTest, QStringLiteral("launcher-token-1"));
    EXPECT_EQ(FirstLine(second), "handed-over");
    EXPECT_TRUE(EndsCleanly(second));
    const QList<THandOver> handled = HandledHandOvers();
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled[0].Argument, QStringLiteral("/tmp/Gift.qlg"));
    EXPECT_EQ(handled[0].ActivationToken, "launcher-token-1");
    Quit();
    EXPECT_TRUE(EndsCleanly(first));
}

TEST_F(SingleInstance, AGameThatKnowsNoTokenStillTakesTheArgument)
{
    // A game of an earlier version: one frame of text without zero characters, or it hangs up.
    QLocalServer server;
    ASSERT_TRUE(server.listen(FName));
    QStringList taken;
    int refused = 0;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket *socket = server.nextPendingConnection();
        // The socket is deleted only when control is back in the event loop, as its own signals
        // are still running here.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [&, socket] {
            if (socket->bytesAvailable() < 4)
                return;
            // peek leaves the bytes in place, so when only part of a frame has come, the next
            // readyRead sees it again from the start.
            const QByteArray length = socket->peek(4);
            const QByteArray frame = socket->peek(4 + GetInt32(length.constData()));
            if (frame.size() < 4 + GetInt32(length.constData()))
                return;
            // The search begins at 4 because the length itself contains zero bytes. A first frame
            // with a token has a zero in its mark or more bytes behind it, so it is dropped
            // without an answer.
            if (frame.indexOf('\0', 4) >= 0 || socket->bytesAvailable() > frame.size()) {
                ++refused;
                socket->abort();
                return;
            }
            taken << QString::fromUtf8(socket->readAll().mid(4));
            socket->write(&HandOverAcknowledge, 1);
            socket->disconnectFromServer();
        });
    });
    QProcess *second = StartGame(QStringLiteral("/tmp/Old.qlg"), 0, ChildTest, QStringLiteral("launcher-token-2"));
    // The server lives on this thread, so the wait runs the event loop. EndsCleanly would block
    // it, and the child would get no answer.
    ASSERT_TRUE(QTest::qWaitFor([second] { return second->state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(FirstLine(second), "handed-over");
    EXPECT_EQ(second->exitCode(), 0);
    // One refusal and one argument taken: the sender tried with the token, was hung up on, and
    // connected again with the argument alone.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(taken, QStringList{"/tmp/Old.qlg"});
}
