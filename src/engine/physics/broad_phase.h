#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

inline constexpr int kLayerCount = 32;

/// Which layers meet: all of them, except for the pairs that the asset "physics.json" keeps apart.
class LayerMatrix {
 public:
  /// Throws a `DataError` when the file is damaged.
  static LayerMatrix Load();

  bool Meet(int first, int second) const { return (apart_[first] & MaskOf(second)) == 0; }

 private:
  std::array<LayerMask, kLayerCount> apart_{};
};

/// Finds the shapes that may have come to touch, by sweeping along z.
///
/// Each layer has a sorted list of its own, and only the lists of layers that meet are swept against each other. ODE's
/// spaces look at the layers only after pairing, which takes quadratic time for a crowd that stands at one wall.
class BroadPhase {
 public:
  using Pair = std::pair<Shape*, Shape*>;

  /// Syncs every shape, and yields the pairs whose enclosures overlap and of which at least one has changed, the older
  /// shape first. The result lasts until the next call.
  std::span<const Pair> FindPairs(const LayerMatrix& matrix);

 private:
  struct Entry {
    Bounds bounds;
    Shape* shape;
  };
  using Entries = std::span<const Entry>;

  /// Yields the layers in which a shape has changed.
  LayerMask Refresh();
  void Rebuild(LayerMask stale);
  void SweepWithin(Entries entries);
  void SweepBetween(Entries first, Entries second);
  void Scan(const Entry& entry, Entries later);

  std::array<std::vector<Entry>, kLayerCount> layers_;
  std::vector<Pair> pairs_;
};
