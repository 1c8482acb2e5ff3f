#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "framework/events/lobby_events.h"

/// A set of red dots, which `PointNoticeEvent` switches. Each screen has its own set, with only the numbers that it
/// shows. It listens from its creation, so that it hears the screens that are enabled before it.
class AllPointEntiy : public Behaviour {
 public:
  void ShowPoint(const PointNoticeEvent& event);

  /// By notice number.
  OrderedMap<int, Ref<SceneObject>> PointList;
  FIELDS(PointList)

 private:
  void OnCreate() override;
  void OnDestroy() override;
};
