#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"

NAMED_ENUM(Blend, Normal, Additive)

/// `position` is a screen point. `uv` runs from (0, 0) at the texture's bottom left to (1, 1).
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// One picture of the virtual screen, as triangles from back to front. Neighbours that share texture, blending and clip
/// form one batch. It is plain data, so what a scene shows can be tested without a window.
///
/// A null texture draws the plain colour. Of a `toScreen` transform's result only x and y count.
class DrawList {
 public:
  struct Batch {
    Asset<Texture> texture;
    Blend blend = Blend::Normal;
    Rect clip;
    /// Three for each triangle.
    std::vector<Vertex> vertices;
  };

  /// `pixelScale` is the number of real pixels to a virtual one, for what must be made to measure.
  explicit DrawList(float pixelScale = 1) : pixelScale_(pixelScale) {}

  void AddTriangles(const Asset<Texture>& texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal);
  /// The corners go round the quad.
  void AddQuad(const Asset<Texture>& texture, const std::array<Vertex, 4>& corners, Blend blend = Blend::Normal);
  void AddRect(const Asset<Texture>& texture, const Rect& uv, const Rect& area, const Affine& toScreen, Color color,
               Blend blend = Blend::Normal);
  /// Stretches the sprite over `area`; of one with an outline, only the part inside it.
  void AddSprite(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color,
                 Blend blend = Blend::Normal);

  /// Until the matching pop, draws only what lies inside this rectangle of the screen and those pushed before.
  void PushClip(const Rect& clip) { clips_.push_back(Clip().Intersection(clip)); }
  void PopClip() { clips_.pop_back(); }
  const Rect& Clip() const { return clips_.back(); }

  float PixelScale() const { return pixelScale_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  bool CanBeSeen(std::span<const Vertex> vertices) const;
  Batch& BatchFor(const Asset<Texture>& texture, Blend blend);

  float pixelScale_;
  std::vector<Rect> clips_{Rect{{}, kScreenSize}};
  std::vector<Batch> batches_;
  /// The triangles of the outlined sprite being added, kept for the next one.
  std::vector<Vertex> fan_;
};
