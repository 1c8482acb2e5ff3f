#pragma once

#include <cstdint>
#include <functional>

/// The game's one source of randomness; main thread only. One seed gives one sequence on every machine.
namespace Random {

void Seed(std::uint32_t seed);
/// Replaces the generator until the next `Seed`. A draw grows with the 32 bits that `source` yields.
void SetSource(std::function<std::uint32_t()> source);

/// From `min` up to, but not including, `limit`; `min` when that leaves nothing.
int Int(int min, int limit);
/// Both ends included.
float Float(float min = 0, float max = 1);

}  // namespace Random
