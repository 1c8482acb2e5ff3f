/*
 * Turns the text of a colour into its four channels. `ParseColor` first splits off an alpha after
 * a slash, then reads hex digits directly or looks the name up in the palette resource.
 */
#include "engine/data/palette.h"

#include <charconv>

#include "engine/storage/assets.h"

namespace {

struct Palette {
  OrderedMap<std::string, std::string> colors;

  static Asset<Palette> FromResource(std::string_view path) {
    auto read = Assets::ReadJson<decltype(Palette::colors)>(path, Assets::Strictness::Lenient);
    return read ? std::make_shared<Palette>(Palette{std::move(*read)}) : nullptr;
  }
};

Color ParseHex(std::string_view text) {
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // `from_chars` stops at the first character that is no hex digit, so "#12g456" ends early and is
  // refused.
  if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw DataError("\"{}\" is not a colour", text);
  }
  // Six digits get full alpha: 336699 becomes 336699FF, whose top byte 0x33 gives red 51 / 255 =
  // 0.2.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

Color ParseColor(std::string_view text) {
  if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
    return ParseColor(text.substr(0, slash)).WithAlpha(ParseFloat(text.substr(slash + 1)));
  }
  if (text.starts_with('#')) return ParseHex(text);
  const std::string* hex = Assets::Require<Palette>("palette")->colors.Find(std::string(text));
  if (!hex) throw DataError("the palette has no colour \"{}\"", text);
  return ParseHex(*hex);
}
