#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"

/// Puts the commander and the assistants on the wall, and each frame runs the battle's clock and every weapon's
/// cooldown, which is what fires the weapons.
class PlayerManager final : public Behaviour {
 public:
  /// Starts a battle, with these assistants in team order.
  void CreatePlayer(const std::vector<int>& assistantIds);

  /// The spawn points from left to right. The commander has the middle one.
  std::vector<Ref<SceneObject>> point;
  FIELDS(point)

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;
  /// False when there is no such character.
  bool Spawn(int id, int offset);
};
