#include "app/QLWhenActive.h"

#include <QEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

TWhenActive::TWhenActive(QWidget &window) : QObject(&window), FWindow(window)
{
    FWindow.installEventFilter(this);
}

void TWhenActive::Run(std::function<void()> step)
{
    FWaiting.append(std::move(step));
    if (FWindow.isActiveWindow() || !FWindow.isVisible())
        RunWaiting();
}

bool TWhenActive::eventFilter(QObject *watched, QEvent *event)
{
    // Queued: a step may open a modal dialog, which must not run inside the
    // activation event.
    if (watched == &FWindow && event->type() == QEvent::WindowActivate && !FWaiting.isEmpty())
        QTimer::singleShot(0, this, &TWhenActive::RunWaiting);
    return QObject::eventFilter(watched, event);
}

void TWhenActive::RunWaiting()
{
    // Steps that come while one runs (a modal dialog lets the event loop go
    // on) wait behind it rather than open over it.
    if (FRunning)
        return;
    FRunning = true;
    const auto done = qScopeGuard([this] { FRunning = false; });
    while (!FWaiting.isEmpty()) {
        const std::function<void()> step = FWaiting.takeFirst();
        step();
    }
}
