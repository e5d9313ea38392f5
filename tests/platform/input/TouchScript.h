#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace input_testing {

/// An engine's input driven frame by frame: each step feeds some input, runs BeginFrame, and names the touches
/// that frame must see.
class TouchScript : public testing::Test {
 protected:
  struct Step {
    std::function<void()> feed;
    std::vector<platform::Touch> expected;
  };

  testing_support::EngineFixture fixture;
  platform::Input& input = fixture.GetEngine().GetInput();

  static std::vector<platform::Touch> TouchesOf(const platform::Input& input) {
    std::vector<platform::Touch> touches;
    for (int i = 0; i < input.TouchCount(); ++i) touches.push_back(input.GetTouch(i));
    return touches;
  }

  void Run(const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      steps[i].feed();
      input.BeginFrame();
      EXPECT_EQ(TouchesOf(input), steps[i].expected);
    }
  }

  void Send(const SDL_Event& event) { input.HandleEvent(event); }
};

}  // namespace input_testing
