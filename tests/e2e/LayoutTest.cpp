// The shipped screens laid out at every shape a player may give them, from a tall phone (9:19.5) to a wide monitor
// (16:9) and the smallest window: on each, no two visible texts, buttons or panels intersect (but for a panel and
// what it holds), each lies on the screen, and each text is set inside its own rectangle. The notice that the game
// is not being saved, which may show over any of them, is laid out with each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameScene.h"
#include "app/SaveNotice.h"
#include "core/GameSettings.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRaster.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace {

using platform::Node;
using platform::PixelRect;
using platform::PixelSize;
using GameState = Main::GameState;

const PixelSize kSizes[] = {
    {360, 780},   {1080, 2340},  // 9:19.5, a tall phone, at a low and a high density
    {360, 640},                  // the smallest window
    {540, 960},   {720, 1280},   // 9:16
    {600, 800},                  // 3:4
    {785, 840},   {819, 942},    // near-square windows
    {1000, 1000}, {1280, 1024}, {1024, 768}, {1366, 768}, {1280, 720}, {1920, 1080},
};

/// Something the player reads or taps, where it is drawn: a node of the interface, or else what `name` says.
struct Item {
  const Node* node;
  PixelRect rect;
  std::string name;
};

/// Rectangles that share more than the rounding of their edges.
bool Intersect(const PixelRect& a, const PixelRect& b) {
  constexpr float kRounding = 0.5f;
  return a.x + kRounding < b.x + b.width && b.x + kRounding < a.x + a.width && a.y + kRounding < b.y + b.height &&
         b.y + kRounding < a.y + a.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

bool IsWithin(const Node* node, const Node* container) {
  if (!node || !container) return false;
  for (const Node* at = node; at; at = at->Parent()) {
    if (at == container) return true;
  }
  return false;
}

std::string Describe(const Item& item) {
  const auto& r = item.rect;
  return (item.node ? item.node->Path() : item.name) + " at " + std::to_string(static_cast<int>(r.x)) + ", " +
         std::to_string(static_cast<int>(r.y)) + " size " + std::to_string(static_cast<int>(r.width)) + " x " +
         std::to_string(static_cast<int>(r.height));
}

bool HoldsAnItem(const Node& node) {
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.ChildAt(i);
    if (!child.ActiveInHierarchy()) continue;
    if (child.GetComponent<platform::Text>() || child.GetComponent<platform::Button>() || HoldsAnItem(child)) {
      return true;
    }
  }
  return false;
}

class LayoutTest : public testing::Test, protected e2e::GameScene {
 protected:
  // A store in memory keeps nothing for good: the notice shows throughout.
  LayoutTest() : notice(GetEngine().AddService(std::make_unique<app::SaveNotice>(Store()))) {}

  /// What the player sees of the interface now, back to front: the texts that say something, the buttons, and the
  /// panels that hold them. What a full-screen cover (a dimmed menu) hides behind it is not seen.
  std::vector<Item> Visible() {
    std::vector<Item> items;
    const PixelSize screen = GetEngine().ScreenSize();
    for (platform::Canvas* canvas : GetEngine().GetUi().DrawOrder(GetEngine().CurrentScene())) {
      platform::VisitCanvas(*canvas, screen, [&](Node& node, const platform::UiBox&) {
        const auto* layout = node.GetComponent<platform::RectTransform>();
        if (!layout) return;
        const PixelRect rect = layout->ScreenRect();
        const auto* image = node.GetComponent<platform::Image>();
        const bool shown = image && image->Enabled() && image->GetColor().a > 0;
        const bool wholeScreen = rect.width + 1 >= screen.width && rect.height + 1 >= screen.height;
        if (shown && image->RaycastTarget() && wholeScreen) {
          items.clear();  // covered
          return;
        }
        const auto* text = node.GetComponent<platform::Text>();
        const auto* button = node.GetComponent<platform::Button>();
        if ((text && text->Enabled() && !text->GetText().empty()) || (button && button->Enabled()) ||
            (shown && !wholeScreen && HoldsAnItem(node))) {
          items.push_back({&node, rect, {}});
        }
      });
    }
    if (notice.Showing()) {
      std::vector<platform::UiQuad> quads;
      notice.DrawOverlay(screen, quads);
      // Its backing and the line on it, as one.
      PixelRect whole = quads.empty() ? PixelRect{} : quads.front().rect;
      for (const platform::UiQuad& quad : quads) whole = Union(whole, quad.rect);
      items.push_back({nullptr, whole, "the save notice"});
    }
    return items;
  }

  /// The screen as it is now, at every size of the table.
  void ExpectLaidOutAtEverySize(const std::string& screenName) {
    for (const PixelSize size : kSizes) {
      SCOPED_TRACE(screenName + " at " + std::to_string(size.width) + " x " + std::to_string(size.height));
      GetEngine().SetScreenSize(size.width, size.height);
      Frames(2);  // laid out again; the size listeners rescale the overlay
      ExpectApart(Visible(), size);
    }
    GetEngine().SetScreenSize(kScreen.width, kScreen.height);
    Frames(2);
  }

  void ExpectApart(const std::vector<Item>& items, PixelSize screen) {
    ASSERT_FALSE(items.empty());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const PixelRect& r = items[i].rect;
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
                  r.y + r.height <= screen.height + 0.5f)
          << Describe(items[i]) << " is not wholly on the screen";
      ExpectTextFits(items[i]);
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        if (IsWithin(items[i].node, items[j].node) || IsWithin(items[j].node, items[i].node)) continue;
        EXPECT_FALSE(Intersect(items[i].rect, items[j].rect)) << Describe(items[i]) << " meets " << Describe(items[j]);
      }
    }
  }

  /// A text's lines, set as they are drawn, lie inside its rectangle.
  void ExpectTextFits(const Item& item) {
    if (!item.node) return;
    const auto* text = item.node->GetComponent<platform::Text>();
    if (!text || text->GetText().empty()) return;
    const float factor =
        platform::ScaleFactorOf(platform::RootCanvasOf(*item.node)->GetNode(), GetEngine().ScreenSize());
    const platform::TextStyle style{static_cast<int>(std::lround(static_cast<float>(text->FontSize()) * factor)),
                                    text->Bold(), static_cast<int>(item.rect.width)};
    const auto glyphs = platform::RenderText(text->GetText(), style);
    ASSERT_TRUE(glyphs);
    EXPECT_LE(glyphs->width, item.rect.width + 1) << "\"" << text->GetText() << "\" is wider than " << Describe(item);
    EXPECT_LE(glyphs->height, item.rect.height + 1)
        << "\"" << text->GetText() << "\" is taller than " << Describe(item);
  }

  void Show(const std::string& overlayPath) { Overlay(overlayPath).SetActive(true); }

  app::SaveNotice& notice;
};

TEST_F(LayoutTest, TheMainMenuAndTheSettings) {
  GameSettings settings(Store());
  settings.SaveLevel(12);
  settings.SaveBestProgress(12, 86);
  Start();
  ExpectLaidOutAtEverySize("the main menu with the hint and the best progress");
  Tap("MenuMain/PanelSettings/ButtonSettings");
  ExpectLaidOutAtEverySize("the settings");
}

TEST_F(LayoutTest, TheEndlessMenuWithItsLongestTitle) {
  GameSettings settings(Store());
  settings.SaveLevel(20);
  settings.SaveLevel();
  settings.SaveBestScore(99999);
  settings.SetJumped();
  Start();
  ExpectLaidOutAtEverySize("the endless lane's main menu");
}

TEST_F(LayoutTest, PlayPauseAndGameOver) {
  GetEngine().SetFrameRateShown(true);
  Start();
  Tap(kButtonPlay);
  GetMain().GetGameInterface()->UpdateProgress(99);
  ExpectLaidOutAtEverySize("a run with the hint");
  Tap("ButtonsGame/ButtonPause");
  ASSERT_EQ(State(), GameState::PAUSED);
  ExpectLaidOutAtEverySize("the pause menu");
  Tap("MenuPause/PanelResume/ButtonResume");
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::GAME_OVER; }));
  Show("Record");
  ExpectLaidOutAtEverySize("the game over with a new best score");
}

TEST_F(LayoutTest, TheNoticeAfterTheLastLevel) {
  GameSettings(Store()).SetJumped();
  Start();
  Tap(kButtonPlay);
  GetMain().GetGameInterface()->ShowMessage();
  ExpectLaidOutAtEverySize("the notice over a run");
}

TEST_F(LayoutTest, TheSceneMenuAndItsQuestion) {
  Start("Level");
  ExpectLaidOutAtEverySize("the scene menu");
  TapAt("Menu/ButtonClear");
  ExpectLaidOutAtEverySize("the question before the saves are cleared");
}

}  // namespace
