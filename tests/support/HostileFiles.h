#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO with its writing end held open and never written: a reader that
// blocks on it would wait for ever. Closing the writer ends such a wait.
class TFifo
{
public:
    explicit TFifo(const QString &path) : FPath(path)
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            ADD_FAILURE() << "cannot make a FIFO at " << path.toStdString();
        // Read and write: opening never waits for a partner.
        FWriter = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    ~TFifo() { CloseWriter(); }
    TFifo(const TFifo &) = delete;
    TFifo &operator=(const TFifo &) = delete;

    const QString &Path() const { return FPath; }
    void CloseWriter()
    {
        if (FWriter >= 0)
            ::close(std::exchange(FWriter, -1));
    }
    // A blocked read ends when the writer closes, a blocked open when one
    // opens: switching back and forth frees a reader stuck at either.
    void ToggleWriter()
    {
        if (FWriter >= 0)
            CloseWriter();
        else
            FWriter = ::open(QFile::encodeName(FPath).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }

private:
    QString FPath;
    int FWriter = -1;
};

// Runs `body` on a thread of its own; if it has not finished after a generous
// while it counts as hung: the test fails and the FIFO's writer is toggled
// until the body gets through, so the test can finish. Not a measure of speed.
inline void RunGuarded(const std::function<void()> &body, TFifo &fifo)
{
    std::packaged_task<void()> task(body);
    std::future<void> done = task.get_future();
    std::thread runner(std::move(task));
    if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "hung on the FIFO " << fifo.Path().toStdString();
        while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
            fifo.ToggleWriter();
    }
    runner.join();
    done.get(); // an exception the body let through fails the test here
}

// A symbolic link; fails the test when it cannot be made.
inline void MakeLink(const QString &target, const QString &link)
{
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0)
        ADD_FAILURE() << "cannot make a link at " << link.toStdString();
}

// Whether the path is a symbolic link itself.
inline bool IsLink(const QString &path)
{
    struct stat info {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}
