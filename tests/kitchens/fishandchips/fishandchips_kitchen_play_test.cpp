// A fish-and-chips level played in the game's own "City12" scene by touches
// alone: cod battered, fried and plated with its sides, chips from the fryer,
// crumpets from the pan and cider from the taps, orders served and tipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/chef_challenge_fixture.h"
#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"
#include "kitchens/fishandchips/fishandchips_plate_rules.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_step_ids.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/sound_state.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

using namespace fishandchips;

class FishAndChipsPlayTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  }

  // Level `number` with one customer who comes at once and orders `order`.
  void PlayLevel(int number, const std::string& order) {
    Global::levelNumber = number;
    Global::cityID = kCity;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City12");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", std::to_string(std::count(order.begin(), order.end(), '|') + 1), "90", "0", order}};
    LevelData::maxCustomer = 1;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
    ASSERT_TRUE(FishAndChipsKitchenManager::instance());
  }

  FishAndChipsKitchenManager& Kitchen() { return *FishAndChipsKitchenManager::instance(); }
  ProductManager& Dish(int place) {
    return *Kitchen().slab[static_cast<std::size_t>(place)]->Child(0)->GetComponent<ProductManager>();
  }
  void Until(const std::string& node, double seconds = 20) {
    std::string error;
    ASSERT_TRUE(driver.Until(node, seconds, &error)) << error;
  }
  // Dips a cod in the batter, fries it and waits, by frames, until it is cooked.
  void FryCod() {
    Tap(Kitchen().CodTray());
    Until(std::string(kBattered) + " 0", 2);
    Tap(std::string(kBattered) + " 0");
    Until(kCooked);
  }
  // Follows the guide's hand (or taps anywhere when the step asks for it)
  // until the lesson is done; gives the steps met, in order.
  std::vector<int> FollowHand() { return FollowTheHand(Global::Islevel_1_FishAndOnboardingDone, {.turns = 120}); }
};

// The menu: a plate takes the cod and each side once, in any order, and
// what lies on it names one of the sixteen cod plates.
TEST(FishAndChipsPlateRules, APlateTakesEachPartOnceAndNamesItsDish) {
  const GroupRules& places = PlaceRules();
  EXPECT_TRUE(places.Takes(0, {}, true, kCod));
  EXPECT_TRUE(places.Takes(0, {kKetchup}, true, kCod)) << "a side first, then the cod";
  EXPECT_FALSE(places.Takes(0, {kCod}, true, kCod));
  EXPECT_FALSE(places.Takes(0, {}, false, kKetchup)) << "no plate set out yet";
  EXPECT_FALSE(places.Takes(0, {}, true, 90));
  const auto& recipes = ProductIngredients();
  ASSERT_EQ(static_cast<int>(recipes.size()), kProductCount);
  for (int id = kCodAlone; id <= kCodLast; ++id) {
    const auto& r = recipes[static_cast<std::size_t>(id - kFirstProduct)];
    EXPECT_EQ(std::count(r.begin(), r.end(), kCod), 1) << id;
    EXPECT_EQ(std::count(recipes.begin(), recipes.end(), r), 1) << id;
  }
  // Spot checks of the names: Kp ketchup, Hcp chips, Md mustard, Mbns mushy peas.
  EXPECT_EQ(recipes[ProductIds::CodKpHcp - kFirstProduct], (std::vector<int>{kKetchup, kCod, kChips}));
  EXPECT_EQ(recipes[ProductIds::CodMdMbns - kFirstProduct], (std::vector<int>{kCod, kMustard, kMushyBeans}));
}

TEST_F(FishAndChipsPlayTest, CodIsBatteredFriedPlatedServedAndTipped) {
  HeardSounds sounds;
  PlayLevel(2, "531");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  // With the trays at their first level one batter tray is open; a tap on the raw cod fills it.
  EXPECT_TRUE(Kitchen().beerBatterlock[1]->ActiveSelf()) << "a second batter tray is open";
  sounds.Forget();
  FryCod();
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_FRY_BREAKFAST)) << "the cod's pan did not sizzle";
  EXPECT_EQ(Kitchen().BatteredCod(), 0) << "the battered cod stayed in its tray";
  // The cod goes nowhere until a plate is set out from the stack.
  Drag(kCooked, "FishPlate 0");
  EXPECT_TRUE(driver.Find(kCooked)) << "a cod dropped on an empty place vanished";
  Tap(Kitchen().PlateStack());
  EXPECT_TRUE(Dish(0).node().ActiveSelf());
  const int plate = Dish(0).productPrice;
  EXPECT_GT(plate, 0) << "an empty plate costs the stack's price";
  Drag(kCooked, "FishPlate 0");
  EXPECT_EQ(Dish(0).productID, kCodAlone);
  EXPECT_GT(Dish(0).productPrice, plate);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Kitchen().fryingPan[0]->GetComponent<FryingPanDetails>()->isEmpty) << "the plated cod stayed in its pan";

  Drag("FishPlate 0", customer->name);
  CustomerDetail& served = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(served.isServed);
  EXPECT_EQ(served.tipAmount, 4);
  // The served plate goes back on the stack: the place is empty again.
  driver.Wait(0.2);
  EXPECT_FALSE(Dish(0).node().ActiveSelf());
  EXPECT_EQ(Dish(0).productID, -1);
}

// What the finger carries draws above the kitchen: a cod lifted from its pan
// at 14, a plate's copy at 18 with every layer on it at 19, the layers still
// lying as they lie on the plate.
TEST_F(FishAndChipsPlayTest, ACarriedItemDrawsAtItsKindsOrder) {
  PlayLevel(2, "531");
  FryCod();
  Tap(Kitchen().PlateStack());
  auto lift = [&](const std::string& name) {
    std::string error;
    const auto at = driver.Centre(name, &error);
    ASSERT_TRUE(at) << error;
    driver.TouchAt(*at, true);
    platform::Input::FeedPointerMove(*at + glm::vec2{0, -40});
    driver.Frames(2);
    ASSERT_TRUE(Kitchen().Holding()) << name;
  };
  auto order = [](const platform::Node& n) { return n.GetComponent<platform::SpriteRenderer>()->sortingOrder; };
  lift(kCooked);
  EXPECT_EQ(order(*Kitchen().selectedObject.Get()), 14) << "a cod lifted from its pan";
  driver.TouchAt({640, 130}, false);
  driver.Wait(1.5);
  Drag(kCooked, "FishPlate 0");
  ASSERT_EQ(Dish(0).productID, kCodAlone);
  lift("FishPlate 0");
  const platform::Node& plate = *Kitchen().selectedObject.Get();
  EXPECT_EQ(order(plate), 18) << "a plate's copy";
  const platform::Node* cod = plate.Find("Cod");
  ASSERT_TRUE(cod && cod->ActiveSelf());
  EXPECT_EQ(order(*cod), 19);
  driver.TouchAt({640, 130}, false);
  driver.Wait(1.5);
}

// The first level's first cod is taught step by step: dipped, fried, laid on
// a plate from the stack; a touch the step does not ask for does nothing, and
// once the cod is on the plate the kitchen is the player's again.
TEST_F(FishAndChipsPlayTest, TheFirstCodIsTaughtByFollowingTheHand) {
  Global::Islevel_1_FishAndOnboardingDone.Set(false);
  PlayLevel(1, "531");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, FirstCustomerFishAndChips);
  auto bin = [this] { return Kitchen().dustbin->GetComponent<platform::BoxCollider>()->Enabled(); };
  EXPECT_FALSE(bin()) << "the bin takes things while the lesson holds the game";
  EXPECT_TRUE(OnBoarding::Instance()->disableTimer);
  TapPoint(GuideFigure::Instance()->AnyTapPoint());
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, TapOnCod);
  Tap(Kitchen().PlateStack());
  EXPECT_FALSE(Dish(0).node().ActiveSelf()) << "a plate was set out during the raw cod step";
  const std::vector<int> steps = FollowHand();
  const std::vector<int> expected{TapOnCod, TapOnbeerBatter, WaitForFryCod, TapOnPlateFishAndChips,
                                  DragCodToPlateAndServeItToCustomer};
  EXPECT_EQ(steps, expected);
  ASSERT_TRUE(Global::Islevel_1_FishAndOnboardingDone.Get());
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
  EXPECT_EQ(Dish(0).productID, kCodAlone);
  // The bin opens again and the level's clock runs from two seconds after the lesson customer came.
  EXPECT_TRUE(bin());
  EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
  const double elapsed = platform::Time::time() - CustomerHandler::instance()->startTime;
  EXPECT_GE(elapsed, 2.0);
  EXPECT_LT(elapsed, 2.0 + 2.5) << "the clock kept the lesson's length";
  Drag("FishPlate 0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

// The level clock only ever runs down: coins taken long after the first
// lesson leave it where it stood, though taking coins is one of the moments
// a lesson may hand the clock back.
TEST_F(FishAndChipsPlayTest, TheClockNeverRunsBackWhenTheFirstCoinsAreTaken) {
  Global::Islevel_1_FishAndOnboardingDone.Set(false);
  Global::levelNumber = 1;
  Global::cityID = kCity;
  Global::isGamePlayState = true;
  platform::SceneManager::Load("City12");
  driver.Frames(2);
  driver.Wait(1.2);
  // A second guest, due late, keeps the level open while the coins wait.
  LevelData::level = {{"0", "1", "90", "0", "531"}, {"80", "1", "90", "0", "531"}};
  LevelData::maxCustomer = 2;
  driver.Wait(3.3);
  ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy());
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  driver.Wait(1.5);
  TapPoint(GuideFigure::Instance()->AnyTapPoint());
  FollowHand();
  ASSERT_TRUE(Global::Islevel_1_FishAndOnboardingDone.Get());
  customer = CustomerHandler::instance()->CharacterOf(0);
  ASSERT_TRUE(customer);
  Drag("FishPlate 0", customer->name);
  platform::Node* pile = nullptr;
  for (int frame = 0; frame < 10 * 60 && !pile; ++frame) {
    for (const auto& p : CustomerSpawnHandler::instance()->coinObj)
      if (p->ActiveSelf()) pile = p.Get();
    driver.Frames(1);
  }
  ASSERT_TRUE(pile) << "no coins were left on the counter";
  driver.Wait(12);
  const float left = GameManager::instance()->timeRemaining;
  Tap(pile->Path());
  driver.Wait(1);
  EXPECT_LE(GameManager::instance()->timeRemaining, left) << "taking the coins gave the clock time back";
}

// A fried cod kept in the food warmer does not burn there, frees its pan,
// and leaves the warmer place free once it is laid on a plate.
TEST_F(FishAndChipsPlayTest, TheFoodWarmerKeepsACodWithoutBurningIt) {
  Global::FishAndChipsFoodWarmerUnlock.Set(1);
  PlayLevel(4, "531");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  ASSERT_TRUE(Kitchen().foodWarmer->ActiveSelf());
  platform::Node& place = *Kitchen().storage[0];
  ASSERT_TRUE(place.ActiveSelf());
  EXPECT_FALSE(Kitchen().storage[1]->ActiveSelf()) << "the warmer's first level has one place";
  FryCod();
  Drag(kCooked, place.name);
  EXPECT_TRUE(Kitchen().fryingPan[0]->GetComponent<FryingPanDetails>()->isEmpty) << "the kept cod stayed in its pan";
  ASSERT_TRUE(place.Child(0)->ActiveSelf());
  EXPECT_EQ(place.Child(0)->name, kCooked);
  // A second cod left in its pan burns; the kept one is still fine.
  FryCod();
  Until(kBurnt, 60);
  EXPECT_EQ(place.Child(0)->name, kCooked) << "the warmer burnt its cod";
  Tap(Kitchen().PlateStack());
  Drag(kCooked, "FishPlate 0");
  EXPECT_EQ(Dish(0).productID, kCodAlone);
  EXPECT_FALSE(place.Child(0)->ActiveSelf()) << "the warmer place still holds the plated cod";
  EXPECT_TRUE(place.GetComponent<platform::BoxCollider>()->Enabled()) << "the freed place takes no cod";
}

// Chips from the fryer go on the plate beside the cod; their cone is then
// empty for the next batch. Chips thrown away leave their cone empty too.
TEST_F(FishAndChipsPlayTest, ChipsFromTheFryerMakeCodAndChips) {
  Global::FishAndChipsHandCutChipsUnlock.Set(1);
  PlayLevel(6, "533");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  HandCutChipsFryer& fryer = *Kitchen().chipsFryer;
  Tap("DeepFryer");
  EXPECT_TRUE(fryer.Busy());
  Until("HandCutChips_1", 30);
  ASSERT_TRUE(fryer.IsReady(0));
  Tap(Kitchen().PlateStack());
  Drag("HandCutChips_0", "FishPlate 0");
  EXPECT_TRUE(fryer.IsEmpty(0)) << "the used chips stayed in their cone";
  EXPECT_FALSE(fryer.handCutChipsTissue[0]->ActiveSelf());
  Drag("HandCutChips_1", "DustBin");
  EXPECT_TRUE(fryer.IsEmpty(1)) << "binned chips came back";
  FryCod();
  Drag(kCooked, "FishPlate 0");
  EXPECT_EQ(Dish(0).productID, ProductIds::CodHcp);
  Drag("FishPlate 0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

// Whatever step the guide shows, the cod, a built plate, the chips fryer and
// the crumpet pan still answer a touch.
TEST_F(FishAndChipsPlayTest, TheCodThePlatesAndTheCookersAnswerDuringAnyGuideStep) {
  Global::FishAndChipsHandCutChipsUnlock.Set(1);
  Global::FishAndChipsCrumpetUnlock.Set(1);
  PlayLevel(13, "531");
  FryCod();
  Tap(Kitchen().PlateStack());
  OnBoarding* guide = OnBoarding::Instance();
  ASSERT_TRUE(guide);
  guide->onBoardingPlaying = true;
  guide->currentBoardingID = WaitForFryCod;
  Tap("DeepFryer");
  EXPECT_TRUE(Kitchen().chipsFryer->Busy()) << "the fryer did not start";
  Tap("Crumpetpan");
  EXPECT_TRUE(Kitchen().crumpetPanmaker->Busy()) << "the crumpet pan did not start";
  Drag(kCooked, "FishPlate 0");
  EXPECT_EQ(Dish(0).productID, kCodAlone) << "the cod was not lifted onto the plate";
  std::string error;
  const auto plate = driver.Centre("FishPlate 0", &error);
  ASSERT_TRUE(plate) << error;
  driver.TouchAt(*plate, true);
  EXPECT_TRUE(Kitchen().Holding()) << "the plate was not lifted";
  guide->onBoardingPlaying = false;
  driver.TouchAt(*plate, false);
}

// A crumpet from the pan and a glass of cider complete one order.
TEST_F(FishAndChipsPlayTest, ACrumpetAndACiderAreServedAsTheyAre) {
  Global::FishAndChipsCrumpetUnlock.Set(1);
  PlayLevel(13, "547|548");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  CrumpetPanmaker& pan = *Kitchen().crumpetPanmaker;
  Tap("Crumpetpan");
  EXPECT_TRUE(pan.Busy());
  Until("Crumpet_0", 30);
  Until("Main Beverage");
  EXPECT_EQ(driver.Find("Main Beverage")->GetComponent<ProductDetails>()->ID, kCider);
  Drag("Crumpet_0", customer->name);
  CustomerDetail& detail = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_FALSE(detail.isServed);
  EXPECT_TRUE(pan.IsEmpty(0)) << "the served crumpet stayed on the pan";
  Drag("Main Beverage", customer->name);
  EXPECT_TRUE(detail.isServed);
  EXPECT_EQ(detail.tipAmount, 4) << "a crumpet customer pays the same tip";
}

// A tap's knob is its busy and ready sign: pulled on while its glass fills,
// back off once the glass is full, and on again when a served glass refills.
TEST_F(FishAndChipsPlayTest, EachCiderTapsKnobShowsWhetherItsGlassIsPouringOrFull) {
  PlayLevel(13, "548");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  ASSERT_FALSE(Kitchen().nobOnBeverage.empty()) << "the taps have no knobs";
  ASSERT_EQ(Kitchen().nobOnBeverage.size(), Kitchen().nobOffBeverage.size());
  const auto shows = [this](int tap) {
    const auto at = static_cast<std::size_t>(tap);
    const auto* on = Kitchen().nobOnBeverage[at]->GetComponent<platform::SpriteRenderer>();
    const auto* off = Kitchen().nobOffBeverage[at]->GetComponent<platform::SpriteRenderer>();
    EXPECT_TRUE(on->sprite && off->sprite) << "a knob has no picture";
    EXPECT_NE(on->Enabled(), off->Enabled()) << "tap " << tap << " shows both knobs or neither";
    return on->Enabled() ? std::string("on") : std::string("off");
  };
  BeverageManager& taps = *Kitchen().ciderTaps;
  ASSERT_FALSE(taps.IsReady(0));
  EXPECT_EQ(shows(0), "on") << "the knob is off while the glass fills";
  Until("Main Beverage");
  ASSERT_TRUE(taps.IsReady(0));
  EXPECT_EQ(shows(0), "off") << "the knob stayed on over a full glass";
  Drag(taps.colaDispencer[0]->node().Path(), customer->name);
  ASSERT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_FALSE(taps.IsReady(0));
  EXPECT_EQ(shows(0), "on") << "the served glass's tap did not start pouring again";
}

// The ketchup carried away and let go over nothing goes back with the light
// pick; only tapped, it goes back without it.
TEST_F(FishAndChipsPlayTest, ASauceGoesBackWithThePickOnlyWhenCarried) {
  PlayLevel(13, "531");
  HeardSounds sounds;
  const Settled settled = SettleHome(sounds, Kitchen().Pot("Ketchup_", kKetchup), {SoundState::SFX_PICK1});
  EXPECT_EQ(settled.carried, std::vector<int>{1});
  EXPECT_EQ(settled.tapped, std::vector<int>{0});
}

// What a touch lifts sounds as its kind; a cider glass sent back is set
// down with the pour's sound before its clink.
TEST_F(FishAndChipsPlayTest, EachPickUpMakesItsKindsSoundAndTheCiderSettlesWithTwo) {
  using S = SoundState;
  Global::FishAndChipsCrumpetUnlock.Set(1);
  Global::FishAndChipsCherryTratUnlock.Set(1);
  Global::FishAndChipsCherryTratCount.Set(8);
  PlayLevel(13, "531");
  HeardSounds sounds;
  Tap("Crumpetpan");
  Until("Crumpet_0", 30);
  Until("Main Beverage");
  FryCod();
  struct Case {
    std::string node;
    S sound;
  };
  const Case cases[] = {
      {Kitchen().Pot("Ketchup_", kKetchup), S::SFX_PICK2},
      {kCooked, S::SFX_PICK2},
      {"Crumpet_0", S::SFX_PLATE_PICK_UP},
      {"SpecialItem Parent", S::SFX_SELECT_APPETIZER},
  };
  std::string error;
  for (const Case& c : cases) {
    sounds.Forget();
    ASSERT_TRUE(driver.Press(c.node, &error)) << error;
    EXPECT_TRUE(Kitchen().Holding()) << c.node;
    EXPECT_EQ(sounds.Count(c.sound), 1) << c.node;
    EXPECT_FALSE(sounds.Heard(S::SFX_PICK1)) << c.node;
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Wait(1.5);
  }
  LetGoOverNothing("Main Beverage", [&] {
    ASSERT_TRUE(Kitchen().Holding());
    sounds.Forget();
  });
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(sounds.Count(S::SFX_MAIN_BEVERAGE_DELIVERY), 1);
  EXPECT_GE(sounds.Count(S::SFX_GLASS_RETURN), 1);
}

// An empty cherry tart stand shows the level screen's plus; its offer costs
// the tart's price at its level, and the refill fills the stand again.
TEST_F(FishAndChipsPlayTest, AnEmptyTartStandOffersARefill) {
  Global::FishAndChipsCherryTratUnlock.Set(1);
  Global::FishAndChipsCherryTratCount.Set(0);
  PlayLevel(4, "531");
  ExpectTheEmptyStandsRefillOffer();
  GameManager::SetTG(100);
  Tap("RefillSpecialItem2");
  ASSERT_TRUE(InGameState::instance()->refillButtonGemCostText);
  EXPECT_EQ(InGameState::instance()->refillButtonGemCostText->text, "3");
  Tap("RefillButton");
  EXPECT_EQ(Global::FishAndChipsCherryTratCount.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 97);
  EXPECT_EQ(driver.Pref("cherryBakewellTarts"), "1");
  EXPECT_FALSE(driver.Find("RefillSpecialItem2"));
}

// A chef-challenge level on this street, entered while the last ordinary
// level the player picked was level 30 of another street: the kitchen lends
// the street's items up to the challenge's reference level and stores none of
// them, nor raises the count of items unlocked.
TEST_F(FishAndChipsPlayTest, TheChefChallengeLendsItemsByItsReferenceLevelAndStoresNone) {
  namespace R = FishAndChipsRows;
  struct Item {
    const char* name;
    Row row;
    const Stored<ScrambledA>* flag;
  };
  const Item items[] = {
      {"crumpet", ProductRow(R::kCrumpet), &Global::FishAndChipsCrumpetUnlock},
      {"cherry tart", ProductRow(R::kCherryTart), &Global::FishAndChipsCherryTratUnlock},
      {"mustard", IngredientRow(R::kMustard), &Global::FishAndChipsMustardUnlock},
      {"mushy beans", IngredientRow(R::kMushyBeans), &Global::FishAndChipsMushyBeansUnlock},
      {"hand-cut chips", IngredientRow(R::kHandCutChips), &Global::FishAndChipsHandCutChipsUnlock},
      {"food warmer", ApplianceRow(R::kFoodWarmer), &Global::FishAndChipsFoodWarmerUnlock},
  };
  // A reference level that opens the first of the street's items and not the last.
  int first = 1 << 30, last = 0;
  for (const Item& item : items) {
    first = std::min(first, street_rows::UnlockLevel(kCity, item.row));
    last = std::max(last, street_rows::UnlockLevel(kCity, item.row));
  }
  ASSERT_LT(first, last) << "the street's items all unlock at one level";
  const int reference = first;
  ASSERT_LT(reference, 30);
  for (const Item& item : items) item.flag->Set(0);  // the street is barely played
  Global::totalNumberOfItemsUnlocked.Set(7);
  const ChefChallengeLevel chef(kCity, reference, "531");
  PlayLevel(30, "531");  // the level number is still the other street's
  ASSERT_EQ(Global::referenceLevelForSuperChef, reference);

  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(item.flag->Get(), 0) << "a chef-challenge level stored an unlock";
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), 7);

  auto open = [&](Row row) { return reference >= street_rows::UnlockLevel(kCity, row); };
  auto anyShown = [](const NodeList& list) {
    for (const auto& n : list)
      if (n.Get() && n.Get()->ActiveSelf()) return true;
    return false;
  };
  EXPECT_EQ(anyShown(Kitchen().mustardChunk), open(IngredientRow(R::kMustard)));
  EXPECT_EQ(anyShown(Kitchen().mushyBeansChunk), open(IngredientRow(R::kMushyBeans)));
  ASSERT_TRUE(Kitchen().foodWarmer.Get());
  EXPECT_EQ(Kitchen().foodWarmer->ActiveSelf(), open(ApplianceRow(R::kFoodWarmer)));
  ASSERT_TRUE(Kitchen().deepFryer.Get());
  auto* fryer = Kitchen().deepFryer->GetComponent<platform::BoxCollider>();
  ASSERT_TRUE(fryer);
  EXPECT_EQ(fryer->Enabled(), open(IngredientRow(R::kHandCutChips)));
  ASSERT_TRUE(Kitchen().crumpetLamps.Get());
  EXPECT_EQ(Kitchen().crumpetLamps->ActiveSelf(), open(ProductRow(R::kCrumpet)));
}

// The cod fryer burns in the chef challenge too, where the no-burn booster is
// what saves it; outside the challenge a booster left set saves nothing.
TEST_F(FishAndChipsPlayTest, TheNoBurnBoosterKeepsTheCodOnlyInTheChefChallenge) {
  struct Case {
    bool chef, booster, burns;
  };
  const Case cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
  const ChefChallengeLevel chef(kCity, 5, "531");  // each case says whether it is entered
  struct Booster {
    ~Booster() { Global::isNoBurnBoosterOn = false; }
  } booster;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chef ? "chef challenge" : "city level") + (c.booster ? ", booster" : ""));
    Global::isSuperChefGameMode = c.chef;
    Global::isNoBurnBoosterOn = c.booster;
    PlayLevel(5, "531");
    FryCod();
    std::string error;
    EXPECT_EQ(driver.Until(kBurnt, 20, &error), c.burns) << error;
    EXPECT_EQ(driver.Find(kCooked) != nullptr, !c.burns);
  }
}

}  // namespace
}  // namespace kalvette::testing
