#pragma once

#include <cstdint>
#include <optional>

// The game's pseudo-random generator. Tangling and the random effects reseed it
// from the clock at every use; tests fix the seed so the results repeat.
namespace QLRandom
{
void Reseed();                                   // from the time of day, or the fixed seed
int Random(int n);                               // uniform 0 .. n - 1; 0 when n <= 1
double Uniform();                                // uniform [0, 1)
std::uint32_t Draw32();                          // uniform 0 .. 2^32 - 1, the raw draw behind the others
void FixSeed(std::optional<std::uint32_t> seed); // nullopt: back to the clock
} // namespace QLRandom
