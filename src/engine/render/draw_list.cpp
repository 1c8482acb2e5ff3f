/*
 * Turns quads, rectangles and sprites into triangles and collects them in batches. Each of these
 * calls ends in AddTriangles, which drops what cannot show under the current clip and then extends
 * the last batch or starts another.
 */
#include "engine/render/draw_list.h"

void DrawList::AddTriangles(const Asset<Texture>& texture, std::span<const Vertex> vertices, Blend blend) {
  if (!CanBeSeen(vertices)) return;
  std::vector<Vertex>& batched = BatchFor(texture, blend).vertices;
  batched.insert(batched.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const Asset<Texture>& texture, const std::array<Vertex, 4>& corners, Blend blend) {
  // The two triangles share the diagonal from corner 0 to corner 2.
  AddTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}, blend);
}

void DrawList::AddRect(const Asset<Texture>& texture, const Rect& uv, const Rect& area, const Affine& toScreen,
                       Color color, Blend blend) {
  const auto corner = [&](Vec2 at) {
    return Vertex{toScreen.Apply({area.min + at * area.size, 0}), uv.min + at * uv.size, color};
  };
  AddQuad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, blend);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color, Blend blend) {
  if (sprite.outline.empty()) {
    AddRect(sprite.texture, sprite.UvRect(), area, toScreen, color, blend);
    return;
  }
  const auto corner = [&](Vec2 pixel) {
    return Vertex{toScreen.Apply({area.min + pixel / sprite.Size() * area.size, 0}), sprite.Uv(pixel), color};
  };
  // A fan from the first corner.
  fan_.clear();
  const Vertex first = corner(sprite.outline.front());
  // Five outline points give the triangles 0-1-2, 0-2-3 and 0-3-4. Fewer than three give none, and
  // AddTriangles then adds nothing.
  for (size_t i = 2; i < sprite.outline.size(); ++i) {
    fan_.insert(fan_.end(), {first, corner(sprite.outline[i - 1]), corner(sprite.outline[i])});
  }
  AddTriangles(sprite.texture, fan_, blend);
}

bool DrawList::CanBeSeen(std::span<const Vertex> vertices) const {
  // This also holds for an empty list, which must not reach front() below.
  if (std::ranges::none_of(vertices, [](const Vertex& vertex) { return vertex.color.a > 0; })) return false;
  Vec2 min = vertices.front().position;
  Vec2 max = min;
  for (const Vertex& vertex : vertices) {
    if (!std::isfinite(vertex.position.x + vertex.position.y)) return false;
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  // Tests the box around all the vertices, so triangles near a corner of the clip may be kept
  // although they miss it.
  return !Clip().Intersection({min, max - min}).IsEmpty();
}

DrawList::Batch& DrawList::BatchFor(const Asset<Texture>& texture, Blend blend) {
  const auto fits = [&](const Batch& batch) {
    return batch.texture == texture && batch.blend == blend && batch.clip == Clip();
  };
  // Only the last batch may grow: triangles put into an earlier one would be drawn beneath what
  // was added in between.
  if (batches_.empty() || !fits(batches_.back())) batches_.push_back({texture, blend, Clip()});
  return batches_.back();
}
