#pragma once

#include <vector>

#include "config/records/advance_skill_base.h"
#include "engine/scene/template.h"
#include "skills/skill_interfaces.h"

/// One weapon's own copy of an upgrade's row, and the card that offers it. Taking the card attaches, or levels up, the
/// script that the row names. Some scripts change these numbers, for the rest of the battle.
class AdvancedSkill final : public CardOf<AdvanceSkillBase>, public std::enable_shared_from_this<AdvancedSkill> {
 public:
  void Init();
  void SetBaseParentSkill(const SkillPtr& weapon);

  void SetData(bool isAdd) override;
  UpgradePtr GetAdvancedSkill() override { return shared_from_this(); }

  Asset<Template> DerivedEntityObj;
  /// Its weapon, which owns it.
  std::weak_ptr<BasicsSkill> basicsSkill;
  /// The numbers of `SkillShift`, when it has at least two.
  std::vector<int> SkillChange;
};

/// A patrolling weapon has gained a passive.
struct PatrolAddAdvance {
  UpgradePtr advance;
};
