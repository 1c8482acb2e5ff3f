/*
 * Trims, splits and converts text, and makes class names readable. Decoding takes one character at
 * a time off the front of a view, and encoding appends one at a time. Both directions share the
 * table of lowest characters and put U+FFFD in place of what is not a valid character.
 */
#include "engine/core/string_tools.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The lowest character that takes a sequence of 2, 3 and 4 bytes.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// The range 0xD800 to 0xDFFF holds the UTF-16 surrogates, which are not characters.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// Needs text that is not empty, and always removes at least one byte, so the decoding loop ends.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the sequence length: none for ASCII, 2 to 4 for a lead byte. A
  // single one marks a continuation byte, which cannot start a character.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;
  char32_t code = lead & (0xFF >> length);
  for (const char byte : text.substr(0, length - 1)) {
    // Only the lead byte is gone by now, so the bytes after it are tried afresh: E2 82 41 gives
    // two replacements and then "A".
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  text.remove_prefix(length - 1);
  // Refuses overlong spellings, such as C0 80 for code 0, which fits in one byte.
  return code >= kLowestOfLength[length] && IsCharacter(code) ? code : kReplacement;
}

void AppendCharacter(std::string& text, char32_t code) {
  int length = 4;
  while (code < kLowestOfLength[length]) --length;
  // The cast below keeps the low byte: for length 3, 0xFF00 >> 3 ends in E0. U+20AC thus becomes
  // E2 82 AC.
  const char32_t lead = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(lead | code >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) text += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The result is a view into the caller's text and lives no longer than that.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) AppendCharacter(text, IsCharacter(code) ? code : kReplacement);
  return text;
}

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, hence the free. It returns null for a name it cannot
  // read, and the raw name is used then.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}
