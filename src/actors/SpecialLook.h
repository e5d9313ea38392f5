#pragma once

#include <memory>

#include "platform/render/Material.h"

class BaseObjectScene;

/// Gives a platform the look of a falling platform (`falling`) or of a lying one: the kind's material in both
/// slots of its material list, and the kind's colour ("#FF634E" red, "#FFCD19" orange) on the sprite of its child
/// "alpha_back". Returns the material, which becomes the platform's day material.
std::shared_ptr<platform::Material> ApplySpecialLook(BaseObjectScene& platform, bool falling);
