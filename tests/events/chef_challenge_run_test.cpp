// The chef challenge as a player meets it: the game starts on a date, the
// local server names the edition and serves its two documents, the city map's
// launcher shows while a run is open, and a run is played by touches through
// its three milestones, each paying its gems once.

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "events/chef_event_variant.h"
#include "events/popup_over_popup.h"
#include "events/super_chef_master.h"
#include "events/ticket_flight.h"
#include "kitchen/product_manager.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_product_ids.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "level/pause_menu_state.h"
#include "level/play_mode.h"
#include "platform/inspect.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "playtest/bot_recipes.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "startup/level_data.h"
#include "startup/road_fixture.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/player_prefs_x.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/guide_figure.h"
#include "tutorial/guide_picture.h"
#include "tutorial/on_boarding.h"
#include "tutorial/panel_cover.h"

namespace kalvette::testing {
namespace {

class ChefChallengeRun : public Road {
 protected:
  // The game started on `now` by a new player who has cleared the first street's ninth level, on the city map.
  // Unless `lessons`, the event's lessons are behind the player.
  void OnMapAt(const std::string& now, bool lessons = false, glm::ivec2 size = {1280, 720}) {
    driver.Stop();
    ResetRun();
    SuperChefMaster::eventRunning = false;
    SuperChefMaster::SuperChefEventAutoPopup = false;
    LevelResultState::allowSuperChefResultScreen = false;  // a result left open by an earlier run
    Start({.now = now, .size = size});
    AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    for (const Stored<Flag>* done :
         {&Global::SuperChefBoardingDone, &Global::SuperChefNoBurnOnBoardingDone, &Global::SuperChefTicketPressDone,
          &Global::SuperChefHeartLossBoardingDone, &Global::SuperChefTastryPastryOnBoardingDone})
      done->Set(!lessons);
    Global::starsAchievedPerLevel[8] = 1;
    Global::SaveStarsAchievedPerLevel();
    // The map's gate, as on its next opening; the documents come from the local server.
    SuperChefMaster* chef = SuperChefMaster::Instance();
    ASSERT_TRUE(chef);
    chef->CheckForSuperChefEvent();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (chef->serverCheck && !SuperChefMaster::eventRunning && std::chrono::steady_clock::now() < until) {
      driver.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    driver.Wait(1.2);
  }
  void Tap(const std::string& node) { TapWhenShown(driver, node, 20); }
  StateID Screen() {
    MenuSystem* menu = MenuSystem::instance();
    return menu ? menu->CurrentStateID() : StateID::NullStateID;
  }
  template <typename Condition>
  void WaitFor(Condition done, int frames = 1200) {
    for (int i = 0; i < frames && !done(); ++i) driver.Frames(1);
  }
  bool LauncherShown() {
    SuperChefMaster* chef = SuperChefMaster::Instance();
    return chef && Shown(chef->superChefUIHandler.superChefIcon);
  }
  SuperChefUIHandler& Ui() { return SuperChefMaster::Instance()->superChefUIHandler; }
  // The first shown node whose name fits `pattern` ('#' for a level's digit).
  static platform::Node* ShownNamed(const std::string& pattern) {
    platform::Node* found = nullptr;
    platform::ForEachNode(
        [&](platform::Node& n) {
          if (n.ActiveInHierarchy() && playtest::NameMatches(n.name, pattern)) found = &n;
          return found == nullptr;
        },
        false);
    return found;
  }
  // A run opened from the map's launcher, its 1x level started by touches and running.
  void PlayAOneXLevel() {
    OnMapAt("2026-01-03T12:00:00");
    ASSERT_TRUE(LauncherShown()) << driver.Tree();
    Tap("ChefChallengeButton");
    Tap("GetStarted");
    Tap("SuperChefMainPopup/Window/Content/Play");
    driver.Wait(0.3);
    Tap("Mode1/Play");
    WaitFor([&] { return Screen() == StateID::InGameState && Ui().boosters.tastryPartyClickable; }, 2400);
    ASSERT_TRUE(Ui().boosters.tastryPartyClickable) << driver.Tree();
    driver.Wait(1.0);  // the level has started
  }
  // The level in play ends with `likes` earned; the event's own result shows.
  void EndLevelWith(int likes) {
    WaitFor(
        [&] {
          GameManager* level = GameManager::instance();
          return Screen() == StateID::InGameState && level && level->node().ActiveInHierarchy();
        },
        2400);
    driver.Wait(1.0);
    ASSERT_EQ(Screen(), StateID::InGameState) << driver.Tree();
    ASSERT_TRUE(PlayMode::Current().Is(PlayModeKind::kChefChallenge));
    Global::SuperChefLikesCollectedInLevel = likes;
    GameManager::instance()->ShowResultSreen(GameManager::instance()->customersWentForShowResult);
    WaitFor([&] { return Shown(Ui().superChef_ResultScreen); }, 2400);
    ASSERT_TRUE(Shown(Ui().superChef_ResultScreen)) << driver.Tree();
  }
};

// The calendar's first edition opens on 1 January 2026 for ten days; the next on the 15th.
TEST_F(ChefChallengeRun, TheLauncherShowsOnlyWhileARunCanBeOpen) {
  const struct {
    const char* when;
    const char* now;
    bool shown;
  } cases[] = {
      {"inside the window", "2026-01-03T12:00:00", true},
      {"in the window's last two days, with no run", "2026-01-10T12:00:00", false},
      {"after the window, before the next edition", "2026-01-12T12:00:00", false},
      {"inside the next edition", "2026-01-16T12:00:00", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    OnMapAt(c.now);
    EXPECT_EQ(LauncherShown(), c.shown);
    if (c.shown) {
      EXPECT_FALSE(Ui().CityMapScreenSuperChefTimerText->text.empty()) << "the countdown runs";
      EXPECT_EQ(Global::SuperChefEventRunningVersion.Get(), Global::superChefVersionFromServer.Get());
    }
  }
}

TEST_F(ChefChallengeRun, ARunPlayedByTouchesPaysEachMilestoneOnce) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  const auto m = chef.values.milestones;  // a copy: the map's controller goes with its scene
  ASSERT_GT(m[0].likesRequired, 0) << "the balancing rows were read";
  Tap("ChefChallengeButton");
  Tap("GetStarted");  // the first opening explains the event
  driver.Wait(0.3);
  ASSERT_TRUE(Shown(Ui().superChefMainPopup));
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  Tap("Mode1/Play");
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), 100 - SuperChefMaster::ticketsCostForPlaying[0]);

  // Past the first milestone at 1x.
  const int paidBefore = Global::monetizedPCCollection.Get();
  EndLevelWith(m[0].likesRequired + 1);
  EXPECT_EQ(Global::monetizedPCCollection.Get(), paidBefore + m[0].gems) << "the first milestone's gems";
  const int gemsBefore = GameManager::TG() - m[0].gems;
  EXPECT_TRUE(Global::SuperChefMilestone1Collected.Get());

  // Next, then 3x: enough for the other two in one go.
  Tap("SuperChefResultScreen/Window/Content/Next");
  driver.Wait(0.3);
  Tap("Mode3/Play");
  const int rest = m[1].likesRequired + m[2].likesRequired;
  EndLevelWith((rest + 2) / 3);
  const int all = m[0].gems + m[1].gems + m[2].gems;
  EXPECT_EQ(GameManager::TG(), gemsBefore + all);
  EXPECT_EQ(Global::monetizedPCCollection.Get(), paidBefore + all);

  // The run is complete: Next shows its end, which pays nothing more.
  Tap("SuperChefResultScreen/Window/Content/Next");
  driver.Wait(0.3);
  ASSERT_TRUE(Shown(Ui().superChefEndPopUp));
  EXPECT_EQ(Ui().superChefEndPopUpGemText->text, std::to_string(all));
  EXPECT_EQ(GameManager::TG(), gemsBefore + all);
  EXPECT_EQ(Global::SuperChefEventEndedVersion.Get(), Global::SuperChefEventRunningVersion.Get());
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), 100);
  EXPECT_EQ(Global::SuperChefEventLikesCollected.Get(), 0);
  Tap("SuperChefEndPopUp/Window/Content/Ok");
  WaitFor([&] { return Screen() == StateID::CitySelectionState; }, 2400);
  driver.Wait(0.5);
  EXPECT_FALSE(LauncherShown()) << "the same edition does not run twice";
  EXPECT_EQ(Global::monetizedPCCollection.Get(), paidBefore + all);
  EXPECT_FALSE(PlayMode::Current().IsChefEvent());
}

// A milestone reached in a level is paid once as its result shows: the result's count of
// the wallet's gems shows them at once, and one gem flies from the next reward to that
// count, which swells once as it lands; landing, and the Next button, pay nothing more.
TEST_F(ChefChallengeRun, AMilestonesGemsFlyToTheResultsGemCountAndReachTheWalletOnce) {
  PlayAOneXLevel();
  const Milestone first = SuperChefMaster::Instance()->values.milestones[0];
  ASSERT_GT(first.gems, 0);
  const int gemsBefore = GameManager::TG();
  EndLevelWith(first.likesRequired);
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems);
  ASSERT_TRUE(Ui().resultGemCount && Ui().gemParticleEndPoint) << driver.Tree();
  EXPECT_EQ(Ui().resultGemCount->text, std::to_string(gemsBefore + first.gems));
  ASSERT_NO_FATAL_FAILURE(ExpectOneGemLandsOnce(driver, *Ui().gemParticleEndPoint));
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems) << "the landing pays nothing more";
  Tap("SuperChefResultScreen/Window/Content/Next");
  driver.Wait(0.3);
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems) << "nor does Next";
  EXPECT_EQ(GenerateCollectableCoins::instance()->parentObj->ChildCount(), 0u) << "and nothing more flies";
}

// Likes that reached a milestone while away are paid as the run's popup opens on the city map:
// the map's gem counter shows the gems, and one gem flies to it from the popup's next reward.
TEST_F(ChefChallengeRun, AMilestonePaidOnTheMapFliesItsGemToTheMapsGemCounter) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown());
  Tap("ChefChallengeButton");
  Tap("GetStarted");  // the first opening explains the event
  driver.Wait(0.3);
  Tap("SuperChefMainPopup/Window/CloseButton");
  driver.Wait(0.3);
  ASSERT_FALSE(Shown(Ui().superChefMainPopup));
  const Milestone first = SuperChefMaster::Instance()->values.milestones[0];
  const int gemsBefore = GameManager::TG();
  Global::SuperChefEventLikesCollected.Set(first.likesRequired);
  Tap("ChefChallengeButton");
  ASSERT_TRUE(Shown(Ui().superChefMainPopup)) << driver.Tree();
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems);
  ExpectOneGemLandsOnTheMapsCounter(driver, gemsBefore + first.gems);
}

// The lesson that names the event's icon points at it and lies over no other button: the settings
// gear above the icon stays in the clear, so that the hand is not read as pointing at the gear.
TEST_F(ChefChallengeRun, TheIconsLessonPointsAtTheIconAndLeavesTheGearClear) {
  OnMapAt("2026-01-03T12:00:00", true);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, superChefIntro) << driver.Tree();
  driver.Wait(1.0);
  GuideFigure* figure = GuideFigure::Instance();
  ASSERT_TRUE(figure && figure->hand && figure->hand->ActiveInHierarchy());
  const auto pointer = figure->Pointer();
  ASSERT_TRUE(pointer.has_value());
  const auto* icon = Ui().superChefIcon->GetComponent<platform::UiRect>();
  const auto* gear = driver.Find("SettingsButton");
  ASSERT_TRUE(icon && gear && gear->ActiveInHierarchy()) << driver.Tree();
  const glm::vec4 at = icon->ScreenRect();
  EXPECT_TRUE(pointer->from.x >= at.x && pointer->from.x <= at.x + at.z && pointer->from.y >= at.y &&
              pointer->from.y <= at.y + at.w)
      << "the finger is on the icon";
  const glm::vec4 hand = figure->hand->GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 g = gear->GetComponent<platform::UiRect>()->ScreenRect();
  const float w = std::max(0.f, std::min(hand.x + hand.z, g.x + g.z) - std::max(hand.x, g.x));
  const float h = std::max(0.f, std::min(hand.y + hand.w, g.y + g.w) - std::max(hand.y, g.y));
  EXPECT_LT(w * h, 0.05f * g.z * g.w) << "the hand lies over the settings gear";
}

// The event's lessons by touches, each once: its icon on the map, the no-burn
// booster and the ticket press on the level-start popup, then likes and lives
// at the level's first customer.
TEST_F(ChefChallengeRun, ItsLessonsComeInTheirOrderOnceEach) {
  OnMapAt("2026-01-03T12:00:00", true);
  OnBoarding* guide = OnBoarding::Instance();
  ASSERT_TRUE(guide);
  auto step = [] { return OnBoarding::Instance() ? OnBoarding::Instance()->currentBoardingID : defaultID; };
  ASSERT_EQ(step(), superChefIntro) << driver.Tree();
  Tap("ChefChallengeButton");
  EXPECT_EQ(step(), defaultID);
  EXPECT_TRUE(Global::SuperChefBoardingDone.Get());
  Tap("GetStarted");
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  if (Global::superChefCityIDFromServer.Get() != 8) {
    ASSERT_EQ(step(), superChefTapTap);
    EXPECT_TRUE(MenuSystem::isBackDisabled) << "the popup stays until the booster is tried";
    Tap("NoBurn");
    EXPECT_TRUE(Global::SuperChefNoBurnOnBoardingDone.Get());
    EXPECT_FALSE(MenuSystem::isBackDisabled);
  }
  ASSERT_EQ(step(), superChefTicketpress);
  Tap("Mode1/Play");
  EXPECT_TRUE(Global::SuperChefTicketPressDone.Get());
  EXPECT_NE(step(), superChefTicketpress);

  WaitFor([&] { return step() == superChefLikeGainFtue1; }, 60 * 40);
  ASSERT_EQ(step(), superChefLikeGainFtue1) << "the first customer brought no lesson";
  ASSERT_TRUE(PlayMode::Current().Is(PlayModeKind::kChefChallenge));
  // Each lesson shows the thing it speaks of beside its words: a like, then a life.
  const std::pair<int, const char*> lessons[] = {{superChefLikeGainFtue1, "ChefLike"},
                                                 {superChefHeartLossFtue1, "ChefHeart"}};
  // The clock stands still from the moment each lesson shows until it is read.
  const auto clock = [] { return InGameState::instance()->remainingTimeLabel->text; };
  for (const auto& [id, picture] : lessons) {
    ASSERT_EQ(step(), id);
    EXPECT_TRUE(OnBoarding::Instance()->disableTimer);
    EXPECT_EQ(GuidePicture(id), picture);
    const std::string shown = clock();
    driver.Wait(2.5);
    EXPECT_EQ(clock(), shown) << "the clock ran behind the lesson " << id;
    GuideFigure* figure = GuideFigure::Instance();
    ASSERT_TRUE(figure && figure->WantsAnyTap());
    driver.TouchAt(figure->AnyTapPoint(), true);
    driver.TouchAt(figure->AnyTapPoint(), false);
    driver.Wait(0.3);
  }
  // The run is in the pizza kitchen, where the player has not cooked yet: one line tells its dishes,
  // with the dough they start from in view, and the kitchen waits until it is read.
  ASSERT_EQ(Global::cityID, 1) << "this edition's run is no longer in the pizza kitchen";
  ASSERT_EQ(step(), eventKitchenHint);
  EXPECT_TRUE(OnBoarding::Instance()->disableTimer);
  const std::string beforeHint = clock();
  driver.Wait(2.5);
  EXPECT_EQ(clock(), beforeHint) << "the clock ran behind the kitchen's lesson";
  {
    const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[eventKitchenHint].Get();
    const platform::Node* dough = nullptr;
    platform::ForEachNode(
        [&](platform::Node& n) {
          if (n.ActiveInHierarchy() && n.name.rfind("Ingredient_PizzaBaseRound_", 0) == 0) dough = &n;
          return dough == nullptr;
        },
        false);
    ASSERT_TRUE(panel && panel->ActiveInHierarchy() && dough) << driver.Tree();
    const platform::Node* line = panel->Find("Bubble/Text");
    ASSERT_TRUE(line && line->GetComponent<platform::UiLabel>());
    EXPECT_EQ(line->GetComponent<platform::UiLabel>()->text, Localization::Get("guideEventKitchenPizza"))
        << "the bubble tells the kitchen's dishes";
    const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
    std::string error;
    const auto at = driver.Centre(dough->Path(), &error);
    ASSERT_TRUE(at) << error;
    EXPECT_FALSE(at->x > words.x && at->x < words.x + words.z && at->y > words.y && at->y < words.y + words.w)
        << "the words cover the dough";
    GuideFigure* figure = GuideFigure::Instance();
    ASSERT_TRUE(figure && figure->WantsAnyTap());
    driver.TouchAt(figure->AnyTapPoint(), true);
    driver.TouchAt(figure->AnyTapPoint(), false);
    driver.Wait(0.3);
  }
  EXPECT_EQ(step(), defaultID);
  EXPECT_TRUE(Global::SuperChefHeartLossBoardingDone.Get());
  EXPECT_FALSE(Global::QuilloEventHeartLossBoardingDone.Get());
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
}

// The booster and the ticket lessons stand on the level-start popup; on squarer, wide and very wide screens
// the booster's leaves the three cards, the count of the player's tickets and the popup's title in view, and
// the ticket lesson the card the hand points at, the two it speaks of besides, and the count.
TEST_F(ChefChallengeRun, TheBoosterAndTicketLessonsLeaveTheTicketCountInViewAtEveryShape) {
  for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{960, 720}, glm::ivec2{800, 600},
                                glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    OnMapAt("2026-01-03T12:00:00", false, size);
    if (HasFatalFailure()) return;
    Global::SuperChefNoBurnOnBoardingDone.Set(false);
    Global::SuperChefTicketPressDone.Set(false);
    // The event's first visit may have opened its info by itself, over the launcher at the top right.
    if (!Shown(Ui().superChefInfoPopUp)) Tap("ChefChallengeButton");
    Tap("GetStarted");
    Tap("SuperChefMainPopup/Window/Content/Play");
    driver.Wait(0.5);
    const platform::Node* popup = platform::FindNode("SuperChefLevelStartPopUp");
    ASSERT_TRUE(popup);
    if (OnBoarding::Instance()->currentBoardingID == superChefTapTap) {
      EXPECT_EQ(CoveredByPanel(
                    superChefTapTap, *popup,
                    {"Window/Content/Tickets", "Window/Content/Mode1", "Window/Content/Mode2", "Window/Content/Mode3"}),
                std::vector<std::string>{});
      // The panel leaves the title's words readable too: beside a popup narrower than the screen, and
      // where the popup fills the width (4:3 and narrower) as its bubble alone, without the guide.
      EXPECT_FALSE(PanelOverWords(superChefTapTap, *popup->Find("Window/Header/Title")))
          << "the panel hides the popup's title";
      Tap("NoBurn");
    }
    driver.Wait(0.5);
    ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, superChefTicketpress) << driver.Tree();
    EXPECT_EQ(CoveredByPanel(
                  superChefTicketpress, *popup,
                  {"Window/Content/Tickets", "Window/Content/Mode1", "Window/Content/Mode2", "Window/Content/Mode3"}),
              std::vector<std::string>{});
    // The hand taps the 1x card's play button.
    const auto hand = GuideFigure::Instance()->Pointer();
    const platform::Node* play = driver.Find("Mode1/Play");
    ASSERT_TRUE(hand && play);
    const glm::vec4 r = play->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_TRUE(hand->from.x > r.x && hand->from.x < r.x + r.z && hand->from.y > r.y && hand->from.y < r.y + r.w)
        << "the hand taps at " << hand->from.x << "," << hand->from.y << ", off the 1x button";
  }
}

// Closing the level-start popup while its booster lesson shows takes the lesson
// along, leaving the map free; the lesson comes back with the popup.
TEST_F(ChefChallengeRun, ClosingTheLevelStartPopupTakesItsBoosterLessonAlong) {
  OnMapAt("2026-01-03T12:00:00", true);
  if (Global::superChefCityIDFromServer.Get() == 8) GTEST_SKIP() << "held in city 8, the popup has no booster lesson";
  auto step = [] { return OnBoarding::Instance() ? OnBoarding::Instance()->currentBoardingID : defaultID; };
  auto openPopup = [&] {
    Tap("ChefChallengeButton");
    if (!Global::SuperChefGetStartedClicked.Get()) Tap("GetStarted");
    Tap("SuperChefMainPopup/Window/Content/Play");
    driver.Wait(0.3);
  };
  openPopup();
  ASSERT_EQ(step(), superChefTapTap) << driver.Tree();
  Tap("SuperChefLevelStartPopUp/Window/CloseButton");
  driver.Wait(0.3);
  EXPECT_FALSE(Shown(Ui().superChefLevelStartPopUp));
  EXPECT_EQ(step(), defaultID);
  OnBoarding* guide = OnBoarding::Instance();
  EXPECT_FALSE(Shown(guide->inGameOnBoardingObjs[superChefTapTap])) << "no lesson over the map";
  EXPECT_FALSE(GuideFigure::Instance()->Pointer()) << "no hand over the map";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(guide->onBoardingPlaying);
  EXPECT_FALSE(Global::SuperChefNoBurnOnBoardingDone.Get());

  openPopup();
  EXPECT_EQ(step(), superChefTapTap) << "the lesson is still due";
  Tap("NoBurn");
  EXPECT_TRUE(Global::SuperChefNoBurnOnBoardingDone.Get());
}

// A customer left waiting first makes the HUD's pastry pulse, then, turning disappointed, stops the game on
// the pastry's lesson, once per event; touching the pastry ends the lesson with a free pastry and the game
// goes on.
// The customers at the counter that a step's panel (its words or the guide at their end) stands on.
int CustomersUnderPanel(int id) {
  OnBoarding* guide = OnBoarding::Instance();
  const platform::Node* panel = guide ? guide->inGameOnBoardingObjs[static_cast<std::size_t>(id)].Get() : nullptr;
  const platform::Node* girl = panel ? panel->Find("Girl Object_Left") : nullptr;
  if (!panel || !girl) return -1;
  const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 figure = girl->GetComponent<platform::UiRect>()->ScreenRect();
  int covered = 0;
  for (auto& ref : CustomerHandler::instance()->Customers) {
    platform::Node* character = ref.Get();
    auto* move = character && character->ActiveInHierarchy() ? character->GetComponent<MoveCustomer>() : nullptr;
    if (!move || move->isComing || move->isGoing || !move->customerCollider) continue;
    const glm::vec4 r = platform::inspect::Inspect(move->customerCollider->node()).rect;
    const auto over = [r](glm::vec4 a) {
      return a.x < r.x + r.z && r.x < a.x + a.z && a.y < r.y + r.w && r.y < a.y + a.w;
    };
    if (r.z > 0 && (over(words) || over(figure))) ++covered;
  }
  return covered;
}

TEST_F(ChefChallengeRun, AWaitingCustomerTeachesThePastryOnce) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  Global::SuperChefTastryPastryOnBoardingDone.Set(false);
  Tap("ChefChallengeButton");
  Tap("GetStarted");
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  Tap("Mode3/Play");  // the busiest mode: four customers stand at the counter when the first tires
  WaitFor([&] { return Screen() == StateID::InGameState && Ui().boosters.tastryPartyClickable; }, 2400);
  ASSERT_TRUE(Ui().boosters.tastryPartyClickable) << driver.Tree();
  auto step = [] { return OnBoarding::Instance() ? OnBoarding::Instance()->currentBoardingID : defaultID; };
  bool pulsed = false;
  WaitFor(
      [&] {
        if (step() != superChefTastryPastryIntro) pulsed = pulsed || Ui().boosters.Pulsing();
        return step() == superChefTastryPastryIntro;
      },
      60 * 240);
  ASSERT_EQ(step(), superChefTastryPastryIntro) << "no customer's wait brought the lesson";
  EXPECT_TRUE(pulsed) << "the pastry pulses while a customer only begins to wait";
  EXPECT_TRUE(Global::SuperChefTastryPastryOnBoardingDone.Get());
  EXPECT_FALSE(Global::QuilloEventTastryPastryOnBoardingDone.Get());
  EXPECT_EQ(platform::Time::timeScale(), 0) << "the game stands still while the lesson shows";
  const int pastries = Global::SuperChefTastyPastryCount.Get();
  // The hand points at the pastry the game waits for.
  driver.Wait(0.5);
  const GuideFigure* figure = GuideFigure::Instance();
  const std::optional<HandPointer> hand = figure ? figure->Pointer() : std::nullopt;
  ASSERT_TRUE(hand) << "the lesson shows no hand";
  const glm::vec4 pastry = platform::inspect::Inspect(*Ui().boosters.pastryButton.Get()).rect;
  EXPECT_TRUE(hand->from.x >= pastry.x && hand->from.x <= pastry.x + pastry.z && hand->from.y >= pastry.y &&
              hand->from.y <= pastry.y + pastry.w)
      << "the hand points at " << hand->from.x << "," << hand->from.y;
  EXPECT_EQ(CustomersUnderPanel(superChefTastryPastryIntro), 0) << "the words hide a customer they speak of";
  // The lesson's pastry leaves the count as it was, so its words say it is free, and say it whole.
  std::string said;
  bool clipped = false;
  for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
    if (view.text.find("tasty pastry") == std::string::npos) continue;
    said = view.text;
    if (auto* label = node->GetComponent<platform::UiLabel>()) clipped = label->Clipped();
  }
  EXPECT_NE(said.find("free"), std::string::npos) << said;
  EXPECT_FALSE(clipped) << said;

  Tap("Canvas_SuperChefHUD/PastryButton");
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(Ui().boosters.PastryRunning());
  EXPECT_FALSE(Ui().boosters.Pulsing());
  EXPECT_EQ(Global::SuperChefTastyPastryCount.Get(), pastries) << "the lesson's pastry costs nothing";

  // Later customers turning disappointed bring no second lesson.
  WaitFor([&] { return TutorialStepRunning() || Shown(Ui().superChef_ResultScreen); }, 60 * 120);
  EXPECT_FALSE(TutorialStepRunning());
}

// In the clock's last second the pastry button takes no touch: a customer who runs out of patience then
// brings no pastry lesson (it would stop the game for a touch the button refuses), and the level ends.
TEST_F(ChefChallengeRun, NoPastryLessonOnceTheClockHasRunOut) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  Global::SuperChefTastryPastryOnBoardingDone.Set(false);
  // The guide's own talk about a disappointed customer (which stops the game for a tap) is behind the player.
  PlayerPrefsX::SetBool("OpenDemoBoot", true);
  Tap("ChefChallengeButton");
  Tap("GetStarted");
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  Tap("Mode1/Play");
  WaitFor([&] { return Screen() == StateID::InGameState && Ui().boosters.tastryPartyClickable; }, 2400);
  ASSERT_TRUE(Ui().boosters.tastryPartyClickable) << driver.Tree();
  // Once a waiting customer's patience runs low (the pastry pulses), the clock is held at 00:00 until the
  // customer turns disappointed.
  WaitFor([&] { return Ui().boosters.Pulsing(); }, 60 * 240);
  ASSERT_TRUE(Ui().boosters.Pulsing()) << "no customer's patience ran low";
  Global::isCustomerWentSad = false;
  WaitFor(
      [&] {
        if (CustomerHandler* customers = CustomerHandler::instance()) LevelData::levelTimer = customers->time + 0.5f;
        return Global::isCustomerWentSad;
      },
      60 * 240);
  ASSERT_TRUE(Global::isCustomerWentSad) << "no customer ran out of patience";
  EXPECT_FALSE(Ui().boosters.tastryPartyClickable);
  EXPECT_FALSE(TutorialStepRunning()) << "the lesson waits for a touch the button refuses";
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(Global::SuperChefTastryPastryOnBoardingDone.Get()) << "the lesson is kept for a later level";
  const float clock = CustomerHandler::instance()->time;
  driver.Wait(0.5);
  EXPECT_GT(CustomerHandler::instance()->time, clock) << "the level's clock stands still";
}

// A run closed early (its own two days over) pays what its likes reached before it resets.
TEST_F(ChefChallengeRun, ARunClosedByItsEndPaysWhatIsDueFirst) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown());
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  const int gemsBefore = GameManager::TG();
  Global::SuperChefEventLikesCollected.Set(chef.values.milestones[0].likesRequired);
  chef.ShowSuperChefEventEndPopUp();
  EXPECT_EQ(GameManager::TG(), gemsBefore + chef.values.milestones[0].gems);
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(title && title->menuHudTotalGolds);
  EXPECT_EQ(title->menuHudTotalGolds->text, std::to_string(GameManager::TG())) << "the map's counter shows them";
  EXPECT_EQ(Ui().superChefEndPopUpGemText->text, std::to_string(chef.values.milestones[0].gems));
  EXPECT_FALSE(Global::SuperChefMilestone1Collected.Get()) << "the flags start the next run afresh";
  chef.CheckForSuperChefEvent();
  EXPECT_EQ(GameManager::TG(), gemsBefore + chef.values.milestones[0].gems) << "and nothing is paid twice";
}

// Too few tickets to play opens the shop; a pack takes its gems once and adds its tickets once.
TEST_F(ChefChallengeRun, ATicketPackIsPaidOnceAndShortGemsBuyNothing) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  Global::SuperChefEventTicketsCollected.Set(0);
  Tap("ChefChallengeButton");
  Tap("GetStarted");
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  Tap("Mode1/Play");
  ASSERT_TRUE(Shown(Ui().superChefTicketBuyingPopUp)) << "no ticket to play: the shop opens";
  EXPECT_EQ(Screen(), StateID::CitySelectionState) << "and no level starts";

  SuperChefTicketsBuying& shop = SuperChefMaster::Instance()->superChefTicketsBuying;
  const int price = shop.costForBuyingOption[1];
  const int tickets = shop.ticketsForBuyingOption[1];
  ASSERT_GT(price, 0);
  EXPECT_EQ(shop.costTexts[1]->text, std::to_string(price));
  GameManager::SetTG(price - 1);
  Tap("SuperChefTicketBuyingPopUp/Window/Content/Pack2/Buy");
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), 0) << "one gem short buys nothing";
  EXPECT_EQ(GameManager::TG(), price - 1);
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(title && Shown(title->textPopUp)) << "the player is told gems are short";
  title->DisableTextPopUp();

  GameManager::SetTG(price);
  Tap("SuperChefTicketBuyingPopUp/Window/Content/Pack2/Buy");
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), tickets);
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_EQ(shop.totalTickets->text, std::to_string(tickets));
  // Its ticket flies to the shop's count, which swells once as it lands.
  const TicketFlight flight = WatchTicketsLand(driver, *shop.collectionEndPos);
  EXPECT_EQ(flight.flying, 1);
  EXPECT_TRUE(flight.landed);
  EXPECT_EQ(flight.swells, 1);
  EXPECT_TRUE(flight.settled);
  if (Shown(title->textPopUp)) title->DisableTextPopUp();
  Tap("SuperChefTicketBuyingPopUp/Window/Content/Pack2/Buy");
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), tickets) << "the gems are gone: no second pack";
  for (int option : {0, 4}) {
    GameManager::SetTG(1000);
    EXPECT_FALSE(shop.GiveTicketAccToTicketPackByGem(option)) << option;
    EXPECT_EQ(GameManager::TG(), 1000) << option;
    EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), tickets) << option;
  }
}

// The last life lost offers more once a level: accepted, it costs its tickets and gives its lives.
TEST_F(ChefChallengeRun, TheExtraLifeOfferGivesItsLivesOnceForItsPrice) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  Tap("ChefChallengeButton");
  Tap("GetStarted");
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  Tap("Mode1/Play");
  WaitFor(
      [&] {
        GameManager* level = GameManager::instance();
        return Screen() == StateID::InGameState && level && level->node().ActiveInHierarchy();
      },
      2400);
  driver.Wait(1.0);
  ASSERT_EQ(Screen(), StateID::InGameState) << driver.Tree();
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  WaitFor([&] { return Ui().boosters.tastryPartyClickable; }, 2400);  // the goal panel has gone
  const int price = chef.values.extraLifeCost;
  const int extra = chef.values.extraLifeLives;
  ASSERT_GT(extra, 0);
  const int tickets = Global::SuperChefEventTicketsCollected.Get();
  ASSERT_GE(tickets, price);
  const int pastries = Global::SuperChefTastyPastryCount.Get();

  while (chef.iLivesAvalaibleForSuperChefLevel > 0) PlayMode::Current().CustomerLeftWithoutLike();
  ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << driver.Tree();
  EXPECT_EQ(platform::Time::timeScale(), 0) << "the level waits for the answer";
  EXPECT_EQ(Ui().boosters.extraLife_TicketCost->text, std::to_string(price));
  Tap("SuperChefExtraLifePurchasePopUp/Window/Content/Refill");
  EXPECT_FALSE(PlayMode::Current().ExtraLifeOfferShown());
  EXPECT_EQ(chef.iLivesAvalaibleForSuperChefLevel, extra);
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), tickets - price);
  // Its pastry is used at once, since the pastry button works in the level.
  EXPECT_EQ(Global::SuperChefTastyPastryCount.Get(), pastries);
  EXPECT_TRUE(Ui().boosters.PastryRunning());
  EXPECT_TRUE(Global::isTastryPastryEnabled) << "the customers hold their patience while it runs";
  EXPECT_EQ(platform::Time::timeScale(), 1);

  // Losing them all again ends the level: the offer is made once.
  while (chef.iLivesAvalaibleForSuperChefLevel > 0) PlayMode::Current().CustomerLeftWithoutLike();
  EXPECT_FALSE(PlayMode::Current().ExtraLifeOfferShown());
  WaitFor([&] { return Shown(Ui().superChef_ResultScreen); }, 2400);
  EXPECT_TRUE(Shown(Ui().superChef_LevelFailed));
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), tickets - price) << "nothing more is taken";
}

// The pastry and the extra life hold back the customers still to come, and the level's clock, which
// counts the customers' time, goes back up with them: the seconds gained pop up beside the clock.
TEST_F(ChefChallengeRun, ThePastryAndTheExtraLifeShowTheSecondsTheyGiveTheClock) {
  PlayAOneXLevel();
  auto clock = [] {
    const std::string text = GameManager::instance()->remainingTimeLabel->text;
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
  };
  auto bonus = [&] {
    const platform::Node* shown = driver.Find("ClockBonus/Figure/Text");
    const platform::UiLabel* label = shown ? shown->GetComponent<platform::UiLabel>() : nullptr;
    return label ? label->text : std::string("(none)");
  };
  EXPECT_EQ(bonus(), "(none)") << "nothing is gained before the pastry";
  const int before = clock();
  Tap("Canvas_SuperChefHUD/PastryButton");
  driver.Frames(2);
  EXPECT_GE(clock(), before + 4) << "the pastry holds the customers back, the clock with them";
  EXPECT_EQ(bonus(), "+00:05");
  driver.Wait(3);
  EXPECT_EQ(bonus(), "(none)") << "the gain shows a moment only";

  // The extra life holds them back longer, and its pastry is used at once: both gains add up.
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  while (chef.iLivesAvalaibleForSuperChefLevel > 0) PlayMode::Current().CustomerLeftWithoutLike();
  ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << driver.Tree();
  const int offered = clock();
  Tap("SuperChefExtraLifePurchasePopUp/Window/Content/Refill");
  driver.Frames(2);
  EXPECT_GE(clock(), offered + 14);
  EXPECT_EQ(bonus(), "+00:15");
}

// A customer's pizza made and served by touches: served while the bar still shows more than half it
// pays the customer's likes; served once the bar is under half, the pizza is taken all the same, no
// likes come and the customer walks off costing a life, as one lost would.
TEST_F(ChefChallengeRun, APizzaServedInTimePaysLikesAndALateOneCostsALife) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "served late" : "served in time");
    PlayAOneXLevel();
    MoveCustomer::SetOpenDemoBoot(true);  // the street levels before have told what the bar means
    MoveCustomer* customer = nullptr;
    WaitFor(
        [&] {
          customer = nullptr;
          for (auto& ref : CustomerHandler::instance()->Customers) {
            auto* m = ref.Get() && ref->ActiveInHierarchy() ? ref->GetComponent<MoveCustomer>() : nullptr;
            if (m && !m->isComing && !m->isGoing && !m->customerDetail.empty() &&
                m->customerDetail[0]->numberOfItemOrdered == 1)
              customer = m;
          }
          return customer != nullptr;
        },
        60 * 30);
    ASSERT_TRUE(customer) << "no customer came for one pizza";
    const int product = customer->customerDetail[0]->itemID[0];
    ASSERT_TRUE(PizzaPlateRules::IsPizza(product)) << product;
    // The late pizza is started once the customer's patience is under half, so that it is served fresh.
    if (late) WaitFor([&] { return customer->BarHeight() < 0.45f; }, 60 * 90);
    // The base is tapped onto the first slab, each topping dragged onto it, the pizza into an oven.
    const char* const trays[] = {"Ingredient_PizzaBaseRound_#",
                                 "Ingredient_PizzaBaseSqaure_#",
                                 "Ingredient_PizzaBaseTriangle_#",
                                 "PizzaCheese_#",
                                 "Olive_#",
                                 "Pepperoni_#",
                                 "Jalapeno_#"};
    std::string error;
    for (const int part : PizzaPlateRules::ProductIngredients()[static_cast<size_t>(
             product - PizzaProductIds::pizzaStreetFirstProduct)]) {
      ASSERT_TRUE(part >= 7 && part <= 13) << part;
      platform::Node* tray = ShownNamed(trays[part - 7]);
      ASSERT_TRUE(tray) << trays[part - 7];
      ASSERT_TRUE(part <= 9 ? driver.TapAtOnce(tray->Path(), &error)
                            : driver.Drag(tray->Path(), ShownNamed("Plate0")->Path(), &error))
          << error;
    }
    ASSERT_TRUE(driver.Drag(ShownNamed("Plate0")->Path(), ShownNamed("Oven_Slot0")->Path(), &error)) << error;
    platform::Node* baked = nullptr;
    WaitFor(
        [&] {
          platform::Node* oven = ShownNamed("Oven_Slot0");
          baked = nullptr;
          for (const auto& child : oven->Children()) {
            auto* dish = child->GetComponent<ProductManager>();
            if (child->ActiveInHierarchy() && dish && dish->productID == product && dish->isItemPrepared)
              baked = child.get();
          }
          return baked != nullptr;
        },
        60 * 30);
    ASSERT_TRUE(baked) << "the pizza did not bake\n" << driver.Tree();
    ASSERT_EQ(customer->BarHeight() < 0.5f, late);
    SuperChefMaster& chef = *SuperChefMaster::Instance();
    const int lives = chef.iLivesAvalaibleForSuperChefLevel;
    const int likes = Global::SuperChefLikesCollectedInLevel;
    ASSERT_GT(Global::likesGivenByCustomerInSuperChefMode, 0);
    ASSERT_TRUE(driver.Drag(baked->Path(), customer->customerCollider->node().Path(), &error)) << error;
    EXPECT_EQ(customer->customerDetail[0]->numberOfItemOrdered, 0) << "the pizza was not taken";
    WaitFor([&] { return !customer->isGoing && !customer->node().ActiveSelf(); }, 60 * 20);
    driver.Wait(0.5);
    EXPECT_EQ(Global::SuperChefLikesCollectedInLevel,
              late ? likes : likes + Global::likesGivenByCustomerInSuperChefMode);
    EXPECT_EQ(chef.iLivesAvalaibleForSuperChefLevel, late ? lives - 1 : lives);
  }
}

// A level lost on its lives keeps none of the likes the HUD counted, and its result says so.
TEST_F(ChefChallengeRun, ALevelLostOnItsLivesSaysItsLikesAreLost) {
  PlayAOneXLevel();
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  Global::SuperChefLikesCollectedInLevel = 15;
  const int runLikes = Global::SuperChefEventLikesCollected.Get();
  while (chef.iLivesAvalaibleForSuperChefLevel > 0) PlayMode::Current().CustomerLeftWithoutLike();
  ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << driver.Tree();
  Tap("SuperChefExtraLifePurchasePopUp/Window/CloseButton");
  WaitFor([&] { return Shown(Ui().superChef_ResultScreen); });
  ASSERT_TRUE(Shown(Ui().superChef_LevelFailed)) << driver.Tree();
  EXPECT_EQ(Ui().superChef_LikesCollectedText->text, "0");
  EXPECT_EQ(Global::SuperChefEventLikesCollected.Get(), runLikes) << "a level lost on lives adds no likes";
  platform::UiLabel& heading = *Ui().superChef_LevelFailed->GetComponentInChildren<platform::UiLabel>();
  EXPECT_EQ(heading.text, "Out of lives! This level's likes are lost.");
  EXPECT_FALSE(heading.Clipped());
}

// The clock runs out and the guests sent away take the last lives: the level ends once. Home from its
// result leads to the map, and the result does not come back over the way there.
TEST_F(ChefChallengeRun, ALevelEndedByTheClockAndItsLivesShowsItsResultOnce) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  Global::isBoosterEnabledForUser.Set(false);  // no extra time offered when the clock runs out
  Tap("ChefChallengeButton");
  Tap("GetStarted");
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  Tap("Mode1/Play");
  WaitFor([&] { return Screen() == StateID::InGameState && Ui().boosters.tastryPartyClickable; }, 2400);
  ASSERT_TRUE(Ui().boosters.tastryPartyClickable) << driver.Tree();
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  chef.iLivesAvalaibleForSuperChefLevel = 1;
  LevelData::levelTimer = CustomerHandler::instance()->time - 1;
  driver.Frames(2);
  ASSERT_FALSE(GameManager::canGoInside) << "the clock ran out: the level ends";
  driver.Wait(3.0);                               // the guests sent away are on their way out
  PlayMode::Current().CustomerLeftWithoutLike();  // one leaves without a like and takes the last life
  ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << driver.Tree();
  Tap("SuperChefExtraLifePurchasePopUp/Window/CloseButton");
  WaitFor([&] { return Shown(Ui().superChef_ResultScreen); }, 2400);
  ASSERT_TRUE(Shown(Ui().superChef_ResultScreen)) << driver.Tree();
  EXPECT_TRUE(Shown(Ui().superChef_LevelFailed)) << "the lives ran out before the result showed";
  const int coins = GameManager::TC();
  driver.Wait(2.5);  // the player reads the result
  Tap("SuperChefResultScreen/Window/Content/Home");
  bool shownAgain = false;
  WaitFor(
      [&] {
        shownAgain = shownAgain || Shown(Ui().superChef_ResultScreen);
        return Screen() == StateID::CitySelectionState;
      },
      60 * 12);
  EXPECT_FALSE(shownAgain) << "the result came back after Home";
  EXPECT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
  EXPECT_EQ(GameManager::TC(), coins) << "the level's coins are paid once";
}

// The no-burn booster bought at an event level's start lasts that level only: back on the map it is off, so
// the street levels played next burn as they should.
TEST_F(ChefChallengeRun, TheNoBurnBoosterEndsWithItsLevelOnTheWayBackToTheMap) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  Global::isBoosterEnabledForUser.Set(false);  // no extra time offered when the clock runs out
  Tap("ChefChallengeButton");
  Tap("GetStarted");
  Tap("SuperChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  Tap("NoBurn");
  ASSERT_TRUE(Global::isNoBurnBoosterOn) << "the booster is bought with the level's start";
  Tap("Mode1/Play");
  WaitFor([&] { return Screen() == StateID::InGameState && Ui().boosters.tastryPartyClickable; }, 2400);
  ASSERT_TRUE(Ui().boosters.tastryPartyClickable) << driver.Tree();
  EXPECT_TRUE(Global::isNoBurnBoosterOn) << "on for the event level";
  SuperChefMaster::Instance()->iLivesAvalaibleForSuperChefLevel = 1;
  LevelData::levelTimer = CustomerHandler::instance()->time - 1;
  driver.Frames(2);
  driver.Wait(3.0);
  PlayMode::Current().CustomerLeftWithoutLike();
  if (PlayMode::Current().ExtraLifeOfferShown()) Tap("SuperChefExtraLifePurchasePopUp/Window/CloseButton");
  WaitFor([&] { return Shown(Ui().superChef_ResultScreen); }, 2400);
  ASSERT_TRUE(Shown(Ui().superChef_ResultScreen)) << driver.Tree();
  driver.Wait(2.5);
  Tap("SuperChefResultScreen/Window/Content/Home");
  WaitFor([&] { return Screen() == StateID::CitySelectionState; }, 60 * 12);
  ASSERT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
  EXPECT_FALSE(Global::isNoBurnBoosterOn) << "the street levels after it burn as ever";
  EXPECT_FALSE(PlayMode::Current().IsChefEvent());
}

// The clock runs out short of the first star and the extra time is offered; the last life goes before the
// level runs again. The level ends lost, once, whether a boost was already being used or not.
TEST_F(ChefChallengeRun, LivesLostUnderTheExtraTimeOfferEndTheLevelOnce) {
  for (const bool boostUsed : {false, true}) {
    SCOPED_TRACE(boostUsed ? "a boost was being used" : "nothing was used");
    ASSERT_NO_FATAL_FAILURE(PlayAOneXLevel());
    SuperChefMaster& chef = *SuperChefMaster::Instance();
    BoostUIHandler& booster = *BoostUIHandler::instance();
    chef.iLivesAvalaibleForSuperChefLevel = 1;
    GameManager::SetTB(1);
    Global::isBoosterEnabledForUser.Set(true);  // the level start switched the offer off
    GameManager::coinsCollected = 0;
    LevelData::levelTimer = CustomerHandler::instance()->time - 1;
    driver.Frames(2);
    ASSERT_TRUE(Shown(booster.BoostPopUp)) << driver.Tree();
    const float timer = LevelData::levelTimer;
    if (boostUsed) {
      Tap("BoostOBuyButton");
      driver.Wait(0.5);  // the boost's own wait is running
      ASSERT_EQ(GameManager::TB(), 0);
    }
    PlayMode::Current().CustomerLeftWithoutLike();  // a guest takes the last life
    ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << driver.Tree();
    Tap("SuperChefExtraLifePurchasePopUp/Window/CloseButton");
    WaitFor([&] { return Shown(Ui().superChef_ResultScreen); }, 2400);
    ASSERT_TRUE(Shown(Ui().superChef_ResultScreen)) << "the level went on with no lives\n" << driver.Tree();
    EXPECT_TRUE(Shown(Ui().superChef_LevelFailed));
    EXPECT_FALSE(Shown(booster.BoostPopUp));
    EXPECT_EQ(LevelData::levelTimer, timer) << "no extra time for a lost level";
    EXPECT_FALSE(GameManager::canGoInside);
    const int coins = GameManager::TC();
    int shows = 1;
    bool shown = true;
    for (int frame = 0; frame < 60 * 8; ++frame) {  // past a second result's waits
      driver.Frames(1);
      const bool now = Shown(Ui().superChef_ResultScreen);
      shows += now && !shown;
      shown = now;
    }
    EXPECT_EQ(shows, 1) << "one result";
    EXPECT_TRUE(shown);
    EXPECT_EQ(GameManager::TC(), coins) << "the level's coins are paid once";
  }
}

// The account deleted from the settings of a paused event level: the first scene comes back with the clock
// the pause stopped, and its pictures still lead the player on to a new account's title, which hands on
// to the city map and opens the curtain rather than looking for the level that was left.
TEST_F(ChefChallengeRun, AnAccountDeletedFromAPausedLevelLeadsOnThroughTheFirstScene) {
  ASSERT_NO_FATAL_FAILURE(PlayAOneXLevel());
  Tap("PauseButton");
  driver.Wait(0.5);
  ASSERT_EQ(platform::Time::timeScale(), 0) << "the pause stops the clock";
  Tap("Pause_Settings");
  Tap("DeleteProfile");
  Tap("DeleteProfilePopUp/Window/Content/Confirm");
  ASSERT_TRUE(Until("Canvas_SplashPictures/SplashLayer/SplashPicture", 20));
  auto scene = [] { return platform::SceneManager::ActiveScene()->name; };
  for (int frame = 0; frame < 60 * 15 && scene() == "SplashScreen"; ++frame) driver.Frames(1);
  ASSERT_NE(scene(), "SplashScreen") << "the pictures held the player on the first scene\n" << driver.Tree();
  Tap("GuestLogin");
  EXPECT_TRUE(Until("MainMenuScreen/PlayButton", 30)) << "the new account's road leads on to the title";
  // The title hands the new account on to the city map, and the curtain opens over it.
  ASSERT_TRUE(OnCityMap());
  driver.Wait(3);
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(MenuSystem::instance()->cloudObject->ActiveInHierarchy()) << driver.Tree();
}

// The progress reset from the same settings also goes by the start-up road, which ends on the city map.
TEST_F(ChefChallengeRun, AProgressResetFromAPausedLevelEndsOnTheCityMap) {
  ASSERT_NO_FATAL_FAILURE(PlayAOneXLevel());
  Tap("PauseButton");
  driver.Wait(0.5);
  Tap("Pause_Settings");
  Tap("ResetProgress");
  Tap("ResetConfirmScreen/Window/Content/Yes");
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap(30));
  driver.Wait(3);
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(MenuSystem::instance()->cloudObject->ActiveInHierarchy()) << driver.Tree();
}

// Leaving an event level asks one question, the event's own (it says the tickets are not returned); the
// back key over it closes the question first: the level does not run on under it, and leaving afterwards
// still leads to the map.
TEST_F(ChefChallengeRun, TheBackKeyClosesTheLeaveQuestionBeforeItResumesTheLevel) {
  ASSERT_NO_FATAL_FAILURE(PlayAOneXLevel());
  auto askToLeave = [&] {
    Tap("PauseButton");
    driver.Wait(0.5);
    Tap("Pause_Home");
    driver.Wait(0.5);
  };
  askToLeave();
  ASSERT_TRUE(Shown(Ui().superChef_LevelQuitPopUp)) << driver.Tree();
  EXPECT_FALSE(Shown(PauseMenuState::Instance()->ExitGame)) << "the pause screen's own question is not asked too";
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Shown(Ui().superChef_LevelQuitPopUp));
  EXPECT_EQ(Screen(), StateID::PauseMenuState) << "the question closes, the pause stays";
  EXPECT_EQ(platform::Time::timeScale(), 0);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Screen(), StateID::InGameState) << "a second back resumes the level";

  askToLeave();
  Tap("SuperChefLevelQuitPopUp/Window/Content/Leave");
  WaitFor([&] { return Screen() == StateID::CitySelectionState; }, 60 * 12);
  EXPECT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
}

// Once the introduction is behind the player, the main popup opens by itself over the map once a run of the game.
TEST_F(ChefChallengeRun, TheMainPopupOpensByItselfOnceARunOfTheGame) {
  OnMapAt("2026-01-03T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  Global::SuperChefBoardingDone.Set(true);
  Global::SuperChefGetStartedClicked.Set(true);
  // The run's first opening explained the event; the main popup waits for that popup to close.
  if (Shown(Ui().superChefInfoPopUp)) Tap("SuperChefInfoPopUp/Window/CloseButton");
  driver.Wait(0.3);
  SuperChefMaster::SuperChefEventAutoPopup = false;
  chef.StartSuperChefEvent();
  ASSERT_TRUE(Shown(Ui().superChefMainPopup)) << driver.Tree();
  Tap("SuperChefMainPopup/Window/CloseButton");
  driver.Wait(0.3);
  ASSERT_FALSE(Shown(Ui().superChefMainPopup));
  chef.StartSuperChefEvent();  // the map's next opening
  EXPECT_FALSE(Shown(Ui().superChefMainPopup)) << "once a run";
}

// The "?" of the main popup opens the explanation over it: one close button
// shows, the explanation's own, standing over the main popup's.
TEST_F(ChefChallengeRun, TheExplanationOverTheMainPopupCoversItsCloseButton) {
  OnMapAt("2026-01-03T12:00:00");
  Tap("ChefChallengeButton");
  Tap("GetStarted");  // the first opening explains the event
  driver.Wait(0.3);
  ASSERT_TRUE(Shown(Ui().superChefMainPopup));
  Tap("SuperChefMainPopup/Window/Content/Info");
  ASSERT_TRUE(Shown(Ui().superChefInfoPopUp));
  driver.Wait(0.6);  // it has grown to its size
  EXPECT_TRUE(CloseButtonHidden(Ui().superChefMainPopup, Ui().superChefInfoPopUp));
  Tap("SuperChefInfoPopUp/Window/CloseButton");
  EXPECT_FALSE(Shown(Ui().superChefInfoPopUp));
  EXPECT_TRUE(Shown(Ui().superChefMainPopup)) << "closing the explanation goes back to the main popup";
}

TEST(ChefChallengeVariant, TheShippedRowsReadWholeAndABadValueStopsTheRead) {
  const std::string shipped = platform::Resources::ReadText("data/SuperChefVarientData.json").value_or("");
  ASSERT_FALSE(shipped.empty());
  for (auto variant :
       {PlayerSuperChefVarient::varient_a, PlayerSuperChefVarient::varient_b, PlayerSuperChefVarient::varient_c}) {
    ChefChallengeValues v;
    EXPECT_TRUE(ReadChefChallengeVariant(shipped, variant, v));
    for (const Milestone& m : v.milestones) EXPECT_GT(m.likesRequired, 0);
    EXPECT_LT(v.ticketCost[0], v.ticketCost[2]);
    EXPECT_GT(v.likesPerCustomer, 0);
  }
  const struct {
    const char* what;
    const char* from;
    const char* to;
    bool likesRead;  // the milestones come before the first row's prices
    bool cityRead;
  } cases[] = {
      {"a price that is no number", R"("TicketCost1x": "5")", R"("TicketCost1x": "five")", true, false},
      {"a street the game does not have", R"("SuperChefCityID": "1")", R"("SuperChefCityID": "40")", true, false},
      {"a milestone that is no number", R"("LikesRequired": "250")", R"("LikesRequired": "")", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string broken = shipped;
    broken.replace(broken.find(c.from), std::string(c.from).size(), c.to);
    ChefChallengeValues v;
    v.city = 7;
    EXPECT_FALSE(ReadChefChallengeVariant(broken, PlayerSuperChefVarient::varient_a, v));
    EXPECT_EQ(v.milestones[2].likesRequired > 0, c.likesRead);
    EXPECT_EQ(v.city != 7, c.cityRead) << "what comes after the bad value keeps what it held";
  }
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The back key over the event's popups in its level: the ticket shop closes
// and the level plays on; the extra-life offer is declined and the level ends
// as lost; its result leads home to the city map.
TEST_F(ChefChallengeRun, TheBackKeyAnswersTheEventsPopupsOverItsLevel) {
  ASSERT_NO_FATAL_FAILURE(PlayAOneXLevel());
  SuperChefMaster& chef = *SuperChefMaster::Instance();
  Ui().TapOnTicketsBuyButton();
  driver.Wait(0.5);
  ASSERT_TRUE(Shown(Ui().superChefTicketBuyingPopUp));
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Shown(Ui().superChefTicketBuyingPopUp));
  EXPECT_EQ(Screen(), StateID::InGameState) << "the level plays on";
  EXPECT_EQ(platform::Time::timeScale(), 1);

  while (chef.iLivesAvalaibleForSuperChefLevel > 0) PlayMode::Current().CustomerLeftWithoutLike();
  ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown());
  const int tickets = Global::SuperChefEventTicketsCollected.Get();
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(PlayMode::Current().ExtraLifeOfferShown());
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), tickets) << "declined: nothing is taken";
  WaitFor([&] { return Shown(Ui().superChef_ResultScreen); }, 2400);
  ASSERT_TRUE(Shown(Ui().superChef_LevelFailed));
  driver.Back();
  WaitFor([&] { return Screen() == StateID::CitySelectionState; }, 60 * 12);
  EXPECT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
}

}  // namespace
}  // namespace kalvette::testing
