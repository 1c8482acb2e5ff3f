#pragma once

#include <filesystem>
#include <string>

/// Whole files, from any thread. Every failure is a `FileError` that names the file and the reason.

std::string ReadFile(const std::filesystem::path& file);
