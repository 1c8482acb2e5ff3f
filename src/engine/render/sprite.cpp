/*
 * Turns resource paths into textures, sprites and atlases. Loading a texture reads just the size
 * from the file's header and asks for decoding ahead; the pixels are handed over at the first
 * reading, or come from the source when nothing was decoded ahead. A sprite's path is tried as a
 * whole texture first and then as a member of an atlas. Both ways build the sprite in one
 * function, which checks the settings and turns coordinates from top-down to bottom-up.
 */
#include "engine/render/sprite.h"

#include <fstream>

#include "engine/data/fields.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sdl.h"

namespace {

constexpr std::string_view kAtlasFolder = "Atlas/";

/// A sprite as the asset build describes it.
struct SpriteSettings {
  // Left, top, width and height in pixels, with the top counted downwards. It starts empty, so an
  // atlas entry without one is refused.
  std::vector<float> rect;
  std::vector<float> border{0, 0, 0, 0};
  Vec2 pivot = Sprite().pivot;
  float pixelsPerUnit = Sprite().pixelsPerUnit;
  /// x and y of each corner, in pixels from the sprite's top left.
  std::vector<float> outline;
  FIELDS(rect, border, pivot, pixelsPerUnit, outline)
};

struct AtlasIndex {
  OrderedMap<std::string, SpriteSettings> sprites;
  FIELDS(sprites)
};

std::shared_ptr<Sprite> MakeSprite(std::string_view name, Asset<Texture> texture, const SpriteSettings& settings) {
  // These names bind by position, so they must follow the order in which the settings declare
  // their members.
  const auto& [rect, border, pivot, pixelsPerUnit, outline] = settings;
  // Checked before anything is indexed. An outline is either absent or at least three corners,
  // which is six numbers.
  if (rect.size() != 4 || border.size() != 4 || pixelsPerUnit <= 0 || outline.size() % 2 != 0 ||
      (!outline.empty() && outline.size() < 6)) {
    throw DataError("the settings of the sprite \"{}\" are damaged", name);
  }
  // In a texture 100 high, a rect with top 10 and height 30 starts 100 - 10 - 30 = 60 above the
  // bottom.
  const Rect fromBottom{{rect[0], texture->Size().y - rect[1] - rect[3]}, {rect[2], rect[3]}};
  std::vector<Vec2> corners;
  for (size_t i = 0; i < outline.size(); i += 2) {
    corners.push_back(glm::clamp(Vec2(outline[i], rect[3] - outline[i + 1]), Vec2(0), fromBottom.size));
  }
  return std::make_shared<Sprite>(Sprite{std::string(name),
                                         std::move(texture),
                                         fromBottom,
                                         pivot,
                                         pixelsPerUnit,
                                         SpriteBorder{border[0], border[1], border[2], border[3]},
                                         {},
                                         std::move(corners)});
}

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the name.
std::string_view LastName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// From the file's first bytes, without decoding it.
glm::ivec2 ReadPngSize(const std::filesystem::path& file) {
  // Laid out as a PNG file begins, with the size after 16 bytes. Zeroed first, so a file that
  // cannot be opened leaves a size of 0 and is refused below.
  struct {
    char signature[16];
    std::uint32_t width;
    std::uint32_t height;
  } header{};
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  // PNG stores numbers with the high byte first. One too large for an int turns negative here and
  // fails the lower bound.
  const glm::ivec2 size(SDL_SwapBE32(header.width), SDL_SwapBE32(header.height));
  constexpr int kLongestSide = 16384;
  if (!std::string_view(header.signature, sizeof header.signature).starts_with("\x89PNG") ||
      std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
    throw FileError("{}: not a PNG picture", file.native());
  }
  return size;
}

}  // namespace

Asset<Texture> Texture::FromResource(std::string_view path) {
  const auto file = Assets::FindFile(path, ".png");
  if (!file) return nullptr;
  const glm::ivec2 size = ReadPngSize(*file);
  auto texture = std::make_shared<Texture>(size.x, size.y, [file](Pixels& pixels) { pixels = Pixels::Load(*file); });
  texture->ahead_ = PictureDecoder::Start(texture->source_, size.x, size.y);
  return texture;
}

Texture::~Texture() {
  // Nothing is left to drop once the texture has been read, since reading clears the handle.
  if (ahead_) PictureDecoder::Drop(*ahead_);
}

Pixels Texture::Read(int halvings) const {
  std::optional<Pixels> pixels;
  // The decoded picture serves one reading only. The handle is cleared before the result is taken,
  // so even if that throws, the next reading asks the source.
  if (const auto ahead = std::exchange(ahead_, nullptr)) {
    if (std::optional<PictureDecoder::Decoded> decoded = PictureDecoder::Take(*ahead)) {
      // The decoder's halved copy stands for one of the halvings asked for: `Read(2)` then halves
      // just once more. A full-size reading must not use it.
      if (halvings > 0 && decoded->halved) {
        pixels = std::move(decoded->halved);
        --halvings;
      } else {
        pixels = std::move(decoded->pixels);
      }
    }
  }
  if (!pixels) {
    // The source expects a picture that already has the texture's size.
    pixels.emplace(width_, height_);
    source_(*pixels);
  }
  for (; halvings > 0; --halvings) pixels = pixels->Halved();
  return std::move(*pixels);
}

Texture::Decoding Texture::DecodingAhead() const {
  if (!ahead_) return Decoding::None;
  switch (PictureDecoder::ProgressOf(*ahead_)) {
    case PictureDecoder::Progress::Pending: return Decoding::Pending;
    case PictureDecoder::Progress::Done: return Decoding::Done;
    case PictureDecoder::Progress::Failed: return Decoding::Failed;
  }
  return Decoding::Pending;
}

Asset<Sprite> Sprite::FromResource(std::string_view path) {
  const std::string_view name = LastName(path);
  if (const Asset<Texture> texture = Assets::Load<Texture>(path)) {
    const auto file = Assets::FindFile(path, ".sprite.json");
    auto settings = file ? FromJsonFile<SpriteSettings>(*file) : SpriteSettings();
    // Replaces any rect from the settings file, since a sprite loaded this way is all of its
    // texture.
    settings.rect = {0, 0, texture->Size().x, texture->Size().y};
    const auto sprite = MakeSprite(name, texture, settings);
    sprite->path = path;
    return sprite;
  }
  if (!path.starts_with(kAtlasFolder)) return nullptr;
  // "Atlas/Fruit/Apple" loads the atlas "Atlas/Fruit" and asks it for "Apple". The prefix checked
  // above ensures that there is a slash to cut at.
  const Asset<SpriteAtlas> atlas = Assets::Load<SpriteAtlas>(path.substr(0, path.rfind('/')));
  return atlas ? atlas->GetSprite(name) : nullptr;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture) {
  // Measured before the next line moves the texture away.
  const Rect whole{{}, texture->Size()};
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = whole});
}

Asset<SpriteAtlas> SpriteAtlas::FromResource(std::string_view path) {
  const auto file = Assets::FindFile(path, ".atlas.json");
  if (!file) return nullptr;
  const Asset<Texture> texture = Assets::Require<Texture>(path);
  const auto index = FromJsonFile<AtlasIndex>(*file);
  const auto atlas = std::make_shared<SpriteAtlas>();
  // One damaged entry throws and so fails the whole atlas.
  for (const auto& [name, settings] : index.sprites) atlas->sprites_[name] = MakeSprite(name, texture, settings);
  return atlas;
}

Asset<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}
