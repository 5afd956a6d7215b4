// A Tex-Mex level played in the game's own "City3" scene by touches alone: a
// plate is laid from the stack, a main cooked on the griddle and dragged onto
// it with its sides, and the dish handed to the customer; corn boiled in its
// pot and served from its board.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "kitchens/texmex/texmex_records.h"
#include "level/game_manager.h"
#include "missions/new_mission_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "shell/sound_clips.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using K = MaxiconKitchenManager;

class TexMexPlayTest : public PanPlatePlayTest<K, 2> {
 protected:
  // Level `number` of the street with one customer who comes at once and orders `order`.
  void PlayLevel(int number, const std::string& order) { PlayIn("City3", number, {order}); }

  platform::Node& Slot(int i) { return *Kitchen().storage[static_cast<std::size_t>(i)]; }
  bool SlotTakesTouches(int i) { return Slot(i).GetComponent<platform::BoxCollider>()->Enabled(); }
};

TEST_F(TexMexPlayTest, ADishBuiltOnALaidPlateIsServed) {
  PlayLevel(3, "40");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";

  Tap(Kitchen().PlateStack());
  EXPECT_TRUE(Dish(0).canPutIngredients) << "no plate was laid";
  EXPECT_EQ(Dish(0).productPrice, 2) << "a laid plate starts at the stack's price";
  Cook(0);
  ASSERT_TRUE(driver.Find("Quesadilla")) << "the quesadilla did not cook";
  Drag("Quesadilla", "Plate0");
  EXPECT_EQ(Dish(0).productID, 39);
  EXPECT_TRUE(Pan(0).isEmpty) << "the pan did not let go of the quesadilla";
  Drag(Kitchen().SideTray(0), "Plate0");
  EXPECT_EQ(Dish(0).productID, 40) << Dish(0).spriteName;
  EXPECT_FALSE(Kitchen().Holding());

  Drag("Plate0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Dish(0).productID, -1);
  EXPECT_FALSE(Dish(0).canPutIngredients) << "the served plate must be laid again";
  EXPECT_TRUE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(Global::itemIDTexMex.Get(), "39|40|");
  EXPECT_EQ(Global::MakeEverySingleDish.Get(), 2);
  // The level's one customer was served at once and tipped.
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, 1);
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInMexican);
  EXPECT_TRUE(NewMissionManager::Find(2, 0)->isUnlocked);
  // A quesadilla opens the quesadilla rushes only.
  EXPECT_EQ(Global::noOfQuesadillaServedIn4Seconds, 1);
  EXPECT_EQ(Global::noOfQuesadillaServedIn10Seconds, 1);
  EXPECT_EQ(Global::noOfChimichangaServedIn6Seconds, 0);
  driver.Wait(11);
  EXPECT_EQ(Global::noOfQuesadillaServedIn10Seconds, 0) << "the rush window did not close";
}

// The blender's glass is handed over as it is, and the blender fills it again.
TEST_F(TexMexPlayTest, ASmoothieIsServedAndItsGlassRefills) {
  HeardSounds sounds;
  PlayLevel(3, "63");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  driver.Wait(7);
  ASSERT_TRUE(driver.Find("Main Beverage")) << "the smoothie was not poured";
  platform::Node* icon = customer->Find("63");
  ASSERT_TRUE(icon && icon->ActiveSelf());
  const float rest = icon->LocalScale().x;
  sounds.Forget();
  float largest = 0, grown = 0;
  std::string error;
  const auto glass = driver.Centre(driver.Find("Main Beverage")->Path(), &error);
  const auto over = driver.Centre(customer->Path(), &error);
  ASSERT_TRUE(glass && over) << error;
  DragPoints(*glass, *over + glm::vec2{0, Kitchen().offsetY}, [&, shown = platform::Ref<platform::Node>(icon)] {
    if (shown) largest = std::max(largest, shown->LocalScale().x);
    for (const auto& place : Kitchen().scaleCustomers) {
      if (platform::Node* figure = place.customerobj.Get())
        grown = std::max(grown, figure->LocalScale().x - place.originalScaleX);
    }
  });
  EXPECT_NEAR(largest, rest * Kitchen().scaleOnDrag, 1e-4) << "the smoothie's icon did not grow under the glass";
  EXPECT_NEAR(grown, 0.035f, 1e-4) << "the customer did not grow under the glass";
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(Global::noOfSmoothiesServedIn7Seconds, 1);
  EXPECT_EQ(Global::noOfQuesadillaServedIn4Seconds, 0);
  // The blender starts again with the tap's hiss and the glass's fill.
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_EXPRESSO_START));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_CUP_FILLING));
  driver.Wait(7);
  EXPECT_TRUE(driver.Find("Main Beverage")) << "the glass did not fill again";
}

// Food still in the kitchen when the clock runs out completes the leftovers mission.
TEST_F(TexMexPlayTest, FoodLeftAtTheEndOfALevelCompletesTheLeftoversMission) {
  PlayLevel(3, "39");
  const NewMissionManager::MissionUI& leftovers = *NewMissionManager::Find(2, 6);
  Kitchen().OnLevelOver();
  EXPECT_FALSE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel);
  EXPECT_FALSE(leftovers.isUnlocked) << "an empty kitchen";
  Tap(Kitchen().RawTray(0));
  Kitchen().OnLevelOver();
  EXPECT_TRUE(leftovers.isUnlocked);
}

// Four coin piles taken from the left-most place to the right, one after
// another; a pile out of turn breaks the run and does not start a new one.
TEST_F(TexMexPlayTest, OnlyFourPilesInARowFromTheLeftMakeALeftToRightRun) {
  PlayLevel(3, "39");
  struct Case {
    std::vector<int> places;
    bool run;
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, true},          {{0, 2, 1, 3}, false}, {{1, 2, 3}, false},
      {{0, 1, 0, 1, 2, 3}, false},   {{3, 2, 1, 0}, false}, {{0, 1, 2}, false},
      {{0, 1, 0, 0, 1, 2, 3}, true},
  };
  for (const Case& c : cases) {
    Global::isCollectMoneyOf4PeopleFromLeftToRight = false;
    Kitchen().OnCoinPile(-1);  // no place: breaks whatever run the last case left
    for (int place : c.places) Kitchen().OnCoinPile(place);
    EXPECT_EQ(Global::isCollectMoneyOf4PeopleFromLeftToRight, c.run) << ::testing::PrintToString(c.places);
  }
  EXPECT_TRUE(NewMissionManager::Find(2, 9)->isUnlocked);
}

// What a plate refuses goes back where it came from, and nothing is used up.
// Food that reaches a laid plate lands with the plate's sound, the refused
// second main too; an unlaid place and a side already there make none.
TEST_F(TexMexPlayTest, APlateRefusesAMainWithoutAPlateASecondMainAndASideTwice) {
  HeardSounds sounds;
  PlayLevel(9, "39");
  Cook(0);
  sounds.Forget();
  Drag("Quesadilla", "Plate0");
  EXPECT_TRUE(Dish(0).ingredientIDs.empty()) << "an unlaid counter place took a main";
  EXPECT_FALSE(Pan(0).isEmpty) << "the quesadilla left its pan";
  EXPECT_EQ(sounds.Count(SoundState::SFX_PLATE_ON_PLATE), 0) << "an unlaid place sounded";

  Tap(Kitchen().PlateStack());
  sounds.Forget();
  Drag("Quesadilla", "Plate0");
  ASSERT_EQ(Dish(0).productID, 39);
  EXPECT_EQ(sounds.Count(SoundState::SFX_PLATE_ON_PLATE), 1) << "the main landed in silence";
  Cook(1);
  ASSERT_TRUE(driver.Find("ChickenSteak")) << "the chicken steak did not cook";
  sounds.Forget();
  Drag("ChickenSteak", "Plate0");
  driver.Wait(1);
  EXPECT_EQ(Dish(0).productID, 39) << "a plate took a second main";
  EXPECT_FALSE(Pan(4).isEmpty) << "the chicken steak did not fly back to its pan";
  EXPECT_EQ(Kitchen().fryingPan[4]->Child(0)->name, "ChickenSteak");
  EXPECT_EQ(sounds.Count(SoundState::SFX_PLATE_ON_PLATE), 1) << "the refused main reached the plate in silence";

  sounds.Forget();
  Drag(Kitchen().SideTray(1), "Plate0");
  ASSERT_EQ(Dish(0).productID, 41);
  EXPECT_EQ(sounds.Count(SoundState::SFX_PLATE_ON_PLATE), 1) << "the side landed in silence";
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_ON_PLATE));
  sounds.Forget();
  Drag(Kitchen().SideTray(1), "Plate0");
  driver.Wait(1);
  EXPECT_EQ(Dish(0).productID, 41);
  EXPECT_FALSE(Kitchen().Holding()) << "the second salad stayed in the hand";
  EXPECT_EQ(sounds.Count(SoundState::SFX_PLATE_ON_PLATE), 0) << "a side already on the plate sounded";
}

// A dish draws its parts from the back of the plate to the front: the salad,
// the sour cream, the quesadilla and the rice before it. So it lies on the
// plate, in the hand and in the customer's bubble, where sides drawn over the
// quesadilla's wedges once hid the main.
TEST_F(TexMexPlayTest, ADishDrawsItsPartsBackToFrontOnThePlateInTheHandAndInTheBubble) {
  Global::RiceUnlocked.Set(1);
  PlayLevel(5, std::to_string(TexMexProductIds::QScSR));
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Quesadilla", "Plate0");
  for (int side = 0; side < 3; ++side) Drag(Kitchen().SideTray(side), "Plate0");
  ASSERT_EQ(Dish(0).productID, TexMexProductIds::QScSR);
  const auto order = [](const platform::Node* dish, const std::string& layer) {
    const platform::Node* part = dish ? dish->Find(layer) : nullptr;
    return part ? part->GetComponent<platform::SpriteRenderer>()->sortingOrder : -1;
  };
  const auto backToFront = [&](const platform::Node* dish, const std::vector<std::string>& layers, const char* where) {
    for (std::size_t i = 1; i < layers.size(); ++i)
      EXPECT_LT(order(dish, layers[i - 1]), order(dish, layers[i]))
          << where << ": " << layers[i - 1] << " over " << layers[i];
  };
  backToFront(driver.Find("Plate0/Item"), {"S", "Sc", "Q", "R"}, "on the plate");
  platform::Node* icon = customer->Find(std::to_string(TexMexProductIds::QScSR));
  ASSERT_TRUE(icon) << "no dish in the bubble";
  backToFront(icon, {"Layer18", "Layer17", "Layer14", "Layer19"}, "in the bubble");

  int main = -1, sourCream = -1, salad = -1, rice = -1, dish = -1;
  std::string error;
  const auto plate = driver.Centre("Plate0", &error);
  ASSERT_TRUE(plate) << error;
  DragPoints(*plate, {640, 130}, [&] {
    if (platform::Node* held = Kitchen().selectedObject.Get()) {
      dish = held->GetComponent<platform::SpriteRenderer>()->sortingOrder;
      main = order(held, "Q");
      sourCream = order(held, "Sc");
      salad = order(held, "S");
      rice = order(held, "R");
    }
  });
  EXPECT_EQ(dish, 14) << "the plate in the hand draws under the counter's food";
  EXPECT_EQ(main, 17);
  EXPECT_EQ(sourCream, 16);
  EXPECT_EQ(salad, 15);
  EXPECT_EQ(rice, 18);
}

TEST_F(TexMexPlayTest, AMainLeftInAPanCountsAsFoodLeftBehind) {
  PlayLevel(3, "39");
  EXPECT_FALSE(Kitchen().CheckForDishRemainAtLevelEnd()) << "an empty kitchen";
  Tap(Kitchen().RawTray(0));
  EXPECT_TRUE(Kitchen().CheckForDishRemainAtLevelEnd());
  Kitchen().ResetProgress();
  EXPECT_FALSE(Kitchen().CheckForDishRemainAtLevelEnd()) << "the reset left something behind";
}

// A cooked main moved from one warmer slot to another frees the first, which
// then takes touches and another main again.
TEST_F(TexMexPlayTest, AMainMovedBetweenWarmerSlotsFreesTheFirst) {
  SetStoredLevel(K::foodWarmer, 1);  // two slots
  PlayLevel(3, "39");
  Cook(0);
  Drag("Quesadilla", "Storage0");
  EXPECT_TRUE(Pan(0).isEmpty) << "the pan did not let go of the quesadilla";
  EXPECT_FALSE(SlotTakesTouches(0));
  EXPECT_EQ(Slot(0).Child(0)->name, "Quesadilla");

  Drag(Slot(0).Child(0)->Path(), "Storage1");
  EXPECT_TRUE(SlotTakesTouches(0)) << "the slot the quesadilla left stays untouchable";
  EXPECT_FALSE(Slot(0).Child(0)->ActiveSelf());
  EXPECT_EQ(Slot(1).Child(0)->name, "Quesadilla");
  EXPECT_FALSE(SlotTakesTouches(1));

  Cook(0);
  Drag("Griddle0/Quesadilla", "Storage0");
  EXPECT_EQ(Slot(0).Child(0)->name, "Quesadilla") << "the freed slot did not take a second quesadilla";
}

// Each main cooks on its own pans only: the chicken steak pans are counted
// to an end slot, and a quesadilla capacity past four never takes a chicken pan.
TEST_F(TexMexPlayTest, EachMainCooksOnItsOwnPans) {
  // A catalogue whose quesadilla pans would run past their own four.
  UpgradeManager::applianceUpgradePerCity[2].applianceUpgrade[K::quesadillaPans].capacity = {5, 5, 5, 5};
  SetStoredLevel(K::chickenSteakPans, 1);  // pans 4 and 5
  PlayLevel(9, "39");
  for (int i = 0; i < 5; ++i) Tap(Kitchen().RawTray(0));
  for (int i = 0; i < 3; ++i) Tap(Kitchen().RawTray(1));
  struct Case {
    int pan;
    bool busy;
  };
  const Case cases[] = {{0, true}, {3, true}, {4, true}, {5, true}, {6, false}, {8, false}};
  for (const Case& c : cases) EXPECT_EQ(!Pan(c.pan).isEmpty, c.busy) << "pan " << c.pan;
  EXPECT_EQ(Kitchen().fryingPan[4]->Child(0)->name, "ChickenSteakCooking");
  EXPECT_FALSE(Kitchen().fryingPan[6]->ActiveSelf()) << "a pan past the chicken steak's end slot shows";
}

TEST_F(TexMexPlayTest, AFillingOnTheGriddleSizzles) {
  HeardSounds sounds;
  PlayLevel(9, "39");
  sounds.Forget();
  Tap(Kitchen().RawTray(0));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_FRY_MEX));
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_BOILING)) << "the pasta's pot";
}

// The dish list keeps whole entries, and its count goes under the files' own key.
TEST_F(TexMexPlayTest, TheDishListKeepsWholeEntriesAndCountsThem) {
  Global::itemIDTexMex.Set("39|41|");  // the quesadilla alone, and with salad
  Global::MakeEverySingleDish.Set(2);
  PlayLevel(9, "39");
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Quesadilla", "Plate0");
  Drag(Kitchen().SideTray(1), "Plate0");
  EXPECT_EQ(Global::itemIDTexMex.Get(), "39|41|") << "a dish made before was added again";
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Quesadilla", "Plate1");
  Drag(Kitchen().SideTray(0), "Plate1");
  EXPECT_EQ(Dish(1).productID, 40);
  EXPECT_EQ(Global::itemIDTexMex.Get(), "39|41|40|");
  EXPECT_EQ(Global::MakeEverySingleDish.Get(), 3);
  EXPECT_FALSE(Global::MakeEverySingleDishTexMex.Exists()) << "the earlier build's key is written again";
}

TEST_F(TexMexPlayTest, UnlocksComeAtTheirLevelAndCountOnce) {
  PlayLevel(1, "39");
  const int before = Global::totalNumberOfItemsUnlocked.Get();
  Kitchen().CheckForItemUnlocking(8);
  EXPECT_EQ(Global::ChickenSteakUnlocked.Get(), 0);
  Kitchen().CheckForItemUnlocking(9);
  Kitchen().CheckForItemUnlocking(9);
  EXPECT_EQ(Global::ChickenSteakUnlocked.Get(), 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), before + 2 + 2) << "corn and chicken steak, once each";
}

TEST_F(TexMexPlayTest, TheKitchenPlaysTheStreetsOwnTune) {
  PlayLevel(3, "39");
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound && sound->bgMusicSource);
  sound->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  EXPECT_EQ(sound->bgMusicSource->clip, SoundClips::Load("texmex_theme"));
  EXPECT_NE(sound->bgMusicSource->clip, SoundClips::Load("kitchen_theme"));
}

TEST_F(TexMexPlayTest, AnItemLetGoOverNothingGoesHome) {
  PlayLevel(3, "39");
  Cook(0);
  const glm::vec3 pan = Kitchen().fryingPan[0]->Position();
  DragToPoint("Quesadilla", {640, 130});
  driver.Wait(1);
  EXPECT_FALSE(Kitchen().Holding());
  platform::Node* main = Kitchen().fryingPan[0]->Child(0);
  EXPECT_EQ(main->name, "Quesadilla");
  EXPECT_NEAR(main->Position().x, pan.x, 0.05f);
  EXPECT_NEAR(main->Position().y, pan.y, 0.05f);
}

// A smoothie nobody takes goes home with the pour's sound before its
// glass's clink.
TEST_F(TexMexPlayTest, ASmoothieSentBackPoursAndClinks) {
  HeardSounds sounds;
  PlayLevel(3, "39");
  driver.Wait(7);
  ASSERT_TRUE(driver.Find("Main Beverage")) << "the smoothie was not poured";
  std::string error;
  const auto start = driver.Centre(driver.Find("Main Beverage")->Path(), &error);
  ASSERT_TRUE(start) << error;
  bool lifted = false;
  DragPoints(*start, {640, 130}, [&] {
    if (!std::exchange(lifted, true)) sounds.Forget();  // the pick-up's own sound is behind us
  });
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(sounds.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), 1);
  EXPECT_GE(sounds.Count(SoundState::SFX_GLASS_RETURN), 1);
}

// A side and a churro carried away and let go over nothing settle home with
// the light pick (the churro with its own sound after it); only tapped, a
// side goes back without the pick and a churro still with it.
TEST_F(TexMexPlayTest, ASideOrChurroCarriedBackSettlesWithTheLightPick) {
  using S = SoundState;
  Global::ChurrosUnlocked.Set(1);
  Global::ChurrosCount.Set(8);
  HeardSounds sounds;
  PlayLevel(30, "39");
  struct Case {
    std::string from;
    std::vector<int> carried, tapped;  // times SFX_PICK1 and SFX_SELECT_APPETIZER are heard
  };
  const Case cases[] = {{Kitchen().SideTray(0), {1, 0}, {0, 0}}, {"SpecialItem Parent", {1, 1}, {1, 1}}};
  for (const Case& c : cases) {
    const Settled settled = SettleHome(sounds, c.from, {S::SFX_PICK1, S::SFX_SELECT_APPETIZER});
    EXPECT_EQ(settled.carried, c.carried) << c.from;
    EXPECT_EQ(settled.tapped, c.tapped) << c.from;
  }
}

// The kitchen tells what was touched by parts of its name.
TEST_F(TexMexPlayTest, NoTouchableCarriesAnotherKindsWord) {
  PlayLevel(30, "39");
  struct Word {
    const char* word;
    std::regex owners;
  };
  const Word words[] = {
      {"Plate", std::regex("Plate[0-4]|PlateChunk_[0-3]")},
      {"Customer", std::regex("Customer([1-9]|10)")},
      {"Storage", std::regex("Storage[0-3]")},
      {"Item", std::regex("SpecialItem Parent")},
      {"Slot", std::regex("$^")},
  };
  int touchables = 0;
  for (auto* box : platform::FindObjectsOfType<platform::BoxCollider>(true)) {
    if (!box->Enabled()) continue;
    const std::string& name = box->node().name;
    ++touchables;
    for (const Word& w : words) {
      if (name.find(w.word) != std::string::npos) {
        EXPECT_TRUE(std::regex_match(name, w.owners)) << box->node().Path() << " carries \"" << w.word << "\"";
      }
    }
  }
  EXPECT_GT(touchables, 40);
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The corn pot: shown from corn's level with as many open boards as its level
// gives; a tap on the basket boils one batch that fills only the open boards,
// and a second tap meanwhile starts nothing.
TEST_F(TexMexPlayTest, TheCornPotOpensAtItsLevelAndFillsItsOpenBoards) {
  PlayLevel(5, "39");
  EXPECT_FALSE(Kitchen().appetizerStand->ActiveSelf()) << "the pot shows before corn is unlocked";
  platform::SceneManager::Load("MainMenu");
  driver.Frames(2);
  PlayLevel(6, "64");
  ASSERT_TRUE(Kitchen().appetizerStand->ActiveInHierarchy()) << "the pot did not show at corn's level";
  const int open = Kitchen().Capacity(ApplianceRow(K::cornPlates));
  ASSERT_EQ(open, 2);
  auto board = [&](int i) { return Kitchen().appetizerPlates[static_cast<std::size_t>(i)].Get(); };
  auto cob = [&](int i) { return board(i)->Find("Appetizer" + std::to_string(i)); };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(board(i)->Child(0)->ActiveSelf(), i >= open) << "board " << i << "'s lock";

  Tap("Appetizer_Raw");
  driver.Wait(5);
  Tap("Appetizer_Raw");  // while the batch boils
  driver.Wait(5.6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cob(i)->ActiveSelf(), i < open) << "cob " << i;
  auto* record = cob(0)->GetComponent<ProductDetails>();
  EXPECT_EQ(record->ID, TexMexProductIds::corn);
  EXPECT_EQ(record->price, street_rows::PriceAt(2, ProductRow(K::cornRow), 0));

  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  const int served = Global::NoOfCornDishesServed.Get();
  Drag(cob(0)->Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the corn was not served";
  EXPECT_EQ(Global::NoOfCornDishesServed.Get(), served + 1);
  EXPECT_FALSE(cob(0)->ActiveSelf());
  EXPECT_EQ(cob(0)->GetComponent<ProductDetails>()->ID, -1) << "the served board still holds corn";
  EXPECT_TRUE(cob(1)->ActiveSelf()) << "the other cob went with it";
}

// With every board open, the basket and the five cobs each take a finger (about
// 90 x 70 of the 1280 x 720 layout), and no two of them, nor the first
// customer, share a point of the screen.
TEST_F(TexMexPlayTest, TheCornPotsTargetsAreFingerSizedAndApart) {
  SetStoredLevel(K::cornPlates, 3);
  PlayLevel(30, "64");
  ASSERT_EQ(Kitchen().Capacity(ApplianceRow(K::cornPlates)), 5);
  Tap("Appetizer_Raw");
  driver.Wait(11);
  std::vector<const platform::Node*> targets{driver.Find("Appetizer_Raw")};
  for (int i = 0; i < 5; ++i) targets.push_back(driver.Find("Appetizer" + std::to_string(i)));
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  const float unit = platform::Camera::ScreenSize().x / 1280.0f;
  std::vector<glm::vec4> rects;
  for (const platform::Node* target : targets) {
    ASSERT_TRUE(target && target->ActiveInHierarchy()) << "a corn target is missing";
    const glm::vec4 r = platform::inspect::Inspect(*target).rect;
    EXPECT_GE(r.z, 85 * unit) << target->name << " is too narrow";
    EXPECT_GE(r.w, 65 * unit) << target->name << " is too short";
    rects.push_back(r);
  }
  rects.push_back(platform::inspect::Inspect(*customer).rect);
  auto apart = [](glm::vec4 a, glm::vec4 b) {
    return a.x + a.z <= b.x || b.x + b.z <= a.x || a.y + a.w <= b.y || b.y + b.w <= a.y;
  };
  for (std::size_t a = 0; a < rects.size(); ++a) {
    for (std::size_t b = a + 1; b < rects.size(); ++b) EXPECT_TRUE(apart(rects[a], rects[b])) << a << " and " << b;
  }
}

// A cob in the bin costs its price and empties its board; one left on a board
// is food left behind, and leaving the level clears it.
TEST_F(TexMexPlayTest, ACobBinnedCostsItsPriceAndOneLeftIsFoodLeftBehind) {
  PlayLevel(6, "39");
  Tap("Appetizer_Raw");
  driver.Wait(10.6);
  platform::Node* first = Kitchen().appetizerPlates[0]->Find("Appetizer0");
  ASSERT_TRUE(first && first->ActiveSelf()) << "the pot made no corn";
  const int price = first->GetComponent<ProductDetails>()->price;
  GameManager::coinsCollected = 50;
  Drag(first->Path(), "DustBin");
  EXPECT_EQ(GameManager::coinsCollected, 50 - price);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(Kitchen().Holding());

  platform::Node* second = Kitchen().appetizerPlates[1]->Find("Appetizer1");
  ASSERT_TRUE(second && second->ActiveSelf());
  // The blender's full glasses count too: empty them to see the cob counted alone.
  for (auto& glass : BeverageManager::instance()->productDetails) glass->ID = -1;
  EXPECT_TRUE(Kitchen().CheckForDishRemainAtLevelEnd()) << "the second cob is not counted";
  Kitchen().ResetProgress();
  EXPECT_FALSE(second->ActiveSelf()) << "a cob outlived the level";
  EXPECT_FALSE(Kitchen().CheckForDishRemainAtLevelEnd());
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The owned cooker stands in place of the griddle: each main rides in, cooks
// and waits at its pick-up place; used on a plate, its pan starts over. The
// chef challenge plays with the pans all the same.
TEST_F(TexMexPlayTest, TheOwnedCookerMakesEachMainAndStartsOverWhenItIsUsed) {
  Global::isAutoCookerEnabledForMaxicon.Set(true);
  PlayLevel(16, "39");
  ASSERT_TRUE(Kitchen().autoCooker->ActiveInHierarchy()) << "the cooker is not out";
  EXPECT_FALSE(Kitchen().fryingPanParentObj->ActiveInHierarchy()) << "the griddle's pans are still out";
  EXPECT_FALSE(driver.Find(Kitchen().RawTray(0))) << "a raw tray still shows";
  driver.Wait(6);
  for (const char* main : {"Quesadilla", "ChickenSteak", "Chimichanga"}) {
    const platform::Node* made = driver.Find(main);
    ASSERT_TRUE(made) << main << " was not made";
    EXPECT_TRUE(made->GetComponent<platform::BoxCollider>()->Enabled()) << main << " cannot be picked up";
  }
  EXPECT_EQ(driver.Find("Quesadilla")->GetComponent<IngredientDetails>()->ID, 14);

  Tap(Kitchen().PlateStack());
  Drag("Quesadilla", "Plate0");
  EXPECT_EQ(Dish(0).productID, TexMexProductIds::Q);
  EXPECT_FALSE(driver.Find("Quesadilla")) << "the quesadilla stayed in the cooker";
  driver.Wait(6);
  EXPECT_TRUE(driver.Find("Quesadilla")) << "the quesadilla pan did not start over";

  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag("Plate0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

TEST_F(TexMexPlayTest, TheChefChallengePlaysWithThePansEvenWithTheCookerOwned) {
  Global::isAutoCookerEnabledForMaxicon.Set(true);
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  PlayLevel(3, "39");
  Global::isSuperChefGameMode = false;
  EXPECT_FALSE(Kitchen().autoCooker->ActiveInHierarchy());
  EXPECT_TRUE(Kitchen().fryingPanParentObj->ActiveInHierarchy());
}

// The chef challenge lends every row its top level, but the corn basket shows
// the player's own; a tap on it boils one batch and shuts it until the corn is done.
TEST_F(TexMexPlayTest, TheChefChallengesCornBasketIsThePlayersOwnAndTakesOneTap) {
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  Global::referenceLevelForSuperChef = 30;           // corn is open in this run
  PlayLevel(3, "64");
  ASSERT_TRUE(Kitchen().appetizerStand->ActiveInHierarchy()) << "the corn pot is not out";
  platform::Node& basket = *Kitchen().appetizerRaw[0];
  EXPECT_TRUE(basket.ActiveInHierarchy()) << "the basket is not the player's own level";
  EXPECT_FALSE(Kitchen().appetizerRaw[3]->ActiveInHierarchy());
  HeardSounds sounds;
  Tap(basket.Path());
  ASSERT_EQ(sounds.Count(SoundState::SFX_GRILL_CORN), 1) << "the tap boiled nothing";
  Tap(basket.Path());
  EXPECT_EQ(sounds.Count(SoundState::SFX_GRILL_CORN), 1) << "the basket takes taps while it boils";
  driver.Wait(4);
  Tap(basket.Path());
  EXPECT_EQ(sounds.Count(SoundState::SFX_GRILL_CORN), 2) << "the basket stayed shut after the batch";
  Global::isSuperChefGameMode = false;
}

}  // namespace
}  // namespace kalvette::testing
