#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/vibration/DeviceVibration.h"
#include "platform/vibration/PadRumble.h"

namespace {

using testing::ElementsAre;

TEST(DeviceVibrationTest, EveryRequestIsRecordedInOrderAndNothingRumblesWithoutAPad) {
  platform::DeviceVibration vibration;
  vibration.Vibrate(40);
  vibration.Vibrate(0);
  vibration.Vibrate(-1);
  vibration.Vibrate(40);
  EXPECT_THAT(vibration.Requested(), ElementsAre(40, 0, -1, 40));
  EXPECT_EQ(platform::RumbleOpenPads(40), 0);  // game pads not started

  // Started, but no pad opened: only the pads the input opened as they connected are rumbled.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  EXPECT_EQ(platform::RumbleOpenPads(40), 0);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
