/*
 * Builds the steps from which an upgrade's table is put together: nearly every function here
 * returns a closure, and nothing changes until that closure runs with a cue. Helpers that turn to
 * another skill, effect or enemy alter their own copy of the cue and pass that on. Callback words
 * leave their steps on the weapon or in the script's `eachFrame`, so these run long after the
 * level that added them. Some closures keep state between runs, so each level must run the same
 * step objects.
 */
#include "skills/advanced/words.h"

#include <fmt/args.h>

#include "battle/ai_basics.h"
#include "battle/battle_math.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "battle/targeting.h"
#include "config/global_cache_data.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "skills/offer.h"

namespace Upgrades {
namespace {

void RunOnSkill(Skill& skill, const Steps& steps, Cue cue) {
  cue.named = &skill;
  Run(steps, cue);
}

void RunOnEffect(EffectBase& effect, BasicsEffect* held, const Steps& steps, Cue cue) {
  cue.effect = &effect;
  cue.held = held;
  Run(steps, cue);
}

void RunOnHeld(const BasicsSkill& weapon, int EffectBase::*key, int value, const Steps& steps, const Cue& cue) {
  for (const EffectPtr& effect : weapon.Effects) {
    if ((*effect).*key == value) RunOnEffect(*effect, effect.get(), steps, cue);
  }
}

// The callback is built on the first run, when the script is known, and then kept in the closure.
// Later runs remove and add that same callback, so it isn't listed twice.
Step Hook(HitCallbacks BasicsSkill::*list, Steps steps) {
  return [list, steps = std::move(steps), callback = HitCallback()](const Cue& cue) mutable {
    UpgradeScript* script = &cue.script;
    if (!callback) {
      callback = {script,
                  [script, steps](const Place& entity, const Enemy& enemy) { script->Perform(steps, entity, enemy); }};
    }
    (cue.weapon.*list).Remove(callback);
    (cue.weapon.*list).Add(callback);
  };
}

/// Adds the frame's time, and starts afresh when that makes `seconds`.
bool IsDue(float& time, float seconds) {
  // Time adds up even while `seconds` is 0 or less. What runs over is dropped: with 0.5 and frames
  // of 0.2, the third frame brings 0.6, which is due, and the count restarts at 0, not at 0.1.
  time += Time::Delta();
  if (seconds <= 0 || time < seconds) return false;
  time = 0;
  return true;
}

// What `DeepeningWound` shares between its hit callback, which picks the victim and starts the
// count, and its frame step, which calls `Deepen`.
struct Wound {
  void Deepen(const Cue& cue) {
    if (!isStartDamage) return;
    // Tested ahead of the timer, so `whenSpent` runs on the frame after the last blow and not an
    // interval later. Clearing the flag keeps it from running on each further frame; the next hit
    // sets the flag again.
    if (ticksLeft <= 0) {
      isStartDamage = false;
      return Run(whenSpent, cue);
    }
    if (!IsDue(time, cue.weapon.DamageInterval)) return;
    // Growth comes before the blow, so the first one already deals the grown value. The fraction
    // stays in `damage`; only the number dealt is truncated. Without a victim the growth and the
    // count still go on.
    damage = grow(damage, cue.upgrade.DamageChangeStyle);
    if (victim) victim->RecycleObj(GlobalData::GetAttackNumber(TruncateToInt(damage)), cue.weapon, false);
    --ticksLeft;
  }

  float (*grow)(float, int);
  Steps whenSpent;
  float damage;
  int ticksLeft;
  Enemy victim = nullptr;
  bool isStartDamage = false;
  float time = 0;
};

}  // namespace

Step Set(Stat stat, const Amount& value) {
  return [=](const Cue& cue) { stat.Set(cue, value(cue)); };
}

Step Add(Stat stat, const Amount& gain) {
  return [=](const Cue& cue) { stat.Add(cue, gain(cue)); };
}

Step AddIfPositive(Stat stat, const Amount& gain) { return Add(stat, PositiveOr(gain, 0)); }
Step Raise(Stat stat, const Amount& percent) { return Add(stat, Ceil(percent / 100 * stat)); }
Step RaiseIfPositive(Stat stat, const Amount& percent) { return Raise(stat, PositiveOr(percent, 0)); }
// Granted at 100, two levels of 50 percent give 150 and 200, where `Raise` gives 150 and 225.
Step RaiseFromGrant(Stat stat, const Amount& percent) { return Add(stat, Ceil(percent / 100 * AtGrant(stat))); }
Step RaiseUnrounded(Stat stat, const Amount& percent) { return Add(stat, stat * percent / 100); }
// 250 percent truncates to 2, so a stat of 10 becomes 30.
Step RaiseByHundreds(Stat stat, const Amount& percent) { return Add(stat, stat * Truncate(percent / 100)); }

Step RaiseAndShift(const Amount& bonus) {
  return [=](const Cue& cue) {
    const float gain = bonus(cue);
    DamageValue.Add(cue, std::ceil(gain));
    for (const int shift : cue.upgrade.SkillChange) {
      if (shift == 1) DamageValue.Add(cue, -gain);
    }
  };
}

// The default base is read at each run, so cuts compound: 50 percent twice takes 8 to 4 and then
// to 2. With a fixed base of 8 the second cut would reach 0.
Step CutCooldown(const Amount& percent, const Amount& base) {
  return Set(SkillCooldown, PositiveOr(SkillCooldown + base * (percent / -100), 0));
}

Step SwitchOn(bool BasicsSkill::*flag) {
  return [=](const Cue& cue) { cue.weapon.*flag = true; };
}

// Any value but 0 passes, negative ones too. The condition is asked anew on each run and may keep
// state, which `Once` and `Every` rely on.
Step If(const Amount& condition, Steps steps) {
  return [condition, steps = std::move(steps)](const Cue& cue) {
    if (condition(cue) != 0) Run(steps, cue);
  };
}

Step Chance(const Amount& percent, Steps steps) {
  return If([=](const Cue& cue) { return percent(cue) >= GlobalData::GetRandomValue(0, 100); }, std::move(steps));
}

Step Repeat(const Amount& times, Steps steps) {
  return [times, steps = std::move(steps)](const Cue& cue) {
    for (int left = times.Whole(cue); left > 0; --left) Run(steps, cue);
  };
}

Step Once(Steps steps) {
  // The flag drops before the steps run. It lives in this closure, so a copy of the step has a
  // flag of its own.
  return If([isFirst = true](const Cue&) mutable { return std::exchange(isFirst, false); }, std::move(steps));
}

void ForNamedIds(const Cue& cue, const std::function<void(int)>& visit, BadId badId) {
  for (const std::string& id : Split(cue.upgrade.AffectSkill, ',')) {
    if (badId == BadId::Fails || TryParseInt(id)) visit(ParseInt(id));
  }
}

Step ForNamedWeapons(Steps steps, BadId badId) {
  return [badId, steps = std::move(steps)](const Cue& cue) {
    const auto visit = [&](int id) {
      // The cue's own weapon is matched first, so it is changed directly, without a search. An id
      // that finds no weapon is passed over.
      Skill* weapon = id == cue.weapon.ID ? &cue.weapon : GlobalData::GetBaseSkill(id).get();
      if (weapon) RunOnSkill(*weapon, steps, cue);
    };
    ForNamedIds(cue, visit, badId);
  };
}

void RunOnCachedSkill(int skillId, const Steps& steps, const Cue& cue) {
  if (const auto cached = GlobalCacheData::EditSkillForBattle(skillId)) RunOnSkill(*cached, steps, cue);
  for (const SkillPtr& waiting : GlobalData::GlobalSkill) {
    if (waiting->ID == skillId) RunOnSkill(*waiting, steps, cue);
  }
}

Step AddEffect(const Amount& effectId, Steps changes) {
  return [effectId, changes = std::move(changes)](const Cue& cue) {
    const EffectPtr effect = GlobalCacheData::GetBasicsEffectData(effectId.Whole(cue));
    if (!effect) return;
    RunOnEffect(*effect, effect.get(), changes, cue);
    cue.weapon.SetEffects(effect);
  };
}

Step ForEffects(const Amount& sameTypeLogo, Among among, Steps steps) {
  return [sameTypeLogo, among, steps = std::move(steps)](const Cue& cue) {
    const int logo = sameTypeLogo.Whole(cue);
    for (const SkillPtr& weapon : GlobalData::PlayerData->BaseSkills) {
      RunOnHeld(*weapon, &EffectBase::SameTypeLogo, logo, steps, cue);
    }
    if (among == Among::Held) return;
    for (const auto& [id, effect] : GlobalCacheData::GetAllEffectData()) {
      if (effect->SameTypeLogo == logo) RunOnEffect(*effect, nullptr, steps, cue);
    }
  };
}

Step ForOwnEffect(int effectId, Steps steps) {
  return [effectId, steps = std::move(steps)](const Cue& cue) {
    RunOnHeld(cue.weapon, &EffectBase::ID, effectId, steps, cue);
  };
}

Step OnHit(Steps steps) { return Hook(&BasicsSkill::HitAiCallBack, std::move(steps)); }
Step OnKill(Steps steps) { return Hook(&BasicsSkill::HitKillCallBack, std::move(steps)); }
Step OnSplitHit(Steps steps) { return Hook(&BasicsSkill::DivisionHitCallBack, std::move(steps)); }
Step OnDeath(Steps steps) { return Hook(&BasicsSkill::DeathCallBack, std::move(steps)); }

Step OnSpawn(Steps steps) {
  return [steps = std::move(steps)](const Cue& cue) {
    const auto scale = [script = &cue.script, steps](SceneObject& entity) {
      // Taken only while unset and before the steps run, so a `Resize` among them can't change the
      // width it remembers.
      if (!script->initX) script->initX = entity.LocalScale().x;
      script->Perform(steps, entity);
    };
    cue.weapon.SetScaleObj({&cue.script, scale});
  };
}

Step Every(const Amount& seconds, Steps steps) {
  // `seconds` is read each frame, so a later level can shorten the running interval. `Once` keeps
  // that level from adding a second timer.
  const auto isDue = [seconds, time = 0.f](const Cue& cue) mutable { return IsDue(time, seconds(cue)); };
  return Once({[timer = If(isDue, std::move(steps))](const Cue& cue) { cue.script.eachFrame.push_back(timer); }});
}

Step ApplyEffects() {
  return [](const Cue& cue) {
    if (cue.enemy) cue.weapon.TriggerEffectToObject(*cue.enemy);
  };
}

Step Strike(const Amount& damage, CriticalForm critical) {
  return [=](const Cue& cue) {
    Blow(cue.weapon.shared_from_this(), cue.entity, cue.enemy).Roll(critical, damage.Whole(cue)).Deal();
  };
}

Step Impel(const Amount& strength) {
  return [=](const Cue& cue) {
    if (!cue.enemy) return;
    const SceneObject& enemy = cue.enemy->Object();
    enemy.Require<RigidBody>().AddImpulse(enemy.Forward() * strength(cue) / 100.f);
  };
}

Step Push() { return If(Repel > 0, {Impel(-Repel)}); }

Step PullToEntity() {
  return [](const Cue& cue) {
    if (!cue.enemy) return;
    // Height is dropped after scaling, so only the level part of the pull moves the enemy: an
    // offset of (3, 4, 0) and a value of 5 give a move of 3 along x.
    const Vec3 pull = Normalized(cue.entity.LastPosition() - cue.enemy->Position()) * AdsorptionValue.Read(cue);
    cue.enemy->Object().Move({pull.x, 0, pull.z});
  };
}

Step Resize(const Amount& scale) {
  return [=](const Cue& cue) { cue.entity.As<SceneObject>()->SetLocalScale(Vec3(scale(cue))); };
}

Vec3 PointOf(At place, const Cue& cue) {
  if (place == At::Commander) return cue.script.Position();
  if (place == At::Wall) return GlobalData::CityWall->Position();
  // Without a live enemy the entity's last position stands in, so a blast still has a place when
  // the hit has killed its target.
  if (place == At::Entity || !cue.enemy.GetLife()) return cue.entity.LastPosition();
  const Vec3 enemy = cue.enemy.LastPosition();
  return place == At::Midway && cue.entity ? (cue.entity->Position() + enemy) / 2.f : enemy;
}

Step ForEnemiesNear(At centre, const Amount& radius, Steps steps, const char* countLine) {
  // `cue` is a copy, because the loop puts each enemy in it. The centre is worked out before that
  // and stays put.
  return [centre, radius, steps = std::move(steps), countLine](Cue cue) {
    const GlobalData::Enemies near = GlobalData::IsHightWithinTheRange(radius(cue), PointOf(centre, cue));
    if (countLine) LogLine(countLine, {[count = static_cast<float>(near.size())](const Cue&) { return count; }})(cue);
    for (const Enemy& enemy : near) {
      cue.enemy = enemy;
      if (enemy) Run(steps, cue);
    }
  };
}

Amount EnemiesNear(At centre, const Amount& radius) {
  return [=](const Cue& cue) { return GlobalData::IsHightWithinTheRange(radius(cue), PointOf(centre, cue)).size(); };
}

Step Blast(At centre, const Amount& radius, const Amount& damage) {
  return ForEnemiesNear(centre, radius, {Strike(damage)});
}

Step ShowBlast(Explosion kind) {
  return [=](const Cue& cue) { ShowExplosion(PointOf(At::Enemy, cue), cue.upgrade.ExplosionRange, kind); };
}

Step ChainFromCommander() {
  return [](const Cue& cue) { GlobalData::FireChain(cue.upgrade.TriggerSkill, cue.script); };
}

Step ChainFromEnemy() {
  return [](const Cue& cue) {
    if (cue.enemy.GetLife()) GlobalData::FireChain(cue.upgrade.TriggerSkill, cue.enemy);
  };
}

Step DeepeningWound(float (*grow)(float, int), Steps whenSpent) {
  // `hook` is empty until the first run, which fixes the starting damage and the number of blows.
  // Further levels only run the hook again and renew neither.
  return [grow, whenSpent = std::move(whenSpent), hook = Step()](const Cue& cue) mutable {
    if (!hook) {
      const BasicsSkill& weapon = cue.weapon;
      // 3 seconds at 0.5 give 6 blows. An interval of 0 or less gives none, which also avoids the
      // division.
      const int ticks = weapon.DamageInterval > 0 ? TruncateToInt(weapon.SustainedTime / weapon.DamageInterval) : 0;
      const auto wound = std::make_shared<Wound>(grow, whenSpent, DamageValue.Read(cue), ticks);
      cue.script.eachFrame.emplace_back([wound](const Cue& frame) { wound->Deepen(frame); });
      hook = OnHit({[wound](const Cue& hit) {
        wound->victim = hit.enemy;
        wound->isStartDamage = true;
      }});
    }
    hook(cue);
  };
}

Step RemoveScript() {
  return [](const Cue& cue) { cue.script.Remove(); };
}

Step LogLine(const char* format, std::vector<Amount> amounts) {
  // `format` is kept as a pointer, so the text must outlive the step, as a string literal does.
  return [format, amounts = std::move(amounts)](const Cue& cue) {
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const Amount& amount : amounts) values.push_back(amount(cue));
    Log::Write(Log::Level::Info, format, values);
  };
}

Step LogAttacks() {
  return [](const Cue& cue) { cue.script.atAttack = {LogLine("一枪双弹攻击的")}; };
}

}  // namespace Upgrades
