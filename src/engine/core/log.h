#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

/// The debug log: a rotating file in the data folder, written from any thread. An error-level line is not a fault.
namespace Log {

enum class Level { Info, Warning, Error };

/// Lines written before this go nowhere. `verbose` copies every line to stderr.
void Open(const std::filesystem::path& file, bool verbose);
void Flush();
void Close();

/// Also hands every line to `listener`, on the thread that writes it; an empty one ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
