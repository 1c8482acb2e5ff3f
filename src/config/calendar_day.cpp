/*
 * Cuts the game's calendar time down to a whole day and prints its parts zero-padded, so March
 * becomes 03.
 */
#include "config/calendar_day.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/game_time.h"

std::string TodayText(std::string_view separator) {
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Time::Calendar()));
  return fmt::format("{:04}{}{:02}{}{:02}", int{today.year()}, separator, unsigned{today.month()}, separator,
                     unsigned{today.day()});
}
