/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with its contents
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/errors.h"

/// An empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wallwatch-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FileError("cannot make {}", pattern);
    path_ = pattern;
  }
  // A copy would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
