/*
 * Pays out stamina for time that has passed and keeps the sign-in count, with the preferences as
 * its memory between runs. The first enabling credits the absence since the last stamp, rolls the
 * day over and stamps anew. From then on each frame looks for a long gap and for the end of the
 * current wait, and a pause or a quit settles and stamps once more.
 */
#include "services/init_excel_data.h"

#include "config/calendar_day.h"
#include "config/global_const_data.h"
#include "config/grants.h"
#include "config/wallet_row.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"

REGISTER_CLASS(InitExcelData);

namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr chrono::local_days kFirstTick{chrono::year(1) / 1 / 1};
constexpr chrono::minutes kTimePerPoint{GlobalConstData::PhysicalRecovery};
constexpr int kSignDays = 7;

std::int64_t NowTicks() { return Ticks(Time::Calendar() - kFirstTick).count(); }

std::string Today() { return TodayText("-"); }

/// What is left over is dropped, and a clock that was set back earns nothing.
int PointsFor(Ticks absence) { return std::max(Saturate(absence / kTimePerPoint), 0); }

/// The wallet keeps the points when their save fails, and its next save takes them along.
void Regenerate(int points) { IgnoringFailure(ExcelUtility::SetDiamondInExcel(std::to_string(points), false)); }

void CreditOfflineTime() {
  const std::string stamp = Preferences::GetString(InitExcelData::LastOfflineTimeKey, "0");
  const std::int64_t ticks = TryParseInt64(stamp).value_or(0);
  Log::Info("RegainStrength-体力恢复:{}", stamp);
  Log::Info("RegainStrength-体力恢复1:{}", ticks);
  // A missing or unreadable stamp counts as 0 and earns nothing; otherwise the absence would reach
  // back to the year 1.
  if (ticks < 1) return;
  const Ticks absence(NowTicks() - ticks);
  Log::Info("RegainStrength-体力恢复3:{}", absence / chrono::minutes(1));
  Log::Info("RegainStrength-体力恢复4:{}", PointsFor(absence));
  Regenerate(PointsFor(absence));
}

void RollDayOver() {
  using GlobalData::SignCount;
  // Without a readable count the player is on day 1.
  SignCount = TryParseInt(Preferences::GetString(InitExcelData::lastData)).value_or(1);
  if (InitExcelData::IsSecondDay()) {
    Log::Info("签到次数增加：{}", SignCount);
    GlobalData::ReviveCount = GlobalConstData::NumberOfRevivals;
    // Goes up by one however many days were missed. After day 7 it reaches 8, which
    // `ResetFinishedWeek` turns into 1.
    SignCount = SaturatingAdd(SignCount, 1);
  }
  Log::Info("签到2dd:{}", SignCount);
}

/// A new week whose save fails leaves the count past the week, so that the next start begins it again.
Task<> ResetFinishedWeek() {
  using GlobalData::SignCount;
  if (SignCount <= kSignDays) co_return;
  const int reached = std::exchange(SignCount, 1);
  Log::Info("签到重置");
  if (co_await GlobalData::StartSignWeek()) co_return;
  SignCount = reached;
  // `RegainStrength` may have stamped the 1 while the save was awaited, so the old count has to be
  // written over it.
  Preferences::SetString(InitExcelData::lastData, std::to_string(SignCount));
  EventCenter::TriggerEvent<SignWeekLoadedEvent>();
}

}  // namespace

bool InitExcelData::IsSecondDay() {
  const std::string counted = Preferences::GetString(LastLogoutDateKey);
  // Stays true until `Stamp` writes the new date, so the day has to be rolled over before that.
  return !counted.empty() && counted != Today();
}

void InitExcelData::OnEnable() {
  // Enabling the object again must not credit the absence a second time.
  if (hasStarted_) return;
  RegainStrength();
  GlobalData::SetSignArrayData();
  EventCenter::TriggerEvent<SignWeekLoadedEvent>();
  GlobalData::SetGlobalEndLessData();
  startTime_ = Time::Now();
}

void InitExcelData::OnFrame() {
  if (!hasStarted_) return;
  CreditSuspension();
  if (chrono::duration<double>(Time::Now() - startTime_) < kTimePerPoint) return;
  Regenerate(1);
  startTime_ = Time::Now();
  Stamp();
}

void InitExcelData::RegainStrength() {
  // Both this and `RollDayOver` read what the last run stored, so they come before `Stamp`
  // overwrites it.
  CreditOfflineTime();
  RollDayOver();
  ResetFinishedWeek();
  countedDate_ = Today();
  // Set before the first stamp and the first frame: from 0, the next frame would credit all the
  // time since the year 1.
  lastFrameTicks_ = NowTicks();
  hasStarted_ = true;
  Stamp();
}

/// A computer that sleeps gives no notice of it, so every frame looks at the time since the one before.
void InitExcelData::CreditSuspension() {
  const std::int64_t now = NowTicks();
  // The mark moves on at every call, so short gaps do not add up: only a single gap of at least
  // `kTimePerPoint` earns anything. If that were 5 minutes, a gap of 12 would give 2 points.
  const int points = PointsFor(Ticks(now - std::exchange(lastFrameTicks_, now)));
  if (points == 0) return;
  Regenerate(points);
  Stamp();
}

void InitExcelData::Leave(std::string_view note) {
  // Before the start there is no date or time to store, and a stamp would wipe out those of the
  // last run.
  if (!hasStarted_) return;
  CreditSuspension();
  Stamp();
  Log::Info("{}{}", note, GlobalData::SignCount);
}

void InitExcelData::Stamp() const {
  // The time of the last look at the clock, up to which gaps have been credited, so the next start
  // continues from there.
  Preferences::SetString(LastOfflineTimeKey, std::to_string(lastFrameTicks_));
  Preferences::SetString(LastLogoutDateKey, countedDate_);
  Preferences::SetString(lastData, std::to_string(GlobalData::SignCount));
  Preferences::Flush();
}
