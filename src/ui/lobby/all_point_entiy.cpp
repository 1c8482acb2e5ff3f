/*
 * Switches the red dots of one screen as notice events name them, from the component's creation to
 * its destruction.
 */
#include "ui/lobby/all_point_entiy.h"

#include "framework/event_center.h"

REGISTER_CLASS(AllPointEntiy);

void AllPointEntiy::ShowPoint(const PointNoticeEvent& event) {
  // An event that comes while the set is disabled or inactive is dropped, not kept for later.
  if (!IsEnabled() || !Object().IsActive()) return;
  if (const Ref<SceneObject> marker = PointList.ValueOr(event.Num)) marker->SetActive(event.isShow);
}

void AllPointEntiy::OnCreate() { EventCenter::StartListenToEvent<PointNoticeEvent>({this, &AllPointEntiy::ShowPoint}); }

void AllPointEntiy::OnDestroy() { EventCenter::StopListenToEvent<PointNoticeEvent>({this, &AllPointEntiy::ShowPoint}); }
