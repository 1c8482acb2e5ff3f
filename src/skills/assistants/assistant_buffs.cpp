// The assistants' star skills that are no weapons. Each changes, once, the weapons that exist when its assistant is
// made: the commander's starting ones, those of the assistants before it, and its own from lower stars.

#include "battle/ai_basics.h"
#include "battle/battle_math.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "config/global_cache_data.h"
#include "engine/core/log.h"
#include "skills/basics_skill.h"
#include "skills/effects/basics_effect.h"

namespace {

/// `Everyone` and `Others` are those on the field so far, which the assistant itself is not yet.
enum class Whose { Everyone, Others, Commander, Own };

std::vector<SkillPtr> WeaponsOf(Whose whose, const Player& assistant) {
  if (whose == Whose::Own) return assistant.BaseSkills;
  if (whose == Whose::Commander) return GlobalData::PlayerData->BaseSkills;
  std::vector<SkillPtr> weapons;
  for (const auto& [player, point] : GlobalData::playerPoint) {
    if (whose == Whose::Others && player == GlobalData::PlayerData) continue;
    weapons.insert(weapons.end(), player->BaseSkills.begin(), player->BaseSkills.end());
  }
  return weapons;
}

/// The amount is in the same column of the buff's own row.
using Change = void (*)(Skill& weapon, const Skill& own);
using Condition = bool (*)(const Skill& weapon, const Skill& own);

template <auto column>
void Add(Skill& weapon, const Skill& own) {
  if constexpr (std::same_as<decltype(column), int Skill::*>) {
    weapon.*column = SaturatingAdd(weapon.*column, own.*column);
  } else {
    weapon.*column += own.*column;
  }
}

/// By a percent, in whole points.
template <auto column>
void Raise(Skill& weapon, const Skill& own) {
  Skill gain;
  gain.*column = TruncateToInt(own.*column / 100.f * weapon.*column);
  Add<column>(weapon, gain);
}

bool IsElectric(const Skill& weapon, const Skill&) { return weapon.DamageAtfloattribute == 4; }
bool Hops(const Skill& weapon, const Skill&) { return weapon.ReleaseType == 5; }
bool IsForCommander(const Skill&, const Skill& own) { return own.UsingUnit == 2; }

struct Rule {
  const char* className;
  Whose whose;
  Change change;
  Condition when = nullptr;
  const char* logLine = nullptr;
  Log::Level logLevel = Log::Level::Info;
  /// Otherwise before it.
  bool logsAfterChange = false;
};

// clang-format off
constexpr Rule kRules[] = {
  {"AssistantBravelyForward", Whose::Everyone, Raise<&Skill::CriticalHitDamage>},
  {"AssistantFunnyPeak", Whose::Everyone, Raise<&Skill::CriticalHitDamage>},
  {"AssistantPrecision", Whose::Everyone, Raise<&Skill::CriticalHitDamage>},
  {"AssistantVision", Whose::Everyone, Raise<&Skill::CriticalHitDamage>},
  {"AssistantFurious", Whose::Own, Raise<&Skill::CriticalHitDamage>},
  {"AssistantElectromagnetic", Whose::Everyone, Raise<&Skill::CriticalHitChance>, IsElectric},
  {"AssistantEncour", Whose::Commander, Raise<&Skill::CriticalHitChance>, IsForCommander, "鼓舞激励", Log::Level::Info, true},
  {"AssistantSpiritual", Whose::Commander, Raise<&Skill::CriticalHitChance>},
  {"AssistantPassTarget", Whose::Own, Raise<&Skill::CriticalHitChance>, nullptr, "激情瞄准-自身所有技能的暴击+10%:", Log::Level::Error},
  {"AssistantPushing", Whose::Others, Raise<&Skill::RangeInjury>},
  {"AssistantBreaking", Whose::Commander, Add<&Skill::PenetrationQuantity>},
  {"AssistantMicrowave", Whose::Everyone, Add<&Skill::PenetrationQuantity>},
  {"AssistantNano", Whose::Own, Add<&Skill::DamageValue>},
  {"AssistantOffset", Whose::Everyone, Add<&Skill::EjectionNumber>, Hops},
  {"AssistantTechnical", Whose::Others, Add<&Skill::SkillCooldown>},
};
// clang-format on

/// A buff on its assistant's object.
class AssistantSkill : public Component, public IAssistantSkill {
 public:
  void Init(const SkillPtr& type, Player& newType) final {
    basicsSkill = type;
    player = newType.shared_from_this();
    if (basicsSkill) SetObjectData();
  }

  SkillPtr GetBasicsSkill() const { return basicsSkill; }

 protected:
  virtual void SetObjectData() = 0;

  SkillPtr basicsSkill;
  std::shared_ptr<Player> player;
};

class NumberBuff final : public AssistantSkill {
 public:
  explicit NumberBuff(const Rule& rule) : rule_(rule) {}

 private:
  void SetObjectData() override {
    if (!rule_.logsAfterChange) WriteLogLine();
    for (const SkillPtr& weapon : WeaponsOf(rule_.whose, *player)) {
      if (!rule_.when || rule_.when(*weapon, *basicsSkill)) rule_.change(*weapon, *basicsSkill);
    }
    if (rule_.logsAfterChange) WriteLogLine();
  }

  void WriteLogLine() const {
    if (rule_.logLine) Log::Write(rule_.logLevel, rule_.logLine, {});
  }

  Rule rule_;
};

[[maybe_unused]] const bool kAreRegistered = [] {
  for (const Rule& rule : kRules) Classes::Register<NumberBuff>(rule.className, rule);
  return true;
}();

}  // namespace

/// Gives the weapons its status effect. Each of their hits may then put on the effects of all weapons in the battle.
class AssistantParalytic final : public AssistantSkill {
 private:
  void SetObjectData() override {
    const HitCallback onHit(this, &AssistantParalytic::HitCallBack);
    for (const SkillPtr& weapon : WeaponsOf(Whose::Everyone, *player)) {
      weapon->SetEffects(GlobalCacheData::GetBasicsEffectData(basicsSkill->TriggerEffect));
      weapon->RemoveHit(onHit);
      weapon->SetHitAction(onHit);
    }
  }

  void HitCallBack(const Place&, const Enemy& targent) {
    if (!RollChance(basicsSkill->EffectTrigger) || !targent) return;
    for (const SkillPtr& weapon : WeaponsOf(Whose::Everyone, *player)) weapon->TriggerEffectToObject(*targent);
  }
};
REGISTER_CLASS(AssistantParalytic);
