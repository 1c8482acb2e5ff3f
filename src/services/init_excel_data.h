#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace GlobalData {

/// Revives left today. Each player's record takes one.
inline int ReviveCount = 0;

}  // namespace GlobalData

/// The lobby's clock and calendar: regenerates stamina, counts the days on which the game was started, and begins a new
/// sign-in week on the eighth. It stands first on the game's canvas, so it runs once the save is ready and before any
/// screen reads what it has loaded.
class InitExcelData final : public Behaviour {
 public:
  /// When the game last ran, in ticks of 100 ns since 0001-01-01, local time.
  static constexpr std::string_view LastOfflineTimeKey = "LastOfflineTime";
  /// The sign-in day reached.
  static constexpr std::string_view lastData = "Data";
  /// The date that was last counted for the sign-in.
  static constexpr std::string_view LastLogoutDateKey = "LastLogoutDate";

  /// Whether today differs from the date that was last counted. False at the first start.
  static bool IsSecondDay();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnPause(bool) override { Leave("游戏退出的时候11:"); }
  void OnQuit() override { Leave("游戏退出的时候:"); }

  void RegainStrength();
  void CreditSuspension();
  void Leave(std::string_view note);
  void Stamp() const;

  bool hasStarted_ = false;
  /// Game time at which the wait for the next point began.
  double startTime_ = 0;
  std::int64_t lastFrameTicks_ = 0;
  /// Not today's: a day that begins while the game runs is counted at the next start.
  std::string countedDate_;
};
