#include "engine/core/random.h"

#include <random>

namespace Random {
namespace {

std::function<std::uint32_t()> next = std::mt19937();

}  // namespace

void Seed(std::uint32_t seed) { next = std::mt19937(seed); }

void SetSource(std::function<std::uint32_t()> source) { next = std::move(source); }

// The standard distributions differ from one library to the next, so the bits are mapped here.
int Int(int min, int limit) {
  if (limit <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(next() * span >> 32));
}

float Float(float min, float max) { return min + (max - min) * (static_cast<float>(next() >> 8) / 0xFFFFFF); }

}  // namespace Random
