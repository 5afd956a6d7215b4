// Popups dim what is behind and take every touch while shown; the close
// button closes them; the window eases in each time.

#include <gtest/gtest.h>

#include "platform/ui_button.h"
#include "shell/widgets/button.h"
#include "shell/widgets/popup.h"
#include "widgets_fixture.h"

using namespace kalvette;

namespace {

// Checks a popup on a canvas sorted above a screen that holds a button counting its clicks. SetUp
// builds both with the popup still hidden; each test shows it through its node, steps frames for
// the easing, then taps or reads its state.
class PopupTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    platform::Node& screen = Canvas("Screen", 0);
    behind = &kit::AddButton(screen, "Behind", {.text = "Behind"}, kit::at::kCenter, {0, 0}).button;
    behind->onClick.Add(*behind, [this] { ++behindClicks; });
    // The higher sort order puts the popup's canvas over the button's, so the popup gets the
    // touches first.
    platform::Node& top = Canvas("Canvas_Popup", 100);
    popup.emplace(kit::AddPopup(top, "Popup", {.title = "Title", .size = {560, 400}}));
    kit::CloseOnClick(*popup);
    Frames(1);
  }
  std::optional<kit::Popup> popup;
  platform::UiButton* behind = nullptr;
  int behindClicks = 0;
};

}  // namespace

TEST_F(PopupTest, WhileShownItDimsAndWhatIsBehindIsNotPressed) {
  TapOn(behind->node());
  // Proves the button works at all; otherwise an unchanged count below would say nothing about the
  // popup.
  ASSERT_EQ(behindClicks, 1) << "the button behind answers while no popup shows";

  popup->node.SetActive(true);
  Frames(30);
  EXPECT_GT(popup->dim.color.a, 0.5f) << "the dimmer has faded in";
  TapOn(behind->node());  // lands on the window over the button
  Tap({20, 20});          // lands on the dimmer alone
  EXPECT_EQ(behindClicks, 1);

  popup->node.SetActive(false);
  TapOn(behind->node());
  EXPECT_EQ(behindClicks, 2) << "closed, it no longer takes touches";
}

TEST_F(PopupTest, TheCloseButtonCloses) {
  popup->node.SetActive(true);
  Frames(30);
  ASSERT_NE(popup->close, nullptr);
  TapOn(popup->close->node());
  EXPECT_FALSE(popup->node.ActiveSelf());
}

TEST_F(PopupTest, EachShowingEasesTheWindowInFromSmaller) {
  // The second pass catches an ease that runs only the first time, or a scale left at 1 from the
  // last showing.
  for (int showing = 0; showing < 2; ++showing) {
    popup->node.SetActive(true);
    Frames(1);
    EXPECT_LT(popup->window.LocalScale().x, 1.f) << "showing " << showing;
    Frames(30);
    EXPECT_FLOAT_EQ(popup->window.LocalScale().x, 1.f) << "showing " << showing;
    popup->node.SetActive(false);
    Frames(1);
  }
}
