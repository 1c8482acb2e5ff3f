/*
 * Loads which layers ignore each other, and lists the pairs of shapes near enough to need an exact
 * test. `FindPairs` lets `Refresh` sync the shapes and rebuild outdated lists, then sweeps the
 * lists of layers that meet. The sweeps rely on each list being sorted by lower z bound, which
 * `Rebuild` ensures. Entries hold plain pointers and copied bounds, so the refresh must come
 * before the sweep.
 */
#include "engine/physics/broad_phase.h"

#include "engine/storage/assets.h"

namespace {

struct LayerSettings {
  OrderedMap<std::string, int> layers;
  OrderedMap<std::string, std::vector<std::string>> apart;
  FIELDS(layers, apart)

  int Number(const std::string& name) const {
    const int* number = layers.Find(name);
    if (!number || *number < 0 || *number >= kLayerCount) throw DataError("there is no layer \"{}\"", name);
    return *number;
  }
};

}  // namespace

LayerMatrix LayerMatrix::Load() {
  LayerMatrix matrix;
  const auto settings = Assets::ReadJson<LayerSettings>("physics", Assets::Strictness::Strict);
  if (!settings) return matrix;
  ReadingAt("physics", [&] {
    for (const auto& [name, others] : settings->apart) {
      for (const std::string& other : others) {
        // Entered both ways to keep `Meet` symmetric: with layers 3 and 5 apart, row 3 gains bit 5
        // (32) and row 5 gains bit 3 (8).
        matrix.apart_[settings->Number(name)] |= MaskOf(settings->Number(other));
        matrix.apart_[settings->Number(other)] |= MaskOf(settings->Number(name));
      }
    }
  });
  return matrix;
}

std::span<const BroadPhase::Pair> BroadPhase::FindPairs(const LayerMatrix& matrix) {
  pairs_.clear();
  const LayerMask changed = Refresh();
  for (int first = 0; first < kLayerCount; ++first) {
    if (layers_[first].empty()) continue;
    // Starts at `first`, so that no two layers are swept twice.
    for (int second = first; second < kLayerCount; ++second) {
      if (!matrix.Meet(first, second) || (changed & (MaskOf(first) | MaskOf(second))) == 0) continue;
      first == second ? SweepWithin(layers_[first]) : SweepBetween(layers_[first], layers_[second]);
    }
  }
  return pairs_;
}

LayerMask BroadPhase::Refresh() {
  LayerMask changed = 0;
  std::array<size_t, kLayerCount> counts{};
  Shape::All().ForEach([&](Shape& shape) {
    shape.Sync();
    if (shape.HasChanged()) changed |= MaskOf(shape.Layer());
    if (shape.IsSomewhere()) ++counts[shape.Layer()];
  });
  // A shape that joins a layer has changed, so the count alone tells whether one has left it.
  LayerMask stale = changed;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (counts[layer] != layers_[layer].size()) stale |= MaskOf(layer);
  }
  if (stale != 0) Rebuild(stale);
  // Layers that only lost a shape are left out, since a departure cannot create a pair.
  return changed;
}

void BroadPhase::Rebuild(LayerMask stale) {
  const auto isStale = [stale](int layer) { return (stale & MaskOf(layer)) != 0; };
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (isStale(layer)) layers_[layer].clear();
  }
  Shape::All().ForEach([&](Shape& shape) {
    if (isStale(shape.Layer()) && shape.IsSomewhere()) layers_[shape.Layer()].push_back({shape.Enclosure(), &shape});
  });
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (isStale(layer)) std::ranges::sort(layers_[layer], {}, [](const Entry& entry) { return entry.bounds.min.z; });
  }
}

void BroadPhase::SweepWithin(Entries entries) {
  for (size_t i = 0; i < entries.size(); ++i) Scan(entries[i], entries.subspan(i + 1));
}

// Takes whichever head starts lower in z and scans the other list with it, so a cross pair comes
// up once. Starts 0 and 4 against 1 and 3 give 0 with 1 and 3, then 1 with 4, then 3 with 4.
void BroadPhase::SweepBetween(Entries first, Entries second) {
  while (!first.empty() && !second.empty()) {
    if (second.front().bounds.min.z < first.front().bounds.min.z) std::swap(first, second);
    Scan(first.front(), second);
    first = first.subspan(1);
  }
}

void BroadPhase::Scan(const Entry& entry, Entries later) {
  for (const Entry& other : later) {
    // The rest start higher still. An entry spanning z 0 to 2 stops at one starting at 3, but
    // still tests one starting at 2.
    if (other.bounds.min.z > entry.bounds.max.z) return;
    if (!entry.bounds.Overlaps(other.bounds) || !(entry.shape->HasChanged() || other.shape->HasChanged())) continue;
    // Sweep order follows z, whereas `Contacts` builds its keys from the serials in pair order.
    const bool isOlder = entry.shape->Serial() < other.shape->Serial();
    pairs_.push_back(isOlder ? Pair(entry.shape, other.shape) : Pair(other.shape, entry.shape));
  }
}
