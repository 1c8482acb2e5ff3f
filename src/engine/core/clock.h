#pragma once

#include <chrono>
#include <optional>
#include <string_view>

/// A date and time as the player's calendar shows it.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// Reads the form "2026-01-31T12:00:00".
std::optional<LocalTime> ParseLocalTime(std::string_view text);

/// Where real time and the calendar come from. The game reads them through `Time`.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual void BeginFrame() {}
  /// Since the clock was made.
  virtual double Seconds() const = 0;
  virtual LocalTime Calendar() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  LocalTime Calendar() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Moves on by exactly one frame's time each frame, so that a headless run repeats itself and never has to wait.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(LocalTime start) : start_(start) {}

  void BeginFrame() override { ++frames_; }
  double Seconds() const override;
  LocalTime Calendar() const override;

 private:
  LocalTime start_;
  long frames_ = 0;
};
