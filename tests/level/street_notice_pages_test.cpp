// The new-street notice that a level-up opens over a level's result draws its
// own small page of shop fronts: the city map's pages, a dozen MiB on the
// device, stay off it while the notice shows.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level/generate_collectable_coins.h"
#include "level/player_experience.h"
#include "level/result_fixture.h"
#include "map/city_banner.h"
#include "platform/engine.h"
#include "platform/texture.h"
#include "shell/widgets/sprites.h"

namespace kalvette::testing {
namespace {

constexpr const char* kNotice = "NewCityUnlockLevelUpScreen/Window";
constexpr int kStreets = 17;

std::set<std::string> PagesOnTheDevice() {
  std::set<std::string> names;
  for (const auto& [name, bytes] : platform::Texture::Count(SIZE_MAX).largest) names.insert(name);
  return names;
}

std::string PageOf(const std::string& sprite) {
  auto found = kit::FindSprite(sprite);
  return found && found->texture ? found->texture->Name() : "(no sprite " + sprite + ")";
}

class StreetNoticePages : public GuidedResultTest {
 protected:
  void TearDown() override {
    Global::isPlayerLevelUp.Set(false);
    GuidedResultTest::TearDown();
  }
};

TEST_F(StreetNoticePages, TheNoticeOverAResultPutsNoPageOfTheCityMapOnTheDevice) {
  driver.afterFrame = [](double) { platform::Engine::DrawNow(); };  // every frame drawn, as on a screen
  Global::isLevelUpOnBoardingDone.Set(true);
  PlayerExperience::SetPL(3);
  PlayerExperience::SetPX(100);
  EndLevel(5, 3, 4);
  // The experience that reaches level 4, which puts pizza street up for sale, lands on the HUD.
  PlayerExperience::SetPX(180);
  PlayerExperience::CalculatePlayerExperience();
  ASSERT_TRUE(Global::isPlayerLevelUp.Get());
  GenerateCollectableCoins::instance()->GenerateXP(1, {0, 0, 0}, {-590, 310, 0});
  driver.Frames(150);
  ASSERT_TRUE(Visible(kNotice)) << driver.Tree();
  driver.Frames(30);

  const std::set<std::string> up = PagesOnTheDevice();
  for (int city = 0; city < kStreets; ++city) {
    const std::string map = PageOf("StreetShop" + std::to_string(city));
    EXPECT_FALSE(up.contains(map)) << map << ", the city map's page of street " << city << "'s shop front, is up";
  }
  EXPECT_TRUE(up.contains(PageOf(NoticeShopFront(1))))
      << "the notice draws pizza street's shop front from its own page";
}

}  // namespace
}  // namespace kalvette::testing
