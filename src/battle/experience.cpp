/*
 * Turns kills into level-ups. `SetEXP` sets a requirement from the wave row for the present level,
 * and `SetCurrentExp` adds to the count until it is met. Then `EarnLevel` announces the level and
 * holds further gains until `SetValue`, or, during an ultimate, `CalcluteMasterExp` queues the
 * level and sets the next requirement itself. Both ways end in `ShowExperience`, which keeps the
 * second set of values and the slider in step.
 */
#include <fmt/ranges.h>

#include <numeric>

#include "battle/battle_state.h"
#include "battle/player.h"
#include "config/game_control.h"
#include "config/grants.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "framework/global_event_data.h"

namespace {

/// An endless run takes its requirements from the same rows again after this many levels.
constexpr int kEndlessCycle = 10;

// An id of zero or less, or one without a record, counts as no experience.
int ExperienceOf(int enemyId, int count) {
  const auto enemy = enemyId > 0 ? GlobalCacheData::GetAIData(enemyId) : nullptr;
  return enemy ? SaturatingMultiply(enemy->EXP, count) : 0;
}

}  // namespace

std::array<int, 4> ExperienceOf(const WavePick& wave) {
  return {ExperienceOf(wave.StageMonstersOne, wave.TotalityOne), ExperienceOf(wave.StageMonstersTwo, wave.TotalityTwo),
          ExperienceOf(wave.StageMonstersThree, wave.TotalityThree), ExperienceOf(wave.Boss, 1)};
}

// Also lets kills count again after an offer. An endless run ignores `scale` and uses its own
// percentage.
void Player::SetEXP(int scale) {
  awaitsOffer_ = false;
  GlobalData::IsEndLess ? SetEXPData(GlobalData::WavePickArray, kEndlessScale)
                        : SetEXPData(GlobalData::WavePicks, scale);
  ShowExperience();
}

void Player::SetEXPData(const std::vector<WavePick>& rows, int scale) {
  // In an endless run level 9 reads row 9, level 10 row 10 and level 13 row 3, so row 0 serves
  // level 0 only.
  const int row = GlobalData::IsEndLess && Level % kEndlessCycle != 0 ? Level % kEndlessCycle : Level;
  // Running out of rows ends the level-ups for this battle, as if the highest level had been
  // reached. The old requirement and count then stay, and the slider shows full.
  if (row >= std::ssize(rows)) Level = kMaxLevel;
  if (Level >= kMaxLevel) return;
  const std::array parts = ExperienceOf(rows[row]);
  // Added up as whole numbers that stop at the limit, then scaled: parts of 100, 50, 0 and 200 at
  // 85 percent require about 297.5.
  RequiredExperience = std::accumulate(parts.begin(), parts.end(), 0, SaturatingAdd) * (scale / 100.f);
  CurrentExp = 0;
  Log::Error("{}-经验值:{},{},{}，{}",
             GlobalData::IsRepleaseMasteron ? "计算释放大招的时候的经验值" : "设置升级所需要的经验",
             fmt::join(parts, ","), scale, RequiredExperience, row);
}

void Player::SetCurrentExp(int exp) {
  // While an offer is awaited the count still stands at the requirement, so another kill would
  // earn a second level at once.
  if (Time::Scale() == 0 || Level >= kMaxLevel || awaitsOffer_) return;
  CurrentExp += exp;
  if (GlobalData::IsRepleaseMasteron) {
    Log::Info("CalcluteMasterExp-设置升级所需要的经验-经验升级:{}  exp:{}  RequiredExperience:{}", CurrentExp, exp,
              RequiredExperience);
  }
  if (CurrentExp < RequiredExperience) return ShowExperience();
  ++Level;
  GlobalData::IsRepleaseMasteron ? CalcluteMasterExp() : EarnLevel();
}

void Player::EarnLevel() {
  // Set before the event, so that a listener that calls `SetValue` at once has the last word.
  awaitsOffer_ = true;
  ShowExperience();
  EventCenter::TriggerEvent(LevelUpEvent{.index = 1});
}

/// A level that is earned during an ultimate waits for its end, and the next one begins at once.
void Player::CalcluteMasterExp() {
  Log::Info("CalcluteMasterExp-设置升级所需要的经验:{}  IsEnterLottery:{}", CurrentExp, GlobalData::IsEnterLottery);
  GlobalEventData::Instance().ToLevelQueueAddData(1);
  SetEXP(kLaterScale);
}

void Player::ShowExperience() {
  MatesLevel = Level;
  MasterRequiredExperience = RequiredExperience;
  MasterCurrentExp = CurrentExp;
  slider_->SetMax(RequiredExperience);
  slider_->SetValue(Level >= kMaxLevel ? RequiredExperience : CurrentExp);
}
