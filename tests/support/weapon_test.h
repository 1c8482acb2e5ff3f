#pragma once

#include "battle/object_pool.h"
#include "support/battle_test.h"

/// An arena in which nothing is critical, for weapons that the test fires by hand.
class WeaponTest : public BattleTest {
 protected:
  /// Shares for `FixDice`.
  static constexpr double kNeverCritical = 0.999;
  static constexpr double kAlwaysCritical = 0;

  void SetUp() override {
    BattleTest::SetUp();
    StartArena();
    FixDice(kNeverCritical);
  }

  /// A readied copy that nobody owns, so it never fires by itself.
  static SkillPtr Weapon(int skillId) { return GlobalCacheData::GetBasicsSkillData(skillId, true); }

  /// The uses of pooled objects that are out, other than enemies, whose object carries a `T`.
  template <class T = PoolUse>
  static std::vector<Ref<PoolUse>> InFlight() {
    std::vector<Ref<PoolUse>> uses;
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
      if (root->Get<PoolUse>() && root->Get<T>() && !root->Get<AiBasics>()) uses.push_back(root->Get<PoolUse>());
    }
    return uses;
  }

  /// The weapon entities that are out and carry the class that content names `script`.
  static std::vector<Ref<PoolUse>> InFlightOf(std::string_view script) {
    std::vector<Ref<PoolUse>> uses;
    for (const Ref<PoolUse>& use : InFlight<ISkillInit>()) {
      if (use->Object().GetByClassName(script)) uses.push_back(use);
    }
    return uses;
  }

  /// One shot, whose use tests false once it is back in its pool.
  static Ref<PoolUse> Fire(BasicsSkill& weapon, Vec3 at) {
    const auto before = InFlight<ISkillInit>();
    Shoot(weapon, at);
    for (const Ref<PoolUse>& use : InFlight<ISkillInit>()) {
      const bool isNew = std::ranges::find(before, use) == before.end();
      if (isNew && use->Object().Get<ISkillInit>()->GetBasicsSkill().get() == &weapon) return use;
    }
    return nullptr;
  }

  /// Runs until the condition holds, and yields the real seconds that took.
  float SecondsUntil(const std::function<bool()>& condition) {
    int frames = -1;
    RunUntil([&] { return ++frames, condition(); });
    return frames / 60.f;
  }
  float SecondsUntilBack(const Ref<PoolUse>& use) {
    return SecondsUntil([&] { return !use; });
  }

  /// What each enemy has lost, in their order.
  static std::vector<int> Damages(const std::vector<Enemy>& enemies) {
    std::vector<int> damages;
    std::ranges::transform(enemies, std::back_inserter(damages), DamageTo);
    return damages;
  }

  /// Counts the calls of one of a weapon's callback lists.
  static std::shared_ptr<int> CountCalls(HitCallbacks& callbacks) {
    const auto calls = std::make_shared<int>();
    callbacks.Add([calls] { ++*calls; });
    return calls;
  }
};

/// A fire-breathing dragon fired by hand, with round figures and without its burn, which would blur them.
class DragonTest : public WeaponTest {
 protected:
  void Arm(int skillId, float sustainedTime, float damageInterval, int reflections) {
    dragon = Weapon(skillId);
    dragon->DamageValue = 10;
    dragon->SkillRange = 0.4f;
    dragon->SustainedTime = sustainedTime;
    dragon->DamageInterval = damageInterval;
    dragon->ReflectBackCount = reflections;
    dragon->Effects.clear();
  }

  Ref<PoolUse> FireAt(Vec3 at) {
    dragon->startAttack = true;
    return Fire(*dragon, at);
  }

  /// Whether `SetTime` has run since the last look.
  bool TakeRestart() { return !std::exchange(dragon->startAttack, true); }

  SkillPtr dragon;
};
