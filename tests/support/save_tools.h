#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

/// While it exists, saves of files with this name are counted, and the first `failures` of them meet a full disk.
class FullDisk {
 public:
  static constexpr int kAlways = 1 << 30;

  explicit FullDisk(std::string fileName, int failures = kAlways, SaveStep step = SaveStep::Write);
  FullDisk(const FullDisk&) = delete;
  ~FullDisk();

  int Attempts() const { return attempts_; }

 private:
  std::atomic<int> attempts_ = 0;
};

/// Collects the debug log while it exists.
class LogSpy {
 public:
  LogSpy();
  LogSpy(const LogSpy&) = delete;
  ~LogSpy();

  /// How many lines hold `text`.
  int Count(std::string_view text) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

/// The bytes of every workbook and JSON file under a folder, by relative path.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& folder);
