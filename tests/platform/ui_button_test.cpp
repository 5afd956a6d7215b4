/*
 * Taps, slides and releases on a button and a toggle, checked through the clicks and values they
 * report and the tints, offsets and tick they show. The fixture builds a fresh button scene for
 * each of its tests and counts clicks through a listener; the tests then feed touches at fixed
 * screen points and compare the count. The toggle test builds a scene of its own on the plain
 * interface fixture.
 */
#include <gtest/gtest.h>

#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_toggle.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// The middle lies on the 200 x 80 button; the other point is well clear of it, yet still under the
// popup's dimmer when that is shown.
constexpr glm::vec2 kCentre{640, 360};
constexpr glm::vec2 kOutside{100, 100};

// A button in the middle of the screen, 200 x 80, with a label inside, and a popup canvas above
// (hidden) whose dimmer covers the whole screen.
class UiButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    LoadScene("Buttons", [this](Scene& s) {
      UiCanvas& game = MakeCanvas(s, "Game", 0);
      Node& b = MakeRect(game.node(), "Play", {0.5f, 0.5f}, {0, 0}, {200, 80}).node();
      face = &b.AddComponent<UiImage>();
      button = &b.AddComponent<UiButton>();
      button->onClick.Add(*button, [this] { ++clicks; });
      Node& text = s.CreateNode("Text", &b);
      text.AddComponent<UiRect>().Stretch();
      label = &text.AddComponent<UiLabel>();
      label->text = "Play";

      popup = &MakeCanvas(s, "Popup", 10).node();
      dimmer = &s.CreateNode("Dimmer", popup).AddComponent<UiImage>();
      dimmer->node().AddComponent<UiRect>().Stretch();
      dimmer->color = Color::Black().WithAlpha(0.6f);
      popup->SetActive(false);
    });
  }
  // These point into the loaded scene and own nothing; SetUp fills them while the scene is being
  // built.
  UiButton* button = nullptr;
  UiImage* face = nullptr;
  UiLabel* label = nullptr;
  Node* popup = nullptr;
  UiImage* dimmer = nullptr;
  // Runs on through a test unless set back, so later expectations there include earlier clicks.
  int clicks = 0;
};

}  // namespace

TEST_F(UiButtonTest, ClicksOnlyWhenPressedAndReleasedOverIt) {
  struct Case {
    const char* what;
    std::vector<glm::vec2> path;  // press, moves, release
    int clicks;
  };
  // In the last case the release is 60 right of the centre, inside the button's half width of 100,
  // so the trip outside costs nothing.
  const Case cases[] = {
      {"tap", {kCentre, kCentre}, 1},
      {"tap on its label", {kCentre + glm::vec2(20, 10), kCentre + glm::vec2(20, 10)}, 1},
      {"released outside", {kCentre, kOutside}, 0},
      {"pressed outside", {kOutside, kCentre}, 0},
      {"slid out and back", {kCentre, kOutside, kCentre + glm::vec2(60, 0)}, 1},
  };
  for (const Case& c : cases) {
    clicks = 0;
    Press(c.path.front());
    // Only the points between first and last are moves: a path of two has none, a path of three
    // has one.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
    Release(c.path.back());
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(UiButtonTest, NoClickUnderAHigherCanvasOrWhenUnavailableOrWhenTheTouchIsLost) {
  popup->SetActive(true);
  Tap(kCentre);
  EXPECT_EQ(clicks, 0) << "covered by the popup's dimmer";
  dimmer->raycastTarget = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, 1) << "a dimmer that takes no touches lets them through";
  popup->SetActive(false);

  // The count stays at the 1 left by the tap through the dimmer.
  button->interactable = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(face->tint, button->unavailableTint);
  button->interactable = true;

  Press(kCentre);
  Input::FeedFocus(false);  // the window lost focus mid-press
  // A frame passes between losing focus and regaining it, so the loss is seen while the press is
  // still held.
  Frames(1);
  Input::FeedFocus(true);
  Release(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Pressed());
}

TEST_F(UiButtonTest, SinksAndDarkensWhilePressedAndOverIt) {
  // How far the label is drawn below its laid-out place; -1 means it was not listed, which cannot
  // pass for the resting 0.
  auto labelDrawnLower = [&] {
    for (const UiCanvasItem& item : button->node().GetComponent<UiRect>()->Canvas()->Items()) {
      if (item.graphic == label)
        return (item.drawToScreen * glm::vec4(0, 0, 0, 1)).y - (item.toScreen * glm::vec4(0, 0, 0, 1)).y;
    }
    return -1.f;
  };
  Press(kCentre);
  EXPECT_TRUE(button->Pressed());
  EXPECT_EQ(face->tint, button->pressedTint);
  EXPECT_FLOAT_EQ(labelDrawnLower(), button->sinkDepth);  // the content sinks (screen y grows downwards)
  MoveTo(kOutside);
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(face->tint, Color::White());
  EXPECT_FLOAT_EQ(labelDrawnLower(), 0);
  // No new press is made: coming back with the same touch sinks the button again, and its release
  // counts as the one click.
  MoveTo(kCentre);
  EXPECT_TRUE(button->Pressed());
  Release(kCentre);
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(face->tint, Color::White());
  EXPECT_FLOAT_EQ(labelDrawnLower(), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsTickOnlyWhileOn) {
  UiToggle* toggle = nullptr;
  UiImage* tick = nullptr;
  std::vector<bool> heard;
  LoadScene("Toggle", [&](Scene& s) {
    UiCanvas& canvas = MakeCanvas(s, "Canvas");
    Node& n = MakeRect(canvas.node(), "Music", {0.5f, 0.5f}, {0, 0}, {80, 80}).node();
    n.AddComponent<UiImage>();
    toggle = &n.AddComponent<UiToggle>();
    tick = &MakeRect(n, "Tick", {0.5f, 0.5f}, {0, 0}, {60, 60}).node().AddComponent<UiImage>();
    // The tick covers the point being tapped, so it must leave touches to the toggle's own image
    // beneath.
    tick->raycastTarget = false;
    toggle->graphic = tick;
    toggle->onValueChanged.Add(*toggle, [&](bool on) { heard.push_back(on); });
  });
  Frames(1);
  EXPECT_FALSE(tick->Enabled());
  Tap(kCentre);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(tick->Enabled());
  Tap(kCentre);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(tick->Enabled());
  // The tick still follows, but the listener is not called, so only the two taps are in the list.
  toggle->SetIsOn(true, false);  // restoring a stored setting says nothing
  EXPECT_TRUE(tick->Enabled());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}
