#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// What a player can see and reach, found by name.
///
/// A path is the names from a root down, or any end of that: "Settings/close". Where siblings share a name, "card[2]"
/// is the second active one, and "card" any of them.
namespace Screen {

/// Every interface object that can be seen, in the order of the tree.
std::vector<Ref<SceneObject>> Visible();
std::vector<Ref<SceneObject>> FindAll(std::string_view path);
/// The one visible object at `path`; among several, the one that can be tapped. Throws when that is not exactly one.
SceneObject& Require(std::string_view path);
/// The first object at `path` that a tap would reach.
Ref<SceneObject> FindTappable(std::string_view path);

std::string PathOf(const SceneObject& object);
/// Its own text, else the first visible one below it.
std::string TextOf(const SceneObject& object);
bool IsControl(const SceneObject& object);
/// A point at which a press reaches this control, or the control that this label or icon is part of.
std::optional<Vec2> TapPoint(const SceneObject& object);

}  // namespace Screen
