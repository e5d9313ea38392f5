/*
 * Looks up the scene's game controller once, at creation, and never searches again.
 */
#include "prototype/GameBehaviour.h"

#include "platform/scene/Scene.h"

void GameBehaviour::OnCreate() { game = GetScene().FindComponent<GameJumper>(); }
