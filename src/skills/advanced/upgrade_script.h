#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "skills/advanced_skill.h"
#include "skills/basics_skill.h"

struct EffectBase;
class UpgradeScript;

namespace Upgrades {

/// What a step works on.
struct Cue {
  UpgradeScript& script;
  BasicsSkill& weapon;
  AdvancedSkill& upgrade;
  /// In a callback, the two that met. Either may have ended, and some callbacks have no enemy.
  Place entity = nullptr;
  Enemy enemy = nullptr;
  /// In a walk over skills or status effects, the one whose turn it is. A cached effect is not `held`.
  Skill* named = nullptr;
  EffectBase* effect = nullptr;
  BasicsEffect* held = nullptr;
};

/// One thing that a level or a callback does: a word of `words.h`, or any lambda. Each script has its own copy of its
/// steps, so what a `mutable` lambda captures is that script's state.
using Step = std::function<void(const Cue&)>;
using Steps = std::vector<Step>;

void Run(const Steps& steps, const Cue& cue);

/// Which levels count toward `UpgradableTimes`, at which the card leaves the offer.
enum class Counts {
  EveryLevel,
  /// Not the one that a weapon gets when it is readied.
  PickedLevels,
  /// Every level if the first was picked, and else none.
  IfFirstPicked,
  Never
};

/// A weapon's upgrade scripts as a table. Defining one makes each row attachable by its class name.
struct Family {
  struct Row {
    const char* className;
    Counts counts;
    Steps level;
  };

  Family(std::initializer_list<Row> rows);
};

}  // namespace Upgrades

/// Applies one upgrade or passive to one weapon, a level at a time. It sits on the commander's object.
///
/// Upgrades differ in the steps of a level and in little else, so nearly all are rows of a `Family` over this one
/// class. Derive from it only for what steps cannot say, such as listening to an event.
class UpgradeScript : public Behaviour, public ISkillInit {
 public:
  UpgradeScript(Upgrades::Counts counts, Upgrades::Steps level);

  /// Applies the first level, or nothing when either record is missing.
  void Init(const SkillPtr& type, Vec3 pos, bool isAdded, const UpgradePtr& newType) override;
  void LevelUp(bool isAdded) override;
  void SetObjectData() override;
  void Attack(Vec3, bool) override { Perform(atAttack); }
  SkillPtr GetBasicsSkill() const override { return basicsSkill_.lock(); }

  /// Runs steps on its records, unless the weapon is gone.
  void Perform(const Upgrades::Steps& steps, const Place& entity = nullptr, const Enemy& enemy = nullptr);

  /// The levels counted so far. A level is counted after its steps.
  int skillCount = 0;
  bool isAdd = false;
  Vec3 targetPos;
  /// The weapon's numbers before the first level, and the upgrade's as each level found them.
  Skill atGrant;
  std::vector<AdvanceSkillBase> atLevels;
  /// The size of the first entity that it was shown.
  std::optional<float> initX;
  Upgrades::Steps eachFrame;
  Upgrades::Steps atAttack;

 private:
  void OnFrame() override;
  void CountLevel(BasicsSkill& weapon);

  Upgrades::Counts counts_;
  Upgrades::Steps level_;
  /// The weapon removes its scripts when it goes, so they must not keep it.
  std::weak_ptr<BasicsSkill> basicsSkill_;
  UpgradePtr advancedSkill_;
};
