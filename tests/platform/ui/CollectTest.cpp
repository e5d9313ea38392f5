/*
 * Checks the list of quads that the interface hands over for drawing. Each test loads the scene
 * "Clicks", changes a node or component if it needs to, calls Collect() and looks at the order,
 * place, colour and pixels of the quads. Camera-space canvases end up in `behindScene` and
 * overlays in `overScene`, both from back to front. Some checks find a quad by its index, so they
 * depend on the order of the nodes in the scene. The play button's label is the only text there,
 * which is how LabelQuad() can find it by its pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCollect.h"

using platform::Color;
using platform::PixelRect;
using platform::Text;
using platform::UiDrawList;
using platform::UiQuad;

namespace {

void ExpectSameRect(const PixelRect& actual, const PixelRect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The tolerance allows for rounding in multiplied colours, yet is far below 1/255, about 0.004, so
// a difference of one 8-bit step still fails.
void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class CollectTest : public testing::Test, public testing_support::UiFixture {
 protected:
  CollectTest() { Load("Clicks"); }

  UiDrawList Collect() {
    UiDrawList list;
    platform::CollectUi(GetEngine().CurrentScene(), GetEngine().ScreenSize(), list);
    return list;
  }
  PixelRect ScreenRectOf(std::string_view path) {
    return Find(path).GetComponent<platform::RectTransform>()->ScreenRect();
  }
  Text& Label() { return *Find("Menu/PanelPlay/TextPlay").GetComponent<Text>(); }
  /// The quad of the play button's label: the one made of run-time pixels.
  const UiQuad& LabelQuad(const UiDrawList& list) {
    // The result points into the list passed in, so the list must outlive it. With a fresh
    // Collect() as the argument, copy the field you need within the same expression.
    const auto found = std::find_if(list.overScene.begin(), list.overScene.end(),
                                    [](const UiQuad& quad) { return quad.pixels != nullptr; });
    // Ends the test with a message instead of reading past the end of the list.
    if (found == list.overScene.end()) throw std::runtime_error("no text quad");
    return *found;
  }
};

TEST_F(CollectTest, CanvasesFillTheirListsBackToFront) {
  UiDrawList list = Collect();
  ASSERT_EQ(list.behindScene.size(), 1u);
  const UiQuad& wide = list.behindScene[0];
  EXPECT_EQ(wide.texture, "UI/day");
  EXPECT_EQ(wide.uv, (platform::UvRect{0, 0, 0.5f, 1}));
  ExpectSameRect(wide.rect, {0, 0, 540, 960});

  // The menu canvas (sort order 0) in tree order, parents before children, then the top canvas (sort order 1).
  std::vector<std::string> drawn;
  for (const UiQuad& quad : list.overScene) drawn.push_back(quad.pixels ? "text" : quad.texture);
  EXPECT_EQ(drawn, (std::vector<std::string>{"UI/button", "text", "", "", "", "", "", "", "", "UI/button"}));
  ExpectSameRect(list.overScene.front().rect, ScreenRectOf("Menu/PanelPlay/ButtonPlay"));
  ExpectSameRect(list.overScene.back().rect, ScreenRectOf("Top/ButtonTop"));

  Find("Menu/PanelPlay").SetActive(false);
  Find("Menu/Cover").GetComponent<platform::Image>()->SetEnabled(false);
  Find("Back").SetActive(false);
  // The filled list is passed in again on purpose. The ten quads over the scene lose three: the
  // panel's button and label, and the cover.
  platform::CollectUi(GetEngine().CurrentScene(), GetEngine().ScreenSize(), list);  // what it held is dropped
  EXPECT_TRUE(list.behindScene.empty());
  EXPECT_EQ(list.overScene.size(), 7u);
}

TEST_F(CollectTest, ButtonTintsTheGraphicsOnItsNode) {
  const UiDrawList list = Collect();
  // Image and button colour are multiplied: red with full alpha times a normal colour of alpha
  // 0.5.
  ExpectColor(list.overScene[0].color, {1, 0, 0, 0.5f});  // red image, normal colour of half alpha
  ExpectColor(list.overScene[3].color, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f});  // the grey one
  ExpectColor(LabelQuad(list).color, Color::White());  // a label beside the button keeps its colour

  Find("Menu/ButtonGrey").GetComponent<platform::Button>()->SetInteractable(true);
  // The same index as above, now without the tint for a button that cannot be clicked.
  ExpectColor(Collect().overScene[3].color, Color::White());
}

TEST_F(CollectTest, AnAnimatedFadeThinsEveryGraphicBelowItsNode) {
  auto& animator = Find("Menu").AddComponent<platform::Animator>();
  animator.SetController("animations/fade");
  animator.SetTrigger("fade");
  for (int frame = 0; frame < 12; ++frame) Frame();
  const UiDrawList list = Collect();
  // The fade multiplies alpha on top of the button's tint: 0.5 times 0.25 gives 0.125, while red
  // stays 1.
  ExpectColor(list.overScene[0].color, {1, 0, 0, 0.5f * 0.25f});  // the button on the menu
  ExpectColor(LabelQuad(list).color, {1, 1, 1, 0.25f});
  ExpectColor(list.overScene.back().color, Color::White());  // the top canvas is not under the animator
}

TEST_F(CollectTest, TextIsSetInWhiteGlyphsPlacedByItsAlignment) {
  const UiDrawList list = Collect();
  const UiQuad& label = LabelQuad(list);
  const platform::PixelImage& glyphs = *label.pixels;
  ASSERT_GT(glyphs.width, 0);
  ASSERT_GT(glyphs.height, 0);
  // Four bytes a pixel, row after row without padding.
  ASSERT_EQ(glyphs.rgba.size(), static_cast<std::size_t>(glyphs.width * glyphs.height * 4));
  int inked = 0;
  bool white = true;
  for (std::size_t i = 0; i < glyphs.rgba.size(); i += 4) {
    // The fourth byte is alpha. Fully transparent pixels are skipped, as their colour is never
    // seen.
    if (glyphs.rgba[i + 3] == 0) continue;
    ++inked;
    white = white && glyphs.rgba[i] == 255 && glyphs.rgba[i + 1] == 255 && glyphs.rgba[i + 2] == 255;
  }
  // At least a tenth of the area must be inked, so an almost blank image does not pass.
  EXPECT_GT(inked, glyphs.width * glyphs.height / 10);
  EXPECT_TRUE(white);  // the quad's colour gives the text its colour
  // Font size 60 at half scale: a line about 30 pixels high, "Play" wider than high, in the middle of its button.
  EXPECT_NEAR(glyphs.height, 35, 6);
  EXPECT_GT(glyphs.width, glyphs.height);
  // The quad is exactly as large as its pixels, so the text is drawn one to one and never
  // stretched.
  EXPECT_EQ(label.rect.width, glyphs.width);
  EXPECT_EQ(label.rect.height, glyphs.height);
  const PixelRect button = ScreenRectOf("Menu/PanelPlay/ButtonPlay");
  EXPECT_NEAR(label.rect.x + label.rect.width / 2, button.x + button.width / 2, 1);
  EXPECT_NEAR(label.rect.y + label.rect.height / 2, button.y + button.height / 2, 1);

  Label().SetAlignment(platform::TextAnchor::kUpperLeft);
  EXPECT_EQ(LabelQuad(Collect()).rect.x, button.x);
  // These rectangles count y downwards: upper alignment meets the button's y, and lower alignment
  // its y plus height.
  EXPECT_EQ(LabelQuad(Collect()).rect.y, button.y);
  Label().SetAlignment(platform::TextAnchor::kLowerRight);
  const PixelRect lowerRight = LabelQuad(Collect()).rect;
  EXPECT_NEAR(lowerRight.x + lowerRight.width, button.x + button.width, 1);
  EXPECT_NEAR(lowerRight.y + lowerRight.height, button.y + button.height, 1);
}

TEST_F(CollectTest, GlyphsAreKeptUntilTheStringSizeOrWidthChanges) {
  // Comparing the pointers tells whether the glyphs were drawn anew, which equal pixels could not
  // show.
  const auto first = LabelQuad(Collect()).pixels;
  EXPECT_EQ(LabelQuad(Collect()).pixels, first);

  Label().SetColor({1, 0, 0, 1});  // only a new tint
  const UiDrawList red = Collect();
  EXPECT_EQ(LabelQuad(red).pixels, first);
  ExpectColor(LabelQuad(red).color, {1, 0, 0, 1});
  Label().SetAlignment(platform::TextAnchor::kLowerCenter);  // only a new place
  EXPECT_EQ(LabelQuad(Collect()).pixels, first);

  Label().SetText("Play on");
  const auto longer = LabelQuad(Collect()).pixels;
  EXPECT_NE(longer, first);
  // The version must rise with new pixels, so that a change can be told without comparing them.
  EXPECT_GT(longer->version, first->version);
  EXPECT_GT(longer->width, first->width);

  // Back to the first string, so that only the font size differs from `first` and its measures
  // must simply double.
  Label().SetText("Play");
  Label().SetFontSize(120);
  const auto bigger = LabelQuad(Collect()).pixels;
  EXPECT_NEAR(bigger->height, 2.0 * first->height, 4);
  EXPECT_NEAR(bigger->width, 2.0 * first->width, 4);

  // Size 120 at half scale was 60 pixels; at full scale it is 120, so the old glyphs would be too
  // coarse.
  GetEngine().SetScreenSize(1080, 1920);  // twice the scale factor: twice the pixels per unit
  const auto sharper = LabelQuad(Collect()).pixels;
  EXPECT_NEAR(sharper->height, 2.0 * bigger->height, 4);
}

TEST_F(CollectTest, LongTextBreaksBetweenWordsToFitItsWidth) {
  Label().SetText("The best score of all the runs so far");
  const UiDrawList list = Collect();
  const UiQuad& wrapped = LabelQuad(list);
  const PixelRect button = ScreenRectOf("Menu/PanelPlay/ButtonPlay");
  // Both sides are in screen pixels, so they compare directly.
  EXPECT_LE(wrapped.pixels->width, button.width);
  EXPECT_GT(wrapped.pixels->height, 60);  // more than one line of about 35

  Label().SetText("");
  const UiDrawList empty = Collect();
  // LabelQuad() would throw here, since an empty text must give no quad at all.
  EXPECT_TRUE(std::none_of(empty.overScene.begin(), empty.overScene.end(),
                           [](const UiQuad& quad) { return quad.pixels != nullptr; }));
}

}  // namespace
