#pragma once

#include "engine/scene/scene_object.h"

/// The vortex's turn at the screen's edges, which its split pieces share. Off the screen, the entity's velocity becomes
/// its position mirrored in a plane through the origin, reversed and half as large again. The plane leans by a random
/// angle that depends on the edge, and is `GlobalData::VortexObj`'s up axis. Whether the entity was off the screen.
bool BounceOffScreenEdges(SceneObject& entity);

namespace GlobalData {

/// The object that orients the vortices' bounces, made when the first one needs it.
SceneObject& VortexAxis();

}  // namespace GlobalData
