#pragma once

#include <string>
#include <string_view>

/// Today by the game's calendar: the year, month and day in 4, 2 and 2 digits, with `separator` between them.
std::string TodayText(std::string_view separator);
