/*
 * Destroys a lane piece's node once no camera sees it.
 */
#include "world/LevelObject.h"

#include "platform/scene/Scene.h"

void LevelObject::OnBecameInvisible() { GetScene().Destroy(GetNode()); }
