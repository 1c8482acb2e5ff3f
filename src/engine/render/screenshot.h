#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"

/// Drawing without a window, and without a display. Nothing is set up before the first call. `size` is in real pixels.

/// Draws what a window would show now.
Pixels TakeScreenshot(Vec2 size = kScreenSize);
/// Writes that as a PNG file; throws a `FileError`.
void SaveScreenshot(const std::filesystem::path& file, Vec2 size = kScreenSize);
