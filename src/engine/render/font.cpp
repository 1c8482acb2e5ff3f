/*
 * Finds the typeface with fontconfig, draws its characters with FreeType and packs them into
 * shared textures. GetGlyph looks in the cache first; on a miss a Face makes the bitmap, and Store
 * puts it on the current page or starts a new one. Advance needs no bitmap and reads the unscaled
 * width from the same Face. Faces and cache live as long as the program and have no lock.
 */
#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_STROKER_H

namespace Font {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

template <auto kFree>
struct Freeing {
  void operator()(auto* handle) const { kFree(handle); }
};
// FreeType and fontconfig handles are pointers already, and unique_ptr adds the pointer itself, so
// it is taken off here.
template <class Handle, auto kFree>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Freeing<kFree>>;
using Shape = Owned<FT_Glyph, FT_Done_Glyph>;

void Check(FT_Error error) {
  if (error) throw Error("cannot read the font: FreeType error {}", error);
}

/// One weight of the typeface.
class Face {
 public:
  explicit Face(const char* query) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    // Owned before the font is opened, so that the library is freed if Open throws.
    library_.reset(library);
    // The pattern lives until Open returns, as it must: the file name that Open reads belongs to
    // it.
    Open(*FindBestMatch(query));
  }

  float Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
      FT_Fixed units = 0;
      Check(FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units));
      // Font units become a share of the em: 500 units in a font with 1000 to the em give 0.5, to
      // be multiplied by the size.
      entry->second = static_cast<float>(units) / face_->units_per_EM;
    }
    return entry->second;
  }

  /// A bitmap glyph.
  Shape Rasterise(char32_t character, const Look& look) {
    // With both resolutions 0, FreeType assumes 72 dots per inch, so that a point is a pixel and
    // the size counts in pixels.
    Check(FT_Set_Char_Size(face_.get(), 0, ToFixed(look.size), 0, 0));
    // Bitmaps embedded in the font are passed over, since Widen needs an outline to stroke.
    Check(FT_Load_Char(face_.get(), character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP));
    FT_Glyph glyph = nullptr;
    Check(FT_Get_Glyph(face_->glyph, &glyph));
    if (look.outline > 0) Widen(glyph, look.outline);
    const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // On success the call has swapped the outline for a bitmap, and on failure it has left the
    // outline. Either way the handle gets its owner before Check can throw.
    Shape shape(glyph);
    Check(error);
    return shape;
  }

 private:
  using Pattern = Owned<FcPattern*, FcPatternDestroy>;

  static Pattern FindBestMatch(const char* query) {
    // Not the global configuration, which is never freed and which the leak checker reports.
    const Owned<FcConfig*, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
    if (!match) throw Error("there is no font: install fonts-noto-cjk");
    return match;
  }

  void Open(const FcPattern& match) {
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(&match, FC_FILE, 0, &file);
    FcPatternGetInteger(&match, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    Check(FT_New_Face(library_.get(), reinterpret_cast<const char*>(file), index, &face));
    face_.reset(face);
  }

  void Widen(FT_Glyph& glyph, float distance) const {
    FT_Stroker stroker = nullptr;
    Check(FT_Stroker_New(library_.get(), &stroker));
    FT_Stroker_Set(stroker, ToFixed(distance), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, which, when filled, is the whole character grown by the
    // distance. The old glyph is freed and the reference set to the new one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }

  Owned<FT_Library, FT_Done_FreeType> library_;
  Owned<FT_Face, FT_Done_Face> face_;
  std::unordered_map<char32_t, float> advances_;
};

// Each weight is opened when first asked for. If that throws, its place stays empty and the next
// call tries again.
Face& GetFace(bool bold) {
  static std::optional<Face> faces[2];
  if (!faces[bold]) faces[bold].emplace(bold ? "Noto Sans CJK SC:bold:lang=zh-cn" : "Noto Sans CJK SC:lang=zh-cn");
  return *faces[bold];
}

/// A texture that is filled with glyphs, row by row. It is small because every new glyph sends all of it again.
class Page {
 public:
  static constexpr int kSide = 512;
  /// Clear pixels around each glyph, so that filtering fades its edge and reads no neighbour.
  static constexpr int kMargin = 1;

  Page() : pixels_(std::make_shared<Pixels>(kSide, kSide)) {
    // All pixels start white and clear, and Copy writes only alpha, so filtering at an edge mixes
    // in white and no dark fringe.
    for (size_t i = 0; i < pixels_->bytes.size(); ++i) pixels_->bytes[i] = i % Pixels::kChannels == kAlpha ? 0 : 255;
    // The callback shares the page's pixels, so whenever it runs it copies what the page holds by
    // then.
    texture_ = std::make_shared<Texture>(kSide, kSide, [pixels = pixels_](Pixels& copy) { copy = *pixels; });
  }

  /// None when the page has no room for it.
  std::optional<Glyph> Add(const FT_BitmapGlyphRec& shape) {
    const glm::ivec2 size = glm::ivec2(shape.bitmap.width, shape.bitmap.rows) + 2 * kMargin;
    // A glyph that does not fit in the rest of the row starts a new one below the tallest glyph so
    // far.
    if (pen_.x + size.x > kSide) pen_ = {0, bottom_};
    if (size.x > kSide || pen_.y + size.y > kSide) return std::nullopt;
    Copy(shape.bitmap, pen_ + kMargin);
    // Pixel rows count from the top and uv from the bottom: a glyph 14 high in the first row
    // starts at (512 - 14) / 512.
    const Rect uv{Vec2(pen_.x, kSide - pen_.y - size.y) / texture_->Size(), Vec2(size) / texture_->Size()};
    pen_.x += size.x;
    bottom_ = std::max(bottom_, pen_.y + size.y);
    // FreeType's top is the height of the uppermost row above the baseline. With a top of 10 and
    // 12 rows, size.y is 14 and the area starts at 10 + 1 - 14 = -3, one margin below the bitmap.
    return Glyph{texture_, uv, {{shape.left - kMargin, shape.top + kMargin - size.y}, size}};
  }

 private:
  static constexpr int kAlpha = 3;

  void Copy(const FT_Bitmap& bitmap, glm::ivec2 corner) {
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
      for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
        pixels_->At(corner.x + x, corner.y + y)[kAlpha] = bitmap.buffer[y * bitmap.pitch + x];
      }
    }
    texture_->Invalidate();
  }

  std::shared_ptr<Pixels> pixels_;
  std::shared_ptr<Texture> texture_;
  glm::ivec2 pen_;
  int bottom_ = 0;
};

/// Resizing the window leaves glyphs of many sizes behind, so the cache starts afresh once it has this many pages.
constexpr int kMostPages = 48;

// Only the page being filled is kept here. The glyphs hold the textures of the full ones.
struct Cache {
  std::map<std::tuple<char32_t, bool, FT_F26Dot6, FT_F26Dot6>, Glyph> glyphs;
  std::optional<Page> page;
  int pageCount = 0;
};

Cache cache;

Glyph Store(const FT_BitmapGlyphRec& shape) {
  if (shape.bitmap.width == 0) return {};
  if (const auto glyph = cache.page ? cache.page->Add(shape) : std::nullopt) return *glyph;
  if (++cache.pageCount > kMostPages) cache = {};
  // What does not fit even on an empty page becomes a blank, and GetGlyph remembers that too.
  return cache.page.emplace().Add(shape).value_or(Glyph());
}

}  // namespace

float Advance(char32_t character, bool bold) { return GetFace(bold).Advance(character); }

Glyph GetGlyph(char32_t character, const Look& look) {
  // Sizes are compared in the 64ths that FreeType gets, so 20 and 20.001 share one picture.
  const std::tuple key(character, look.bold, ToFixed(look.size), ToFixed(look.outline));
  if (const auto found = cache.glyphs.find(key); found != cache.glyphs.end()) return found->second;
  const Shape shape = GetFace(look.bold).Rasterise(character, look);
  const Glyph glyph = Store(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
  // The entry is made only now, because Store may have emptied the cache.
  return cache.glyphs[key] = glyph;
}

}  // namespace Font
