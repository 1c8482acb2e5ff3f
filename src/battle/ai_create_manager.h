#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/records.h"
#include "config/records/level.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/tasks/task.h"
#include "framework/events/battle_events.h"

/// Puts the enemies on the field, wave after wave, and reports the victory when the last of them is gone.
///
/// A wave runs as parallel lanes. Each spawns its share of the wave's three groups, with a wait after each, and the
/// last lane then the boss. The next wave starts when every lane has ended, however many enemies still live.
class AICreateManager final : public Behaviour {
 public:
  /// Ends every lane and destroys every enemy, at once.
  void ClearAiData();

  /// Where ordinary enemies and bosses appear.
  Ref<Collider> Point;
  Ref<Collider> BoosPoint;
  /// The areas that `ToolKitUtility` draws its points from.
  Ref<Collider> colliderOne_;
  Ref<Collider> colliderTwo_;
  Ref<Collider> terrainPoint;
  FIELDS(Point, BoosPoint, colliderOne_, colliderTwo_, terrainPoint)

  /// A wave is being spawned, or the stage has none left.
  bool OpenCreat = false;
  /// Multiplies the health of every enemy that is spawned.
  float HpUp = 1;

 private:
  /// One of a wave's three groups, and what its lanes still have to share out.
  struct Group {
    int aiID;
    int averageMonsterPerSpawnPoint;
    int extraMonsters;
    int interval;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnQuit() override { ClearAiData(); }

  void GameEnd();
  void GameStart();
  void OnEnterEndless(const EnterEndlessEvent& event);

  void StartWave();
  WavePick TakeEndlessWave();
  void RerollEndlessWaves();
  Task<> RunWave(WavePick wavePick);
  Task<> CreateAiInLot(int boss);
  Task<> CreateAi(int aiID, int count, int time);
  Task<> CreateBoss(int aiID);
  /// Empty when there is no such enemy.
  Enemy Spawn(int aiID, Vec3 point) const;

  void CheckVictory();
  void UpdateAILayer();

  CancelSource lanes_;
  std::array<Group, 3> groups_{};
  /// Every wave has been taken.
  bool isOver_ = false;

  /// The next endless row, and whether the rows have been run through once.
  size_t endLessCount_ = 0;
  bool isCount_ = false;
  std::vector<std::string> noBossArray_;
  std::vector<std::string> bossArray_;

  bool isStartSort_ = false;
  float time_ = 0;
  float intervalTime_ = 2;
};
