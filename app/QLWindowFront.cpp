#include "app/QLWindowFront.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace
{
// Activation is asynchronous; a window not active by then was refused it.
constexpr int ActivationWaitMs = 1000;
} // namespace

void BringWindowForward(QWidget &window, const QByteArray &activationToken)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    // Qt's Wayland shell takes the token from the environment when the window
    // asks for activation; it must not stay there for programs started later.
    const bool passToken = !activationToken.isEmpty() &&
                           QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
    if (passToken)
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window.activateWindow();
    if (passToken)
        qunsetenv("XDG_ACTIVATION_TOKEN");
    QTimer::singleShot(ActivationWaitMs, &window, [target = QPointer<QWidget>(&window)] {
        if (target && !target->isActiveWindow())
            QApplication::alert(target);
    });
}
