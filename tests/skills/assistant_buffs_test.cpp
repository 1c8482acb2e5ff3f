/*
 * Tests the buffs that assistants give to a team's weapons. A helper writes one buff row and flat
 * weapon numbers into the shared tables, starts a battle and returns the first weapon of each
 * member; the tests then compare those weapons with expected values, run a hit callback by hand,
 * or let full teams fight. Tables and stars have to be written before the battle starts, and a
 * battle is ended before the next one begins.
 */
#include <set>

#include "skills/effects/basics_effect.h"
#include "support/battle_test.h"

namespace {

constexpr int kBuff = 212;
constexpr int kRifleman = 101;
constexpr int kProfessor = 107;
constexpr int kBoxer = 108;

class AssistantBuffs : public BattleTest {
 protected:
  static void SetStars(int id, int stars) { GlobalCacheData::GetAllPlayerBaseData().At(id)->CurrentStar = stars; }

  /// The commander, the professor, the rifleman with this buff for his second star, and the boxer.
  std::vector<SkillPtr> WeaponsWith(Skill buff) {
    buff.ID = kBuff;
    *GlobalCacheData::GetAllBasicSkillData().At(kBuff) = buff;
    // Equal starting numbers for the four weapons make any difference found later the work of the
    // buff.
    for (const auto& [id, row] : GlobalCacheData::GetAllBasicSkillData()) {
      if (!(id == 1 || id == 211 || id == 271 || id == 281)) continue;
      row->CriticalHitChance = row->CriticalHitDamage = row->DamageValue = 15;
      row->PenetrationQuantity = row->EjectionNumber = 15;
      row->RangeInjury = row->SkillCooldown = 2.5f;
    }
    // The rifleman alone gets a second star, so that his buff is the one under test.
    SetStars(kProfessor, 1);
    SetStars(kRifleman, 2);
    SetStars(kBoxer, 1);
    StartWaves({}, {kProfessor, kRifleman, kBoxer});
    std::vector<SkillPtr> weapons;
    // The order of playerPoint is the order of the expected lists below: commander, professor,
    // rifleman, boxer.
    for (const auto& [player, point] : GlobalData::playerPoint) weapons.push_back(player->BaseSkills.at(0));
    return weapons;
  }
};

TEST_F(AssistantBuffs, EachChangesOneNumberOfTheWeaponsThatItReaches) {
  using Read = float (*)(const Skill&);
  // The readers return float, so that whole and fractional fields fit into one table.
  const Read bonus = [](const Skill& s) -> float { return s.CriticalHitDamage; };
  const Read chance = [](const Skill& s) -> float { return s.CriticalHitChance; };
  const Read piercing = [](const Skill& s) -> float { return s.PenetrationQuantity; };
  // Percentages add a share cut to a whole number: 50 % of 15 is 7.5 and gives 22, 30 % is 4.5 and
  // gives 19, and 50 % of a range of 2.5 is 1.25 and gives 3.5. The other buffs add their number
  // as it is, such as 15 + 2 = 17 for piercing or 2.5 + 0.5 = 3 for the cooldown.
  const struct {
    std::string name;
    Read read;
    std::vector<float> expected;
    // Encour is also tried with 1, where it must change nothing.
    int usingUnit = 2;
  } cases[] = {
      {"BravelyForward", bonus, {22, 22, 15, 15}},
      {"FunnyPeak", bonus, {22, 22, 15, 15}},
      {"Precision", bonus, {22, 22, 15, 15}},
      {"Vision", bonus, {22, 22, 15, 15}},
      {"Furious", bonus, {15, 15, 22, 15}},
      {"Electromagnetic", chance, {15, 19, 15, 15}},
      {"Encour", chance, {19, 15, 15, 15}},
      {"Encour", chance, {15, 15, 15, 15}, 1},
      {"Spiritual", chance, {19, 15, 15, 15}},
      {"PassTarget", chance, {15, 15, 19, 15}},
      {"Pushing", [](const Skill& s) { return s.RangeInjury; }, {2.5f, 3.5f, 2.5f, 2.5f}},
      {"Breaking", piercing, {17, 15, 15, 15}},
      {"Microwave", piercing, {17, 17, 15, 15}},
      {"Nano", [](const Skill& s) -> float { return s.DamageValue; }, {15, 15, 22, 15}},
      {"Offset", [](const Skill& s) -> float { return s.EjectionNumber; }, {15, 18, 15, 15}},
      {"Technical", [](const Skill& s) { return s.SkillCooldown; }, {2.5f, 3, 2.5f, 2.5f}},
  };
  for (const auto& [name, read, expected, usingUnit] : cases) {
    std::vector<float> found;
    // The rows share one set of numbers apart from UsingUnit; the script's name decides which
    // number is used and whom it reaches.
    for (const SkillPtr& weapon : WeaponsWith({.UsingUnit = usingUnit,
                                  .DamageValue = 7,
                                  .SkillCooldown = 0.5f,
                                  .PenetrationQuantity = 2,
                                  .RangeInjury = 50,
                                  .CriticalHitChance = 30,
                                  .CriticalHitDamage = 50,
                                  .EjectionNumber = 3,
                                  .ScriptName = "Assistant" + name})) {
      found.push_back(read(*weapon));
    }
    EXPECT_EQ(found, expected) << name;
    EndBattle();
  }
}

TEST_F(AssistantBuffs, AParalyticHitPutsOnTheEffectsOfAllWeapons) {
  const auto weapons = WeaponsWith({.EffectTrigger = 20, .TriggerEffect = 13, .ScriptName = "AssistantParalytic"});
  EXPECT_NE(weapons[0]->Effects.at(0), weapons[1]->Effects.at(0));
  // Both counts are unsigned, so a sum of 0 means that this weapon got neither a callback nor an
  // effect.
  EXPECT_EQ(weapons[2]->HitAiCallBack.Count() + weapons[2]->Effects.size(), 0);
  // A further effect on another weapon, while the hits below go through the callback of the first.
  weapons[3]->SetEffects(GlobalCacheData::GetBasicsEffectData(3));

  const Enemy enemy = SpawnDummy(0, 0);
  // With an EffectTrigger of 20, a roll of 0.5 must fail and one of 0.1 succeed.
  FixDice(0.5);
  weapons[0]->HitAiCallBack.Run(enemy, enemy);
  EXPECT_FALSE(enemy->Object().Get<IEffectInit>());
  FixDice(0.1);
  weapons[0]->HitAiCallBack.Run(enemy, enemy);
  EXPECT_EQ(enemy->Object().GetAll<IEffectInit>().size(), 2);
  EXPECT_TRUE(enemy->Object().GetByClassName("BleedOne"));
}

TEST_F(AssistantBuffs, TheShippedTeamsFightWithAllSixteen) {
  std::set<std::string> buffs;
  // Naming the type of the first team lets the braced list take it for the other two. Together
  // they hold ten assistants.
  for (const std::vector<int>& team : {std::vector{101, 102, 103, 104}, {107, 106, 109, 110}, {108, 105}}) {
    // Stars come before the arena, as a member at the maximum is expected to bring four buff
    // scripts.
    for (const int id : team) SetStars(id, PlayerBase::kMaxStar);
    StartArena(team);
    for (const float x : {-5.f, -2.5f, 2.5f, 5.f}) SpawnDummy(x, 0);
    RunSeconds(8);
    for (const auto& [player, point] : GlobalData::playerPoint) {
      if (player == GlobalData::PlayerData) continue;
      EXPECT_GT(player->BaseSkills.at(0)->GetAttNumber(), 0) << player->ID;
      const auto scripts = player->playerEntiy->GetAll<IAssistantSkill>();
      EXPECT_EQ(scripts.size(), 4) << player->ID;
      for (const auto& script : scripts) buffs.insert(script.As<Component>()->ClassName());
    }
    EndBattle();
  }
  // Ten assistants with four scripts each make 40, but a set keeps each class name once. The 16
  // are the 15 names in the table above and AssistantParalytic.
  EXPECT_EQ(buffs.size(), 16);
}

}  // namespace
