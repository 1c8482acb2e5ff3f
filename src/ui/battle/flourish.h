#pragma once

#include "engine/scene/scene_object.h"

/// The battle screens' small motions. They run in real time, since these screens stop the game's.
namespace Flourish {

/// Springs from `from` times its size to its size, after a delay.
void PopIn(SceneObject& object, float from, float delay = 0);

}  // namespace Flourish
