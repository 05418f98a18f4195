/*
 * Runs two jobs, one of them on Qt's global thread pool if it has a free thread, and hands their
 * errors to the caller.
 */
#include "common/QLParallel.h"

#include <QSemaphore>
#include <QThreadPool>

#include <exception>

namespace QLParallel
{
void Both(const std::function<void()> &main, const std::function<void()> &side)
{
    QSemaphore done;
    std::exception_ptr sideError;
    const bool started = QThreadPool::globalInstance()->tryStart([&] {
        try {
            side();
        } catch (...) {
            sideError = std::current_exception();
        }
        done.release();
    });
    // An exception from side leaves at once here, and main does not run.
    if (!started)
        side();
    // Held back until side is done, because the pooled lambda still uses this call's locals. If
    // both threw, main's error wins.
    std::exception_ptr mainError;
    try {
        main();
    } catch (...) {
        mainError = std::current_exception();
    }
    if (started)
        done.acquire();
    if (mainError)
        std::rethrow_exception(mainError);
    if (sideError)
        std::rethrow_exception(sideError);
}
} // namespace QLParallel
