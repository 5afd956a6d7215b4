// The rice cooker's upgrade card pictures the cooker the kitchen shows: at each
// level its body below the rim is drawn as the kitchen's open cooker is.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kitchen/street.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_street.h"
#include "platform/resources.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "platform/ui_image.h"
#include "shell/widgets/sprites.h"
#include "startup/game_bundles.h"
#include "startup/upgrade_manager.h"
#include "state/stored_unlocks.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {
namespace {

// Walks the rice maker through stored levels 0, 1 and 2, opens the upgrade menu at each, and
// compares the card's picture pixel by pixel with a sprite from the street's sheet. The fixture
// loads that sheet and registers it as the kitchen art before the menu opens, then withdraws it in
// teardown. The ending of the card sprite's name chooses which open-cooker sprite it is measured
// against.
class TacoRiceCookerCard : public UpgradeTest {
 protected:
  static constexpr int kCity = TacoStreet::kCity;
  // Null when the bundle is not found; the test asserts on the result before it goes on.
  std::shared_ptr<platform::SpriteSheet> Downloaded() {
    auto baked = platform::Resources::Find("bundles/streets/" + Game::StreetArtName(kCity) + ".kvb");
    if (!baked) return nullptr;
    std::string why;
    auto sheet = platform::SpriteSheet::Load(baked->string(), &why);
    kit::UseDownloadedSheet(Street::At(kCity).KitchenArt(), sheet);
    return sheet;
  }
  void TearDown() override {
    kit::UseDownloadedSheet(Street::At(kCity).KitchenArt(), nullptr);
    UpgradeTest::TearDown();
  }
  // Null if the card, its image or its sprite is absent. The pointer is borrowed from the image,
  // so it is fetched afresh on each pass.
  const platform::Sprite* CardPicture() {
    const platform::Node* n = driver.Find("UpgCard_A" + std::to_string(taco::kRiceMaker) + "/Picture");
    const auto* image = n ? n->GetComponent<platform::UiImage>() : nullptr;
    return image ? image->sprite.get() : nullptr;
  }
};

// The share of the pixels of a band of the two sprites' frames (reference pixels from their tops) that differ.
double Differing(const platform::Sprite& a, const platform::Sprite& b, float top, float bottom) {
  // Maps a frame point to its RGBA texel, or null outside the trimmed area. With trimOffset (10,
  // 20), density 2 and texturePosition (100, 200), point (15, 50) is (5, 30) in the trim and texel
  // (110, 260).
  auto at = [](const platform::Sprite& s, float x, float y) -> const std::uint8_t* {
    const glm::vec2 inTrim = glm::vec2(x, y) - s.trimOffset;
    if (inTrim.x < 0 || inTrim.y < 0 || inTrim.x >= s.trimSize.x || inTrim.y >= s.trimSize.y) return nullptr;
    const glm::ivec2 p = glm::ivec2(s.texturePosition + inTrim * s.density);
    return s.texture->Pixels() + 4 * (static_cast<std::size_t>(p.y) * s.texture->Width() + p.x);
  };
  int seen = 0, differ = 0;
  for (float y = top; y < bottom; y += 1) {
    for (float x = 0; x < a.size.x; x += 1) {
      const std::uint8_t* pa = at(a, x, y);
      const std::uint8_t* pb = at(b, x, y);
      const int alphaA = pa ? pa[3] : 0, alphaB = pb ? pb[3] : 0;
      // Points clear in both sprites are left out, so empty margins cannot dilute the share.
      if (alphaA == 0 && alphaB == 0) continue;
      ++seen;
      bool same = pa && pb;
      // Each channel may be off by 8: 120 against 128 matches, 129 does not.
      for (int c = 0; same && c < 4; ++c) same = std::abs(pa[c] - pb[c]) <= 8;
      differ += same ? 0 : 1;
    }
  }
  // With nothing visible in the band the answer is 1.0, so two blank pictures fail the test's
  // limit.
  return seen ? static_cast<double>(differ) / seen : 1.0;
}

TEST_F(TacoRiceCookerCard, TheCardShowsTheKitchensCookerAtEachLevel) {
  auto sheet = Downloaded();
  ASSERT_TRUE(sheet);
  Global::cityID = kCity;
  Global::TacoMexicanaRiceMakerUnlocked.Set(1);
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    *UpgradeManager::StoredLevel(KitchenUpgradeKind::kAppliance, kCity, taco::kRiceMaker) = level;
    UpgradeManager::SaveUpgradeLevel();
    UpgradeManager::LoadUpgradeLevel();
    UpgradeManager::UpdateUpgradeLevelAppliance();
    Open(StateID::UpgradeMenuState);
    const platform::Sprite* card = CardPicture();
    ASSERT_TRUE(card) << driver.Tree();
    // A name ending in "_2" gives "2"; with no underscore, rfind's npos plus one wraps to 0 and
    // the whole name is kept.
    const std::string look = card->name.substr(card->name.rfind('_') + 1);
    EXPECT_EQ(look, std::to_string(level + 1)) << "the card shows its next level";
    auto kitchen = sheet->Find("riceMakerOpen_" + look);
    ASSERT_TRUE(kitchen);
    ASSERT_EQ(card->size, kitchen->size) << "one frame, so the two line up";
    // Below the pot's mouth (the frame's top 50 px hold the lid, the mouth and what it holds) they are one drawing.
    EXPECT_LT(Differing(*card, *kitchen, 50, card->size.y), 0.01);
    // Leaves the menu so the next pass opens it anew with the new level.
    Menu().changeState(StateID::MainMenuState, false);
    driver.Wait(0.3);
  }
}

}  // namespace
}  // namespace kalvette::testing
