#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "engine/core/string_tools.h"
#include "engine/render/pixels.h"
#include "engine/storage/assets.h"

namespace PictureDecoder {
class Ahead;
}

/// A picture that can be drawn. It knows only its size and where its pixels come from: they are asked for when it is
/// drawn, so a run without a window never decodes any.
class Texture {
 public:
  /// Fills a picture that already has the texture's size.
  using Source = std::function<void(Pixels&)>;

  Texture(int width, int height, Source source) : width_(width), height_(height), source_(std::move(source)) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();
  /// Once a window draws, the file starts to be decoded as it loads (`PictureDecoder`).
  static Asset<Texture> FromResource(std::string_view path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  /// For moving pictures: the source is asked again the next time that the texture is drawn.
  void Invalidate() { ++version_; }
  int Version() const { return version_; }
  /// The picture, halved that many times; the decoder may have halved it once already.
  Pixels Read(int halvings = 0) const;
  /// How far its first reading has come on the decoder's threads. `None` once it has been read, or when it was not
  /// started ahead: a reading then asks its source. Reading one that `Failed` throws what the decoding threw.
  enum class Decoding { None, Pending, Done, Failed };
  Decoding DecodingAhead() const;

 private:
  int width_;
  int height_;
  Source source_;
  int version_ = 0;
  /// The first reading, if it was started ahead.
  mutable std::shared_ptr<PictureDecoder::Ahead> ahead_;
};

/// The margins of a nine-sliced picture that keep their size, in its pixels.
struct SpriteBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A part of a texture, with what is needed to place it.
struct Sprite {
  /// A texture's resource path, for all of it with the settings of its drawing, or "Atlas/<name>/<sprite>".
  static Asset<Sprite> FromResource(std::string_view path);
  /// All of the texture, with default settings.
  static Asset<Sprite> FromTexture(Asset<Texture> texture);

  /// In pixels.
  Vec2 Size() const { return rect.size; }
  /// In world units, around the pivot.
  Rect Bounds() const { return {-pivot * Size() / pixelsPerUnit, Size() / pixelsPerUnit}; }
  /// The texture coordinates of a point given in pixels from the sprite's bottom left corner.
  Vec2 Uv(Vec2 point) const { return (rect.min + point) / texture->Size(); }
  Rect UvRect() const { return {Uv({}), Size() / texture->Size()}; }

  std::string name;
  Asset<Texture> texture;
  /// Pixels from the texture's bottom left corner.
  Rect rect;
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
  /// The resource path of one that is a whole texture, by which its variants are found.
  std::string path;
  /// When not empty, a convex polygon round all that can be seen, in pixels from the bottom left, counterclockwise:
  /// only it is drawn.
  std::vector<Vec2> outline;
};

/// Named sprites that share one texture, and so one batch. Its resource path is "Atlas/<name>".
class SpriteAtlas {
 public:
  static Asset<SpriteAtlas> FromResource(std::string_view path);

  /// Null when it has no such sprite.
  Asset<Sprite> GetSprite(std::string_view name) const;

 private:
  StringMap<Asset<Sprite>> sprites_;
};
