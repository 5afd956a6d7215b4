// A running level: the clock and the arrivals' clock, the wallet, the stars,
// the end when time runs out, the time booster and pausing from the HUD.

#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "kitchen/street_list_scope.h"
#include "level/camera_fit.h"
#include "level/generate_collectable_coins.h"
#include "level/level_end.h"
#include "level/level_fixture.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "level/reward_icons.h"
#include "shell/localization.h"
#include "startup/server_data_handler.h"
#include "state/analytics_context.h"
#include "state/save_list.h"
#include "state/stored_progress.h"

namespace kalvette::testing {
namespace {

TEST_F(LevelTest, AMinuteOfLevelTimeGivesTheArrivalClockFiftyNineTicks) {
  StartPlaying();
  // 90 s leaves room for the whole minute measured below, so the level cannot end while the ticks
  // are counted.
  LevelData::levelTimer = 90;
  driver.Frames(1);  // the jump to the new timer is a change of digit too
  CustomerHandler& customers = *CustomerHandler::instance();
  const int before = customers.timeCount;
  driver.Wait(60);
  // Any sixty one-second steps in a row pass from 00 to 59 exactly once, whichever second they
  // start on, so the count is 60 - 1 = 59 and does not depend on when the level began.
  EXPECT_EQ(customers.timeCount - before, 59) << "the change from 00 to 59 does not tick";
}

TEST_F(LevelTest, CoinsLightStarsAtTheTargetsAndLostCoinsComeOffNextFrame) {
  StartPlaying();
  // Set after StartPlaying, because the start of the level works out its own second and third
  // targets and would overwrite these.
  LevelData::levelTarget = {100, 122, 150};
  const auto t = LevelData::levelTarget;
  struct Step {
    int coins, lost, shownCoins, stars;
  };
  // The first two numbers are written before the frame and the last two are expected after it. In
  // the fifth row 153 coins are held and 53 lost, which leaves 100: exactly the first target, so
  // one star stays lit. In the last row 100 - 150 would be negative and is held at 0.
  const Step steps[] = {
      {t[0] - 1, 0, t[0] - 1, 0},
      {t[0], 0, t[0], 1},
      {t[1], 0, t[1], 2},
      {t[2] + 3, 0, t[2] + 3, 3},
      {t[2] + 3, t[2] + 3 - t[0], t[0], 1},  // a discard drops two stars
      {t[0], t[0] + 50, 0, 0},               // never below nothing
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.coins << " coins, " << s.lost << " lost");
    GameManager::coinsCollected = s.coins;
    GameManager::coinsLost = s.lost;
    // A single frame must take the loss off the coins, zero the loss so that it is not charged
    // again, and bring the label and the stars into line with the new total.
    driver.Frames(1);
    EXPECT_EQ(GameManager::coinsLost, 0);
    EXPECT_EQ(GameManager::coinsCollected, s.shownCoins);
    EXPECT_EQ(Level().currentEarnLabel->text, std::to_string(s.shownCoins));
    EXPECT_EQ(StarsLit(), s.stars);
    EXPECT_EQ(Level().noOfGoldAchieved, s.stars);
  }
  // The last step loses 50 coins more than the level holds, and the tips must not follow it below
  // zero.
  EXPECT_GE(Global::tipEarnedInCurrentLevel, 0);
}

TEST_F(LevelTest, TheBarFillsAStepAFrameTowardItsGoal) {
  StartPlaying();
  LevelData::levelTarget = {100, 122, 150};
  GameManager::coinsCollected = 150;
  driver.Frames(10);
  // The bar moves by equal steps, not by a share of what is left, so ten frames give ten times the
  // step. The tolerance covers the rounding that adds up in a float.
  EXPECT_NEAR(Level().progressBar->fillAmount, 10 * kBarStep, 1e-4);
  driver.Frames(200);
  EXPECT_FLOAT_EQ(Level().progressBar->fillAmount, 1.f);
  EXPECT_EQ(CoinBarGoal(150, /*demo=*/true, 0), 29) << "the demo's bar fills at 29 coins";
  // With 14 as the third argument the demo flag makes no difference, and the goal is the top
  // target again.
  EXPECT_EQ(CoinBarGoal(150, /*demo=*/true, 14), 150);
  EXPECT_EQ(CoinBarGoal(150, /*demo=*/false, 0), 150);
}

TEST_F(LevelTest, TheBarMarksOnlyTheStarsItCanReach) {
  StartPlaying();
  // Chosen around the demo bar's goal of 29: 20 and 28 lie below it and 50 lies beyond. On an
  // ordinary level the goal is 50 itself, so all three can be reached.
  LevelData::levelTarget = {20, 28, 50};
  auto marksShown = [this] {
    driver.Frames(1);
    std::vector<bool> shown;
    // The mark is the star's parent node. The star's own active flag tells whether it is lit, as
    // StarsLit reads it, so a mark can be shown while its star is still dark.
    for (const auto& star : Level().goldStar) shown.push_back(star->Parent()->ActiveSelf());
    return shown;
  };
  EXPECT_EQ(marksShown(), (std::vector<bool>{true, true, true}));
  // The demo's bar ends at 29 coins, short of its top target: that star would sit on the second.
  ServerDataHandler::SetOpenDemoLevel(true);
  EXPECT_EQ(marksShown(), (std::vector<bool>{true, true, false}));
  ServerDataHandler::SetOpenDemoLevel(false);
}

TEST_F(LevelTest, EveryStarMarkSitsOnTheBarAndTheLowerOnesAtTheirTargets) {
  StartPlaying();
  LevelData::levelTarget = {60, 100, 150};
  driver.Frames(1);
  // The marks lie on a layer that fills the bar.
  auto* bar = Level().goldStar[0]->Parent()->Parent()->GetComponent<platform::UiRect>();
  ASSERT_NE(bar, nullptr);
  const glm::vec4 b = bar->ScreenRect();
  // Each target as a share of the top one, which is the bar's full length: 0.4, about 0.67 and 1.
  const float targets[] = {60.f / 150, 100.f / 150, 1};
  for (std::size_t i = 0; i < 3; ++i) {
    const glm::vec4 m = Level().goldStar[i]->Parent()->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_GE(m.x, b.x - 0.5f) << "star " << i + 1;
    EXPECT_LE(m.x + m.z, b.x + b.z + 0.5f) << "star " << i + 1 << " hangs past the bar's end";
    // The rectangles hold left, top, width and height, so x + z / 2 is the centre. The third mark
    // is left out: centred on the bar's end it would hang over by half its width, and the check
    // above forbids that.
    if (i < 2) EXPECT_NEAR(m.x + m.z / 2, b.x + targets[i] * b.z, 0.5f) << "star " << i + 1 << " left its target";
  }
}

// Behind the goal panel, before the level has worked out its other two targets, the marks already stand
// where those will be, not bunched at the bar's end (the level before's targets, or placeholders, are
// still there); and close targets (36 and 40 of 40) still show two marks apart.
TEST_F(LevelTest, TheStarMarksStandInPlaceBeforeTheLevelStartsAndApartWhenClose) {
  auto centres = [this] {
    driver.Frames(1);
    std::vector<float> x;
    for (const auto& star : Level().goldStar) {
      const glm::vec4 m = star->Parent()->GetComponent<platform::UiRect>()->ScreenRect();
      x.push_back(m.x + m.z / 2);
    }
    return x;
  };
  // Stands in for targets left from before. It is set ahead of EnterLevel, so the marks can be
  // right only if they are placed from the entered level's first target and not from these
  // numbers.
  LevelData::levelTarget = {0, 1, 1};
  EnterLevel(5);
  driver.Wait(0.6);
  ASSERT_TRUE(PanelShown());
  const float side = Level().goldStar[0]->Parent()->GetComponent<platform::UiRect>()->ScreenRect().z;
  const glm::vec4 bar = Level().goldStar[0]->Parent()->Parent()->GetComponent<platform::UiRect>()->ScreenRect();
  const int first = LevelData::levelTarget[0];
  // The same rule that gives a running level its goals, so the expected places are those the marks
  // will have once the level starts.
  const GoalLines goals = GoalLinesFor(first, Global::cityID);
  std::vector<float> x = centres();
  EXPECT_NEAR(x[0], bar.x + bar.z * static_cast<float>(first) / static_cast<float>(goals.threeStars), 0.5f)
      << "the first star is bunched with the others";
  EXPECT_NEAR(x[1], bar.x + bar.z * static_cast<float>(goals.twoStars) / static_cast<float>(goals.threeStars), 0.5f);

  // Together with the 0.6 s above this makes the 3.2 s that StartPlaying waits for a level to run.
  driver.Wait(2.6);
  ASSERT_TRUE(Started());
  LevelData::levelTarget = {30, 36, 40};
  x = centres();
  // The distance is between centres, so one mark's width is the least at which two neighbours do
  // not overlap. By target alone 36 and 40 would be only a tenth of the bar apart.
  EXPECT_GE(x[1] - x[0], side - 0.5f);
  EXPECT_GE(x[2] - x[1], side - 0.5f) << "the 36 and 40 marks overlap";
}

TEST_F(LevelTest, RunningOutOfTimePaysTheLevelOnceAndOpensTheResultScreen) {
  StartPlaying(7);
  GameManager::SetTC(100);
  GameManager::coinsCollected = 42;
  // The end is set relative to the arrivals' clock, which has already advanced, so half a second
  // is left however long the start took.
  LevelData::levelTimer = CustomerHandler::instance()->time + 0.5f;
  driver.Wait(0.6);
  EXPECT_FALSE(GameManager::canGoInside) << "the level ended";
  EXPECT_EQ(Current(), StateID::InGameState);
  driver.Wait(4.1);
  EXPECT_EQ(Current(), StateID::LevelResultState);
  // 100 in the wallet and 42 from the level make 142.
  EXPECT_EQ(GameManager::TC(), 142) << "level 7 pays no bonus";
  driver.Wait(5);
  EXPECT_EQ(GameManager::TC(), 142) << "paid once";
}

TEST_F(LevelTest, TheWalletMarksCoinsAndGemsForTheCloudOnlyWhenTheyChange) {
  StartPlaying();
  // This first write comes before the list is cleared, so anything it or the start of the game
  // queued does not count. The same write after the clearing must queue nothing.
  GameManager::SetTC(GameManager::TC());
  Global::listOfKeysToBePushedtoCloud.clear();
  GameManager::SetTC(GameManager::TC());
  // The booster count is written as well, yet it adds no key to the list.
  GameManager::SetTB(4);
  EXPECT_TRUE(Global::listOfKeysToBePushedtoCloud.empty());
  GameManager::SetTG(GameManager::TG() + 1);
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, (std::vector<int>{-1, 0}));
  EXPECT_EQ(GameManager::TB(), 4);
}

TEST(ProgressionBonus, OnlyAFirstWinOfABonusLevelPays) {
  struct Case {
    int city, level, storedStars;
    bool won;
    int bonus;
  };
  // One condition changes at a time against the paying case of level 5: stars already stored, then
  // a level not won, then levels that carry no bonus.
  const Case cases[] = {{0, 1, 0, true, 20}, {0, 5, 0, true, 190}, {0, 5, 2, true, 0},
                        {0, 5, 0, false, 0}, {0, 7, 0, true, 0},   {14, 35, 0, true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressionBonus(c.city, c.level, c.storedStars, c.won), c.bonus) << c.city << "/" << c.level;
  }
}

// The booster is switched off for every player; these run with it on.
class BoosterTest : public LevelTest {
 protected:
  // The wallet is the fresh profile's, so it is filled once the game runs.
  void RunOutShortOfTheFirstStar(int boosters, int gems) {
    StartPlaying();
    GameManager::SetTB(boosters);
    GameManager::SetTG(gems);
    // Must follow StartPlaying, because the start of a level switches this flag off and the popup
    // would then not open.
    Global::isBoosterEnabledForUser.Set(true);
    GameManager::coinsCollected = 0;
    LevelData::levelTimer = CustomerHandler::instance()->time + 0.2f;
    driver.Wait(0.3);
    // A failed assertion here leaves only this helper, and the calling test goes on, so its later
    // failures may merely follow from this one.
    ASSERT_TRUE(BoostUIHandler::instance()->BoostPopUp->ActiveSelf());
    ASSERT_EQ(platform::Time::timeScale(), 0);
  }
};

TEST_F(BoosterTest, TheLevelStartSwitchesTheOfferOff) {
  Global::isBoosterEnabledForUser.Set(true);
  StartPlaying();
  EXPECT_FALSE(Global::isBoosterEnabledForUser.Get());
}

TEST_F(BoosterTest, UsingOrBuyingOneBoostAddsThirtySeconds) {
  struct Case {
    int boosters, gems;
    double wait;
    int boostersAfter, gemsAfter;
    int experience;  // a purchase earns a point, using a boost bought before does not
  };
  // The wait is 1 s when boosters are left after the tap and 1.5 s when none are. In the last case
  // 2 gems buy one boost that is used at once, so both counts end at 0.
  const Case cases[] = {{3, 0, 1.0, 2, 0, 0}, {1, 0, 1.5, 0, 0, 0}, {0, 2, 1.5, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.boosters << " boosters, " << c.gems << " gems");
    RunOutShortOfTheFirstStar(c.boosters, c.gems);
    const float timer = LevelData::levelTimer;
    const int experience = PlayerExperience::PX();
    Tap("BoostOBuyButton");
    EXPECT_EQ(PlayerExperience::PX(), experience + c.experience);
    EXPECT_EQ(GameManager::TB(), c.boostersAfter);
    EXPECT_EQ(GameManager::TG(), c.gemsAfter);
    // The moment is bracketed: for a wait of 1 s the timer is read at 0.9 s, still unchanged, and
    // again at 1.05 s, with the boost added.
    driver.Wait(c.wait - 0.1);
    EXPECT_EQ(LevelData::levelTimer, timer) << "the time comes after the wait";
    driver.Wait(0.15);
    EXPECT_EQ(LevelData::levelTimer, timer + BoostUIHandler::boostTime);
    EXPECT_FALSE(BoostUIHandler::instance()->BoostPopUp->ActiveSelf());
    EXPECT_TRUE(GameManager::canGoInside) << "the level runs again";
    // The wallet, the booster flag and the level's counters would otherwise carry over into the
    // next case, which expects a fresh start.
    Restart("Boot");
    ResetLevel();
  }
}

TEST_F(BoosterTest, APackKeepsThePopupOpenAndDecliningEndsTheLevel) {
  RunOutShortOfTheFirstStar(0, 35);
  const int experience = PlayerExperience::PX();
  Tap("BoostCBuyButton");
  EXPECT_EQ(PlayerExperience::PX(), experience + 1) << "the pack earns a point";
  EXPECT_EQ(GameManager::TG(), 0);
  // The pack takes all 35 gems and gives 20 boosters. None is used by the purchase itself, so the
  // button now offers to use one.
  EXPECT_EQ(GameManager::TB(), 20);
  EXPECT_EQ(BoostUIHandler::instance()->BoostOBuyButtonTxt->text, Localization::Get("use"));
  EXPECT_TRUE(BoostUIHandler::instance()->BoostPopUp->ActiveSelf());
  // The spent gems fly from the gem counter to the pack's button, over the stopped level.
  platform::Node& flying = *GenerateCollectableCoins::instance()->parentObj;
  ASSERT_EQ(flying.ChildCount(), 1u);
  const MoveCollectable* gem = flying.Child(0)->GetComponent<MoveCollectable>();
  ASSERT_NE(gem, nullptr);
  EXPECT_NE(flying.Child(0)->name.find("GemIcon"), std::string::npos) << flying.Child(0)->name;
  EXPECT_TRUE(gem->enableCoroutine) << "the level stands still: the icon glides in real time";
  // Both ends in the icons' layout pixels: the button's and the counter's places on screen.
  const glm::vec3 button = GenerateCollectableCoins::HolderPosition(BoostUIHandler::instance()->getButton.Get());
  EXPECT_NEAR(gem->targetPos.x, button.x, 0.5f);
  EXPECT_NEAR(gem->targetPos.y, button.y, 0.5f);
  EXPECT_GT(glm::length(glm::vec2(button - gem->originalPos)), 50) << "a flight the player can see";
  // 90 frames are 1.5 s of real time. The time scale is still 0, so an icon moved by game time
  // would hang in the air and fail here.
  driver.Frames(90);
  EXPECT_EQ(flying.ChildCount(), 0u) << "it has landed";
  Tap("BoostPopUp/Window/CloseButton");
  EXPECT_FALSE(BoostUIHandler::instance()->BoostPopUp->ActiveSelf());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  // Declining lets time run again, and the result screen comes only after the level's closing
  // delay.
  driver.Wait(4.2);
  EXPECT_EQ(Current(), StateID::LevelResultState);
}

TEST_F(LevelTest, ALevelCoinLandingSwellsTheHudsCoinCounterOnce) {
  StartPlaying();
  GenerateCollectableCoins& icons = *GenerateCollectableCoins::instance();
  platform::Animator* counter = icons.inGameHUDCoinAnimator.Get();
  ASSERT_NE(counter, nullptr);
  icons.GenerateCoinsInGame(10, {0, 0, 0}, {60, 0, 0});
  int swells = 0;
  bool wasSwelling = false;
  // The state is sampled after each frame, since one long wait could step over the whole swell.
  // Only the change from not swelling to swelling is counted, so a swell that lasts many frames
  // counts once.
  for (int frame = 0; frame < 90; ++frame) {
    driver.Frames(1);
    const bool swelling = counter->IsInState("Swell");
    if (swelling && !wasSwelling) ++swells;
    wasSwelling = swelling;
  }
  EXPECT_EQ(swells, 1);
  EXPECT_FALSE(counter->GetBool("CoinAnim"));
  EXPECT_EQ(icons.parentObj->ChildCount(), 0u);
}

// The HUD counts down the customers still to come as each one arrives.
TEST_F(LevelTest, TheHudShowsTheCustomersStillToCome) {
  StartPlaying();
  const auto* label = driver.Find("GameplayHUD/Customers/CustomersLabel");
  ASSERT_NE(label, nullptr);
  // A reference, not a copy: the checks below read whatever the label shows at that time.
  const auto& text = label->GetComponent<platform::UiLabel>()->text;
  CustomerHandler& customers = *CustomerHandler::instance();
  // With an empty list, marking everyone as arrived would change nothing and the second check
  // would prove nothing.
  ASSERT_FALSE(customers.customerDetails.empty());
  int arrived = 0;
  // Some customers may already have come by the time StartPlaying returns, so they are counted
  // rather than taken as none.
  for (const auto& c : customers.customerDetails) arrived += c->isSpawned ? 1 : 0;
  EXPECT_EQ(text, std::to_string(LevelData::maxCustomer - arrived));
  for (auto& c : customers.customerDetails) c->isSpawned = true;
  driver.Frames(2);
  EXPECT_EQ(text, std::to_string(LevelData::maxCustomer - static_cast<int>(customers.customerDetails.size())));
}

TEST_F(LevelTest, TheHudsPauseButtonPausesAndResumeComesBack) {
  StartPlaying();
  Tap("PauseButton");
  EXPECT_EQ(Current(), StateID::PauseMenuState);
  driver.Wait(0.3);
  Tap("Pause_Resume");
  driver.Wait(0.3);
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_TRUE(Visible("PauseButton"));
}

// A kitchen that counts its resets; timed windows close with them.
struct CountingKitchen : Kitchen {
  explicit CountingKitchen(const Street& street) : Kitchen(street) {}
  // Static, so the count outlives the kitchen it came from and can be read after the scene is
  // gone. The test zeroes it first for the same reason.
  static inline int resets = 0;
  void OnReset() override { ++resets; }
  TapRules Taps() override { return {}; }
  DropTargets Drops() override { return {}; }
};

TEST_F(LevelTest, LeavingTheLevelResetsTheKitchen) {
  CountingKitchen::resets = 0;
  // Has to be set before the level is entered, because it runs while the street scene is built.
  // ResetLevel leaves it in place, so the second StartPlaying gets a counting kitchen too.
  alsoBuild = [](platform::Scene& s) { s.CreateNode("Kitchen").AddComponent<CountingKitchen>(*Street::Of(0)); };
  StartPlaying();
  Tap("PauseButton");
  driver.Wait(0.3);
  Tap("Pause_Home");
  Tap("ExitGame_Yes");
  EXPECT_EQ(CountingKitchen::resets, 1) << "leaving from the pause screen";
  Restart("Boot");
  ResetLevel();
  StartPlaying();
  Level().GoToMenu();
  // The count goes on from the first half, so 2 means that this way out added exactly one reset.
  EXPECT_EQ(CountingKitchen::resets, 2) << "leaving for the menu scene";
  driver.Wait(0.2);
}

// The result screen's way to the city map, taken while the pause screen is up,
// reports the attempt with the coins and stars of the level so far; from any
// other screen it reports nothing.
TEST_F(LevelTest, GoingToTheCityMapWhilePausedReportsTheAttemptSoFar) {
  StartPlaying();
  LevelData::levelTarget = {100, 122, 150};
  // 130 lies between the targets 122 and 150, which makes two stars.
  GameManager::coinsCollected = 130;
  driver.Frames(1);
  ASSERT_EQ(StarsLit(), 2);
  Tap("PauseButton");
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::PauseMenuState);
  // Values that no report would write, so a changed value shows that the attempt was reported and
  // an unchanged one, further down, that it was not.
  Global::earnedStars = -1;
  Global::gcSourced = "null";
  LevelResultState* result = MenuSystem::instance()->node().GetComponent<LevelResultState>();
  ASSERT_TRUE(result);
  // Called directly, because the result screen's button is not on show while the pause screen is
  // up.
  result->CitySelectionStateButton();
  EXPECT_EQ(Global::earnedStars, 2);
  EXPECT_EQ(Global::gcSourced, "130");
  EXPECT_EQ(Global::pcSourced, "0");
  driver.Wait(0.2);

  Restart("Boot");
  ResetLevel();
  StartPlaying();
  Global::earnedStars = -1;
  MenuSystem::instance()->node().GetComponent<LevelResultState>()->CitySelectionStateButton();
  EXPECT_EQ(Global::earnedStars, -1) << "not paused: no report";
  driver.Wait(0.2);
}

TEST(KitchenCamera, TheScreensShapeChoosesTheCameraPerStreet) {
  // Named so that it lives to the end of the test. An unnamed temporary would be gone before the
  // first lookup.
  const StreetListScope streets;
  struct Case {
    float w, h;
    int city;
    std::optional<float> size;
  };
  // An empty size means that the table has no entry for that street at that shape: 2960x1440 has
  // none for city 0 but gives 5.5 for city 5.
  const Case cases[] = {{1920, 1080, 0, 5.3f},  {1920, 1080, 14, 6.0f},        {2960, 1440, 0, std::nullopt},
                        {2960, 1440, 5, 5.5f},  {2960, 1440, 12, 5.55f},       {2048, 1536, 14, 7.5f},
                        {2048, 1536, 3, 6.65f}, {2340, 1080, 0, std::nullopt}, {2340, 1080, 14, 5.6f},
                        {2560, 1600, 16, 6.0f}, {2560, 1600, 0, 5.6f},         {2560, 1600, 12, 6.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(KitchenCameraSize(c.city, RatioKey(c.w, c.h)), c.size) << c.w << "x" << c.h << " city " << c.city;
  }
  // A taller view than 16:9 keeps the kitchen floor on the bottom edge of the screen.
  for (float size : {5.3f, 5.9f, 6.65f, 7.5f}) EXPECT_FLOAT_EQ(KitchenCameraPosition(size).y - size, -5.3f) << size;
  // The ratio is cut after two decimals, not rounded: 1.777 becomes 1.77 and not 1.78. A trailing
  // zero is dropped, so 3:2 reads 1.5. The table is looked up by this text, so both habits matter.
  EXPECT_EQ(RatioKey(1920, 1080), "1.77");
  EXPECT_EQ(RatioKey(3, 2), "1.5");
}

TEST(KitchenCamera, ScreensNarrowerThanWideShowTheWholeCounter) {
  const StreetListScope streets;
  const glm::vec2 narrow[] = {{1024, 768}, {2048, 1536}, {1280, 1024}, {2560, 1600}, {2160, 1440}, {1360, 800}};
  for (int city : {0, 3, 5, 12, 14, 16}) {
    // The size is half the view's height, so size times the screen's ratio is half its width. City
    // 0 at 5.3 shows 9.42 to each side, and a 1024x768 screen then needs a size of at least 7.07
    // to show as much.
    const float wideHalfWidth = *KitchenCameraSize(city, "1.77") * 16 / 9;
    for (glm::vec2 screen : narrow) {
      // This overload takes the screen itself and may widen the table's choice. The one that takes
      // a ratio key, used below as the lower bound, is the plain table.
      const std::optional<float> size = KitchenCameraSize(city, screen.x, screen.y);
      ASSERT_TRUE(size) << screen.x << "x" << screen.y << " city " << city;
      EXPECT_GE(*size * screen.x / screen.y, wideHalfWidth - 1e-4f) << screen.x << "x" << screen.y << " city " << city;
      // Never a closer framing than the street's own for that shape.
      if (auto table = KitchenCameraSize(city, RatioKey(screen.x, screen.y))) EXPECT_GE(*size, *table);
    }
  }
  // The 16:9 framing and wider screens keep the table's choice.
  EXPECT_EQ(KitchenCameraSize(0, 1920, 1080), 5.3f);
  EXPECT_EQ(KitchenCameraSize(14, 1280, 720), 6.0f);
  // 1680x720 is wider than 16:9, so the narrow-screen widening does not apply and the missing
  // entry stays missing.
  EXPECT_EQ(KitchenCameraSize(0, 1680, 720), std::nullopt);
  EXPECT_EQ(KitchenCameraSize(5, 2960, 1440), 5.5f);
}

}  // namespace
}  // namespace kalvette::testing
