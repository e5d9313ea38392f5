/*
 * Checks that losing the window's focus pauses a run by way of the pause button, and does nothing
 * when that button could not be pressed. A probe component takes the place of the interface and
 * counts the clicks that reach it, while the state of Main shows their effect. Each check sets the
 * state first and then calls PauseOnFocusLoss directly, without a real window event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/FocusPause.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickHandlers.h"
#include "support/EngineFixture.h"

namespace {

using State = Main::GameState;

// Stands in for the interface: its pause handler pauses the game, as the real one does in a run.
struct PauseProbe : platform::Component {
  int pauses = 0;
  // Counts clicks on the other handler, so that pressing the wrong button does not go unnoticed.
  int others = 0;
  void OnClickButtonPause() {
    ++pauses;
    Main::Instance()->SetState(State::PAUSED);
  }
  void OnClickButtonOther() { ++others; }
};

class FocusPauseTest : public testing::Test {
 protected:
  // The component and its click handlers are registered before the scene is loaded, because the
  // scene refers to them by name.
  FocusPauseTest() {
    RegisterGameComponents(fixture.GetRegistry());
    fixture.GetRegistry().Add<PauseProbe>("PauseProbe");
    platform::ClickHandlers::Add("PauseProbe.OnClickButtonPause", &PauseProbe::OnClickButtonPause);
    platform::ClickHandlers::Add("PauseProbe.OnClickButtonOther", &PauseProbe::OnClickButtonOther);
    engine.LoadScene("FocusPause");
    engine.Frame(1.0f / 60);
  }

  platform::Node& PauseNode() {
    return *engine.CurrentScene().Root().Find("Interface/ScreenOverlay/ButtonsGame/ButtonPause");
  }
  platform::Button& PauseButton() { return *PauseNode().GetComponent<platform::Button>(); }
  PauseProbe& Probe() { return *engine.CurrentScene().FindComponent<PauseProbe>(); }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "app/fixtures/focus"};
  // Has to stay below the fixture: members are initialised in the order of their declaration, and
  // this one is taken from it.
  platform::Engine& engine = fixture.GetEngine();
};

TEST_F(FocusPauseTest, ARunPausesThroughThePauseButtonOnlyWhenATapCouldPressIt) {
  struct Case {
    const char* name;
    State state;
    std::function<void(platform::Button& pause)> arrange;
    int pauses;
  };
  const auto nothing = [](platform::Button&) {};
  const Case cases[] = {
      {"run", State::RESUME, nothing, 1},
      {"idle", State::IDLE, nothing, 0},
      {"paused already: no second click, which would resume", State::PAUSED, nothing, 0},
      {"game over", State::GAME_OVER, nothing, 0},
      {"restart", State::RESTART, nothing, 0},
      {"button hidden", State::RESUME, [](platform::Button& b) { b.GetNode().SetActive(false); }, 0},
      {"buttons hidden", State::RESUME, [](platform::Button& b) { b.GetNode().Parent()->SetActive(false); }, 0},
      {"not interactable", State::RESUME, [](platform::Button& b) { b.SetInteractable(false); }, 0},
      {"disabled", State::RESUME, [](platform::Button& b) { b.SetEnabled(false); }, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A fresh scene undoes what the case before hid or disabled and starts the probe's counts at
    // zero.
    engine.ReloadScene();
    engine.Frame(1.0f / 60);
    // Set after the first frame, so that the scene's own start cannot overwrite it.
    Main::Instance()->SetState(each.state);
    each.arrange(PauseButton());
    app::PauseOnFocusLoss(engine);
    EXPECT_EQ(Probe().pauses, each.pauses);
    EXPECT_EQ(Probe().others, 0);
    if (each.pauses > 0) {
      EXPECT_EQ(Main::Instance()->State(), State::PAUSED);
    }
  }
}

TEST_F(FocusPauseTest, LosingTheFocusAndThenBeingMinimisedPausesOnce) {
  Main::Instance()->SetState(State::RESUME);
  app::PauseOnFocusLoss(engine);
  // The second call finds the game paused already and must not click, as a click would resume it.
  app::PauseOnFocusLoss(engine);
  EXPECT_EQ(Probe().pauses, 1);
  EXPECT_EQ(Main::Instance()->State(), State::PAUSED);
}

TEST_F(FocusPauseTest, ASceneWithoutAPauseButtonOrWithoutMainIsLeftAlone) {
  Main::Instance()->SetState(State::RESUME);
  engine.CurrentScene().Destroy(*PauseNode().Parent());
  // The frame lets the destruction take effect before the focus is lost.
  engine.Frame(1.0f / 60);
  app::PauseOnFocusLoss(engine);
  EXPECT_EQ(Main::Instance()->State(), State::RESUME);

  engine.CurrentScene().Destroy(*engine.CurrentScene().Root().Find("Main"));
  engine.Frame(1.0f / 60);
  // Makes sure the next call really runs without a Main, so it has to cope with a null instance.
  ASSERT_EQ(Main::Instance(), nullptr);
  app::PauseOnFocusLoss(engine);
  // The probe outlives both removals, so its count covers both calls.
  EXPECT_EQ(Probe().pauses, 0);
}

}  // namespace
