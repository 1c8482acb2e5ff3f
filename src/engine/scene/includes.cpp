/*
 * Expands templates recursively: `Expand` swaps an object for a copy of the template that it
 * names, and `Apply` lays the object's own members over that copy. `Read` expands each template
 * file once and keeps the result for the one call of `ExpandIncludes`.
 */
#include "engine/scene/includes.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/string_tools.h"
#include "engine/storage/assets.h"

namespace {

// Gives null for an absent member. The member leaves the object, so a later merge does not see it.
Json Take(Json& object, const char* name) {
  Json member = object.contains(name) ? std::move(object[name]) : Json();
  object.erase(name);
  return member;
}

std::string NameOf(const Json& object) {
  return object.contains("name") ? JsonIo::As<std::string>(object["name"]) : "";
}

Json& Descendant(Json& object, std::string_view path) {
  Json* current = &object;
  for (const std::string& name : Split(path, '/')) {
    // An object without children gets a null member here, which is an empty range, and so the
    // search fails with the error below.
    Json& children = (*current)["children"];
    const auto child = std::find_if(children.begin(), children.end(), [&](const Json& c) { return NameOf(c) == name; });
    if (child == children.end()) throw DataError("there is no \"{}\" to override", path);
    current = &*child;
  }
  return *current;
}

/// A member that starts with a capital is short for that member of "components".
void GatherComponents(Json& object) {
  for (auto member = object.begin(); member != object.end();) {
    const std::string name = member.key();
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name.front()))) {
      ++member;
      continue;
    }
    Json fields = Take(object, name.c_str());
    object["components"][name] = std::move(fields);
    // The erasure and insertion leave the iterator unusable, so the scan starts over. It ends
    // because each round takes one capitalised member away.
    member = object.begin();
  }
}

class Expander {
 public:
  void Expand(Json& object) {
    if (!object.is_object()) throw DataError("expected an object, not {}", object.type_name());
    ReadingAt(NameOf(object).empty() ? "object" : NameOf(object), [&] {
      const Json included = Take(object, "template");
      Json changes =
          std::exchange(object, included.is_null() ? Json::object() : Read(JsonIo::As<std::string>(included)));
      Apply(object, std::move(changes));
    });
  }

 private:
  // Children are taken out first because a merge patch replaces arrays whole. Overrides come
  // before the new children are added, so they reach only what the template brought. A null in the
  // changes deletes: `"Shop": null` becomes a null in "components" and removes the template's
  // Shop.
  void Apply(Json& object, Json changes) {
    Json children = Take(changes, "children");
    const Json overrides = Take(changes, "overrides");
    GatherComponents(changes);
    object.merge_patch(changes);
    if (!overrides.is_null()) {
      JsonIo::ForEachMember(overrides, [&](const std::string& path, const Json& change) {
        if (!change.is_object()) throw DataError("expected an object, not {}", change.type_name());
        Apply(Descendant(object, path), change);
      });
    }
    for (Json& child : children) {
      Expand(child);
      object["children"].push_back(std::move(child));
    }
  }

  Json Read(const std::string& path) {
    if (const auto known = read_.find(path); known != read_.end()) {
      if (known->second.is_null()) throw DataError("the template \"{}\" includes itself", path);
      return known->second;
    }
    const auto file = Assets::FindFile(path, ".json");
    if (!file) throw DataError("there is no template \"{}\"", path);
    // Marks the template as being read: if a includes b and b includes a, the second look-up of a
    // finds this null and throws.
    read_[path] = nullptr;
    const auto json = JsonIo::ParseFile(*file);
    // Applies only if the file gives no name. It is set before the expansion, so it also wins over
    // the name of a template that this one includes.
    if (json->is_object()) json->emplace("name", file->stem().string());
    Expand(*json);
    return read_[path] = std::move(*json);
  }

  /// Null while a template is being read.
  StringMap<Json> read_;
};

}  // namespace

void ExpandIncludes(Json& object) { Expander().Expand(object); }
