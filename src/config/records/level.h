#pragma once

#include <string>

#include "engine/data/fields.h"
#include "engine/tasks/task.h"

/// One stage: a row of "LevelData.xlsx".
struct Level {
  /// Rates a won battle by the wall's health in percent. A rating above `StarCount` is saved; that, or having all
  /// three stars already, sets `GlobalData::CurrStarLevel` and raises `GameEndStar`. Yields the save, which fails when
  /// the stars could not be saved and are taken back.
  Task<> GiveLevelStart(int playerHP) const;
  /// The stars, 0 to 3, that this health is worth, whatever the stage has.
  int Rate(int playerHP) const;

  int ID = 0;
  std::string Name;
  std::string Texture;
  std::string DisableTexture;
  std::string ChapterTexture;
  int Chapter = 0;
  int EliteCheckpoint = 0;
  /// The stamina paid to enter.
  int SubtractiveForce = 0;
  /// The percent of wall health needed for one star; likewise two and three.
  int HealthConditionOne = 0;
  int GoalRewardOne = 0;
  int HealthConditionTwo = 0;
  int GoalRewardTwo = 0;
  int HealthConditionThree = 0;
  int GoalRewardThree = 0;
  /// The enemies and bosses that the stage information shows, separated by commas.
  std::string CompanionMonster;
  std::string MatchingBOSS;
  /// The reward row of a victory. The three rows after it are the star tiers.
  std::string DropData;
  int StarCount = 0;
  std::string BattleBg;
  FIELDS(ID, Name, Texture, DisableTexture, ChapterTexture, Chapter, EliteCheckpoint, SubtractiveForce,
         HealthConditionOne, GoalRewardOne, HealthConditionTwo, GoalRewardTwo, HealthConditionThree, GoalRewardThree,
         CompanionMonster, MatchingBOSS, DropData, StarCount, BattleBg)
};

/// One wave: a row of "WavePick.xlsx". Each of its lanes spawns three groups, with a wait of whole seconds after each.
struct WavePick {
  static constexpr int kEndlessStage = 999;

  /// The stage that the wave belongs to.
  int AdaptiveLevel = 0;
  int WavePickCount = 0;
  /// The number of lanes.
  int NumberCount = 0;
  int StageMonstersOne = 0;
  int TotalityOne = 0;
  int LotCountOne = 0;
  int StageIntervalOne = 0;
  int StageMonstersTwo = 0;
  int TotalityTwo = 0;
  int LotCountTwo = 0;
  int StageIntervalTwo = 0;
  int StageMonstersThree = 0;
  int TotalityThree = 0;
  int LotCountThree = 0;
  int StageIntervalThree = 0;
  /// Above 0: the enemy that ends the wave.
  int Boss = 0;
  FIELDS(AdaptiveLevel, WavePickCount, NumberCount, StageMonstersOne, TotalityOne, LotCountOne, StageIntervalOne,
         StageMonstersTwo, TotalityTwo, LotCountTwo, StageIntervalTwo, StageMonstersThree, TotalityThree, LotCountThree,
         StageIntervalThree, Boss)
};

namespace GlobalData {

/// The rating of the last won stage.
inline int CurrStarLevel = 0;

}  // namespace GlobalData
