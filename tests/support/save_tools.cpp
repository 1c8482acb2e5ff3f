/*
 * Hooks into saving and logging for the lifetime of an object. The hooks hold a pointer to that
 * object, so each destructor replaces its hook with an empty one.
 */
#include "support/save_tools.h"

#include "engine/core/log.h"

namespace fs = std::filesystem;

FullDisk::FullDisk(std::string fileName, int failures, SaveStep step) {
  SetSaveSaboteur([=, this](SaveStep now, const fs::path& file) {
    // The counter moves only when step and name both match. With two failures, attempts 1 and 2
    // get ENOSPC, and later ones succeed but are still counted.
    return now == step && file.filename() == fileName && ++attempts_ <= failures ? ENOSPC : 0;
  });
}

FullDisk::~FullDisk() { SetSaveSaboteur({}); }

LogSpy::LogSpy() {
  Log::SetListener([this](Log::Level, std::string_view line) {
    // Lines may arrive from other threads while the test is counting.
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(line);
  });
}

LogSpy::~LogSpy() { Log::SetListener({}); }

int LogSpy::Count(std::string_view text) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::map<std::string, std::string> SavedFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".xlsx" || file.extension() == ".json")
      files[file.lexically_relative(folder)] = ReadFile(file);
  }
  return files;
}
