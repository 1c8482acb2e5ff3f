/*
 * Draws the world afresh in one pass. Enabled renderers hold seats in a shared roster; the pass
 * gathers them with their depth, sorts them back to front and lets each append its shape to the
 * draw list. Sprites and lines both reach the screen through the camera's transform, combined with
 * the object's own where their shape is in the object's space.
 */
#include "engine/render/renderers.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(SpriteRenderer);
REGISTER_CLASS(LineRenderer);

namespace {

Roster<Renderer> running;

struct Placed {
  int order;
  int nearness;
  const Renderer* renderer;
};

/// In whole steps, so that rounding errors never swap two things that lie in one plane.
int Nearness(const Renderer& renderer, const Affine& worldToScreen) {
  constexpr float kStepsPerUnit = 256;
  // Depth grows away from the camera, hence the minus: z = 2 gives -512 and z = 1 gives -256, so
  // the nearer one sorts later and covers the other.
  return TruncateToInt(std::round(-worldToScreen.Apply(renderer.Position()).z * kStepsPerUnit));
}

Affine Combine(const Affine& outer, const Affine& inner) {
  return {outer.basis * inner.basis, outer.Apply(inner.origin)};
}

/// The unit vector to the left of the path at one of its points.
Vec2 SideAt(std::span<const Vec2> path, size_t index) {
  const auto heading = [&](size_t from, size_t to) { return Normalized({path[to] - path[from], 0}); };
  // Inside the path the unit headings in and out are added, so the side splits the corner evenly
  // however unequal the two stretches are: right, then up, gives (-0.71, 0.71).
  const Vec3 along =
      Normalized(heading(index > 0 ? index - 1 : 0, index) + heading(index, std::min(index + 1, path.size() - 1)));
  return {-along.y, along.x};
}

/// For each point of the path, the share of its length that lies before that point.
std::vector<float> SharesOfLength(std::span<const Vec2> path) {
  std::vector<float> shares{0};
  for (size_t i = 1; i < path.size(); ++i) shares.push_back(shares.back() + glm::distance(path[i - 1], path[i]));
  // Keeps the division defined when all points coincide; the shares are then all 0. Stretches of 3
  // and 1 give 0, 0.75 and 1.
  const float length = std::max(shares.back(), std::numeric_limits<float>::min());
  for (float& share : shares) share /= length;
  return shares;
}

}  // namespace

void Renderer::DrawWorld(DrawList& list) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  list.AddRect(nullptr, {}, {{}, kScreenSize}, {}, camera->background);

  const Affine worldToScreen = camera->WorldToScreen();
  std::vector<Placed> placed;
  running.ForEach([&](const Renderer& each) {
    placed.push_back({each.sortingOrder, Nearness(each, worldToScreen), &each});
  });
  // The sort must be stable: equal pairs keep the roster's order, which decides what covers what
  // in one plane.
  std::ranges::stable_sort(placed, {}, [](const Placed& each) { return std::pair(each.order, each.nearness); });
  for (const Placed& each : placed) each.renderer->Draw(list, worldToScreen);
}

void Renderer::OnEnable() { running.Add(*this, seat_); }

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
  if (!sprite) return;
  // The bounds are measured from the pivot, so negating them mirrors about it: a span from -1 to 2
  // becomes one from 1 to -2.
  const Vec2 mirror{flipX ? -1 : 1, flipY ? -1 : 1};
  const Rect bounds = sprite->Bounds();
  list.AddSprite(*sprite, {bounds.min * mirror, bounds.size * mirror}, Combine(worldToScreen, Object().LocalToWorld()),
                 color, blend);
}

void LineRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
  const Affine toScreen = worldSpace ? worldToScreen : Combine(worldToScreen, Object().LocalToWorld());
  std::vector<Vec2> path;
  path.reserve(points.size());
  for (const Vec3& point : points) path.emplace_back(toScreen.Apply(point));

  // The first row of the basis holds what each world axis adds to screen x, so its length is the
  // camera's scale even when the camera is turned.
  const float screenWidth = width * glm::length(glm::transpose(worldToScreen.basis)[0]);
  const std::vector<float> shares = SharesOfLength(path);
  const Rect uv = sprite ? sprite->UvRect() : Rect();
  const auto corner = [&](size_t index, float across) {
    return Vertex{path[index] + SideAt(path, index) * (across - 0.5f) * screenWidth,
                  uv.min + Vec2(shares[index], across) * uv.size, color};
  };
  // Neighbouring quads compute the same corners at the point they share, so the strip has no gaps.
  // Fewer than two points draw nothing.
  for (size_t i = 1; i < path.size(); ++i) {
    list.AddQuad(sprite ? sprite->texture : nullptr, {corner(i - 1, 0), corner(i, 0), corner(i, 1), corner(i - 1, 1)},
                 blend);
  }
}
