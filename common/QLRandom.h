#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The game's pseudo-random generator. Tangling and the random effects reseed it
// from the clock at every use; tests fix the seed so the results repeat.
namespace QLRandom
{
void Reseed();     // from the time of day, or the fixed seed
int Random(int n); // uniform 0 .. n - 1; 0 when n <= 1
double Uniform();  // uniform [0, 1)
// The generator itself, for loops that draw once per pixel and cannot afford a call per draw.
std::mt19937 &Engine();
inline double UniformFrom(std::mt19937 &engine)
{
    return engine() * 0x1.0p-32;
}
void FixSeed(std::optional<std::uint32_t> seed); // nullopt: back to the clock
} // namespace QLRandom
