#pragma once

#include <utility>

#include "engine/scene/scene_object.h"

/// The ranges of whole degrees, each from its first up to but not including its second, by which the plane of a bounce
/// leans off each edge of the screen.
struct EdgeLeans {
  std::pair<int, int> right, left, bottom, top;
};
inline constexpr EdgeLeans kVortexLeans{{20, 50}, {30, 60}, {30, 41}, {30, 61}};

/// The vortex's turn at the screen's edges, which its split pieces share with leans of their own. Off the screen, the
/// entity's velocity becomes its position mirrored in a plane through the origin, reversed and half as large again. The
/// plane leans by a random angle that depends on the edge, and is `GlobalData::VortexObj`'s up axis. Whether the entity
/// was off the screen.
bool BounceOffScreenEdges(SceneObject& entity, const EdgeLeans& leans = kVortexLeans);

namespace GlobalData {

/// The object that orients the vortices' bounces, made when the first one needs it.
SceneObject& VortexAxis();

}  // namespace GlobalData
