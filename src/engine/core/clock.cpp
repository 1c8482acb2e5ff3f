/*
 * Supplies time from the system's clocks or from a count of frames, and parses a calendar time
 * that a virtual clock can start from.
 */
#include "engine/core/clock.h"

#include <ctime>
#include <string>

#include "engine/core/game_time.h"

namespace chrono = std::chrono;

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
  // `strptime` needs a terminating null, which a string view does not promise.
  const std::string terminated(text);
  std::tm fields{};
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  const auto date = chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  // Refuses trailing text, and dates such as 30 February that `strptime` may let through.
  if (!rest || *rest || !date.ok()) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(fields.tm_hour) + chrono::minutes(fields.tm_min) +
         chrono::seconds(fields.tm_sec);
}

double SystemClock::Seconds() const { return chrono::duration<double>(chrono::steady_clock::now() - start_).count(); }

LocalTime SystemClock::Calendar() const {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  // Adding the zone's offset turns UTC into wall time: 12:00 with an offset of 3600 becomes 13:00.
  return LocalTime(chrono::floor<chrono::microseconds>(now.time_since_epoch()) + chrono::seconds(fields.tm_gmtoff));
}

double VirtualClock::Seconds() const { return static_cast<double>(frames_) / Time::kFramesPerSecond; }

LocalTime VirtualClock::Calendar() const {
  // Multiplies before dividing, so rounding does not build up over the frames.
  return start_ + chrono::microseconds(chrono::seconds(frames_)) / Time::kFramesPerSecond;
}
