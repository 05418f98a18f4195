#pragma once

#include <functional>

namespace QLParallel
{
// Runs `side` on a pooled thread while `main` runs on this one, and returns
// when both are done, rethrowing what either threw. Where no pooled thread
// is free at once (one core, or all busy), `side` runs here first: nothing
// ever waits for a thread that cannot come.
void Both(const std::function<void()> &main, const std::function<void()> &side);
} // namespace QLParallel
