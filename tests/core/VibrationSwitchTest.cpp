/*
 * Taps the vibration button in the settings menu and checks the stored setting and the accumulated
 * list of requested buzzes, where an unchanged list shows that a step asked for none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/InterfaceFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string VIBRATION_BUTTON = std::string(ui_test::OVERLAY) + "MenuSettings/PanelVibration/ButtonVibration";

// The switch on the game's own settings menu, and the buzz it gives through Main's vibration service.
class VibrationSwitchTest : public ui_test::InterfaceTest {
 protected:
  void OpenSettings() { Tap(std::string(ui_test::OVERLAY) + "MenuMain/PanelSettings/ButtonSettings"); }
  const std::vector<int>& Buzzes() { return GetMain().GetVibration()->Requested(); }
};

TEST_F(VibrationSwitchTest, SwitchingVibrationOnBuzzesOnceFor40MillisecondsAndSwitchingItOffDoesNot) {
  Start();
  OpenSettings();
  Tap(VIBRATION_BUTTON);
  EXPECT_TRUE(Stored().IsVibration());
  EXPECT_THAT(Buzzes(), ElementsAre(40));
  Tap(VIBRATION_BUTTON);
  EXPECT_FALSE(Stored().IsVibration());
  // Still the single 40 from the first tap; a buzz on switching off would add a second entry.
  EXPECT_THAT(Buzzes(), ElementsAre(40));
}

TEST_F(VibrationSwitchTest, AStoredSwitchIsAppliedWithoutABuzz) {
  // Set before Start so that the scene comes up with vibration on; the later tap then switches it
  // off.
  Stored().SetVibration(true);
  Start();
  EXPECT_THAT(Buzzes(), IsEmpty());
  OpenSettings();
  Tap(VIBRATION_BUTTON);
  EXPECT_THAT(Buzzes(), IsEmpty());
}

}  // namespace
