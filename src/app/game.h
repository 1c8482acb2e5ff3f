#pragma once

/// Starts the game in the engine that has just been made. The window's program and the test driver both begin here.
void StartGame();
