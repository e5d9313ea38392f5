#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/ClickHandlers.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// Journal of the UI test components, "<label>.<what>" per call.
inline std::vector<std::string>& UiJournal() {
  static std::vector<std::string> journal;
  return journal;
}

/// Takes clicks: each handler writes "<label>.<handler>" into the journal.
class ClickRecorder : public platform::Component {
 public:
  std::string Label;

  static void Describe(platform::Fields<ClickRecorder>& fields) { fields.Field("Label", &ClickRecorder::Label); }

  void Play() { UiJournal().push_back(Label + ".Play"); }
  void Settings() { UiJournal().push_back(Label + ".Settings"); }
  void Wide() { UiJournal().push_back(Label + ".Wide"); }
};

/// Writes "<label>.size" into the journal whenever its node's rectangle changes size.
class SizeProbe : public platform::Component {
 public:
  std::string Label;

  static void Describe(platform::Fields<SizeProbe>& fields) { fields.Field("Label", &SizeProbe::Label); }

  void OnRectSizeChanged() override { UiJournal().push_back(Label + ".size"); }
};

/// An engine over the UI fixtures, with the test components and their click handlers, driven by whole frames.
class UiFixture {
 public:
  UiFixture() : fixture_(std::filesystem::path(HOPWAY_TEST_DATA) / "platform/ui/fixtures") {
    fixture_.GetRegistry().Add<ClickRecorder>("ClickRecorder");
    fixture_.GetRegistry().Add<SizeProbe>("SizeProbe");
    platform::ClickHandlers::Add("ClickRecorder.Play", &ClickRecorder::Play);
    platform::ClickHandlers::Add("ClickRecorder.Settings", &ClickRecorder::Settings);
    platform::ClickHandlers::Add("ClickRecorder.Wide", &ClickRecorder::Wide);
    UiJournal().clear();
  }

  platform::Engine& GetEngine() { return fixture_.GetEngine(); }

  /// Loads a scene of the fixtures and runs its first frame.
  void Load(const std::string& name) {
    GetEngine().LoadScene(name);
    Frame();
  }
  void Frame() { GetEngine().Frame(1.0f / 60); }

  platform::Node& Find(std::string_view path) {
    platform::Node* node = GetEngine().CurrentScene().Root().Find(path);
    if (!node) throw std::runtime_error("no node " + std::string(path));
    return *node;
  }

  /// The middle of a node's rectangle as a touch position (from the bottom left of the screen).
  platform::ScreenPoint MiddleOf(std::string_view path) {
    const platform::PixelRect rect = Find(path).GetComponent<platform::RectTransform>()->ScreenRect();
    return {rect.x + rect.width / 2, static_cast<float>(GetEngine().ScreenSize().height) - (rect.y + rect.height / 2)};
  }

  /// A touch that goes down at `from` in one frame and is lifted at `to` in the next.
  void Touch(platform::ScreenPoint from, platform::ScreenPoint to, std::int64_t finger = 0) {
    GetEngine().GetInput().InjectTouchBegin(finger, from);
    Frame();
    GetEngine().GetInput().InjectTouchEnd(finger, to);
    Frame();
  }
  void Tap(std::string_view path) { Touch(MiddleOf(path), MiddleOf(path)); }

 private:
  EngineFixture fixture_;
};

}  // namespace testing_support
