#pragma once

#include <functional>
#include <vector>

#include "battle/records.h"
#include "config/records/ai_base.h"
#include "engine/core/callback.h"
#include "engine/scene/template.h"

class AIHPUI;

/// One enemy's own copy of its row, with its live health and what weapons have hung on it. It is never used again, so
/// whoever holds it may read it after the enemy is gone. `AiBasics` is the enemy's behaviour.
class AI : public AIBase, public std::enable_shared_from_this<AI> {
 public:
  void Init();

  /// Applies one hit. Only `AiBasics::RecycleObj` calls it.
  void BeWounded(AiBasics& local, int attack, bool criticalHit, BasicsSkill& basicsSkill);
  void SetHpUp(float up) { HP = TruncateToInt(HP * up); }
  bool GetIsDeath() const { return IsDeath; }

  /// Runs once, in a frame of its own after the next lethal hit, unless the battle has ended by then.
  void SetDeathFunction(Callback<> function) { DeathFunction.push_back(std::move(function)); }
  /// Changes the damage of the next hit.
  void SetReturnFunction(std::function<int(int)> function) { ReturnAiFunction.push_back(std::move(function)); }
  /// Runs at the start of the next hit.
  void SetAiFunction(Callback<> function) { AiFunction.push_back(std::move(function)); }

  Asset<Template> AIObject;
  Asset<Template> BullteObject;
  /// Its damage number, until that has gone back to its pool.
  Ref<AIHPUI> HpText;
  /// Without the wave's health factor, so `HP` may be higher.
  int MaxHP = 0;
  bool IsDeath = false;
  bool IsBoss = false;

 private:
  void RemoveObj(AiBasics& local);

  std::vector<Callback<>> AiFunction;
  std::vector<std::function<int(int)>> ReturnAiFunction;
  std::vector<Callback<>> DeathFunction;
};
