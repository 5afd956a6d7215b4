// A space street level played in the game's own "City15" scene by touches: a
// plate laid from the stack, a star steak cooked on the range and dragged
// onto it with its sides, the dish handed to the customer; and what the
// street keeps of its own play apart from the Tex-Mex street's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "kitchen/plate_details.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_manager.h"
#include "kitchen/serving.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_records.h"
#include "kitchens/space/space_serve_profile.h"
#include "kitchens/space/space_step_ids.h"
#include "kitchens/texmex/texmex_records.h"
#include "level/game_manager.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "shell/sound_state.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

using K = SpaceStreetKitchenManager;
using Ids = SpaceProductIds;
constexpr int kSpace = 14, kTexMex = 2;

class SpacePlayTest : public PanPlatePlayTest<K, kSpace> {
 protected:
  // Level `number` of the street with customers who come at once and order `orders`.
  void PlayLevel(int number, const std::vector<std::string>& orders) { PlayIn("City15", number, orders); }

  // A star steak dish served, as the serving sequence reports it.
  void ServeStarSteak() {
    ServeReport report;
    report.kind = SpaceServeProfile().Of(ProductKind::dish);
    report.productId = Ids::Ss;
    Serving::Of(Kitchen().node());  // makes the reporter, as the first serve does
    auto* reporter = Kitchen().node().GetComponent<PlayReporter>();
    reporter->profile = &SpaceServeProfile();
    reporter->Report(report);
  }
  static bool Done(int city, int mission) { return NewMissionManager::Find(city, mission - 1)->isUnlocked; }
};

TEST_F(SpacePlayTest, AStarSteakDishIsServedAndCountedAsTheStreetsOwn) {
  Global::MakeEverySingleDish.Set(7);
  Global::NoOfCustomersServedInTexMex.Set(3);
  PlayLevel(3, {"651"});
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";

  Tap(Kitchen().PlateStack());
  ASSERT_TRUE(Dish(0).canPutIngredients) << "no plate was laid";
  Cook(0);
  ASSERT_TRUE(driver.Find("StarSteak")) << "the star steak did not cook";
  Drag("StarSteak", "Plate0");
  EXPECT_EQ(Dish(0).productID, Ids::Ss);
  EXPECT_TRUE(Pan(0).isEmpty) << "the pan did not let go of the star steak";
  Drag(Kitchen().SideTray(0), "Plate0");
  EXPECT_EQ(Dish(0).productID, Ids::SsRs);

  Drag("Plate0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::itemIDSpaceStreet.Get(), "650|651|");
  EXPECT_EQ(Global::SpaceDishesMade(), 2);
  EXPECT_EQ(Global::NoOfCustomerServedInSpaceStreet.Get(), 1);
  EXPECT_EQ(Global::NoOfMainDishesServedInSpaceStreet.Get(), 1);
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInSpaceStreet);
  EXPECT_TRUE(Done(kSpace, 1));
  // The Tex-Mex street's records stay as they were.
  EXPECT_EQ(Global::MakeEverySingleDish.Get(), 7);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex.Get(), 3);
  EXPECT_EQ(Global::itemIDTexMex.Get(), "");
  // A star steak opens the star steak rushes only.
  EXPECT_EQ(Global::noOfStartSteakServedIn4Seconds, 1);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 1);
  EXPECT_EQ(Global::noOfAstroBurritoServedIn6Seconds, 0);
}

// Each street judges its own table top and its own dishes: a flag or a dish
// count of one never completes the other's mission.
TEST_F(SpacePlayTest, TheTableTopAndEveryDishMissionsJudgeOnlyTheirOwnStreet) {
  SetStoredLevel(K::plateCounter, 3);  // all five plates
  SetStoredLevel(K::starSteakPans, 3);
  Global::WhiteRiceWithChopStickUnlocked.Set(1);
  PlayLevel(3, {"650"});
  constexpr int kTableTop = 13, kEveryDish = 19;
  Global::isFillTheTabletopWithDifferentDishes = true;
  Global::MakeEverySingleDish.Set(24);
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Done(kSpace, kTableTop)) << "the Tex-Mex table top completed the space street's";
  EXPECT_FALSE(Done(kSpace, kEveryDish)) << "the Tex-Mex dish count completed the space street's";

  Global::isFillTheTabletopWithDifferentDishes = false;
  Global::MakeEverySingleDish.Set(0);
  for (int plate = 0; plate < 5; ++plate) Tap(Kitchen().PlateStack());
  for (int round = 0; round < 2; ++round) {
    for (int pan = 0; pan < 4; ++pan) Tap(Kitchen().RawTray(0));
    driver.Wait(8);
    for (int plate = 4 * round; plate < std::min(5, 4 * round + 4); ++plate)
      Drag("StarSteak", "Plate" + std::to_string(plate));
  }
  // Star steak alone, with sauce, with salad, with rice, with sauce and salad.
  const std::vector<std::vector<int>> sides = {{}, {0}, {1}, {2}, {0, 1}};
  for (int plate = 0; plate < 5; ++plate) {
    for (int side : sides[static_cast<std::size_t>(plate)]) {
      EXPECT_FALSE(Global::isFillTheTabletopWithDifferentDishesInSpaceStreet) << "plates of the same dish";
      Drag(Kitchen().SideTray(side), "Plate" + std::to_string(plate));
    }
  }
  ASSERT_EQ(Dish(4).productID, Ids::SsRsSal);
  EXPECT_TRUE(Global::isFillTheTabletopWithDifferentDishesInSpaceStreet);
  EXPECT_TRUE(Done(kSpace, kTableTop));
  EXPECT_EQ(Global::SpaceDishesMade(), 5);
  EXPECT_FALSE(Global::isFillTheTabletopWithDifferentDishes) << "the space table top set the Tex-Mex flag";
  EXPECT_EQ(Global::MakeEverySingleDish.Get(), 0) << "space dishes counted as Tex-Mex ones";
  Global::cityID = kTexMex;
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Done(kTexMex, kTableTop)) << "the space table top completed the Tex-Mex street's";
  EXPECT_FALSE(Done(kTexMex, kEveryDish));
  Global::cityID = kSpace;
}

// Food left in the kitchen at the end: plated dishes, kababs on the grill and
// mains in a pan count; a full glass or a main in the warmer do not.
TEST_F(SpacePlayTest, OnlyPlatesGrillAndPansCountAsFoodLeftBehind) {
  SetStoredLevel(K::foodWarmer, 1);
  PlayLevel(3, {"650"});
  driver.Wait(7);
  ASSERT_TRUE(driver.Find("Main Beverage")) << "the zing was not poured";
  Kitchen().OnLevelOver();
  EXPECT_FALSE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet) << "a full glass counted";

  Cook(0);
  EXPECT_TRUE(Kitchen().CheckForDishRemainAtLevelEnd()) << "a cooked main in its pan";
  Drag("StarSteak", "Storage0");
  ASSERT_EQ(Kitchen().storage[0]->Child(0)->name, "StarSteak");
  EXPECT_FALSE(Kitchen().CheckForDishRemainAtLevelEnd()) << "a main kept warm counted";

  Tap(Kitchen().PlateStack());
  EXPECT_FALSE(Kitchen().CheckForDishRemainAtLevelEnd()) << "an empty laid plate counted";
  Drag(Kitchen().storage[0]->Child(0)->Path(), "Plate0");
  ASSERT_EQ(Dish(0).productID, Ids::Ss);
  Kitchen().OnLevelOver();
  EXPECT_TRUE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet);
  EXPECT_TRUE(Done(kSpace, 7));
}

// The kabab grill holds its skewers: every skewer lies on the grill's drawn
// bars (they once hung in the air above and below it), no two tap targets
// reach each other, and a grilled skewer is served from its place.
TEST_F(SpacePlayTest, TheGrillsSkewersLieOnItsBarsAndAreServedFromThere) {
  SetStoredLevel(K::kababPlates, 3);  // all five places
  Global::SpaceKababUnlocked.Set(1);
  PlayLevel(28, {std::to_string(Ids::spaceKabab)});
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  const platform::Node* grill = driver.Find("Kabab Grill");
  ASSERT_TRUE(grill && grill->ActiveInHierarchy()) << "the grill is not in the kitchen";
  Tap("Appetizer_Raw");
  driver.Wait(12);

  glm::vec3 body[4];
  ASSERT_TRUE(grill->GetComponent<platform::SpriteRenderer>()->WorldCorners(body));
  const auto inside = [&body](glm::vec3 at) {
    return at.x > body[0].x && at.x < body[2].x && at.y > body[0].y && at.y < body[2].y;
  };
  struct Box {
    std::string name;
    glm::vec2 low, high;
  };
  std::vector<Box> targets;
  const auto target = [&targets](platform::Node& node) {
    glm::vec3 corners[4];
    node.GetComponent<platform::BoxCollider>()->WorldCorners(corners);
    targets.push_back({node.name, corners[0], corners[2]});
  };
  for (int place = 0; place < 5; ++place) {
    platform::Node* skewer =
        Kitchen().appetizerPlates[static_cast<std::size_t>(place)]->Find("Appetizer" + std::to_string(place));
    ASSERT_TRUE(skewer && skewer->ActiveInHierarchy()) << "place " << place << " grilled nothing";
    glm::vec3 drawn[4];
    ASSERT_TRUE(skewer->GetComponent<platform::SpriteRenderer>()->WorldCorners(drawn));
    EXPECT_TRUE(inside(drawn[0]) && inside(drawn[2])) << "the skewer on place " << place << " is off the grill";
    target(*skewer);
  }
  for (const platform::Ref<platform::Node>& raw : Kitchen().appetizerRaw) {
    if (raw->ActiveInHierarchy()) target(*raw);
  }
  for (std::size_t a = 0; a < targets.size(); ++a) {
    for (std::size_t b = a + 1; b < targets.size(); ++b) {
      const bool apart = targets[a].high.x <= targets[b].low.x || targets[b].high.x <= targets[a].low.x ||
                         targets[a].high.y <= targets[b].low.y || targets[b].high.y <= targets[a].low.y;
      EXPECT_TRUE(apart) << targets[a].name << " reaches " << targets[b].name;
    }
  }

  Drag(Kitchen().appetizerPlates[0]->Find("Appetizer0")->Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the skewer was not served";
}

// The ten-second star steak rush: the fourth dish is judged at once; the
// rush clock runs only from the second dish on and starts the count over
// past ten seconds of play.
TEST_F(SpacePlayTest, TheStarSteakRushIsJudgedAtTheFourthDishOrStartsOverAfterTenSeconds) {
  PlayLevel(3, {"650"});
  struct Step {
    int serves;
    double seconds;
    int count;  // the rush's count after the step
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool done;
  };
  const Case cases[] = {
      {"four in a row", {{4, 0, 4}}, true},
      {"one waits as long as it likes", {{1, 30, 1}, {2, 0, 3}}, false},
      {"two, then ten seconds", {{2, 9.9, 2}, {0, 0.2, 0}, {3, 0, 3}}, false},
      {"three, a pause, the fourth", {{3, 9.5, 3}, {1, 0, 4}}, true},
  };
  for (const Case& c : cases) {
    Global::noOfStartSteakServedIn10Seconds = 0;
    Kitchen().starSteakRushSeconds = 0;
    NewMissionManager::Find(kSpace, 11)->isUnlocked = false;
    for (const Step& step : c.steps) {
      for (int i = 0; i < step.serves; ++i) ServeStarSteak();
      Kitchen().TickStarSteakRush(step.seconds);
      EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, step.count) << c.name;
    }
    EXPECT_EQ(Done(kSpace, 12), c.done) << c.name;
  }
}

// The first level's star steak order is taught step by step; each step takes
// only the touch its hand shows, and the lesson hands the level back once the
// dish is served.
TEST_F(SpacePlayTest, TheFirstLessonIsPassedByFollowingTheHand) {
  Global::IsSpaceStreetGamePlayBoardingDone.Set(false);
  PlayLevel(1, {"650"});
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  driver.Wait(1.5);
  const auto showing = [] { return OnBoarding::Instance()->currentBoardingID; };
  ASSERT_EQ(showing(), tapOnStarSteak);
  EXPECT_TRUE(OnBoarding::Instance()->disableTimer) << "the clock runs during the lesson";
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the back key works during the lesson";

  Tap(Kitchen().PlateStack());
  EXPECT_FALSE(Dish(0).canPutIngredients) << "the plate stack took a tap before its step";
  Tap(Kitchen().RawTray(0));
  EXPECT_EQ(showing(), waitForStarSteakToCook);
  driver.Wait(8);
  ASSERT_EQ(showing(), tapOnSpacePlate) << "the cooked star steak did not move the lesson on";
  Tap(Kitchen().PlateStack());
  ASSERT_TRUE(Dish(0).canPutIngredients);
  EXPECT_EQ(showing(), dragStarSteakOnPlate);
  Drag("StarSteak", "Plate0");
  ASSERT_EQ(Dish(0).productID, Ids::Ss);
  EXPECT_EQ(showing(), dragStarSteakToCustomer);
  EXPECT_FALSE(Global::IsSpaceStreetGamePlayBoardingDone.Get());

  Drag("Plate0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_TRUE(Global::IsSpaceStreetGamePlayBoardingDone.Get());
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying);
  EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
  EXPECT_TRUE(Kitchen().dustbin->GetComponent<platform::BoxCollider>()->Enabled()) << "the bin stayed off";
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the back key stayed off after the lesson";
}

// A later level means the first lessons are behind the player.
TEST_F(SpacePlayTest, ALaterLevelMarksTheFirstLessonsTaken) {
  Global::IsSpaceStreetGamePlayBoardingDone.Set(false);
  PlayLevel(4, {"650"});
  EXPECT_TRUE(Global::IsSpaceStreetGamePlayBoardingDone.Get());
  EXPECT_TRUE(Global::IsSpaceStreetLevelResultBoardingDone.Get());
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying);
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// In the chef challenge the grill's tray shows at the player's own level, and
// it is that tray which takes no tap while a batch grills.
TEST_F(SpacePlayTest, TheChefChallengesKababTrayTakesNoSecondTapWhileItGrills) {
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  PlayLevel(28, {std::to_string(Ids::spaceKabab)});
  platform::Node* tray = nullptr;
  for (const platform::Ref<platform::Node>& raw : Kitchen().appetizerRaw)
    if (raw->ActiveInHierarchy()) tray = raw.Get();
  ASSERT_TRUE(tray) << "no tray shows";
  EXPECT_EQ(tray, Kitchen().appetizerRaw[0].Get()) << "the tray is not the player's own level";
  HeardSounds sounds;
  Tap(tray->Path());
  ASSERT_EQ(sounds.Count(SoundState::SFX_GRILL_CORN), 1) << "the tap grilled nothing";
  Tap(tray->Path());
  EXPECT_EQ(sounds.Count(SoundState::SFX_GRILL_CORN), 1) << "the tray takes taps while it grills";
  driver.Wait(4);
  Tap(tray->Path());
  EXPECT_EQ(sounds.Count(SoundState::SFX_GRILL_CORN), 2) << "the tray stayed shut after the batch";
  Global::isSuperChefGameMode = false;
}

}  // namespace
}  // namespace kalvette::testing
