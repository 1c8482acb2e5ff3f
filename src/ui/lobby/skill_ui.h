#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_currency.h"
#include "config/records/skill.h"
#include "config/records/upgrading.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/weapon_levels.h"

/// The weapons' page of the equipment screen: one card for each weapon up to id 100, in the order of the cache.
class SkillUI final : public Behaviour {
 public:
  /// The one that was enabled last.
  static inline Ref<SkillUI> instance;

  /// Builds every card again from the caches and the wallet.
  void LoadPage();
  void UpdatePage() { LoadPage(); }
  void SkillReflash() {}

  Ref<PageGroup> skillPage;
  /// The parent of the cards.
  Ref<SceneObject> skillContent;
  FIELDS(skillPage, skillContent)

 private:
  void OnEnable() override;
};
