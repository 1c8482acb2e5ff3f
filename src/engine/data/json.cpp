/*
 * Turns JSON text into a tree and back, and checks each plain value as it passes between the tree
 * and C++. Reading goes from `ParseFile` through `Parse` to a tree, which the codecs of the header
 * then walk with `ForEachElement` and `ForEachMember` until a `PlainCodec` picks the `ReadPlain`
 * overload for the type. Writing runs the other way: `Print` hands an empty tree to a callback,
 * which fills it before it becomes text. A value of the wrong kind is refused in `Expect`, by a
 * `DataError`.
 */
#include "engine/data/json.h"

#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace {

/// The library copies and prints by recursion, so a damaged file must not nest without limit.
constexpr int kMaxDepth = 128;

void Expect(bool fits, const Json& json, std::string_view wanted) {
  // An array or object is named by its kind only, since its whole text could be very long; a plain
  // value is quoted as it stands.
  if (!fits) throw DataError("expected {}, not {}", wanted, json.is_structured() ? json.type_name() : json.dump());
}

void ReadPlain(const Json& json, bool& value) {
  Expect(json.is_boolean(), json, "true or false");
  value = json.get<bool>();
}

void ReadPlain(const Json& json, int& value) {
  // NaN equals nothing, itself included, so anything but a number fails the whole-number test
  // below. 3.0 passes as 3, and 2.5 is refused.
  const double number = json.is_number() ? json.get<double>() : std::nan("");
  Expect(number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX, json, "a 32-bit whole number");
  value = static_cast<int>(number);
}

void ReadPlain(const Json& json, float& value) {
  // The test is made after narrowing: 1e39 is finite as a double but infinite as a float, so it is
  // refused.
  Expect(json.is_number() && std::isfinite(static_cast<float>(json.get<double>())), json, "a number");
  value = json.get<float>();
}

/// A number serves as its own text.
void ReadPlain(const Json& json, std::string& value) {
  Expect(json.is_string() || json.is_number(), json, "a text");
  value = json.is_string() ? json.get<std::string>() : json.dump();
}

template <int kSize>
void ReadPlain(const Json& json, glm::vec<kSize, float>& value) {
  Expect(json.is_number() || (json.is_array() && json.size() == kSize), json, kSize == 2 ? "[x, y]" : "[x, y, z]");
  for (int i = 0; i < kSize; ++i) ReadPlain(json.is_number() ? json : json[i], value[i]);
}

void WritePlain(Json& json, const auto& value) { json = value; }

/// Goes through the shortest text, or 0.1f would be written as 0.10000000149011612.
void WritePlain(Json& json, float value) {
  json = Json::parse(fmt::to_string(std::isnan(value) ? 0 : std::clamp(value, -FLT_MAX, FLT_MAX))).get<double>();
}

template <int kSize>
void WritePlain(Json& json, const glm::vec<kSize, float>& value) {
  for (int i = 0; i < kSize; ++i) WritePlain(json[i], value[i]);
}

bool LimitDepth(int depth, Json::parse_event_t, Json&) {
  // Throwing ends the parse at once. Returning false would only leave this value out and read on.
  if (depth > kMaxDepth) throw DataError("not valid JSON: nested too deeply");
  return true;
}

}  // namespace

template <class T>
void PlainCodec<T>::Read(const Json& json, T& value, const JsonSource&) {
  ReadPlain(json, value);
}

template <class T>
void PlainCodec<T>::Write(Json& json, const T& value) {
  WritePlain(json, value);
}

// The header only declares `Read` and `Write`, so a type added to `PlainJsonValue` needs its line
// here too, or it will not link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;

namespace JsonIo {

bool IsNull(const Json& json) { return json.is_null(); }

bool IsText(const Json& json) { return json.is_string(); }

void ForEachElement(const Json& json, const std::function<void(const Json&)>& read) {
  Expect(json.is_array(), json, "an array");
  for (size_t i = 0; i < json.size(); ++i) ReadingAt(fmt::format("entry {}", i + 1), [&] { read(json[i]); });
}

void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
  Expect(json.is_object(), json, "an object");
  for (const auto& member : json.items()) ReadingAt(member.key(), [&] { read(member.key(), member.value()); });
}

void MakeArray(Json& json) { json = Json::array(); }

void MakeObject(Json& json) { json = Json::object(); }

// The reference holds only until the next element is added, because the array may then move its
// elements. Fill each one before adding another.
Json& AddElement(Json& array) { return array.emplace_back(); }

Json& AddMember(Json& object, std::string_view name) { return object[std::string(name)]; }

void DropNullMembers(Json& json) {
  if (!json.is_structured()) return;
  for (auto entry = json.begin(); entry != json.end();) {
    DropNullMembers(*entry);
    // `erase` gives the entry after the erased one, so the loop must not step again. A member that
    // was emptied on the way stays: {"a": {"b": null}} becomes {"a": {}}.
    entry = json.is_object() && entry->is_null() ? json.erase(entry) : std::next(entry);
  }
}

std::shared_ptr<Json> Parse(std::string_view text) {
  try {
    return std::make_shared<Json>(Json::parse(text, LimitDepth));
  } catch (const Json::exception& error) {
    const std::string_view reason = error.what();
    // The library's message opens with a bracketed code, which is cut off up to the first space.
    // Without a space, `find` gives `npos`, and adding 1 wraps to 0, which keeps the message from
    // its start.
    throw DataError("not valid JSON: {}", reason.substr(reason.find(' ') + 1, 120));
  }
}

std::shared_ptr<Json> ParseFile(const std::filesystem::path& file) {
  return ReadingAt(file.native(), [&] { return Parse(ReadFile(file)); });
}

std::string Print(JsonLayout layout, const std::function<void(Json&)>& write) {
  Json json;
  write(json);
  // An indent of -1 prints all on one line. Invalid UTF-8 is replaced instead of making `dump`
  // throw. If the callback wrote nothing, as for an empty optional, the text is "null".
  return json.dump(layout == JsonLayout::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace JsonIo
