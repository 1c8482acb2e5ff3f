#pragma once

#include <optional>
#include <string>

/// How game code ends the program. A call only leaves a request: whoever owns the engine looks after each frame, and
/// then shuts down in the usual way, so the quit is announced and saves are finished.
namespace Application {

void Quit();
/// Quits because the game cannot go on: the player is shown `message`, and the exit status is not zero. The first
/// message is the one kept.
void Fail(std::string message);

/// After either of the two.
bool IsQuitRequested();
const std::optional<std::string>& Failure();

// For the engine's start.
void Reset();

}  // namespace Application
