#include <gtest/gtest.h>

#include <vector>

#include "app/SaveNotice.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/settings/MemorySettingsStore.h"

namespace app {
namespace {

/// A save whose file refuses writes until told otherwise, counting the times it is asked to write again.
class RefusingStore final : public platform::SettingsStore {
 public:
  int GetInt(std::string_view, int defaultValue) override { return defaultValue; }
  void SetInt(std::string_view, int) override {}
  void DeleteAll() override {}
  bool KeepsWrites() const override { return keeps; }
  void RetryWrites() override { ++retries; }

  bool keeps = false;
  int retries = 0;
};

class SaveNoticeTest : public ::testing::Test {
 protected:
  /// The quads of one frame of `seconds`.
  std::vector<platform::UiQuad> Frame(float seconds) {
    notice.OnFrameStart(engine, seconds);
    std::vector<platform::UiQuad> quads;
    notice.DrawOverlay({540, 960}, quads);
    return quads;
  }

  platform::ComponentRegistry registry;
  platform::MemorySettingsStore engineStore;
  platform::Engine engine{registry, HOPWAY_ASSETS, engineStore, 1};
  RefusingStore store;
  SaveNotice notice{store};
};

TEST_F(SaveNoticeTest, ShowsWhileTheSaveKeepsNoWriteAndAsksItToWriteAgainEachSecond) {
  const std::vector<platform::UiQuad> shown = Frame(0.5f);
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(notice.Showing());
  EXPECT_TRUE(shown.back().pixels);  // the line of text, over its back
  EXPECT_LT(shown.front().rect.y + shown.front().rect.height, 100.0f) << "at the top of the screen";
  EXPECT_EQ(store.retries, 0);

  for (int frame = 0; frame < 60; ++frame) Frame(1.0f / 60);
  EXPECT_EQ(store.retries, 1);

  store.keeps = true;
  EXPECT_TRUE(Frame(1.0f / 60).empty());
  EXPECT_FALSE(notice.Showing());
}

}  // namespace
}  // namespace app
