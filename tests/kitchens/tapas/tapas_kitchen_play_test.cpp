// A tapas level played in the game's own "City14" scene by touches alone:
// tapas fried and plated, frescas from their own dispensers, croquettes from
// the fryer, orders served and tipped, and the street's timed windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/chef_challenge_fixture.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_plate_rules.h"
#include "kitchens/tapas/tapas_rows.h"
#include "kitchens/tapas/tapas_serve_profile.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/in_game_state.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace tapas;

class TapasPlayTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  }
  void TearDown() override {
    LeaveTheChefChallenge();  // before the game stops, as it would at the end of the challenge
    StreetPlayTest::TearDown();
  }

  // Level `number` with one customer who comes at once and orders `order`;
  // with `later`, a second one comes a minute in, so the level is still on meanwhile.
  void PlayLevel(int number, const std::string& order, bool later = false) {
    Global::levelNumber = number;
    Global::cityID = kCity;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City14");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", std::to_string(std::count(order.begin(), order.end(), '|') + 1), "90", "0", order}};
    if (later) LevelData::level.push_back({"1", "1", "90", "60", "593"});
    LevelData::maxCustomer = static_cast<int>(LevelData::level.size());
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
    ASSERT_TRUE(TapasKitchenManager::instance());
  }

  // The chef challenge works the croquette fryer by hand, and lends the
  // croquettes by its level's reference level, storing no unlock.
  void LendTheChefChallengesCroquettes() {
    chef.emplace(kCity, street_rows::UnlockLevel(kCity, IngredientRow(RowOf(kCroquette))), "641");
  }
  void LeaveTheChefChallenge() { chef.reset(); }
  std::optional<ChefChallengeLevel> chef;

  TapasKitchenManager& Kitchen() { return *TapasKitchenManager::instance(); }
  ProductManager& Dish(int place) {
    return *Kitchen().slab[static_cast<std::size_t>(place)]->Child(0)->GetComponent<ProductManager>();
  }
  // Fries one portion in the group's first free pan and waits, by frames, until it is cooked.
  void Fry(int group) {
    Tap(Kitchen().RawTray(group));
    std::string error;
    ASSERT_TRUE(driver.Until(kPanGroups[static_cast<std::size_t>(group)].name, 20, &error)) << error;
  }
  void Until(const std::string& node) {
    std::string error;
    ASSERT_TRUE(driver.Until(node, 20, &error)) << error;
  }

  HeardSounds sounds;
};

// The menu: a serving plate names its dish by the set on it, and refuses
// a second main or bravas beside padron peppers.
TEST(TapasPlateRules, APlateTakesOneMainAndOneFriedSide) {
  const GroupRules& places = PlaceRules();
  struct Case {
    std::vector<int> holds;
    int offered;
    bool taken;
  };
  const Case cases[] = {
      {{}, kCalamari, true},
      {{kCalamari}, kChorizo, false},
      {{kCalamari}, kPatatasBravas, true},
      {{kCalamari, kPatatasBravas}, kPadronPeppers, false},
      {{kChorizo, kMarinatedOlive}, kChilliAioli, true},
      {{kChorizo}, kBechamelSauce, false},
      {{}, kCroquette, false},
  };
  for (const Case& c : cases) EXPECT_EQ(places.Takes(0, c.holds, true, c.offered), c.taken) << c.offered;
  EXPECT_TRUE(places.Takes(kFirstCroquettePlate, {kCroquette}, true, kBechamelSauce));
  EXPECT_FALSE(places.Takes(kFirstCroquettePlate, {kCroquette, kBechamelSauce}, true, kBechamelSauce));
  // Every plate dish of the menu is one main with its sides, named once.
  const auto& recipes = ProductIngredients();
  for (int id = kCalamariAlone; id < kCr; ++id) {
    const auto& r = recipes[static_cast<std::size_t>(id - kFirstProduct)];
    EXPECT_EQ(std::count(r.begin(), r.end(), id < kChorizoAlone ? kCalamari : kChorizo), 1) << id;
    EXPECT_EQ(std::count(recipes.begin(), recipes.end(), r), 1) << id;
  }
}

TEST(TapasTips, ATipGrowsWithTheOrderAndAFrescaLastPaysMore) {
  EXPECT_EQ(TapasTip(593, 1), 12);
  EXPECT_EQ(TapasTip(641, 2), 22);
  EXPECT_EQ(TapasTip(617, 3), 30);
  EXPECT_EQ(TapasTip(643, 1), 15);
  EXPECT_EQ(TapasTip(646, 2), 28);
  EXPECT_EQ(TapasTip(644, 3), 39);
}

// What a touch picks up sounds as its kind: a fried tapa (done or burnt) and
// a bowl's portion lightly, a plated dish like a plate, once; an empty plate
// gives nothing and says nothing.
TEST_F(TapasPlayTest, EachPickUpMakesItsKindsSound) {
  PlayLevel(3, "594");
  Fry(0);
  Drag("Calamari", "Tapas Plate 0");
  Tap(Kitchen().RawTray(0));
  Until("Pan 0/Calamari");
  struct Case {
    std::string node;
    SoundState sound;
    int times;
  };
  const Case cases[] = {
      {"Pan 0/Calamari", SoundState::SFX_PICK2, 1},
      {Kitchen().Bowl("MarinatedOlive_", kMarinatedOlive), SoundState::SFX_PICK2, 1},
      {"Tapas Plate 0", SoundState::SFX_PLATE_PICK_UP, 1},
      {"Tapas Plate 1", SoundState::SFX_PLATE_PICK_UP, 0},
  };
  for (const Case& c : cases) {
    sounds.Forget();
    std::string error;
    ASSERT_TRUE(driver.Press(c.node, &error)) << error;
    EXPECT_EQ(sounds.Count(c.sound), c.times) << c.node;
    EXPECT_FALSE(sounds.Heard(SoundState::SFX_PICK1)) << c.node;
    EXPECT_EQ(Kitchen().Holding(), c.times > 0) << c.node;
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Wait(1.5);
  }
  std::string error;
  ASSERT_TRUE(driver.Until("Calamari_Burnt", 60, &error)) << error;
  sounds.Forget();
  ASSERT_TRUE(driver.Press("Calamari_Burnt", &error)) << error;
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_PICK2)) << "a burnt tapa was lifted without a sound";
  ASSERT_TRUE(driver.Release(&error)) << error;
}

// What reaches the plate lands with the plate's sound, but not a second
// calamari, which is there already; only a pan's tapa is also poured.
TEST_F(TapasPlayTest, CalamariWithOlivesIsPlatedServedAndTipped) {
  using S = SoundState;
  HeardSounds sounds;
  PlayLevel(3, "594");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Fry(0);
  sounds.Forget();
  Drag(Kitchen().Bowl("MarinatedOlive_", kMarinatedOlive), "Tapas Plate 0");
  EXPECT_EQ(sounds.Count(S::SFX_PLATE_ON_PLATE), 1) << "the olives landed in silence";
  EXPECT_EQ(sounds.Count(S::SFX_POUR_SAUCE), 0) << "the olives were poured";
  sounds.Forget();
  Drag("Calamari", "Tapas Plate 0");
  EXPECT_EQ(Dish(0).productID, 594);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Kitchen().pans[0][0]->GetComponent<FryingPanDetails>()->isEmpty)
      << "the plated calamari stayed in its pan";
  EXPECT_EQ(sounds.Count(S::SFX_PLATE_ON_PLATE), 1) << "the calamari landed in silence";
  EXPECT_EQ(sounds.Count(S::SFX_POUR_SAUCE), 1) << "the calamari was not poured";
  // A second calamari is refused and goes back into its pan.
  Fry(0);
  sounds.Forget();
  Drag("Calamari", "Tapas Plate 0");
  EXPECT_TRUE(driver.Find("Calamari")) << "a refused calamari vanished";
  EXPECT_EQ(Dish(0).productID, 594);
  EXPECT_EQ(sounds.Count(S::SFX_PLATE_ON_PLATE), 0) << "a calamari already on the plate sounded";
  EXPECT_EQ(sounds.Count(S::SFX_POUR_SAUCE), 0) << "a refused calamari was poured";

  Drag("Tapas Plate 0", customer->name);
  CustomerDetail& served = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(served.isServed);
  EXPECT_EQ(served.tipAmount, 12) << "one item: 1 x (13 - 1)";
  EXPECT_EQ(Kitchen().customersIn8Seconds, 1);
  // The plate stands ready for the next dish, and is still drawn: the plate is the dish's own picture.
  driver.Wait(0.2);
  EXPECT_TRUE(Dish(0).node().ActiveSelf());
  EXPECT_EQ(Dish(0).productID, -1);
  const auto* plate = Dish(0).node().GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(plate);
  EXPECT_TRUE(plate->Enabled()) << "the served plate left an empty place on the counter";
  for (const auto& layer : Dish(0).node().Children()) EXPECT_FALSE(layer->ActiveSelf()) << layer->name;
}

// Each dispenser pours its own fresca; a plate and then a fresca complete
// the order with the fresca's larger tip.
TEST_F(TapasPlayTest, EachDispenserPoursItsOwnFrescaAndAFrescaLastPaysItsTip) {
  Global::IsTapasPineappleFrescaUnlock.Set(1);
  PlayLevel(8, "593|644");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Until("Main Beverage Cucumber");
  Until("Main Beverage Pineapple");
  EXPECT_EQ(driver.Find("Main Beverage Cucumber")->GetComponent<ProductDetails>()->ID, kCucumberFresca);
  EXPECT_EQ(driver.Find("Main Beverage Pineapple")->GetComponent<ProductDetails>()->ID, kPineappleFresca);
  EXPECT_GT(TapasKitchenManager::clipLength, 0) << "the filling sound has no length";
  EXPECT_EQ(sounds.Count(SoundState::SFX_BREAKFAST_JUICE_ON), 2) << "each dispenser's knob clicks on as it pours";

  Fry(0);
  Drag("Calamari", "Tapas Plate 0");
  Drag("Tapas Plate 0", customer->name);
  CustomerDetail& detail = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_FALSE(detail.isServed);
  // The wrong fresca is refused; the right one completes the order.
  Drag("Main Beverage Cucumber", customer->name);
  EXPECT_FALSE(detail.isServed);
  Drag("Main Beverage Pineapple", customer->name);
  EXPECT_TRUE(detail.isServed);
  EXPECT_EQ(detail.tipAmount, 28) << "two items, a fresca last: 2 x (16 - 2)";
}

// A plated tapa is handed over with the dish's sound, a croquette from its
// fryer plate with the appetizer's.
TEST_F(TapasPlayTest, ACroquetteIsHandedOverWithTheAppetizersSound) {
  LendTheChefChallengesCroquettes();
  PlayLevel(28, "593|641");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Fry(0);
  Drag("Calamari", "Tapas Plate 0");
  ASSERT_EQ(Dish(0).productID, 593);
  Tap("Croquette Fryer");
  for (int frame = 0; frame < 30 * 60 && Dish(kFirstCroquettePlate).productID != kCr; ++frame) driver.Frames(1);
  ASSERT_EQ(Dish(kFirstCroquettePlate).productID, kCr) << "the fryer fried nothing";
  struct Case {
    std::string from;
    SoundState heard, notHeard;
  };
  const Case cases[] = {
      {"Tapas Plate 0", SoundState::SFX_FOOD_DELIVERY, SoundState::SFX_SELECT_APPETIZER},
      {Kitchen().slab[kFirstCroquettePlate]->Path(), SoundState::SFX_SELECT_APPETIZER, SoundState::SFX_FOOD_DELIVERY},
  };
  const CustomerDetail& record = *CustomerHandler::instance()->customerDetails[0];
  for (const Case& c : cases) {
    const int open = record.numberOfItemOrdered;
    sounds.Forget();
    Drag(c.from, customer->name);
    EXPECT_EQ(record.numberOfItemOrdered, open - 1) << c.from << " was not served";
    EXPECT_EQ(sounds.Count(c.heard), 1) << c.from;
    EXPECT_FALSE(sounds.Heard(c.notHeard)) << c.from;
  }
  EXPECT_TRUE(record.isServed);
  LeaveTheChefChallenge();
}

// What is carried off and let go over nothing settles home with its kind's
// sound: an olive back in its bowl with the light pick (none when it was only
// tapped), a plated dish with the plate's sound.
TEST_F(TapasPlayTest, EachThingSentBackSettlesWithItsKindsSound) {
  PlayLevel(3, "593");  // the customer wants calamari alone
  Fry(0);
  Drag("Calamari", "Tapas Plate 0");
  struct Case {
    std::string from;
    SoundState sound;
  };
  const Case cases[] = {
      {Kitchen().Bowl("MarinatedOlive_", kMarinatedOlive), SoundState::SFX_PICK1},
      {"Tapas Plate 0", SoundState::SFX_PLATE_PUT_DOWN},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto start = driver.Centre(c.from, &error);
    ASSERT_TRUE(start) << error;
    bool lifted = false;
    DragPoints(*start, {640, 130}, [&] {
      if (!std::exchange(lifted, true)) sounds.Forget();  // the pick-up's own sound is behind us
    });
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << c.from;
    EXPECT_EQ(sounds.Count(c.sound), 1) << c.from;
  }
  // Only tapped, the olive goes back to its bowl without the pick.
  std::string error;
  const std::string olive = Kitchen().Bowl("MarinatedOlive_", kMarinatedOlive);
  ASSERT_TRUE(driver.Press(olive, &error)) << error;
  sounds.Forget();
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(sounds.Count(SoundState::SFX_PICK1), 0);
}

// A fried tapa goes back into its pan with the pan's sizzle, whether it was
// only tapped or carried off and let go over nothing; the pan keeps it.
TEST_F(TapasPlayTest, ATapaBackInItsPanSizzles) {
  PlayLevel(3, "593");
  Fry(0);
  const platform::Node* pan = Kitchen().fryingPan[0].Get();
  std::string error;
  ASSERT_TRUE(driver.Press("Calamari", &error)) << error;
  ASSERT_TRUE(Kitchen().Holding());
  sounds.Forget();
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(1);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(sounds.Count(SoundState::SFX_MEX_COSTER), 1) << "only tapped";
  LetGoOverNothing("Calamari", [&] { sounds.Forget(); });
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(sounds.Count(SoundState::SFX_MEX_COSTER), 1) << "carried off";
  ASSERT_GT(pan->ChildCount(), 0);
  EXPECT_EQ(pan->Child(0)->name, "Calamari");
  EXPECT_TRUE(pan->Child(0)->ActiveSelf()) << "the pan lost its calamari";
}

// A pan fries quietly once its tray's tap has sounded; the hand-worked
// croquette fryer sizzles and the automatic one hums, and either dings with
// the ready ding when its croquettes are done.
TEST_F(TapasPlayTest, ThePansFryQuietlyAndEachFryerStartsWithItsOwnSoundAndDings) {
  using S = SoundState;
  Global::IsTapasCroquetteUnlock.Set(1);
  struct Case {
    bool automatic;
    S start, notStart;
  };
  const Case cases[] = {{false, S::SFX_CHICKEN_WINGS_FRYING, S::SFX_OVEN},
                        {true, S::SFX_OVEN, S::SFX_CHICKEN_WINGS_FRYING}};
  for (const Case& c : cases) {
    Global::isAutoCookerEnabledForTapas.Set(c.automatic);
    if (c.automatic)
      LeaveTheChefChallenge();
    else
      LendTheChefChallengesCroquettes();
    sounds.Forget();
    PlayLevel(28, "641");
    if (!c.automatic) {
      Tap(Kitchen().RawTray(0));
      EXPECT_EQ(sounds.Count(S::SFX_MEX_COSTER), 1) << "the tray's tap";
      EXPECT_FALSE(sounds.Heard(S::SFX_CHICKEN_WINGS_FRYING)) << "a pan sizzled as it started";
      Until(kPanGroups[0].name);  // the pan's own cooked chime is behind us
      sounds.Forget();
      Tap("Croquette Fryer");
    }
    ASSERT_EQ(Kitchen().croquetteFyerManager->automatic, c.automatic);
    EXPECT_TRUE(Kitchen().croquetteFyerManager->Busy()) << c.automatic;
    EXPECT_EQ(sounds.Count(c.start), 1) << c.automatic;
    EXPECT_FALSE(sounds.Heard(c.notStart)) << c.automatic;
    sounds.Forget();
    // The automatic fryer takes its own three seconds, the chef challenge's is short.
    const ProductManager& first = *Kitchen().croquetteFyerManager->plates[0]->GetComponent<ProductManager>();
    for (int frame = 0; frame < 120 * 60 && first.productID != kCr; ++frame) driver.Frames(1);
    ASSERT_EQ(first.productID, kCr) << "the fryer fried nothing";
    EXPECT_GE(sounds.Count(S::SFX_ITEM_READY), 1) << c.automatic;
    // A fresca's full cup chimes with the prepared chime, and the career level pours them meanwhile.
    if (!c.automatic) EXPECT_FALSE(sounds.Heard(S::SFX_ITEM_PREPARED));
  }
  LeaveTheChefChallenge();
}

// A customer grows under a dish it would take, at any of the counter's
// places, the tenth too. The one who came stands in for each figure in turn:
// its name and its entry among them.
TEST_F(TapasPlayTest, EveryFigureGrowsUnderADishItWouldTake) {
  PlayLevel(3, "593");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Fry(0);
  Drag("Calamari", "Tapas Plate 0");
  ASSERT_EQ(Dish(0).productID, 593);
  std::vector<ScaleCustomers>& figures = Kitchen().scaleCustomers;
  ASSERT_GE(figures.size(), 10u);
  const std::string own = customer->name;
  for (const int figure : {2, 7, 9, 10}) {
    const auto arrived =
        std::ranges::find_if(figures, [&](const ScaleCustomers& e) { return e.customerobj.Get() == customer; });
    ASSERT_NE(arrived, figures.end());
    std::iter_swap(arrived, figures.begin() + (figure - 1));
    customer->name = "Customer" + std::to_string(figure);
    const float resting = customer->LocalScale().x;
    float biggest = resting;
    CarryPast("Tapas Plate 0", customer->name, [&] { biggest = std::max(biggest, customer->LocalScale().x); });
    EXPECT_GT(biggest, resting + 1e-4f) << customer->name;
    EXPECT_FLOAT_EQ(customer->LocalScale().x, resting) << customer->name << " stayed grown";
    EXPECT_EQ(Dish(0).productID, 593) << "the dish was served";
  }
  customer->name = own;
}

// Each of the four counter places' coin piles flies its coins to the coin counter.
TEST_F(TapasPlayTest, EveryCounterPlacesCoinPileFliesItsCoins) {
  PlayLevel(3, "593");
  GenerateCollectableCoins& icons = *GenerateCollectableCoins::instance();
  const std::vector<platform::Ref<platform::Node>>& piles = CustomerSpawnHandler::instance()->coinObj;
  ASSERT_EQ(piles.size(), 4u);
  for (const auto& ref : piles) {
    platform::Node& pile = *ref;
    const std::string place = pile.Parent()->name;
    driver.Wait(2);  // the last pile's coins have landed
    const auto flying = icons.parentObj->ChildCount();
    pile.SetActive(true);
    // Through the kitchen's own touch table: a customer may stand in front of the pile.
    const TapRules rules = Kitchen().Taps();
    const TapRule* collect = FirstTap(rules, "Coin_Gold");
    ASSERT_TRUE(collect && collect->action);
    collect->action(pile);
    EXPECT_GT(icons.parentObj->ChildCount(), flying) << place;
  }
}

// With the automatic fryer owned, the chef challenge still shows the
// hand-worked fryer, and a tap on it fries croquettes.
TEST_F(TapasPlayTest, TheChefChallengeFriesCroquettesEvenWithTheAutomaticFryerOwned) {
  Global::isAutoCookerEnabledForTapas.Set(true);
  // The challenge's level lends the croquettes by its reference level.
  LendTheChefChallengesCroquettes();
  PlayLevel(28, "641");
  EXPECT_EQ(Global::IsTapasCroquetteUnlock.Get(), 0) << "a chef-challenge level stored an unlock";
  ASSERT_TRUE(Kitchen().croquetteFryer->ActiveInHierarchy());
  EXPECT_FALSE(Kitchen().croquetteAutoFryer->ActiveSelf());
  EXPECT_FALSE(Kitchen().croquetteFyerManager->automatic);
  Tap("Croquette Fryer");
  for (int frame = 0; frame < 30 * 60 && Dish(kFirstCroquettePlate).productID != kCr; ++frame) driver.Frames(1);
  EXPECT_EQ(Dish(kFirstCroquettePlate).productID, kCr) << "the fryer fried nothing";
}

// The street's timed windows start every level at 0, whatever an earlier
// level or an earlier run of the game left in them, and the eight-second one starts over after its check.
TEST_F(TapasPlayTest, TheTimedWindowsStartEachLevelAtZeroAndOpenAgain) {
  TapasKitchenManager::customersIn8Seconds = 3;
  TapasKitchenManager::bechamelCroquettesIn5Seconds = 2;
  Global::noOfCustomerServedIn3Seconds = 2;
  PlayLevel(3, "593", true);
  EXPECT_EQ(TapasKitchenManager::customersIn8Seconds, 0);
  EXPECT_EQ(TapasKitchenManager::bechamelCroquettesIn5Seconds, 0);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Fry(0);
  Drag("Calamari", "Tapas Plate 0");
  Drag("Tapas Plate 0", customer->name);
  EXPECT_EQ(TapasKitchenManager::customersIn8Seconds, 1);
  for (int frame = 0; frame < 12 * 60 && TapasKitchenManager::customersIn8Seconds != 0; ++frame) driver.Frames(1);
  EXPECT_EQ(TapasKitchenManager::customersIn8Seconds, 0) << "the window never closed";
}

// An empty cake stand shows the level screen's plus; its offer costs the
// cake's price at its level, and the refill fills the stand again.
TEST_F(TapasPlayTest, AnEmptyCakeStandOffersARefill) {
  Global::IsTapasTresLechesCakeUnlock.Set(1);
  Global::TapasTresLechesCakeCount.Set(0);
  PlayLevel(3, "593");
  ExpectTheEmptyStandsRefillOffer();
  GameManager::SetTG(100);
  Tap("RefillSpecialItem2");
  ASSERT_TRUE(InGameState::instance()->refillButtonGemCostText);
  EXPECT_EQ(InGameState::instance()->refillButtonGemCostText->text, "1");
  Tap("RefillButton");
  EXPECT_EQ(Global::TapasTresLechesCakeCount.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 99);
  EXPECT_EQ(driver.Pref("refilledOnceTresLechesCake"), "1");
  EXPECT_FALSE(driver.Find("RefillSpecialItem2"));
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The croquette plates the fryer fills are its row's capacity by hand, and
// always three with the automatic fryer; the rest stand dimmed under a lock
// and a batch leaves them empty.
TEST_F(TapasPlayTest, TheFryerFillsThePlatesInUseAndTheRestStandLocked) {
  Global::IsTapasCroquetteUnlock.Set(1);
  struct Case {
    bool automatic;
    int rowCapacity;
    int inUse;
  };
  for (const Case c : {Case{false, 2, 2}, Case{true, 1, 3}, Case{true, 4, 3}}) {
    SCOPED_TRACE(::testing::Message() << "automatic " << c.automatic << ", row capacity " << c.rowCapacity);
    ApplianceUpgrade& fryer = UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[kCroquetteFryer];
    fryer.upgradeLevel = 0;
    fryer.capacity[0] = c.rowCapacity;
    Global::isAutoCookerEnabledForTapas.Set(c.automatic);
    PlayLevel(28, "641");
    PlateBatchCooker& cooker = *Kitchen().croquetteFyerManager;
    ASSERT_EQ(cooker.automatic, c.automatic);
    if (!c.automatic) Tap("Croquette Fryer");
    auto fried = [&](int i) {
      return cooker.plates[static_cast<std::size_t>(i)]->GetComponent<ProductManager>()->productID == kCr;
    };
    for (int frame = 0; frame < 60 * 60 && (cooker.Busy() || !fried(0)); ++frame) driver.Frames(1);
    for (int i = 0; i < kCroquettePlates; ++i) {
      const std::string slot = "Croquette Slot " + std::to_string(i);
      const bool used = i < c.inUse;
      EXPECT_EQ(driver.Find(slot) != nullptr, used) << slot;
      EXPECT_EQ(driver.Find(slot + " Locked/Look") != nullptr, !used) << slot << " shows no lock";
      EXPECT_EQ(fried(i), used) << slot;
    }
  }
}

}  // namespace
}  // namespace kalvette::testing
