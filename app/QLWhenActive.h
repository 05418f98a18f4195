#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// Holds back what needs the player until a window is active again. A message
// shown while the player works elsewhere would open on another workspace,
// apart from its window; held back, it opens over the window when the player
// comes back. Steps run in the order they came, each once.
class TWhenActive : public QObject
{
public:
    explicit TWhenActive(QWidget &window);

    // Runs the step now when the window is active (or hidden: no one can come
    // back to it), otherwise once it is activated.
    void Run(std::function<void()> step);
    // Steps not yet begun.
    qsizetype Waiting() const { return FWaiting.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunWaiting();

    QWidget &FWindow;
    QList<std::function<void()>> FWaiting;
    bool FRunning = false;
};
