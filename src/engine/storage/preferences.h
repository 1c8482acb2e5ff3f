#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small saved values by key, for the main thread. They are served from memory, and saved in the background at the end
/// of each frame that changed one. A key that is missing, or holds another type, reads as the fallback.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// For the engine. A missing file is an empty store; one that makes no sense is a `DamagedFileError`.
void Open(const std::filesystem::path& file);
/// Starts a save if anything is unsaved. A failed save is logged, and tried again a little later.
void Flush();
/// Saves what is still unsaved before it returns.
void Close();

}  // namespace Preferences
