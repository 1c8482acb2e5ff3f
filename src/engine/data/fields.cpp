/*
 * Moves values between a list of fields and JSON, table cells or another such list. A field pairs
 * a name with a pointer to its value and a type whose functions read, write, parse and copy that
 * value, so the code here never needs the C++ type. Fields are matched by name, and a type without
 * the function that is asked for raises an error.
 */
#include "engine/data/fields.h"

#include <algorithm>
#include <optional>

#include "engine/core/string_tools.h"

void Field::Parse(std::string_view text) const {
  if (!type->parse) throw Error("the field {} cannot be set from a cell", name);
  ReadingAt(name, [&] { type->parse(text, value); });
}

// Turns a comma-separated list of member names into field names: "speed_, hp" gives "speed" and
// "hp". One trailing underscore is dropped, after the blanks that could hide it.
std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> list = Split(names, ',');
  for (std::string& name : list) {
    name = std::string(Trim(name));
    if (name.ends_with('_')) name.pop_back();
  }
  return list;
}

// Searches from the front, so the first of two equal names wins. The pointer is into `fields` and
// is good only while that list is unchanged.
const Field* FindField(const FieldList& fields, std::string_view name) {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

// Walks the members of the JSON, not the fields, so a field that the JSON lacks keeps its value.
// An unknown member is an error only for a strict source.
void ReadFields(const Json& json, const FieldList& fields, const JsonSource& source) {
  JsonIo::ForEachMember(json, [&](const std::string& name, const Json& member) {
    if (const Field* field = FindField(fields, name)) {
      field->type->read(member, field->value, source);
    } else if (source.strict) {
      throw DataError("there is no such field");
    }
  });
}

// A field that cannot be written throws midway, when the fields before it are already in `json`.
void WriteFields(Json& json, const FieldList& fields) {
  JsonIo::MakeObject(json);
  for (const Field& field : fields) {
    if (!field.type->write) throw Error("the field {} cannot be saved", field.name);
    field.type->write(JsonIo::AddMember(json, field.name), field.value);
  }
}

std::vector<std::string> CellTexts(const FieldList& fields) {
  std::vector<std::string> cells;
  for (const Field& field : fields) {
    if (!field.type->write) throw Error("the field {} cannot be saved", field.name);
    std::optional<std::string> text;
    std::string printed = JsonIo::Print(JsonLayout::Compact, [&](Json& json) {
      field.type->write(json, field.value);
      // A text value is kept as it is, since its printed form would carry quotes and escapes.
      // Everything else, such as a number or a list, goes into the cell as compact JSON.
      if (JsonIo::IsText(json)) text = JsonIo::As<std::string>(json);
    });
    cells.push_back(text ? *std::move(text) : std::move(printed));
  }
  return cells;
}

// A field without a partner of the same name and type is skipped, and the target keeps its value
// there. The types must match because the copy works on bare value pointers.
void CopyFields(const FieldList& from, const FieldList& to) {
  for (const Field& source : from) {
    const Field* target = FindField(to, source.name);
    if (target && target->type == source.type) source.type->copy(source.value, target->value);
  }
}

// Returns the position in `names`, so the order of that list decides what a name stands for.
size_t ReadEnumName(const Json& json, std::span<const std::string> names) {
  const auto name = JsonIo::As<std::string>(json);
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw DataError("\"{}\" is not one of {}", name, fmt::join(names, ", "));
  return found - names.begin();
}
