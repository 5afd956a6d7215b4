// Buttons: a finger's height at least, the face sinks and changes while
// pressed, a click is raised once; a grey button still answers.

#include <gtest/gtest.h>

#include "platform/input.h"
#include "shell/widgets/button.h"
#include "widgets_fixture.h"

using namespace kalvette;

TEST_F(WidgetTest, ButtonsAreTallEnoughForAFingerWhateverTheyAreAskedFor) {
  platform::Node& c = Canvas("Screen");
  kit::Button low = kit::AddButton(c, "Low", {.text = "Low", .size = {200, 40}}, kit::at::kCenter, {0, 0});
  kit::Button round = kit::AddButton(c, "Round", {.icon = "GlyphSettings", .size = {40, 40}}, kit::at::kLeft, {0, 0});
  for (const kit::Button* b : {&low, &round}) {
    // The frame holds the rim and shadow below the face: the face is what a finger hits.
    EXPECT_GE(b->node.GetComponent<platform::UiRect>()->sizeDelta.y - 28, kit::kMinButtonHeight) << b->node.name;
  }
}

TEST_F(WidgetTest, APressedButtonSinksShowsItsPressedFaceAndClicksOnRelease) {
  platform::Node& c = Canvas("Screen");
  int clicks = 0;
  for (kit::ButtonKind kind : {kit::ButtonKind::kGo, kit::ButtonKind::kUnavailable}) {
    kit::Button b = kit::AddButton(c, "Buy", {.kind = kind, .text = "Buy"}, kit::at::kCenter, {0, 0});
    b.button.onClick.Add(b.button, [&clicks] { ++clicks; });
    auto* rect = b.node.GetComponent<platform::UiRect>();
    Frames(1);
    std::shared_ptr<platform::Sprite> up = b.face.sprite;
    platform::Color upColour = b.face.DrawColor();

    Press(CentreOf(b.node));
    Frames(1);
    EXPECT_LT(rect->contentOffset.y, 0) << "label and icon sink with the face";
    EXPECT_TRUE(b.face.sprite != up || b.face.DrawColor() != upColour) << "the pressed face is drawn";
    Release(CentreOf(b.node));
    Frames(1);
    EXPECT_EQ(rect->contentOffset.y, 0);
    EXPECT_EQ(b.face.sprite, up);
    platform::DestroyImmediate(b.node);
  }
  EXPECT_EQ(clicks, 2) << "a grey button still answers, so the screen can say why";
}
