/*
 * Draws every number from one shared Mersenne Twister, which Reseed restarts from the stored seed
 * if there is one and otherwise from the clock.
 */
#include "common/QLRandom.h"

#include <chrono>
#include <random>

namespace
{
std::mt19937 &Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::optional<std::uint32_t> &FixedSeed()
{
    static std::optional<std::uint32_t> seed;
    return seed;
}
} // namespace

namespace QLRandom
{
void Reseed()
{
    if (FixedSeed()) {
        Generator().seed(*FixedSeed());
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // The cast keeps the low 32 bits of the count, so two calls within the same millisecond start
    // the same sequence.
    Generator().seed(static_cast<std::uint32_t>(ms));
}

int Random(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

double Uniform()
{
    // One 32-bit draw scaled into [0, 1): generate_canonical costs several
    // times the draw itself.
    return Draw32() * 0x1.0p-32;
}

std::uint32_t Draw32()
{
    return Generator()();
}

void FixSeed(std::optional<std::uint32_t> seed)
{
    // Only stores the value: the generator goes on with its present sequence until the next
    // Reseed.
    FixedSeed() = seed;
}
} // namespace QLRandom
