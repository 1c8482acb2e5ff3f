#pragma once

#include <array>
#include <vector>

#include "battle/records.h"
#include "config/records/level.h"
#include "config/records/player_base.h"
#include "engine/scene/template.h"

class Slider;

/// The commander has gained a weapon.
struct SetGlobalSkillEvent {
  SkillPtr BasicsSkill;
};

/// The commander or an assistant, for one battle: a copy of its row, with its weapons. The commander's record also
/// takes the wall's damage and gathers the experience.
class Player : public PlayerBase, public std::enable_shared_from_this<Player> {
 public:
  /// No battle has more level-ups.
  static constexpr int kMaxLevel = 20;

  void Init();
  /// Puts it on the field. For the commander, that starts the battle.
  void PlayerInit(SceneObject& point, bool isPlayer);
  std::array<int, kMaxStar> StarSkills() const {
    return {StarSkillOne, StarSkillTwo, StarSkillThree, StarSkillFour, StarSkillFive};
  }

  /// Readies the weapon and gives it to the commander.
  void SetBasicsSkill(const SkillPtr& weapon);
  /// Every upgrade in its weapons' pools.
  std::vector<SkillCard> SetCanTakeCardAdvance() const;

  void PlayerBeWounded(int damage);
  void PlayerRevitalize(int hp) const;
  /// The defeat.
  void Death();
  /// The wall stands again, with half its health.
  void Revive();
  bool GetOnRevive() const { return ReviveCount > 0; }

  /// A kill's experience. It is lost in a pause, and so is what exceeds the requirement.
  void SetCurrentExp(int exp);
  /// An offer has ended: sets the next requirement.
  void SetValue() { SetEXP(kLaterScale); }

  int RoleExp = 0;
  int RoleLevel = 0;
  /// The ultimate's track, which counts while one runs, always holds the same three values as the normal one.
  float RequiredExperience = 0;
  float MasterRequiredExperience = 0;
  float CurrentExp = 0;
  float MasterCurrentExp = 0;
  /// Level-ups earned in this battle.
  int Level = 0;
  int MatesLevel = 0;
  int HP = 0;
  int MaxHP = 0;
  /// In the order gained.
  std::vector<SkillPtr> BaseSkills;
  bool isDeath = false;
  int ReviveCount = 0;
  Ref<SceneObject> playerEntiy;

 private:
  /// A requirement is this percent of all the experience in one wave.
  static constexpr int kFirstScale = 100;
  static constexpr int kLaterScale = 85;
  static constexpr int kEndlessScale = 80;

  void SetAdditionalSkill();
  void SetEXP(int scale);
  void SetEXPData(const std::vector<WavePick>& rows, int scale);
  void EarnLevel();
  void CalcluteMasterExp();
  void ShowExperience();

  Ref<Slider> slider_;
  /// A level has been earned, and the next requirement waits for its offer to end.
  bool awaitsOffer_ = false;
};

/// The experience that a wave's three groups carry, and then its boss.
std::array<int, 4> ExperienceOf(const WavePick& wave);
