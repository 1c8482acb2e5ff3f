/*
 * Begins the game by loading the "Consent" scene through Scenes.
 */
#include "app/game.h"

#include "engine/scene/scenes.h"

void StartGame() { Scenes::Load("Consent"); }
