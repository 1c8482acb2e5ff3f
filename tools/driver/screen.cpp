/*
 * Searches the scene's interface objects by path and works out where a press would reach them. A
 * search lays out the interface first, then walks all roots and keeps the visible objects whose
 * names fit. `TapPoint` probes points of an object's visible rectangle and asks the interface
 * which control lies at each, so a covered object has no point. `PathOf` writes the same numbered
 * names that `IsNamed` understands, so its paths can be used for a search.
 */
#include "driver/screen.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"

namespace Screen {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

Objects ActiveNamesakes(const SceneObject& object) {
  Objects siblings = object.Parent() ? object.Parent()->Children() : SceneObject::Roots();
  std::erase_if(siblings, [&](const auto& other) { return !other->IsActive() || other->Name() != object.Name(); });
  return siblings;
}

std::string NumberedName(const SceneObject& object, const Objects& namesakes) {
  const auto place = std::ranges::find(namesakes, &object, &Ref<SceneObject>::Get);
  return fmt::format("{}[{}]", object.Name(), place - namesakes.begin() + 1);
}

bool IsNamed(const SceneObject& object, std::string_view name) {
  // The plain name is tried first, and the siblings are gathered only for a name that could carry
  // a number. For "card[2]" the object must be called "card" and be the second active sibling of
  // that name.
  return name == object.Name() || (name.ends_with(']') && name.starts_with(object.Name()) &&
                                   name == NumberedName(object, ActiveNamesakes(object)));
}

bool IsAt(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return IsNamed(object, path);
  // Matches from the end: for "a/b/c" the object must be "c", and its parent is then asked for
  // "a/b". A path with more names than the object has ancestors fails at the root.
  return IsNamed(object, path.substr(slash + 1)) && object.Parent() && IsAt(*object.Parent(), path.substr(0, slash));
}

bool IsInside(const SceneObject& object, const SceneObject& outer) {
  return &object == &outer || (object.Parent() && IsInside(*object.Parent(), outer));
}

bool Reaches(Vec2 point, const SceneObject& object) {
  const Ref<SceneObject> control = Ui::ControlAt(point);
  // A control counts only if the press lands on that very one, not on another inside it. With no
  // control at the point, the answer is false for every object.
  if (!control || IsControl(object)) return control.Get() == &object;
  // Either the object is a part of the control, as a label is of its button, or it is a panel that
  // contains the control.
  return IsInside(object, *control) || IsInside(*control, object);
}

Objects VisibleWhere(const std::function<bool(const SceneObject&)>& wanted) {
  // Positions may be out of date since the last change, and visibility depends on them.
  Ui::UpdateLayout();
  Objects found;
  for (const auto& root : SceneObject::Roots()) {
    for (const auto& rect : root->GetAllInTree<UiRect>()) {
      if (wanted(rect->Object()) && Ui::IsVisible(rect->Object())) found.emplace_back(rect->Object());
    }
  }
  return found;
}

}  // namespace

Objects Visible() {
  return VisibleWhere([](const SceneObject&) { return true; });
}

Objects FindAll(std::string_view path) {
  return VisibleWhere([&](const SceneObject& object) { return IsAt(object, path); });
}

SceneObject& Require(std::string_view path) {
  const Objects found = FindAll(path);
  if (found.empty()) throw Error("nothing visible is at {}", path);
  // A single match is returned even if no tap reaches it, so that plain text can be read too.
  // Being tappable only decides between several.
  if (found.size() == 1) return *found[0];
  Objects tappable = found;
  std::erase_if(tappable, [](const auto& object) { return !TapPoint(*object); });
  if (tappable.size() != 1) throw Error("{} could be {} or {}", path, PathOf(*found[0]), PathOf(*found[1]));
  return *tappable[0];
}

Ref<SceneObject> FindTappable(std::string_view path) {
  for (const auto& object : FindAll(path)) {
    if (TapPoint(*object)) return object;
  }
  return nullptr;
}

std::string PathOf(const SceneObject& object) {
  const Objects namesakes = ActiveNamesakes(object);
  // An object without active namesakes gets no number, which keeps paths short.
  const std::string name = namesakes.size() > 1 ? NumberedName(object, namesakes) : object.Name();
  return object.Parent() ? PathOf(*object.Parent()) + "/" + name : name;
}

std::string TextOf(const SceneObject& object) {
  // Returns even when the field is empty, so that an empty field is not described by some other
  // text below it.
  if (const auto field = object.Get<InputField>()) return field->GetText();
  // A switch and a slider show their state by a picture, and tell it here in words.
  if (const auto toggle = object.Get<Toggle>()) return toggle->IsOn() ? "on" : "off";
  const auto texts = object.GetAllInTree<Text>();
  const auto shown = std::ranges::find_if(texts, [](const auto& text) { return Ui::IsVisible(text->Object()); });
  // An empty text does not count, so a slider with a blank label still tells its value.
  if (shown != texts.end() && !(*shown)->GetText().empty()) return (*shown)->GetText();
  if (const auto slider = object.Get<Slider>()) return fmt::format("{:.2f}", slider->Value());
  return {};
}

bool IsControl(const SceneObject& object) { return static_cast<bool>(object.Get<PressHandler>()); }

std::optional<Vec2> TapPoint(const SceneObject& object) {
  // The middle first; a backdrop's middle lies under its panel.
  constexpr float kShares[] = {0.5f, 0.2f, 0.8f, 0.02f, 0.98f};
  const Rect rect = Ui::VisibleRect(object);
  for (const float y : kShares) {
    for (const float x : kShares) {
      // For a rectangle from (100, 200) with size (50, 20), the first point is (125, 210) and the
      // second (110, 210). Up to 25 are tried, row by row, and the outermost stay 2% inside the
      // edges.
      const Vec2 point = rect.min + rect.size * Vec2(x, y);
      if (!rect.IsEmpty() && Reaches(point, object)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace Screen
