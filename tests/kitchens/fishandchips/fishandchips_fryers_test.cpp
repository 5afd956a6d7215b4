// The chips fryer and the crumpet pan: what a batch fills, what a filled
// slot holds, and how each appliance looks while it cooks and at rest.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/product_details.h"
#include "kitchen/product_ids.h"
#include "kitchen/products.h"
#include "kitchens/fishandchips/fishandchips_fryers.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_serve_profile.h"
#include "platform/collider.h"
#include "platform/engine_fixture.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

// Builds the fryer and the pan in a bare scene from hand-written upgrade tables, cooks batches by
// running frames, then reads back slots, prices and picture names. Open must come first in a test:
// it fills the static tables, creates both appliances and runs their first frame. Batch then
// starts an appliance and waits it out, and Filled turns its slots into a short text to compare.
// Because the tables are static and outlive a test, TearDown empties them again.
constexpr int kCity = 11;

// Zero-based indexes into the four-entry tables that Open writes. With fryer = 2 the cooking time
// is the third entry of {6, 5, 4, 3}, so 4 seconds. A level left out stays 0 and picks the first
// entry.
struct Levels {
  int fryer = 0, pan = 0, chips = 0, crumpet = 0;
};

class FishAndChipsFryersTest : public EngineTest {
 protected:
  // The two vectors give the capacity at each upgrade level, not one capacity for the test. The
  // appliance's own level picks the entry, so {1, 2, 3, 3} with fryer level 2 means a batch of
  // three.
  void Open(Levels levels, std::vector<int> fryerCapacity, std::vector<int> panCapacity) {
    ApplianceUpgradePerCity appliances;
    appliances.applianceUpgrade.resize(FishAndChipsRows::kCrumpetPan + 1);
    appliances.applianceUpgrade[FishAndChipsRows::kChipsFryer] = {
        .upgradeLevel = levels.fryer, .preprationTime = {6, 5, 4, 3}, .capacity = std::move(fryerCapacity)};
    appliances.applianceUpgrade[FishAndChipsRows::kCrumpetPan] = {
        .upgradeLevel = levels.pan, .preprationTime = {8, 7, 6, 5}, .capacity = std::move(panCapacity)};
    IngredientUpgardePerCity ingredients;
    ingredients.ingredientUpgrade.resize(FishAndChipsRows::kHandCutChips + 1);
    ingredients.ingredientUpgrade[FishAndChipsRows::kHandCutChips] = {.upgradeLevel = levels.chips,
                                                                      .price = {7, 8, 9, 11}};
    ProductUpgradePerCity products;
    products.productUpgrade.resize(FishAndChipsRows::kCrumpet + 1);
    products.productUpgrade[FishAndChipsRows::kCrumpet] = {.upgradeLevel = levels.crumpet, .price = {12, 14, 16, 19}};
    // The tables are indexed by street, so they need kCity + 1 entries for index 11 to exist.
    // assign also drops whatever another test left in them.
    UpgradeManager::applianceUpgradePerCity.assign(kCity + 1, {});
    UpgradeManager::ingredientUpgardePerCity.assign(kCity + 1, {});
    UpgradeManager::productUpgradePerCity.assign(kCity + 1, {});
    UpgradeManager::applianceUpgradePerCity[kCity] = appliances;
    UpgradeManager::ingredientUpgardePerCity[kCity] = ingredients;
    UpgradeManager::productUpgradePerCity[kCity] = products;
    Global::cityID = kCity;

    LoadScene("City12", [this](platform::Scene& scene) {
      // Hands out a sprite for whatever name is asked, so the tests can tell which picture an
      // appliance chose by its name alone, with no image files.
      const FindPicture find = [this](std::string_view name) { return Picture(name); };
      platform::Node& fryerNode = scene.CreateNode("DeepFryer");
      fryer = &fryerNode.AddComponent<HandCutChipsFryer>();
      fryer->deepFryerParent = platform::Ref(&fryerNode.AddComponent<platform::SpriteRenderer>());
      fryer->AssignSprites(find);
      for (int i = 0; i < 3; ++i) {
        platform::Node& slot = scene.CreateNode("Chips" + std::to_string(i), &fryerNode);
        slot.AddComponent<platform::SpriteRenderer>();
        // The portion has to stay the slot's first child, because the tests reach it through
        // Child(0). The chips' record and collider sit on this child, while on the pan they sit on
        // the slot itself.
        platform::Node& portion = scene.CreateNode("Portion", &slot);
        portion.AddComponent<platform::SpriteRenderer>();
        portion.AddComponent<IngredientDetails>();
        // Starts disabled so that finding it enabled after a batch proves the batch did it.
        portion.AddComponent<platform::BoxCollider>().SetEnabled(false);
        fryer->slots.emplace_back(&slot);
        platform::Node& tissue = scene.CreateNode("Tissue" + std::to_string(i), &fryerNode);
        tissue.SetActive(false);
        fryer->handCutChipsTissue.emplace_back(&tissue);
      }

      platform::Node& panNode = scene.CreateNode("Crumpetpan");
      pan = &panNode.AddComponent<CrumpetPanmaker>();
      pan->crumpetPan = platform::Ref(&panNode.AddComponent<platform::SpriteRenderer>());
      pan->AssignSprites(find);
      pan->RedLight = platform::Ref(&scene.CreateNode("Red", &panNode));
      pan->GreenLight = platform::Ref(&scene.CreateNode("Green", &panNode));
      for (int i = 0; i < 3; ++i) {
        // The batters are left active here, as the chip slots are, so that the first frame has
        // something to hide.
        platform::Node& batter = scene.CreateNode("Batter" + std::to_string(i), &panNode);
        pan->crumpetBatterRaw.emplace_back(&batter);
        platform::Node& slot = scene.CreateNode("Crumpet" + std::to_string(i), &panNode);
        slot.AddComponent<platform::SpriteRenderer>();
        slot.AddComponent<ProductDetails>();
        slot.AddComponent<platform::BoxCollider>().SetEnabled(false);
        slot.SetActive(false);
        pan->slots.emplace_back(&slot);
      }
    });
    // The resting pictures, the lamps and the hidden chip slots are checked straight after Open,
    // so this frame must run before it returns.
    Frames(1);  // the appliances' first frame
  }
  void TearDown() override {
    EngineTest::TearDown();
    UpgradeManager::applianceUpgradePerCity.clear();
    UpgradeManager::ingredientUpgardePerCity.clear();
    UpgradeManager::productUpgradePerCity.clear();
    Global::cityID = 0;
    // Reset here and not at the end of the challenge test, so the mode is switched off even when
    // an assertion ends that test early.
    Global::isSuperChefGameMode = false;
  }
  std::shared_ptr<platform::Sprite> Picture(std::string_view name) {
    // The map entry is created empty on the first request and filled below, so a repeated name
    // gives the same sprite again and the result is not null.
    auto& sprite = pictures[std::string(name)];
    if (!sprite) sprite = std::make_shared<platform::Sprite>(platform::Sprite{.name = std::string(name)});
    return sprite;
  }
  static std::string Name(const platform::SpriteRenderer* picture) {
    // A missing renderer and a renderer without a sprite both read as an empty name, so a
    // comparison fails with a message instead of crashing.
    return picture && picture->sprite ? picture->sprite->name : "";
  }
  // Rounds up to whole frames and adds one, so the time run is not shorter than asked. A timer
  // ending exactly on a frame boundary has then passed.
  void Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds / platform::FrameClock::kStep)) + 1); }
  // A failed ASSERT here leaves this helper but not the test that called it, which goes on to its
  // own checks.
  void Batch(BatchFryer& appliance) {
    ASSERT_TRUE(appliance.StartNow());
    Wait(appliance.Seconds() + BatchFryer::kReadyPause);
    ASSERT_FALSE(appliance.Busy());
  }
  // Which of the three slots are filled (shown), as a text of 0s and 1s.
  static std::string Filled(const BatchFryer& appliance) {
    std::string out;
    for (int i = 0; i < 3; ++i) out += appliance.IsEmpty(i) ? '0' : '1';
    return out;
  }

  std::map<std::string, std::shared_ptr<platform::Sprite>> pictures;
  // Both pointers are set by Open and point at components that live on the scene's nodes, so they
  // are null before Open and not owned here.
  HandCutChipsFryer* fryer = nullptr;
  CrumpetPanmaker* pan = nullptr;
};

struct FillCase {
  const char* what;
  // Used as the first entry of both capacity tables; the appliances are opened at level 0, so this
  // is the entry in force.
  int capacity;
  const char* before;  // slots filled before the batch
  const char* fryerAfter;
  const char* panAfter;
};

class FishAndChipsFillTest : public FishAndChipsFryersTest, public ::testing::WithParamInterface<FillCase> {};

// The fryer fills the empty ones of its first slots; the pan fills as many
// empty slots as it holds, skipping full ones wherever they lie.
TEST_P(FishAndChipsFillTest, ABatchFillsOnlyEmptySlots) {
  const FillCase& c = GetParam();
  Open({}, {c.capacity, 3, 3, 3}, {c.capacity, 3, 3, 3});
  for (BatchFryer* appliance : {static_cast<BatchFryer*>(fryer), static_cast<BatchFryer*>(pan)}) {
    for (int i = 0; i < 3; ++i) {
      // Must come after Open, since the first frame hides the chip slots and would undo a slot
      // filled earlier.
      if (c.before[i] == '1') appliance->slots[static_cast<std::size_t>(i)]->SetActive(true);
    }
    Batch(*appliance);
  }
  EXPECT_EQ(Filled(*fryer), c.fryerAfter) << c.what;
  EXPECT_EQ(Filled(*pan), c.panAfter) << c.what;
}

// FirstFullTwo shows the difference. With capacity 2 and "100", the fryer looks at slots 0 and 1
// and fills slot 1, giving "110", while the pan looks for two empty slots and fills 1 and 2,
// giving "111". With capacity 1 the fryer finds slot 0 full and adds nothing, but the pan moves on
// to slot 1.
INSTANTIATE_TEST_SUITE_P(Slots, FishAndChipsFillTest,
                         ::testing::Values(FillCase{"EmptyTwo", 2, "000", "110", "110"},
                                           FillCase{"FirstFullTwo", 2, "100", "110", "111"},
                                           FillCase{"FirstFullOne", 1, "100", "100", "110"},
                                           FillCase{"AllFull", 3, "111", "111", "111"}),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.what); });

TEST_F(FishAndChipsFryersTest, ChipsAreFriedAtThePlayersLevelsOnTheirTissues) {
  // The fryer and the chips get different levels, so a picture or price taken from the wrong one
  // shows up.
  Open({.fryer = 2, .chips = 1}, {1, 2, 3, 3}, {1, 1, 1, 1});
  platform::SpriteRenderer* body = fryer->deepFryerParent.Get();
  EXPECT_EQ(Name(body), "Fryer_Empty_2");
  EXPECT_EQ(fryer->Seconds(), 4);

  ASSERT_TRUE(fryer->StartNow());
  EXPECT_FALSE(fryer->canstartDeepfryer());
  EXPECT_EQ(Name(body), "Fryer_Fill_2") << "lit as the batch goes in";
  Wait(4 + BatchFryer::kReadyPause);
  EXPECT_TRUE(fryer->canstartDeepfryer());
  EXPECT_EQ(Name(body), "Fryer_Empty_2");

  for (int i = 0; i < 3; ++i) {
    platform::Node& slot = *fryer->slots[static_cast<std::size_t>(i)];
    platform::Node& portion = *slot.Child(0);
    EXPECT_EQ(fryer->handCutChipsTissue[static_cast<std::size_t>(i)]->ActiveSelf(), true) << i;
    EXPECT_EQ(Name(slot.GetComponent<platform::SpriteRenderer>()), "PotatoChips_1") << "the chips' own level";
    const auto& record = *portion.GetComponent<IngredientDetails>();
    EXPECT_EQ(record.ID, IngredientIds::Ingredient_Hand_Cut_Chips);
    // Chips level 1 picks the second entry of {7, 8, 9, 11}.
    EXPECT_EQ(record.price, 8);
    EXPECT_EQ(record.XP, Ingredients::IngredientXP[IngredientIds::Ingredient_Hand_Cut_Chips]);
    EXPECT_TRUE(portion.GetComponent<platform::BoxCollider>()->Enabled());
  }
}

TEST_F(FishAndChipsFryersTest, CrumpetsBakeUnderTheRedLampFromTheBatterOfTheirCount) {
  Open({.pan = 1, .crumpet = 2}, {1, 1, 1, 1}, {1, 3, 3, 3});
  // The picture number is the capacity less one: pan level 1 holds three, hence 2. The batter
  // shown during the batch follows the same count.
  EXPECT_EQ(Name(pan->crumpetPan.Get()), "CrumpetPan_2") << "three crumpets, the largest pan";
  EXPECT_TRUE(pan->GreenLight->ActiveSelf());
  EXPECT_FALSE(pan->RedLight->ActiveSelf());

  ASSERT_TRUE(pan->StartNow());
  EXPECT_FALSE(pan->canStartCrumpetPan());
  EXPECT_TRUE(pan->crumpetBatterRaw[2]->ActiveSelf()) << "the batter of three";
  EXPECT_FALSE(pan->crumpetBatterRaw[0]->ActiveSelf());
  EXPECT_TRUE(pan->RedLight->ActiveSelf());
  EXPECT_FALSE(pan->GreenLight->ActiveSelf());
  Wait(7 + BatchFryer::kReadyPause);
  EXPECT_TRUE(pan->GreenLight->ActiveSelf());
  EXPECT_FALSE(pan->RedLight->ActiveSelf());
  EXPECT_FALSE(pan->crumpetBatterRaw[2]->ActiveSelf());

  for (auto& slot : pan->slots) {
    const auto& record = *slot->GetComponent<ProductDetails>();
    EXPECT_EQ(record.ID, ProductIds::Crumpet);
    EXPECT_TRUE(record.isPreparedItem);
    // Crumpet level 2 picks the third entry of {12, 14, 16, 19}, and the crumpet's picture carries
    // the same 2.
    EXPECT_EQ(record.price, 16);
    EXPECT_EQ(record.XP, Products::CrumpetXP);
    EXPECT_EQ(Name(slot->GetComponent<platform::SpriteRenderer>()), "Crumpet_2");
  }
}

TEST_F(FishAndChipsFryersTest, TheChefChallengeCooksAtTheTopLevelButPricesAtThePlayersOwn) {
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  // Both appliances are stored at level 0, where they hold one. The challenge uses the last
  // entries, so the fryer fills three slots and the pan two.
  Open({.chips = 1, .crumpet = 0}, {1, 1, 1, 3}, {1, 1, 1, 2});
  EXPECT_EQ(Name(fryer->deepFryerParent.Get()), "Fryer_Empty_3");
  EXPECT_EQ(Name(pan->crumpetPan.Get()), "CrumpetPan_1");
  Batch(*fryer);
  Batch(*pan);
  EXPECT_EQ(Filled(*fryer), "111");
  EXPECT_EQ(Filled(*pan), "110");
  platform::Node& chips = *fryer->slots[0];
  EXPECT_EQ(Name(chips.GetComponent<platform::SpriteRenderer>()), "PotatoChips_1") << "the chips keep the stored level";
  EXPECT_EQ(chips.Child(0)->GetComponent<IngredientDetails>()->price, 8);
  const platform::Node& crumpet = *pan->slots[0];
  // Unlike the chips, the crumpet wears the top level's picture, while its price of 12 still comes
  // from the stored level 0.
  EXPECT_EQ(Name(crumpet.GetComponent<platform::SpriteRenderer>()), "Crumpet_3");
  EXPECT_EQ(crumpet.GetComponent<ProductDetails>()->price, 12);
}

TEST_F(FishAndChipsFryersTest, TheFirstFrameSetsTheRestingLooksAndEmptiesTheFryer) {
  Open({.fryer = 1}, {1, 2, 2, 2}, {1, 1, 1, 1});
  EXPECT_EQ(Filled(*fryer), "000") << "every chip slot starts hidden";
  // Chips level 0 would give PotatoChips_0, so the 1 can come only from the fryer's level.
  EXPECT_EQ(Name(fryer->slots[0]->Child(0)->GetComponent<platform::SpriteRenderer>()), "PotatoChips_1")
      << "a carried portion wears the fryer's level";
  EXPECT_EQ(Name(pan->crumpetPan.Get()), "CrumpetPan_0") << "one crumpet, the smallest pan";
  for (auto& batter : pan->crumpetBatterRaw) EXPECT_FALSE(batter->ActiveSelf());
  EXPECT_EQ(HandCutChipsFryer::instance(), fryer);
  EXPECT_EQ(CrumpetPanmaker::instance(), pan);
}

TEST_F(FishAndChipsFryersTest, AServedCrumpetLeavesItsPlaceOnThePanForTheNextBatch) {
  Open({}, {1, 1, 1, 1}, {3, 3, 3, 3});
  Batch(*pan);
  ASSERT_EQ(Filled(*pan), "111");
  ASSERT_TRUE(pan->Take(1));  // carried to a customer
  const ServeKindProfile* crumpet = FishAndChipsServeProfile().For(ProductIds::Crumpet);
  // The kind may have no profile or no giveBack, and calling an empty one would throw, so both are
  // checked first.
  ASSERT_TRUE(crumpet && crumpet->giveBack);
  crumpet->giveBack(*pan->slots[1]);
  EXPECT_EQ(Filled(*pan), "101");
  // The pan could hold three, but slot 1 is the one empty place, so this batch adds a single
  // crumpet and the other two stay.
  Batch(*pan);
  EXPECT_EQ(Filled(*pan), "111");
  EXPECT_TRUE(pan->IsReady(1));
}

}  // namespace
}  // namespace kalvette::testing
