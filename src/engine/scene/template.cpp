/*
 * Reads JSON into a tree of nodes and builds copies of object trees from it. Component fields stay
 * JSON in the nodes, since they are decoded into a component that has been made. `Build` works in
 * passes over the whole copy: objects and components, fields, `OnLoaded`, placing, and last the
 * activation that lets callbacks run. Each `Instantiate` differs only in its placing step.
 * `LoadAssets` walks the same nodes without building objects.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include "engine/scene/includes.h"
#include "engine/storage/files.h"

namespace {

struct ComponentEntry {
  const ComponentClass* type = nullptr;
  bool enabled = true;
  Json fields;
};

struct ComponentList {
  std::vector<ComponentEntry> entries;
};

Ref<SceneObject> Copy(const Asset<Template>& source, const std::function<void(SceneObject&)>& place) {
  if (!source) throw DataError("there is no template to instantiate");
  return source->Build([&](SceneObject& copy) {
    copy.SetName(source->Name() + "(Clone)");
    place(copy);
  });
}

}  // namespace

/// Members are class names; "#2" and so on after a name allows several components of one class.
template <>
struct Codec<ComponentList> {
  // "Door#2" is looked up as "Door"; without a '#', `find` yields `npos` and `substr` takes the
  // whole name.
  static void Read(const Json& json, ComponentList& list, const JsonSource&) {
    JsonIo::ForEachMember(json, [&](const std::string& name, const Json& fields) {
      ComponentEntry& entry = list.entries.emplace_back();
      entry.type = &Classes::Require(name.substr(0, name.find('#')));
      entry.fields = fields;
      if (!fields.contains("enabled")) return;
      entry.enabled = JsonIo::As<bool>(fields["enabled"]);
      // `MakeObjects` hands this flag to `SetEnabled`, so it must not reach the strict reading of
      // the fields.
      entry.fields.erase("enabled");
    });
  }
};

struct Template::Node {
  std::string name;
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1};
  ComponentList components;
  std::vector<std::shared_ptr<Node>> children;
  FIELDS(name, active, layer, tag, position, rotation, scale, components, children)
};

// Both pointers are borrowed, `fields` from the template's nodes, so an entry serves only within
// the `Build` that made it.
struct Template::Made {
  Component* component;
  const Json* fields;
};

Asset<Template> Template::FromResource(std::string_view path) {
  const auto file = Assets::FindFile(path, ".json");
  return file ? FromText(path, ReadFile(*file)) : nullptr;
}

Asset<Template> Template::FromText(std::string_view path, std::string_view text) {
  const auto read = std::make_shared<Template>();
  read->path_ = path;
  ReadingAt(path, [&] {
    const auto json = JsonIo::Parse(text);
    // `emplace` leaves a name that the file gives. Otherwise "Scenes/Town" yields "Town", and a
    // path without a slash is taken whole, since `npos` + 1 is 0.
    if (json->is_object()) json->emplace("name", path.substr(path.rfind('/') + 1));
    ExpandIncludes(*json);
    read->root_ = JsonIo::As<std::shared_ptr<Node>>(*json, {.strict = true});
  });
  return read;
}

const std::string& Template::Name() const { return root_->name; }

Ref<SceneObject> Template::Build(const std::function<void(SceneObject&)>& place) const {
  std::vector<Made> made;
  SceneObject& root = MakeObjects(*root_, nullptr, made);
  // Fields are read once the whole tree exists, and `OnLoaded` runs once all components have had
  // theirs, so neither meets a half-made copy.
  for (const Made& entry : made) SetFields(entry);
  for (const Made& entry : made) entry.component->Guarded([&] { entry.component->OnLoaded(); });
  place(root);
  // The root was held inactive until now, so this is where the callbacks start. A root that the
  // template switches off stays silent until someone activates it.
  root.SetActive(root_->active);
  return root;
}

SceneObject& Template::MakeObjects(const Node& node, const Ref<SceneObject>& parent, std::vector<Made>& made) {
  SceneObject& object = *SceneObject::Create(node.name, parent);
  // Must come before `Add`, which runs callbacks on an active object. The root has no parent and
  // so is always switched off; a child takes its own flag but stays inactive through the root.
  object.SetActive(parent && node.active);
  object.SetLayer(node.layer);
  object.SetTag(node.tag);
  object.SetLocalPosition(node.position);
  object.SetLocalRotation(FromEuler(node.rotation));
  object.SetLocalScale(node.scale);
  for (const ComponentEntry& entry : node.components.entries) {
    Component& component = *object.Add(*entry.type);
    component.SetEnabled(entry.enabled);
    made.push_back({&component, &entry.fields});
  }
  for (const auto& child : node.children) MakeObjects(*child, object, made);
  return object;
}

// Each component is guarded by itself, so a field that does not fit leaves the other components to
// be read.
void Template::SetFields(const Made& made) const {
  Component& component = *made.component;
  component.Guarded([&] {
    const JsonSource source{.strict = true, .object = &component.Object()};
    ReadingAt(path_, [&] { ReadFields(*made.fields, component.Class().FieldsOf(component), source); });
  });
}

void Template::LoadAssets() const {
  // The flag is set before the walk, so templates that name each other in a circle do not recurse
  // forever.
  if (std::exchange(assetsLoaded_, true)) return;
  ReadingAt(path_, [&] { LoadAssetsOf(*root_); });
}

void Template::LoadAssetsOf(const Node& node) {
  for (const ComponentEntry& entry : node.components.entries) {
    // A copy that is never attached, which takes the fields that need no scene.
    const std::shared_ptr<Component> unattached = entry.type->Make();
    const FieldList fields = entry.type->FieldsOf(*unattached);
    JsonIo::ForEachMember(entry.fields, [&](const std::string& name, const Json& value) {
      const Field* field = FindField(fields, name);
      // An unknown name is passed over here; `SetFields` reads strictly when a copy is made.
      if (!field) return;
      if (field->type->loadAssets) field->type->loadAssets(value);
      // The source names no object, so fields whose type has neither function keep their defaults.
      if (field->type->loadAssets || field->type->parse) field->type->read(value, field->value, {});
    });
    // Comes after the fields, so that the component can load what their values call for.
    unattached->LoadAssets();
  }
  for (const auto& child : node.children) LoadAssetsOf(*child);
}

Ref<SceneObject> Instantiate(const Asset<Template>& source) {
  return Copy(source, [](SceneObject&) {});
}

Ref<SceneObject> Instantiate(const Asset<Template>& source, Vec3 position) {
  return Copy(source, [&](SceneObject& copy) { copy.SetPosition(position); });
}

Ref<SceneObject> Instantiate(const Asset<Template>& source, Vec3 position, Quat rotation) {
  return Copy(source, [&](SceneObject& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

// The copy joins its parent while still inactive, so its first callbacks already find it there.
Ref<SceneObject> Instantiate(const Asset<Template>& source, SceneObject& parent) {
  return Copy(source, [&](SceneObject& copy) { copy.SetParent(parent, Keep::LocalPose); });
}
