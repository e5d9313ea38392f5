/*
 * Multiplies a graphic's colour by a tint, channel by channel, alpha included.
 */
#include "platform/ui/Graphic.h"

namespace platform {

Color Graphic::Tinted(Color tint) const {
  return {color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a};
}

}  // namespace platform
