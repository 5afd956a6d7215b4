#pragma once
// A street's scene opened straight on its level map, with the guide in it:
// the player past the demo, the balance read as the start-up reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui_align.h"
#include "platform/ui_label.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {

class LevelMapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    StartGame();
  }
  // A start of the game on the fixture's profile (a fresh one when none is named).
  void StartGame() {
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.offline = true;
    options.profile = profile;
    options.size = size;
    options.language = language;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::IsDemoLevelCompleted.Set(true);
  }
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    Global::latestLevelUnlocked = Global::Filled(1);
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
  void OpenLevelMap() {
    Global::cityID = 0;
    Global::loadLevelSelectionScreen = true;
    StoreProgressArrays();
    platform::SceneManager::Load("City1");
    driver.Wait(2);
    ASSERT_TRUE(driver.Find("Canvas_LevelSelect/LevelSelectScreen")) << driver.Tree();
  }
  int Step() const { return OnBoarding::Instance() ? OnBoarding::Instance()->currentBoardingID : -1; }
  StateID Screen() const { return MenuSystem::instance()->CurrentStateID(); }
  // The words a tapping hand's finger covers, in the middle of its ring: a button's label must stay readable.
  std::string WordsUnderTheRing() const {
    const GuideFigure* guide = GuideFigure::Instance();
    const float scale = guide->canvas ? guide->canvas->Scale() : 1;
    std::optional<glm::vec4> ring;
    for (const auto& [node, view] : platform::inspect::VisibleNodes())
      if (node->name == "HandRing") ring = view.rect;
    if (!ring) return "";
    const glm::vec4 finger{ring->x + ring->z / 4, ring->y + ring->w / 4, ring->z / 2, ring->w / 2};
    std::string covered;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      auto* label = node->GetComponent<platform::UiLabel>();
      // A label cut away whole by a scrolling view's edge is not seen.
      if (!label || view.rect.z <= 0 || view.rect.w <= 0) continue;
      // Signs ("+", "!") are pictures; words and numbers are read.
      if (std::none_of(label->text.begin(), label->text.end(),
                       [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || (ch & 0x80); }))
        continue;
      const glm::vec2 ink = glm::min(label->TextSize() * scale, glm::vec2{view.rect.z, view.rect.w});
      const glm::vec2 at = platform::AlignFactor(label->style.alignment);
      const glm::vec2 from{view.rect.x + (view.rect.z - ink.x) * at.x, view.rect.y + (view.rect.w - ink.y) * at.y};
      if (finger.x < from.x + ink.x && from.x < finger.x + finger.z && finger.y < from.y + ink.y &&
          from.y < finger.y + finger.w)
        covered += " \"" + label->text + "\"";
    }
    return covered;
  }
  // Taps where the hand points.
  void FollowHand() {
    const auto hand = GuideFigure::Instance()->Pointer();
    ASSERT_TRUE(hand.has_value()) << "no hand on step " << Step() << "\n" << driver.Tree();
    if (hand->kind == HandKind::tap) EXPECT_EQ(WordsUnderTheRing(), "") << "the hand hides words on step " << Step();
    driver.TouchAt(hand->from, true);
    driver.TouchAt(hand->from, false);
    driver.Wait(0.5);
  }
  void TapAnywhere() {
    std::string error;
    ASSERT_TRUE(driver.Tap("Canvas_OnBoarding/TapAnywhere", &error)) << error << " on step " << Step();
    driver.Wait(0.3);
  }
  void Tap(const std::string& node) {
    std::string error;
    ASSERT_TRUE(driver.Tap(node, &error)) << error;
    driver.Wait(0.3);
  }

  playtest::Driver driver;
  std::filesystem::path profile;  // kept across a quit and a new start when named
  glm::ivec2 size{1280, 720};     // the screen of the next start
  std::string language;           // and its language (empty: the device's)
};

}  // namespace kalvette::testing
