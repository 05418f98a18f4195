/*
 * Checks the ways request_activation_token can fail: nothing to connect to, a compositor that
 * stays silent, and a buffer without room. Each must return -1 and give a reason. The first two
 * point WAYLAND_DISPLAY into a test folder, so they need no running compositor. Without
 * QUILORA_WAYLAND_ACTIVATION a single skipped test stands in for them.
 */
#include "support/TestFolder.h"

#include <QByteArray>

#include <gtest/gtest.h>

#ifdef QUILORA_WAYLAND_ACTIVATION
#include "app/wayland/activation_token.h"

#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// Points WAYLAND_DISPLAY at a socket path for one test.
class TDisplayName
{
public:
    explicit TDisplayName(const QByteArray &path) : FOld(qgetenv("WAYLAND_DISPLAY"))
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so the
        // flag is needed to restore the right state.
        FWasSet = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
        qputenv("WAYLAND_DISPLAY", path);
    }
    ~TDisplayName()
    {
        if (FWasSet)
            qputenv("WAYLAND_DISPLAY", FOld);
        else
            qunsetenv("WAYLAND_DISPLAY");
    }
    TDisplayName(const TDisplayName &) = delete;
    TDisplayName &operator=(const TDisplayName &) = delete;

private:
    QByteArray FOld;
    bool FWasSet = false;
};

// A compositor that takes the connection and never says a word.
int SilentServer(const QByteArray &path)
{
    // Nothing ever accepts: the kernel completes the connection in the listen queue, so the client
    // connects and then waits for an answer.
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path must be shorter than the field, so that a zero from the cleared address still ends
    // it.
    if (server < 0 || path.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    std::copy(path.begin(), path.end(), address.sun_path);
    if (bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || listen(server, 4) != 0) {
        close(server);
        return -1;
    }
    return server;
}
} // namespace

TEST(ActivationToken, NoCompositorGivesNoTokenAndSaysWhy)
{
    TTestFolder folder;
    const TDisplayName display(folder.Path(QStringLiteral("no-compositor")).toLocal8Bit());
    // Filled beforehand, so the empty string checked below proves that a failure clears the
    // buffer.
    char token[64] = "stale";
    const char *error = nullptr;
    EXPECT_EQ(request_activation_token(nullptr, 500, token, sizeof token, &error), -1);
    EXPECT_STREQ(token, "");
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "no Wayland compositor to connect to");
}

TEST(ActivationToken, ACompositorThatDoesNotAnswerIsGivenUpOn)
{
    TTestFolder folder;
    const QByteArray path = folder.Path(QStringLiteral("silent")).toLocal8Bit();
    const int server = SilentServer(path);
    ASSERT_GE(server, 0) << std::string(path.constData());
    // Set only once the server listens, and declared after the folder so that the variable is
    // restored before the folder goes.
    const TDisplayName display(path);
    char token[64] = "stale";
    const char *error = nullptr;
    EXPECT_EQ(request_activation_token("io.sourceforge.quilora.Quilora", 200, token, sizeof token, &error), -1);
    EXPECT_STREQ(token, "");
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "the compositor did not answer");
    close(server);
}

TEST(ActivationToken, NoRoomForATokenIsRefusedBeforeConnecting)
{
    char token[1] = {'x'};
    const char *error = nullptr;
    // With a size of 0 not even an ending zero fits, so only the result and the reason are
    // checked.
    EXPECT_EQ(request_activation_token(nullptr, 200, token, 0, &error), -1);
    EXPECT_STREQ(error, "no room for the token");
}
#else
TEST(ActivationToken, NeedsTheWaylandClientLibrary)
{
    GTEST_SKIP() << "built without libwayland-client";
}
#endif
