#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/draw_list.h"

/// Drawing without a window, and without a display. Nothing is set up before the first call. `size` is in real pixels.

/// Draws what a window would show now. As a window that opens, `mayHold` keeps the last screenshot of that size
/// while it shows no picture and one of the new one's is still being decoded (`Painter::Paint`).
Pixels TakeScreenshot(Vec2 size = kScreenSize, bool mayHold = false);
/// Writes that as a PNG file; throws a `FileError`.
void SaveScreenshot(const std::filesystem::path& file, Vec2 size = kScreenSize);
/// Draws as a window does, frame after frame, holding as it does too: sends this frame to the renderer, and reads back
/// the one before, which the renderer drew while the game worked out this one. Reads nothing the first time, nor
/// after a screenshot; after a change of size it reads this frame (`Painter::Paint`).
std::optional<Pixels> DrawAsAWindow(Vec2 size);
