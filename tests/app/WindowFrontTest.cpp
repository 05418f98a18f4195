/*
 * Drives real widgets through the window system to test BringWindowForward and TWhenActive.
 * Activation comes through the event loop, so the tests move the focus, wait until it has really
 * moved, and only then look at the result. A TWhenActive holds its steps while its shown window
 * lacks the focus and runs them once that window is active again.
 */
#include "app/QLWhenActive.h"
#include "app/QLWindowFront.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowFront, AMinimizedWindowComesBackInItsStateAndIsActivated)
{
    // Minimizing adds a bit to the state the window had, so the maximized case becomes maximized
    // plus minimized; afterwards the first bit must still be there and the second gone.
    for (const Qt::WindowStates state : {Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized)}) {
        QWidget window;
        window.setWindowState(state);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
        // The focus has to sit on another window first, or the last wait would succeed without any
        // activation.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

        BringWindowForward(window, "launcher-token");
        EXPECT_FALSE(window.isMinimized());
        EXPECT_EQ(window.windowState() & Qt::WindowMaximized, state & Qt::WindowMaximized);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The token is spent: programs the game starts later never see it.
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }
}

namespace
{
// A shown window and another one that holds the focus, as when the player works elsewhere.
struct TAwayFixture {
    QWidget Window;
    QWidget Other;
    // Only asks for the activation and doesn't wait for it; a test must wait for Other before it
    // relies on Window being inactive.
    TAwayFixture()
    {
        Window.show();
        Other.show();
        Other.activateWindow();
    }
};
} // namespace

TEST(WhenActive, StepsWaitForTheWindowAndThenRunOnceInOrder)
{
    TAwayFixture away;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&away.Other));
    TWhenActive whenActive(away.Window);
    QStringList ran;
    whenActive.Run([&] { ran << QStringLiteral("first"); });
    whenActive.Run([&] { ran << QStringLiteral("second"); });
    // Gives a step that was wrongly queued the chance to run before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(whenActive.Waiting(), 2);

    away.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&away.Window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return whenActive.Waiting() == 0; }, 2000));
    EXPECT_EQ(ran, QStringList({QStringLiteral("first"), QStringLiteral("second")}));

    // Coming back once more runs nothing twice; the window being active, a new step runs at once.
    away.Other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&away.Other));
    away.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&away.Window));
    QCoreApplication::processEvents();
    whenActive.Run([&] { ran << QStringLiteral("third"); });
    // No events are processed after Run, so the third step must have run inside the call.
    EXPECT_EQ(ran, QStringList({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
}

TEST(WhenActive, AStepForAHiddenWindowRunsAtOnce)
{
    QWidget hidden;
    TWhenActive whenActive(hidden);
    bool ran = false;
    whenActive.Run([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(whenActive.Waiting(), 0);
}

TEST(WhenActive, AStepThatComesWhileOthersRunWaitsBehindThem)
{
    TAwayFixture away;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&away.Other));
    TWhenActive whenActive(away.Window);
    QStringList ran;
    // The inner Run comes before "first" is added, so a step run at once would give "later",
    // "first".
    whenActive.Run([&] {
        // As a message box does: the window loses the focus while it shows.
        whenActive.Run([&] { ran << QStringLiteral("later"); });
        ran << QStringLiteral("first");
    });
    away.Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 2000));
    EXPECT_EQ(ran, QStringList({QStringLiteral("first"), QStringLiteral("later")}));
}
