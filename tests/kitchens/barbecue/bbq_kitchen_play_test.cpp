// A barbecue level played in the game's own "City7" scene by touches alone:
// chops grilled and plated, sides put on trays, root beer on the mac and
// cheese, dishes served and thrown away.

#include "appliances/drink_dispenser.h"
#include "appliances/pan_cooking_rows.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/kitchen_levels.h"
#include "kitchens/barbecue/bbq_play_fixture.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_step_ids.h"
#include "kitchens/chef_challenge_fixture.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/pause_menu_state.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_label.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

TEST_F(BbqPlayTest, AChopWithCornIsServedAndTipsByTheStreetsOwnTable) {
  Global::BBQGrilledCornUnlock.Set(1);
  PlayLevel(3, "222");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  GrillChop();
  // No plate is set out yet: the chop goes back to its pan, still grilled.
  Drag("PorkChops_Cooked", "Chop plate 0");
  EXPECT_EQ(Pan(0).Item().name, "PorkChops_Cooked");
  EXPECT_FALSE(Pan(0).isEmpty);

  Tap("PorkChopsPlatesChunk");
  Drag("PorkChops_Cooked", "Chop plate 0");
  EXPECT_TRUE(Pan(0).isEmpty) << "the pan still holds the plated chop";
  Drag("GrilledCorn_0", "Chop plate 0");
  EXPECT_EQ(Dish(0).productID, 222);
  EXPECT_EQ(Dish(0).productPrice, 2 + 7 + 5) << "the plate's base price and its parts";

  // On its way the plate enlarges its dish in the bubble a little, then is taken.
  platform::Node* icon = customer->Find("222");
  ASSERT_TRUE(icon && icon->ActiveSelf());
  const float rest = icon->LocalScale().x;
  EXPECT_NEAR(LargestIconOnTheWay("Chop plate 0", *customer, *icon), rest * Kitchen().scaleOnDrag, 1e-4);
  CustomerDetail& served = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(served.isServed);
  EXPECT_EQ(served.tipAmount, 5);
  // The street's play counts for the street: no other street's record moves.
  EXPECT_EQ(Global::NoOfBBQPorkChopServed.Get(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat.Get(), 0);
  EXPECT_EQ(Global::NoOfMainDishesServedInAsianStreat.Get(), 0);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta.Get(), 2 + 7 + 5) << "the coins earned from dishes";
  // The plate has gone back to the stack.
  driver.Wait(0.2);
  EXPECT_FALSE(Kitchen().slab[0]->Child(0)->ActiveSelf());
}

// Each offer is judged by its own result: after a side was taken, a refused
// chop still goes home, and a refused root beer leaves its mug on the tap.
TEST_F(BbqPlayTest, ARefusedOfferGoesHomeWhateverTheLastDropDid) {
  for (const auto* flag :
       {&Global::BBQGrilledCornUnlock, &Global::BBQGrilledZucchiniUnlock, &Global::BBQRootBeerUnlock})
    flag->Set(1);
  PlayLevel(9, "216");
  Tap("PorkChopsPlatesChunk");
  Drag("GrilledZucchini_0", "Chop plate 0");
  ASSERT_EQ(Dish(0).ingredientIDs, (std::vector<int>{46}));
  // Corn never lies beside zucchini; the copy is gone from the hand.
  Drag("GrilledCorn_0", "Chop plate 0");
  EXPECT_EQ(Dish(0).ingredientIDs, (std::vector<int>{46}));
  EXPECT_FALSE(Kitchen().Holding());

  GrillChop();
  Drag("MashedPotato_0", "Side Tray 0");    // taken
  Drag("PorkChops_Cooked", "Side Tray 0");  // refused
  EXPECT_EQ(Pan(0).Item().name, "PorkChops_Cooked");
  EXPECT_TRUE(Pan(0).Item().ActiveSelf()) << "a refused chop vanished";

  driver.Wait(3);
  ASSERT_TRUE(driver.Find("Main Beverage")) << "no root beer was poured";
  Drag("Main Beverage", "Chop plate 0");
  const platform::Node* mug = driver.Find("Main Beverage");
  ASSERT_TRUE(mug);
  EXPECT_TRUE(mug->GetComponent<platform::SpriteRenderer>()->Enabled()) << "the refused mug stays invisible";
}

// A chop no plate takes goes back into its pan, burnt or not; binned, a
// burnt chop costs the chop row's price and leaves its pan empty.
TEST_F(BbqPlayTest, AChopNoPlateTakesGoesBackToItsPanAndTheBinEmptiesIt) {
  PlayLevel(30, "216");
  GrillChop();
  Drag("PorkChops_Cooked", "Chop plate 0");  // the plate is still on its stack
  EXPECT_EQ(Pan(0).Item().name, "PorkChops_Cooked");
  EXPECT_TRUE(Pan(0).Item().ActiveSelf()) << "a chop offered to a plate not set out vanished";
  driver.Wait(30);
  ASSERT_EQ(Pan(0).Item().name, "PorkChops_Burnt") << "the chop did not burn";
  Tap("PorkChopsPlatesChunk");
  Drag("PorkChops_Burnt", "Chop plate 0");
  EXPECT_TRUE(Dish(0).IsBare()) << "a plate took a burnt chop";
  EXPECT_TRUE(Pan(0).Item().ActiveSelf());
  EXPECT_FALSE(Kitchen().Holding());

  const int thrown = Global::discardDishesIntoDustbinInALevel;
  Drag("PorkChops_Burnt", "DustBin");
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_FALSE(driver.Find("PorkChops_Burnt")) << "the pan still holds the burnt chop";
  EXPECT_EQ(Kitchen().scoreDeduction->text, "-" + std::to_string(rows::PriceAtStored(rows::Ingredient(0))));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, thrown + 1);
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero) << "thrown while the level had earned nothing";
}

TEST_F(BbqPlayTest, RootBeerOnMacAndCheeseMakesOneDishAndTheMugGoesBackUnderTheTap) {
  Global::BBQRootBeerUnlock.Set(1);
  Global::BBQMacCheeseUnlock.Set(1);
  PlayLevel(11, "232", true);
  Tap("Mac n cheese oven");
  driver.Wait(11);
  ASSERT_EQ(Dish(6).productID, 221) << "the oven baked nothing";
  ASSERT_TRUE(driver.Find("Main Beverage"));
  Drag("Main Beverage", "MacNCheesePlate");
  EXPECT_EQ(Dish(6).productID, 232);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(driver.Find("Main Beverage"), nullptr) << "the mug is refilling";

  // Served, it counts for both the root beer and the mac and cheese challenges, and for none other.
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  const int drinks = Global::totalNoOfDrinksServed.Get();
  Drag("MacNCheesePlate", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::totalNoOfDrinksServed.Get(), drinks + 1) << "the root beer on it is a drink served";
  EXPECT_EQ(Global::noOfBBQRootBeersServe3In6Seconds, 1);
  EXPECT_EQ(Global::noOfBBQMac_N_CheeseServe3In6Seconds, 1);
  EXPECT_EQ(Global::noOfBBQCornDogsServe3In6Seconds, 0);
  driver.Wait(7);
  EXPECT_EQ(Global::noOfBBQRootBeersServe3In6Seconds, 0) << "the window closed";
}

// A mug, empty or full, stands on the tap's drip tray inside its outline, not
// in the air under the spouts.
TEST_F(BbqPlayTest, TheRootBeerMugsStandOnTheTap) {
  Global::BBQRootBeerUnlock.Set(1);
  PlayLevel(11, "232", true);
  BeverageManager& taps = *BeverageManager::instance();
  const Ink body = InkOf(taps.node());
  platform::Node& mug = taps.colaDispencer[0]->node();
  float emptyBottom = 0;
  for (bool full : {false, true}) {
    if (full) driver.Wait(11);
    ASSERT_EQ(mug.name == "Main Beverage", full);
    const Ink cup = InkOf(mug);
    EXPECT_GE(cup.left, body.left) << (full ? "full" : "empty") << " mug pokes off the tap's side";
    EXPECT_GE(cup.bottom, body.bottom) << (full ? "full" : "empty") << " mug hangs under the tap";
    EXPECT_LT(cup.bottom, body.bottom + 0.3f) << (full ? "full" : "empty") << " mug floats over the drip tray";
    if (!full)
      emptyBottom = cup.bottom;
    else
      EXPECT_NEAR(cup.bottom, emptyBottom, 0.05f) << "a mug does not jump as it fills";
  }
}

// The chef challenge shows every row at the top level; the raw chops, the
// pans and the oven must follow what is shown, or nothing can be cooked.
TEST_F(BbqPlayTest, TheChefChallengeGrillsAndBakesEvenWithTheAutomaticOvenOwned) {
  Global::isAutoOvenEnabledForBBQ.Set(true);
  // The challenge's level lends the mac and cheese by its reference level.
  const ChefChallengeLevel chef(kCity, street_rows::UnlockLevel(kCity, IngredientRow(6)), "216");
  PlayLevel(11, "216");
  Tap(Kitchen().RawChops());
  EXPECT_FALSE(Pan(0).isEmpty) << "the tap on the raw chops started no pan";
  driver.Wait(3);
  EXPECT_TRUE(driver.Find("PorkChops_Cooked"));
  EXPECT_FALSE(Kitchen().MacNCheeseManager->automatic);
  Tap("Mac n cheese oven");
  driver.Wait(3);
  EXPECT_EQ(Dish(6).productID, 221) << "neither oven baked";
}

// While the guide asks for a dish to be served, a built side tray or plate
// can be lifted whichever of the two serving steps shows.
TEST_F(BbqPlayTest, EitherServingStepLetsATrayBeLifted) {
  PlayLevel(2, "216");
  Drag("MashedPotato_0", "Side Tray 0");
  ASSERT_FALSE(Dish(4).IsBare());
  OnBoarding* guide = OnBoarding::Instance();
  ASSERT_TRUE(guide);
  for (const InGameBoardingIDs step : {serveMashPotatoToCustomer, servePorkChopToCustomer}) {
    SCOPED_TRACE(step);
    guide->onBoardingPlaying = true;
    guide->currentBoardingID = step;
    std::string error;
    const auto at = driver.Centre("Side Tray 0", &error);
    ASSERT_TRUE(at) << error;
    driver.TouchAt(*at, true);
    EXPECT_TRUE(Kitchen().Holding()) << "the tray was not lifted";
    guide->onBoardingPlaying = false;
    driver.TouchAt(*at, false);
    driver.Wait(1);
    ASSERT_FALSE(Kitchen().Holding());
  }
}

TEST_F(BbqPlayTest, ABinnedTrayStandsReadyAgainAndABinnedPlateGoesBackOnTheStack) {
  PlayLevel(2, "216");
  Drag("MashedPotato_0", "Side Tray 0");
  const int coins = GameManager::coinsCollected;
  const int price = Dish(4).productPrice;
  Drag("Side Tray 0", "DustBin");
  // What it cost pops up over the bin.
  EXPECT_EQ(Kitchen().scoreDeduction->text, "-" + std::to_string(price));
  driver.Wait(0.2);
  EXPECT_TRUE(Dish(4).node().ActiveSelf());
  EXPECT_TRUE(Dish(4).IsBare());
  EXPECT_EQ(Dish(4).productPrice, 1) << "the tray's base price";
  EXPECT_LE(GameManager::coinsCollected, coins);

  GrillChop();
  Tap("PorkChopsPlatesChunk");
  Drag("PorkChops_Cooked", "Chop plate 0");
  Drag("Chop plate 0", "DustBin");
  driver.Wait(0.2);
  EXPECT_FALSE(Dish(0).node().ActiveSelf());
  EXPECT_TRUE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
}

// A side tray lifted from its place draws its sides in their own order above
// it: the beans lowest, the hush puppies, the bread, the mash on top; none
// of them down with the tray itself.
TEST_F(BbqPlayTest, ACarriedSideTrayDrawsItsSidesInTheirOrder) {
  Global::BBQBreadUnlock.Set(1);
  Global::BBQBakedBeansUnlock.Set(1);
  PlayLevel(20, "216");
  const std::pair<const char*, int> sides[] = {{"MashedPotato_", bbq::kMashedPotato},
                                               {"HushPuppies_", bbq::kHushPuppies},
                                               {"BakedBeans_", bbq::kBakedBeans},
                                               {"Bread_", bbq::kBread}};
  for (const auto& [side, id] : sides) Drag(Kitchen().Side(side, id), "Side Tray 0");
  ASSERT_EQ(Dish(4).ingredientIDs.size(), 4u);
  std::string error;
  const auto at = driver.Centre("Side Tray 0", &error);
  ASSERT_TRUE(at) << error;
  driver.TouchAt(*at, true);
  platform::Input::FeedPointerMove(*at + glm::vec2{0, -40});
  driver.Frames(2);
  const platform::Node* tray = Kitchen().selectedObject.Get();
  ASSERT_TRUE(tray);
  auto order = [&](const char* name) {
    const platform::Node* layer = tray->Find(name);
    return layer ? layer->GetComponent<platform::SpriteRenderer>()->sortingOrder : -1;
  };
  EXPECT_EQ(tray->GetComponent<platform::SpriteRenderer>()->sortingOrder, 20);
  EXPECT_EQ(order("BakedBeans"), 22);
  EXPECT_EQ(order("HushPuppies"), 23);
  EXPECT_EQ(order("Bread"), 24);
  EXPECT_EQ(order("MashedPotato"), 25);
  driver.TouchAt({640, 130}, false);
  driver.Wait(1.5);
}

// A place grows under a held item it would take, whatever the item's level.
TEST_F(BbqPlayTest, APlaceThatWouldTakeTheHeldItemGrowsAtEveryLevel) {
  for (int level : {0, 3}) {
    SetLevels(level);
    PlayLevel(2, "216");
    std::string error;
    const auto start = driver.Centre(Kitchen().Side("MashedPotato_", 42), &error);
    ASSERT_TRUE(start) << error;
    auto over = [&](const std::string& place) {
      const auto at = driver.Centre(place, &error);
      EXPECT_TRUE(at) << error;
      platform::Input::FeedPointerMove(*at + glm::vec2{0, Kitchen().offsetY});
      driver.Frames(2);
      return Kitchen().slab[4]->LocalScale().x;
    };
    driver.TouchAt(*start, true);
    EXPECT_FLOAT_EQ(over("Side Tray 0"), 1.125f) << "at level " << level;
    EXPECT_FLOAT_EQ(over("Chop plate 0"), 1) << "the tray stays grown away from it";
    driver.TouchAt(*driver.Centre("Side Tray 0", &error) + glm::vec2{0, Kitchen().offsetY}, false);
    driver.Wait(1);
    EXPECT_FLOAT_EQ(Kitchen().slab[4]->LocalScale().x, 1);
  }
}

// An ordered chop stands in the bubble on the plate the kitchen lays it on,
// and the sides on the tray, each at its row's look: plain at the first level,
// the finest at the last.
TEST_F(BbqPlayTest, AnOrderedDishStandsOnThePlateOrTrayOfItsRow) {
  auto sprite = [](const platform::Node* n) {
    const auto* r = n ? n->GetComponent<platform::SpriteRenderer>() : nullptr;
    return r ? r->sprite : nullptr;
  };
  for (int level : {0, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    SetLevels(level);
    PlayLevel(3, "216|217");
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "nobody came to the counter";
    driver.Wait(1);
    struct Case {
      const char* order;
      int place;  // a serving place of the kind the kitchen makes the dish on
      std::string look;
    };
    const Case cases[] = {{"216", 0, "plate_" + std::to_string(level)},
                          {"217", 4, "sideTray_" + std::to_string(level)}};
    for (const Case& c : cases) {
      const auto shown = sprite(customer->Find(c.order));
      ASSERT_TRUE(shown) << "the bubble shows nothing for " << c.order;
      EXPECT_EQ(shown->name, c.look) << c.order;
      EXPECT_EQ(shown.get(), sprite(Kitchen().slab[static_cast<std::size_t>(c.place)]->Child(0)).get())
          << c.order << " stands on another look than the kitchen's";
    }
  }
}

// A corn dog with zucchini shows in the bubble as the fryer's plate holds it:
// the zucchini rounds lie on the corn-dog plate, at the same spot, in front of it.
TEST_F(BbqPlayTest, ZucchiniOnACornDogLiesOnItsPlateInTheBubbleAsInTheKitchen) {
  PlayLevel(30, "231");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  platform::Node* icon = customer->Find("231");
  ASSERT_TRUE(icon) << "the bubble shows no corn dog";
  const platform::Node* zucchini = icon->Find("Layer" + std::to_string(bbq::kZucchini));
  const platform::Node* plate = icon->Find("Layer" + std::to_string(bbq::kCornDog));
  ASSERT_TRUE(zucchini && plate);
  const auto* rounds = zucchini->GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(rounds && rounds->sprite);
  EXPECT_EQ(rounds->sprite->name, "zucchiniOnCornDog");
  EXPECT_GT(rounds->sortingOrder, plate->GetComponent<platform::SpriteRenderer>()->sortingOrder)
      << "drawn under the plate, the rounds poke out from its edge";
  const platform::Node* onFryer = Kitchen().cornDogManager.Get()->plates[0]->Find("GrilledZucchini");
  ASSERT_TRUE(onFryer);
  EXPECT_EQ(zucchini->LocalPosition().x, onFryer->LocalPosition().x);
  EXPECT_EQ(zucchini->LocalPosition().y, onFryer->LocalPosition().y);
}

// Nothing grows in the hand: a side is held at its tub's size, a pie slice at its own.
TEST_F(BbqPlayTest, AHeldItemKeepsTheSizeItWasPickedUpAt) {
  Global::BBQKeyLimePieUnlock.Set(1);
  Global::BBQKeyLimePieCount.Set(3);
  PlayLevel(30, "216");
  struct Case {
    std::string from;
    float size;
  };
  const platform::Node* tub = driver.Find(Kitchen().Side("MashedPotato_", 42));
  ASSERT_TRUE(tub);
  const Case cases[] = {{Kitchen().Side("MashedPotato_", 42), tub->LocalScale().x}, {"SpecialItem Parent", 1}};
  for (const Case& c : cases) {
    std::string error;
    const auto at = driver.Centre(c.from, &error);
    ASSERT_TRUE(at) << error;
    driver.TouchAt(*at, true);
    driver.Frames(3);
    ASSERT_TRUE(Kitchen().Holding()) << c.from;
    EXPECT_FLOAT_EQ(Kitchen().selectedObject->LocalScale().x, c.size) << c.from;
    EXPECT_FLOAT_EQ(Kitchen().selectedObject->LocalScale().y, c.size) << c.from;
    driver.TouchAt(*at, false);
    driver.Wait(1);
  }
}

TEST_F(BbqPlayTest, APieSliceComesFromTheStocksNextPlaceAndTheBinTakesItOffTheStock) {
  Global::BBQKeyLimePieUnlock.Set(1);
  Global::BBQKeyLimePieCount.Set(3);
  PlayLevel(30, "216");
  SpecialItem2& pies = *SpecialItem2::instance();
  ASSERT_TRUE(pies.node().ActiveInHierarchy());
  std::string error;
  const auto stand = driver.Centre("SpecialItem Parent", &error);
  ASSERT_TRUE(stand) << error;
  driver.TouchAt(*stand, true);
  driver.Frames(2);
  ASSERT_TRUE(Kitchen().Holding());
  EXPECT_EQ(pies.selectedPeace.Get(), &pies.specialItem2SpriteRenderer[5]->node()) << "8 places, 3 in stock";
  const auto bin = driver.Centre("DustBin", &error);
  for (int i = 1; i <= 12; ++i) {
    platform::Input::FeedPointerMove(*stand + (*bin + glm::vec2{0, Kitchen().offsetY} - *stand) * (i / 12.f));
    driver.Frames(1);
  }
  driver.TouchAt(*bin + glm::vec2{0, Kitchen().offsetY}, false);
  driver.Wait(0.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(Global::BBQKeyLimePieCount.Get(), 2);
  EXPECT_FALSE(pies.specialItem2SpriteRenderer[5]->node().ActiveSelf());
}

TEST_F(BbqPlayTest, TheYardPlaysItsOwnTune) {
  PlayLevel(2, "216");
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound && sound->bgMusicSource);
  // What the kitchen music asks for, here as after the pause screen.
  sound->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  EXPECT_EQ(sound->bgMusicSource->clip, SoundClips::Load("barbecue_theme"));
}

TEST(BbqTips, TheLastItemAndTheOrdersSizeChooseTheTip) {
  struct Case {
    int product, items, tip;
  };
  const Case cases[] = {
      {216, 1, 21}, {216, 2, 5},  {222, 1, 5}, {217, 1, 21}, {226, 1, 8}, {239, 1, 5},  {220, 2, 8},
      {221, 1, 21}, {232, 1, 12}, {219, 2, 5}, {232, 3, 5},  {231, 1, 6}, {241, 3, 10}, {240, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BbqTip(c.product, c.items), c.tip) << c.product << " of " << c.items;
}

// The kitchen tells what was touched by parts of its name.
TEST_F(BbqPlayTest, NoTouchableCarriesAnotherKindsWord) {
  SetLevels(3);
  for (const auto* flag : {&Global::BBQGrilledCornUnlock, &Global::BBQRootBeerUnlock, &Global::BBQMacCheeseUnlock,
                           &Global::BBQCornDogUnlock, &Global::BBQBreadUnlock, &Global::BBQBakedBeansUnlock})
    flag->Set(1);
  PlayLevel(30, "216");
  struct Word {
    const char* word;
    std::regex owners;
  };
  const Word words[] = {
      {"plate", std::regex("Chop plate [0-3]")},
      {"Plate", std::regex("PorkChopsPlatesChunk|MacNCheesePlate|CornDogPlate")},
      {"Tray", std::regex("Side Tray [01]")},
      {"Customer", std::regex("Customer([1-9]|10)")},
      {"Item", std::regex("SpecialItem Parent")},
      {"Slot", std::regex("$^")},
      {"Storage", std::regex("$^")},
  };
  int touchables = 0;
  for (auto* box : platform::FindObjectsOfType<platform::BoxCollider>(true)) {
    if (!box->Enabled()) continue;
    const std::string& name = box->node().name;
    ++touchables;
    for (const Word& w : words) {
      if (name.find(w.word) != std::string::npos)
        EXPECT_TRUE(std::regex_match(name, w.owners)) << box->node().Path() << " carries \"" << w.word << "\"";
    }
  }
  EXPECT_GT(touchables, 40);
}

// The yard sizzles from the goal panel on; the pause button silences it and
// resuming brings it back.
TEST_F(BbqPlayTest, TheGrillAmbiencePlaysThroughTheLevelAndStopsForThePause) {
  PlayLevel(5, "217");
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound && sound->ambienceSource);
  EXPECT_TRUE(sound->ambienceSource->IsPlaying());
  InGameState::instance()->OnClickPauseButton();
  driver.Wait(0.5);
  EXPECT_FALSE(sound->ambienceSource->IsPlaying());
  ASSERT_TRUE(PauseMenuState::Instance());
  PauseMenuState::Instance()->OnClickPauseScreenEvents(PauseMenuState::kResume);
  driver.Wait(0.5);
  EXPECT_TRUE(sound->ambienceSource->IsPlaying());
}

// The sizzle stops with the level: the result screen is quiet.
TEST_F(BbqPlayTest, TheGrillAmbienceEndsWithTheLevel) {
  PlayLevel(5, "217");
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound && sound->ambienceSource && sound->ambienceSource->IsPlaying());
  GameManager& level = *GameManager::instance();
  level.ShowResultSreen(level.customersWentForShowResult);
  driver.Wait(4.5);
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::LevelResultState);
  EXPECT_FALSE(sound->ambienceSource->IsPlaying());
}

// An empty key lime pie stand shows the level screen's plus, which opens the
// refill offer; closing it brings the plus back.
TEST_F(BbqPlayTest, AnEmptyPieStandOffersARefill) {
  Global::BBQKeyLimePieUnlock.Set(1);
  Global::BBQKeyLimePieCount.Set(0);
  PlayLevel(20, "217");
  ExpectTheEmptyStandsRefillOffer();
}

// A pie carried over the customer who waits for it enlarges its icon by less
// than a root beer or a piece of merchandise would grow theirs.
TEST_F(BbqPlayTest, APieOverItsCustomerGrowsItsIconALittle) {
  Global::BBQKeyLimePieUnlock.Set(1);
  Global::BBQKeyLimePieCount.Set(8);
  // Four customers who each want a mashed potato: the level gives one of them the pie.
  Global::levelNumber = 30;
  Global::cityID = kCity;
  Global::isGamePlayState = true;
  platform::SceneManager::Load("City7");
  driver.Frames(2);
  driver.Wait(1.2);
  LevelData::level.clear();
  for (int i = 0; i < 4; ++i) LevelData::level.push_back({std::to_string(i), "1", "90", "0", "217"});
  LevelData::maxCustomer = 4;
  driver.Wait(3.3);
  driver.Wait(6);
  MoveCustomer* wanting = nullptr;
  for (const auto& c : CustomerHandler::instance()->Customers) {
    auto* move = c ? c->GetComponent<MoveCustomer>() : nullptr;
    if (c && c->ActiveSelf() && move && !move->customerDetail.empty() && move->customerDetail[0]->isOrderedSpecialItem)
      wanting = move;
  }
  ASSERT_TRUE(wanting) << "nobody at the counter wants the pie";
  Drag(Kitchen().Side("MashedPotato_", 42), "Side Tray 0");
  Drag("Side Tray 0", wanting->node().Path());
  driver.Wait(1);
  platform::Node* icon = wanting->node().Find("SpecialItem2");
  ASSERT_TRUE(icon && icon->ActiveSelf()) << "the pie's icon did not show";
  const float rest = icon->LocalScale().x;
  EXPECT_NEAR(LargestIconOnTheWay("SpecialItem Parent", wanting->node(), *icon), rest + 0.05f, 1e-4);
  // A served dessert order is let go of whole, so the order is gone, not marked.
  EXPECT_FALSE(wanting->customerOrderedSpecialItem.has_value()) << "the pie was not taken";
}

// The automatic oven bakes again for a plate thrown away, as for one served:
// it costs the dish's price and the oven fills the place after its bake.
TEST_F(BbqPlayTest, TheAutomaticOvenBakesAgainForAPlateThrownAway) {
  Global::BBQMacCheeseUnlock.Set(1);
  Global::isAutoOvenEnabledForBBQ.Set(true);
  PlayLevel(11, "216", true);
  driver.Wait(4);
  ASSERT_EQ(Dish(6).productID, 221) << "the automatic oven baked nothing";
  const int price = Dish(6).productPrice;
  Drag("MacNCheesePlate", "DustBin");
  EXPECT_EQ(Kitchen().scoreDeduction->text, "-" + std::to_string(price));
  EXPECT_FALSE(Dish(6).node().ActiveSelf()) << "the thrown plate is still on the oven";
  driver.Wait(4);
  EXPECT_TRUE(Dish(6).node().ActiveSelf());
  EXPECT_EQ(Dish(6).productID, 221) << "the oven did not bake again for the thrown plate";
}

}  // namespace
}  // namespace kalvette::testing
