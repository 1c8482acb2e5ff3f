#pragma once

#include <array>
#include <string>

#include "engine/data/fields.h"

/// One row of the list "PlayData": the commander or an assistant. `Player` derives from it for the battle.
struct PlayerBase {
  static constexpr int kCommanderId = 1;
  static constexpr int kMaxStar = 5;

  bool IsRecruited() const { return CurrentStar >= InitialStar; }
  std::array<int, kMaxStar> StarSkills() const {
    return {StarSkillOne, StarSkillTwo, StarSkillThree, StarSkillFour, StarSkillFive};
  }

  int ID = 0;
  std::string Name;
  std::string Description;
  std::string RolePath;
  int Attack = 0;
  int CriticalStrikeRate = 0;
  int CD = 0;
  int Type = 0;
  std::string Icon;
  /// The stars that an assistant has once recruited.
  int InitialStar = 0;
  int CurrentStar = 0;
  int BasicAttack = 0;
  /// The commander's starting weapons, or an assistant's skill for each star.
  int StarSkillOne = 0;
  int StarSkillTwo = 0;
  int StarSkillThree = 0;
  int StarSkillFour = 0;
  int StarSkillFive = 0;
  /// The portrait. Every row that has one is an assistant.
  std::string BlackShadowTexture;
  std::string Sex;
  std::string Ability1;
  std::string Ability2;
  int Characteristics = 0;
  FIELDS(ID, Name, Description, RolePath, Attack, CriticalStrikeRate, CD, Type, Icon, InitialStar, CurrentStar,
         BasicAttack, StarSkillOne, StarSkillTwo, StarSkillThree, StarSkillFour, StarSkillFive, BlackShadowTexture, Sex,
         Ability1, Ability2, Characteristics)
};

/// An assistant as the lobby holds it: a copy, so changing it changes no progress.
struct Assistant : PlayerBase {
  int hit = 0;
  int Criticalinjury = 0;
  FIELDS_AFTER(PlayerBase, hit, Criticalinjury)
};

/// One row of the list "AssistantRisingStar": the shards held for the assistant `RoleID`.
struct AssistantRisingStar {
  int ID = 0;
  int RoleID = 0;
  int RisingStarProps = 0;
  int InitialCall = 0;
  int TheInitialStar = 0;
  int CurrDebrisCount = 0;
  FIELDS(ID, RoleID, RisingStarProps, InitialCall, TheInitialStar, CurrDebrisCount)
};
