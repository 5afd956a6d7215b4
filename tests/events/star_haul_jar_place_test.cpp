// The star haul's jar button over the menus: on every screen it shows on, at
// 4:3, 16:9 and 21:9, it stands clear of what the player taps and reads there,
// the kitchen upgrade screen's cards first.

#include <fmt/format.h>

#include "events/star_haul_fixture.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "state/run_context.h"
#include "tutorial/screen_clearance.h"
#include "upgrades/upgrade_fixture.h"

namespace kalvette::testing {
namespace {

constexpr int kRamen = 15;
constexpr int kMostCards = 16;  // rows of a kind, more than any street has

class StarHaulJarPlaceTest : public UpgradeTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    screen_ = GetParam();
    ResetHaul();
    UpgradeTest::SetUp();
    Global::starsAchievedPerLevel[7] = 1;  // past the first street's eighth level: eligible
    Global::IsDemoLevelCompleted.Set(true);
    Wallet(3100, 25);
    // Every card of the street on show, in two rows or more.
    Global::isUpgradeScreenOnBoardingDone.Set(true);
    Global::isExteriorUpgradeOnBoardingDone.Set(true);
    Global::WhiteSaucePastaUnlocked.Set(1);
    Global::isAppetizerUnlocked.Set(true);
    Global::Ingredient2Unlocked.Set(1);
    Global::IsSpecialItem_1_Unlocked.Set(1);
    Global::IsSpecialItem_2_Unlocked.Set(1);
    SwitchHaulOn();
    ServeEdition(*platform::DateTime::Parse("2027-01-07T12:00:00"));
    Open(StateID::CitySelectionState);
    driver.Wait(3.0);
    // The haul opens itself on the run's first map visit; it is closed as a player closes it.
    if (Visible("StarHaulPanel/Window")) {
      driver.Back();
      driver.Wait(1.0);
    }
    ASSERT_FALSE(Visible("StarHaulPanel/Window"));
    // Into the ramen street's scene half way along it, the way the city map's play button goes: its menus
    // are the ones a player meets between levels, and its kitchen's cards fill the upgrade panel.
    Global::cityID = kRamen;
    Global::latestLevelUnlocked[kRamen] = 20;
    Global::loadLevelSelectionScreen = true;
    platform::SceneManager::Load("City" + std::to_string(kRamen + 1));
    driver.Wait(1.5);
    ASSERT_EQ(Menu().CurrentStateID(), StateID::LevelSelectionState);
  }
  void TearDown() override {
    UpgradeTest::TearDown();
    ResetHaul();
  }
  static bool Overlap(glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
  }
  // What the player taps and reads on the screen: its buttons and counters, and the upgrade cards whole.
  // A catch for touches that covers most of the screen is no thing of its own.
  std::vector<glm::vec4> Wanted() {
    const platform::Node& own =
        driver.Find("StarHaulJarButton/Button")->GetComponentInParent<platform::UiCanvas>()->node();
    std::vector<glm::vec4> wanted = TouchableOnScreen(own);
    for (glm::vec4 r : CountersOnScreen(own)) wanted.push_back(r);
    for (char kind : {'I', 'P', 'A'})
      for (int row = 0; row < kMostCards; ++row)
        if (const platform::Node* card = driver.Find(fmt::format("UpgCard_{}{}", kind, row)))
          wanted.push_back(card->GetComponent<platform::UiRect>()->ScreenRect());
    const glm::vec2 screen = screen_;
    std::erase_if(wanted, [screen](glm::vec4 r) { return r.z * r.w >= screen.x * screen.y / 2; });
    return wanted;
  }
  void ExpectJarClear(StateID screen) {
    const std::vector<glm::vec4> jar = Jar();
    ASSERT_EQ(jar.size(), 2u) << "the jar shows";
    const std::vector<glm::vec4> wanted = Wanted();
    if (screen == StateID::UpgradeMenuState) EXPECT_GT(wanted.size(), 8u) << "the street's cards show";
    for (glm::vec4 part : jar) {
      EXPECT_GE(part.x, 0);
      EXPECT_GE(part.y, 0);
      EXPECT_LE(part.x + part.z, screen_.x);
      EXPECT_LE(part.y + part.w, screen_.y);
      for (glm::vec4 r : wanted) {
        EXPECT_FALSE(Overlap(part, r)) << fmt::format("the jar ({} {} {} {}) over ({} {} {} {})", part.x, part.y,
                                                      part.z, part.w, r.x, r.y, r.z, r.w);
      }
    }
  }
  // The jar's face and its timer, in screen pixels.
  std::vector<glm::vec4> Jar() {
    std::vector<glm::vec4> parts;
    for (const char* name : {"StarHaulJarButton/Button", "StarHaulJarButton/TimerPill"}) {
      const platform::Node* node = driver.Find(name);
      if (node && node->ActiveInHierarchy()) parts.push_back(node->GetComponent<platform::UiRect>()->ScreenRect());
    }
    return parts;
  }
};

TEST_P(StarHaulJarPlaceTest, TheJarKeepsOffEveryMenusButtonsCardsAndCounters) {
  const StateID screens[] = {StateID::LevelSelectionState, StateID::UpgradeMenuState, StateID::ExteriorUpgradeState,
                             StateID::StoreMenuState, StateID::AchievementState};
  for (StateID screen : screens) {
    SCOPED_TRACE(StateIDName(screen));
    Open(screen);
    driver.Wait(1.0);
    ASSERT_EQ(Menu().CurrentStateID(), screen);
    ExpectJarClear(screen);
    // The second tab's cards lie in rows of their own.
    if (screen == StateID::UpgradeMenuState) {
      Tap("UpgradeTab1");
      driver.Wait(0.5);
      ExpectJarClear(screen);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StarHaulJarPlaceTest,
                         ::testing::Values(glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace kalvette::testing
