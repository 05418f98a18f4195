#include "app/QLWindowFront.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowFront, AMinimizedWindowComesBackInItsStateAndIsActivated)
{
    for (const Qt::WindowStates state : {Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized)}) {
        QWidget window;
        window.setWindowState(state);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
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
