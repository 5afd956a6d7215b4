// A player who meets the daily quests is shown their button on the level map
// and then toured round the panel; the quests count once the tour is over. A
// tour broken off by closing the panel is over too: the button's bubble does
// not come back and the quests count. Later the
// first finished quest, and the first full grand reward bar, are claimed by
// following the hand, and a quit or the back key in between leaves the
// lesson to come again.

#include <gtest/gtest.h>

#include <algorithm>

#include "kitchens/heard_sounds.h"
#include "map/city_selection_state.h"
#include "platform/camera.h"
#include "platform/inspect.h"
#include "platform/temp_folder.h"
#include "platform/ui_align.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_label.h"
#include "quests/daily_quest_document.h"
#include "quests/daily_quest_fixture.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_row.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/connectivity.h"
#include "state/stored_progress.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class DailyQuestTour : public LevelMapFixture {
 protected:
  void SetUp() override {
    LevelMapFixture::SetUp();
    // A fresh run: nothing of the daily quests is left from an earlier test.
    DailyQuestManager::ResetRunStatics();
    DailyQuestServerHandler::ResetForTests();
    PastTheFirstLessons();
  }
  void PastTheFirstLessons() {
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);  // quests need the network
    for (const auto* done :
         {&Global::isWelcomingOnBoardingDone, &Global::isLetsStartCookingOnBoardingDone,
          &Global::isLevelUpOnBoardingDone, &Global::isAchievementOnBoardingDone, &Global::isMissionOnBoardingDone,
          &Global::isUpgradeScreenOnBoardingDone, &Global::isExteriorUpgradeOnBoardingDone}) {
      done->Set(true);
    }
    // Far enough into the first street for the quests.
    for (int level = 0; level < 10; ++level) Global::starsAchievedPerLevel[static_cast<std::size_t>(level)] = 3;
    Global::latestLevelUnlocked[0] = 11;
    Global::isDailyQuestEnabledFromServer = true;
    Global::isDailyQuestEnabledFromSwrve = true;
    DailyQuestServerHandler::EnsureLoaded();
    DailyQuestManager::checkQuestEnabledOrNot();
    ASSERT_TRUE(DailyQuestManager::isDailyQuestEnabled());
  }
  void TearDown() override {
    Global::isDailyQuestEnabledFromSwrve = false;
    CitySelectionState::isPlayButtonClicked = false;                                   // pressed by the quests' play
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);  // as a new start has it
    LevelMapFixture::TearDown();
  }
  DailyQuestUIHandler& Panel() { return *DailyQuestUIHandler::Instance(); }
  void ToStep(int step) {
    for (int i = 0; i < 40 && Step() != step; ++i) driver.Wait(0.1);
    ASSERT_EQ(Step(), step);
  }
  DailyQuest& Slot(int slot) {
    EXPECT_LT(slot, static_cast<int>(DailyQuestManager::list_DailyQuest.size())) << "the day's quests are drawn";
    return DailyQuestManager::list_DailyQuest.at(static_cast<std::size_t>(slot));
  }
  // A player who has had the tour, with the day's first quest finished.
  void FirstQuestFinished() {
    Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    ASSERT_TRUE(DailyQuestManager::ResetQuestData());
    PlayQuest(Slot(0));
    ASSERT_TRUE(Slot(0).m_bIsCompleted);
  }
  // The map opens at the latest level, far from the first.
  void OpenMap() {
    Global::cityID = 0;
    Global::loadLevelSelectionScreen = true;
    StoreProgressArrays();
    platform::SceneManager::Load("City1");
    driver.Wait(2);
    ASSERT_EQ(Screen(), StateID::LevelSelectionState);
  }
  void Quit() {
    driver.Stop();
    ResetRun();
    // A new process knows only what was stored.
    DailyQuestManager::ResetRunStatics();
    DailyQuestServerHandler::ResetForTests();
    StartGame();
    PastTheFirstLessons();
  }
  static bool Overlap(glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
  }
  // The customers' order bubbles in view.
  static std::vector<glm::vec4> Orders() {
    std::vector<glm::vec4> orders;
    for (const auto& [node, view] : platform::inspect::VisibleNodes())
      if (node->name == "ItemPlace") orders.push_back(view.rect);
    return orders;
  }
  // The banner's place on the screen, once it has slid in, its words whole.
  std::optional<glm::vec4> Toast() {
    std::optional<glm::vec4> toast;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      if (node->name == "DailyQuestToast") toast = view.rect;
      if (node->Path().find("DailyQuestToast") != std::string::npos)
        for (const std::string& problem : view.problems) ADD_FAILURE() << node->Path() << ": " << problem;
    }
    EXPECT_TRUE(toast.has_value()) << "the banner tells the quest done\n" << driver.Tree();
    return toast;
  }
  // The banner hides no order, none of the named bars and counters, and no button.
  void ExpectToastClearOf(std::initializer_list<const char*> names) {
    const std::optional<glm::vec4> toast = Toast();
    if (!toast) return;
    std::string named;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      if (node->name == "DailyQuestToast") continue;
      const bool listed = std::ranges::any_of(names, [&](const char* n) { return node->name == n; });
      if (listed) named += node->name + " ";
      if (listed || node->GetComponent<platform::UiButton>())
        EXPECT_FALSE(Overlap(*toast, view.rect)) << node->name << " is hidden";
    }
    EXPECT_GE(std::count(named.begin(), named.end(), ' '), 3) << "the screen's top bar shows: " << named;
    for (const glm::vec4& order : Orders()) EXPECT_FALSE(Overlap(*toast, order)) << "an order bubble is hidden";
  }
  void ExpectToastClearOfTheOrders() { ExpectToastClearOf({"CoinBar", "Clock", "Customers"}); }
  // Pointing at the first quest, the hand leaves its words readable: title, task, reward and count.
  static void ExpectHandClearOfTheFirstRowsWords() {
    std::optional<glm::vec4> hand;
    std::vector<std::pair<std::string, glm::vec4>> words;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      if (node->name == "Tapping_Hand_Right") hand = view.rect;
      const auto* label = node->GetComponent<platform::UiLabel>();
      if (!label || label->text.empty()) continue;
      for (const platform::Node* up = node->Parent(); up; up = up->Parent()) {
        if (up->name == "Quest1") {
          words.emplace_back(label->text, view.rect);
          break;
        }
      }
    }
    ASSERT_TRUE(hand.has_value()) << "the hand shows";
    ASSERT_FALSE(words.empty()) << "the first quest's words show";
    // Less the clear rim round the hand's picture.
    const glm::vec2 rim{hand->z * 0.1f, hand->w * 0.1f};
    hand = glm::vec4{hand->x + rim.x, hand->y + rim.y, hand->z - 2 * rim.x, hand->w - 2 * rim.y};
    for (const auto& [text, rect] : words)
      EXPECT_FALSE(Overlap(*hand, rect)) << "the hand " << hand->x << "," << hand->y << " " << hand->z << "x" << hand->w
                                         << " covers \"" << text << "\" at " << rect.x << "," << rect.y << " "
                                         << rect.z;
  }
  // The timer's word rings the countdown's digits, not the footer's empty middle beside its caption.
  static void ExpectRingOnTheCountdown() {
    std::optional<glm::vec4> ring, countdown;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      if (node->name == "HandRing") ring = view.rect;
      const platform::Node* box = node->Parent();
      if (box && box->name == "Time" && box->Parent() && box->Parent()->name == "Timer") countdown = view.rect;
    }
    ASSERT_TRUE(ring && countdown) << "the ring and the countdown show";
    const glm::vec2 middle{ring->x + ring->z / 2, ring->y + ring->w / 2};
    EXPECT_TRUE(middle.x >= countdown->x && middle.x <= countdown->x + countdown->z && middle.y >= countdown->y &&
                middle.y <= countdown->y + countdown->w)
        << "the ring's middle " << middle.x << "," << middle.y << " is off the countdown at " << countdown->x << ","
        << countdown->y << " " << countdown->z << "x" << countdown->w;
  }
  // Where a label's words are drawn: its box holds more room than its text.
  static glm::vec4 Ink(platform::UiLabel& label, glm::vec4 place) {
    const auto* rect = label.node().GetComponent<platform::UiRect>();
    const platform::UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
    const glm::vec2 ink = glm::min(label.TextSize() * (canvas ? canvas->Scale() : 1.f), glm::vec2{place.z, place.w});
    const glm::vec2 at = platform::AlignFactor(label.style.alignment);
    return {place.x + (place.z - ink.x) * at.x, place.y + (place.w - ink.y) * at.y, ink.x, ink.y};
  }
  // The hand, less the thin clear rim round its picture, lies over no word on screen but the guide's own.
  static void ExpectHandOverNoWord() {
    std::optional<glm::vec4> hand;
    std::vector<std::pair<std::string, glm::vec4>> words;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      if (node->name == "Tapping_Hand_Right") hand = view.rect;
      auto* label = node->GetComponent<platform::UiLabel>();
      if (!label || view.text.find_first_not_of(" ") == std::string::npos) continue;
      const platform::Node* up = node->Parent();
      while (up && up->name != "Canvas_OnBoarding") up = up->Parent();
      if (!up) words.emplace_back(view.text, Ink(*label, view.rect));
    }
    ASSERT_TRUE(hand.has_value()) << "the hand shows";
    const glm::vec2 rim{hand->z * 0.03f, hand->w * 0.03f};
    hand = glm::vec4{hand->x + rim.x, hand->y + rim.y, hand->z - 2 * rim.x, hand->w - 2 * rim.y};
    for (const auto& [text, rect] : words)
      EXPECT_FALSE(Overlap(*hand, rect)) << "the hand " << hand->x << "," << hand->y << " " << hand->z << "x" << hand->w
                                         << " covers \"" << text << "\" at " << rect.x << "," << rect.y << " " << rect.z
                                         << "x" << rect.w;
  }
  void ExpectFree() {
    EXPECT_EQ(Step(), defaultID);
    EXPECT_FALSE(TutorialStepRunning());
  }
};

TEST_F(DailyQuestTour, TheButtonThenEachPartOfThePanelAndTheQuestsCount) {
  // The map opens at the latest level, far from the first.
  Global::cityID = 0;
  Global::loadLevelSelectionScreen = true;
  StoreProgressArrays();
  platform::SceneManager::Load("City1");
  driver.Wait(2);
  ASSERT_EQ(Screen(), StateID::LevelSelectionState);
  ASSERT_EQ(Step(), dailyQuestEnable);
  // The button sits along the screen's foot: the hand pointing at it, and the ring's middle where
  // the finger is, stay on screen (the ring keeps clear of the button's words, so its rim may not).
  driver.Frames(2);
  const glm::vec2 screen = platform::Camera::ScreenSize();
  int seen = 0;
  for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
    glm::vec4 r = view.rect;
    if (node->name == "HandRing") {
      r = {r.x + r.z / 4, r.y + r.w / 4, r.z / 2, r.w / 2};
    } else if (node->name != "Tapping_Hand_Right") {
      continue;
    }
    ++seen;
    EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.z <= screen.x + 1 && r.y + r.w <= screen.y + 1)
        << node->name << " runs off the screen: " << r.x << "," << r.y << " " << r.z << "x" << r.w;
  }
  EXPECT_EQ(seen, 2) << "the hand and its ring show";
  EXPECT_FALSE(Global::isDailyQuestGeneralOnBoardingDone.Get());
  EXPECT_TRUE(Global::isDailyQuestOpenFromOnBoarding) << "the opening to come is the lesson's";
  FollowHand();
  ASSERT_TRUE(Panel().isUIActive);
  EXPECT_FALSE(Global::isDailyQuestOpenFromOnBoarding) << "the panel's opening report takes it";
  ToStep(dailyQuestScroller);

  // A tap moves the tour on; so does waiting.
  for (int step : {dailyQuestScroller, dailyQuestRewardSection, dailyQuestGrandRewardSection, dailyQuestTimer}) {
    ToStep(step);
    EXPECT_TRUE(GuideFigure::Instance()->Pointer().has_value()) << "the hand shows the part, on step " << step;
    if (step == dailyQuestTimer) ExpectRingOnTheCountdown();
    if (step == dailyQuestScroller) ExpectHandClearOfTheFirstRowsWords();
    if (step == dailyQuestRewardSection) {
      driver.Wait(7);
    } else {
      TapAnywhere();
    }
  }
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_TRUE(Global::isDailyQuestGeneralOnBoardingDone.Get());
  EXPECT_TRUE(Panel().isUIActive) << "the panel stays open for the player";
}

// On squarer, wide and very wide screens, in English and in the languages whose words run longest or
// right to left, the hand on the first quest and on the countdown leaves every word around readable:
// the second quest's title under the first, the caption over the countdown, the countdown itself.
TEST_F(DailyQuestTour, TheHandOnTheListAndTheTimerLiesOverNoWordAtEveryShape) {
  const std::vector<std::pair<glm::ivec2, std::string>> shapes = {
      {{1024, 768}, "English"},
      {{1280, 720}, "Russian"},
      {{2560, 1080}, "English"},
      {{1024, 768}, "Arabic"},
  };
  for (const auto& [screen, tongue] : shapes) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y) + " " + tongue);
    size = screen;
    language = tongue;
    Quit();
    OpenMap();
    ToStep(dailyQuestEnable);
    Tap("DailyQuestButton");
    ToStep(dailyQuestScroller);
    driver.Wait(0.5);  // the panel has grown to its size
    ExpectHandOverNoWord();
    for (int i = 0; i < 5 && Step() != dailyQuestTimer; ++i) TapAnywhere();
    ToStep(dailyQuestTimer);
    driver.Wait(0.5);
    ExpectHandOverNoWord();
    ExpectRingOnTheCountdown();
  }
}

// The quest button's words fill it in Arabic and run long in Russian: the finger keeps to the button's
// corner there, and the ring round it draws in so that its rim crosses no letter; the hand lies over
// no word either, on a squarer, a wide and a very wide screen.
TEST_F(DailyQuestTour, TheRingAndHandOnTheQuestButtonLeaveItsWordsReadableAtEveryShape) {
  const std::vector<std::pair<glm::ivec2, std::string>> shapes = {
      {{1024, 768}, "English"}, {{1024, 768}, "Arabic"},  {{1280, 720}, "Russian"},
      {{1280, 720}, "Arabic"},  {{2560, 1080}, "Arabic"}, {{2560, 1080}, "Russian"},
  };
  for (const auto& [screen, tongue] : shapes) {
    {
      SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y) + " " + tongue);
      size = screen;
      language = tongue;
      Quit();
      OpenMap();
      ToStep(dailyQuestEnable);
      driver.Wait(0.5);  // the hand has found its side
      std::optional<glm::vec4> ring, hand;
      std::vector<std::pair<std::string, glm::vec4>> words;
      for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
        if (node->name == "HandRing") ring = view.rect;
        if (node->name == "Tapping_Hand_Right") hand = view.rect;
        auto* label = node->GetComponent<platform::UiLabel>();
        if (!label || view.text.empty()) continue;
        for (const platform::Node* up = node->Parent(); up; up = up->Parent())
          if (up->name == "DailyQuestButton") words.emplace_back(view.text, Ink(*label, view.rect));
      }
      ASSERT_TRUE(ring && hand) << "the hand and its ring show";
      ASSERT_FALSE(words.empty()) << "the button's words show";
      // The ring's rim is the circle inside its square.
      const glm::vec2 middle{ring->x + ring->z / 2, ring->y + ring->w / 2};
      const float radius = ring->z / 2;
      for (const auto& [text, w] : words) {
        // The hand's palm may meet the ink box's last few pixels, a letter's side bearing, but no letter.
        const float palm = std::min(hand->x + hand->z * 0.97f, w.x + w.z) - std::max(hand->x + hand->z * 0.03f, w.x);
        const bool level = hand->y + hand->w * 0.97f > w.y && w.y + w.w > hand->y + hand->w * 0.03f;
        EXPECT_FALSE(level && palm > 4) << "the hand " << hand->x << "," << hand->y << " covers \"" << text << "\"";
        const glm::vec2 nearest = glm::clamp(middle, glm::vec2{w.x, w.y}, glm::vec2{w.x + w.z, w.y + w.w});
        EXPECT_GE(glm::length(middle - nearest), radius - 1)
            << "the ring " << middle.x << "," << middle.y << " r " << radius << " crosses \"" << text << "\" at " << w.x
            << "," << w.y << " " << w.z << "x" << w.w;
      }
    }
  }
}

// The panel's red X is the panel's own: a tap on it while the tour speaks closes the panel at once, never
// taken as a tap that turns the tour's page. The X, or the back key, closes the panel at any page of the
// tour: the tour is over, the map is free, the day's quests count what is played from then on, and neither
// the map nor the panel's next opening brings the lesson back.
TEST_F(DailyQuestTour, ClosingThePanelMidTourEndsTheTourForGood) {
  struct Case {
    int step;
    bool backKey;
  };
  for (Case c :
       {Case{dailyQuestScroller, false}, Case{dailyQuestTimer, false}, Case{dailyQuestGrandRewardSection, true}}) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << (c.backKey ? " back key" : " red X"));
    Global::isDailyQuestGeneralOnBoardingDone.Set(false);
    ASSERT_TRUE(DailyQuestManager::ResetQuestData());  // a new day's quests, none played
    ASSERT_FALSE(Slot(0).m_bIsCompleted);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_EQ(Step(), dailyQuestEnable);
    FollowHand();
    ToStep(dailyQuestScroller);
    for (int i = 0; i < 5 && Step() != c.step; ++i) TapAnywhere();
    ToStep(c.step);
    if (c.backKey) {
      driver.Back();
    } else {
      Tap("DailyQuestPanel/Close");
    }
    driver.Wait(1);
    EXPECT_FALSE(Panel().isUIActive) << "the X turned the tour's page instead";
    ExpectFree();
    EXPECT_TRUE(Global::isDailyQuestGeneralOnBoardingDone.Get());
    PlayQuest(Slot(0));
    EXPECT_TRUE(Slot(0).m_bIsCompleted) << "the quests do not count";
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EXPECT_NE(Step(), dailyQuestEnable) << "the button's bubble came back";
    Tap("DailyQuestButton");
    driver.Wait(1);
    EXPECT_TRUE(Panel().isUIActive);
    // What the panel teaches now is the finished quest's claim, not the tour again.
    EXPECT_EQ(Step(), dailyQuestClaim);
  }
}

bool Cross(const platform::Node& a, const platform::Node& b) {
  const glm::vec4 r = a.GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 q = b.GetComponent<platform::UiRect>()->ScreenRect();
  return r.x < q.x + q.z && q.x < r.x + r.z && r.y < q.y + q.w && q.y < r.y + r.w;
}

// The first row's "Claimed", once its quest is claimed.
const platform::Node* Slot0Claimed() {
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (!panel || panel->questUIObjects.empty() || !panel->questUIObjects[0]) return nullptr;
  return panel->questUIObjects[0]->claimedButton.Get();
}

TEST_F(DailyQuestTour, TheFirstClaimThenTheGrandRewardFollowingTheHand) {
  FirstQuestFinished();
  OpenMap();
  ToStep(dailyQuestClaimEnable);
  EXPECT_TRUE(Global::isDailyQuestOpenFromOnBoarding);
  FollowHand();
  ASSERT_TRUE(Panel().isUIActive);
  ToStep(dailyQuestClaim);
  const int gems = GameManager::TG();
  FollowHand();
  EXPECT_TRUE(Slot(0).m_bIsClaimed);
  EXPECT_EQ(GameManager::TG(), gems + Slot(0).m_iGemRewards) << "paid once, on the tap";
  EXPECT_TRUE(Global::isDailyQuestClaimOnBoardingDone.Get());
  // What the claim brought: two words, each moved on by a tap or by waiting.
  ToStep(dailyQuestClaim_ins1);
  driver.Frames(2);
  // The word about the bar points at the bar; the hand hangs over neither the grand reward's Claim
  // nor the word "Claimed" the player has just earned.
  const platform::Node& hand = *GuideFigure::Instance()->hand;
  ASSERT_TRUE(hand.ActiveInHierarchy());
  for (const platform::Node* covered : std::initializer_list<const platform::Node*>{
           Panel().go_HUDClaimButton_Green.Get(), Panel().go_HUDClaimButton_Gray.Get(), Slot0Claimed()}) {
    if (!covered || !covered->ActiveInHierarchy()) continue;
    SCOPED_TRACE(covered->name);
    EXPECT_FALSE(Cross(hand, *covered));
  }
  TapAnywhere();
  ToStep(dailyQuestClaim_ins2);
  driver.Wait(8);
  ExpectFree();

  // One claim short of the grand reward: the next claim fills the bar, and the hand shows its button.
  DailyQuestManager::iTotalQuestClaimedOverAll.Set(DailyQuestManager::iTotalDailyQuesForMilestone.Get() - 1);
  PlayQuest(Slot(1));
  Panel().EnableQuestUI();
  Tap(Panel().questUIObjects.at(1)->claimButton->Path());
  ToStep(dailyQuestProgressRewardClaim);
  const int coins = GameManager::TC();
  HeardSounds heard;
  FollowHand();
  EXPECT_TRUE(Global::isDailyQuestClaimProgressReward.Get());
  EXPECT_GT(GameManager::TC() + GameManager::TG(), coins + gems) << "the grand reward is paid";
  EXPECT_FALSE(TutorialStepRunning()) << "the popup's button is free";
  driver.Wait(0.6);
  for (SoundState beat : {SoundState::SFX_STAR_IN_GAME_2, SoundState::SFX_STAR_IN_GAME_3, SoundState::SFX_GAME_START})
    EXPECT_EQ(heard.Count(beat), 1) << "the popup opens on three beats";
  // Its OK sends the paid reward's icons to the counters, then closes it; nothing more is paid.
  const int paid = GameManager::TC() + GameManager::TG();
  const int tapsBefore = heard.Count(SoundState::SFX_BUTTON_TAP);
  Tap(Panel().go_GrandRewardPopUp->FindDeep("Ok")->Path());
  EXPECT_EQ(heard.Count(SoundState::SFX_BUTTON_TAP), tapsBefore + 1);
  EXPECT_EQ(heard.Count(SoundState::SFX_ITEM_PURCHASE_SUCCESS), 1);
  driver.Wait(0.3);
  EXPECT_TRUE(Panel().go_GrandRewardPopUp->ActiveSelf()) << "open while the icons fly";
  Tap(Panel().go_GrandRewardPopUp->FindDeep("Ok")->Path());
  EXPECT_EQ(heard.Count(SoundState::SFX_ITEM_PURCHASE_SUCCESS), 1) << "a second tap is not taken";
  ToStep(dailyQuestGrandRewardInstruction);
  EXPECT_FALSE(Panel().go_GrandRewardPopUp->ActiveSelf());
  EXPECT_EQ(GameManager::TC() + GameManager::TG(), paid);
  TapAnywhere();
  ToStep(dailyQuestGrandRewardIns_2);
  TapAnywhere();
  ExpectFree();
  EXPECT_TRUE(Global::isDailyQuestGrandRewardInstruction.Get());
  EXPECT_TRUE(Panel().isUIActive) << "the panel stays open for the player";
}

// A quest finished in a level: its banner tells it along the counter, clear of
// the customers' orders; the pause screen shows the lesson at its button, and a
// resume without following it takes the lesson away with the pause, so the
// kitchen is the player's again; the next pause offers it again.
TEST_F(DailyQuestTour, AQuestDoneInPlayIsToldClearOfTheOrdersAndItsLessonGoesWithTheResume) {
  Global::isDailyQuestGeneralOnBoardingDone.Set(true);
  // A cook who has had the street's first orders taught.
  for (const auto* done :
       {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone})
    done->Set(true);
  ASSERT_TRUE(DailyQuestManager::ResetQuestData());
  OpenMap();
  Tap("Level_11");
  for (int i = 0; i < 60 && Screen() != StateID::InGameState; ++i) driver.Wait(0.1);
  driver.Wait(3);
  ASSERT_EQ(Screen(), StateID::InGameState);
  for (int i = 0; i < 100 && driver.Find("Canvas_LevelGoal/LevelGoalDisplay"); ++i) driver.Wait(0.1);
  // The street's own word on the day's new topping comes first.
  for (int i = 0; i < 10 && TutorialStepRunning(); ++i) TapAnywhere();
  ASSERT_FALSE(TutorialStepRunning());
  // The counter fills up: orders stand right across the street.
  for (int i = 0; i < 200 && Orders().size() < 3; ++i) driver.Wait(0.1);
  ASSERT_GE(Orders().size(), 3u);
  PlayQuest(Slot(0));
  ASSERT_TRUE(Slot(0).m_bIsCompleted);
  driver.Wait(0.5);
  ExpectToastClearOfTheOrders();
  driver.Wait(3);
  ExpectFree();
  for (int pause = 0; pause < 2; ++pause) {
    SCOPED_TRACE(pause);
    Tap("PauseButton");
    ASSERT_EQ(Screen(), StateID::PauseMenuState);
    ToStep(dailyQuestClaimEnable);
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Find("Step" + std::to_string(dailyQuestClaimEnable) + "/Bubble")) << "told over the pause";
    Tap("Pause_Resume");
    driver.Wait(0.5);
    ASSERT_EQ(Screen(), StateID::InGameState);
    ExpectFree();
    EXPECT_FALSE(GuideFigure::Instance()->Pointer().has_value()) << "no hand over the kitchen";
    EXPECT_FALSE(Global::isDailyQuestClaimOnBoardingDone.Get()) << "the lesson is still to come";
  }
}

// The banner of a quest done in a level lies along the counter, clear of the
// level's bar, its clock and counts, its buttons and the orders; on the
// street's level map it lies over the street's name, clear of the experience
// bar, the wallet and the buttons; so on a squarer, a wide and a very wide
// screen, and in the language of the longest line.
TEST_F(DailyQuestTour, TheQuestDoneBannerHidesNoBarOrderOrButtonAtEveryShape) {
  const std::vector<std::pair<glm::ivec2, std::string>> shapes = {
      {{1024, 768}, "Arabic"}, {{1280, 720}, "Russian"}, {{2560, 1080}, "Arabic"}};
  for (const auto& [screen, tongue] : shapes) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y) + " " + tongue);
    size = screen;
    language = tongue;
    Quit();
    Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    for (const auto* done :
         {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone})
      done->Set(true);
    ASSERT_TRUE(DailyQuestManager::ResetQuestData());
    OpenMap();
    PlayQuest(Slot(0));  // a quest done with the map in view: the banner tells it there too
    ASSERT_TRUE(Slot(0).m_bIsCompleted);
    driver.Wait(0.5);
    ExpectToastClearOf({"menuHudPlayerXpProgressBar", "LevelStar", "nextRewardText", "Coins", "Gems"});
    driver.Wait(3);
    Tap("Level_11");
    for (int i = 0; i < 60 && Screen() != StateID::InGameState; ++i) driver.Wait(0.1);
    driver.Wait(3);
    ASSERT_EQ(Screen(), StateID::InGameState);
    for (int i = 0; i < 100 && driver.Find("Canvas_LevelGoal/LevelGoalDisplay"); ++i) driver.Wait(0.1);
    for (int i = 0; i < 10 && TutorialStepRunning(); ++i) TapAnywhere();
    ASSERT_FALSE(TutorialStepRunning());
    for (int i = 0; i < 200 && Orders().size() < 3; ++i) driver.Wait(0.1);
    ASSERT_GE(Orders().size(), 3u);
    PlayQuest(Slot(1));  // the next quest, opened by the first
    ASSERT_TRUE(Slot(1).m_bIsCompleted);
    driver.Wait(0.5);
    ExpectToastClearOf({"CoinBar", "Clock", "Customers"});
  }
}

// On a named profile, so that a start after a quit finds what the last one stored.
class DailyQuestLessonKept : public DailyQuestTour {
 protected:
  void SetUp() override {
    profile = scratch / "claim-lesson";  // of its own: runs side by side must not share it
    std::filesystem::remove_all(profile);
    DailyQuestTour::SetUp();
  }
  void TearDown() override {
    DailyQuestTour::TearDown();
    std::filesystem::remove_all(profile);
  }
  platform::testing::TempFolder scratch;
};

TEST_F(DailyQuestLessonKept, TheBackKeyAndAQuitDuringTheClaimLessonLeaveItToComeAgain) {
  FirstQuestFinished();
  OpenMap();
  ToStep(dailyQuestClaimEnable);
  EXPECT_TRUE(Global::isDailyQuestOpenFromOnBoarding);
  FollowHand();
  ToStep(dailyQuestClaim);

  // The back key closes the panel and ends the lesson; the map is free, and the next opening brings it back.
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(Panel().isUIActive);
  ExpectFree();
  EXPECT_EQ(Screen(), StateID::LevelSelectionState);
  Tap("DailyQuestButton");
  ToStep(dailyQuestClaim);

  // A quit before the claim: the quest waits, and the next start points at the button again.
  Quit();
  OpenMap();
  EXPECT_FALSE(Slot(0).m_bIsClaimed);
  ToStep(dailyQuestClaimEnable);
  EXPECT_TRUE(Global::isDailyQuestOpenFromOnBoarding);
  FollowHand();
  ToStep(dailyQuestClaim);
  FollowHand();
  EXPECT_TRUE(Slot(0).m_bIsClaimed);
  ToStep(dailyQuestClaim_ins1);

  // A quit on the word after the claim: it is not told twice, and nothing is paid again.
  const int gems = GameManager::TG();
  Quit();
  OpenMap();
  driver.Wait(2);
  ExpectFree();
  EXPECT_TRUE(Slot(0).m_bIsClaimed);
  EXPECT_EQ(GameManager::TG(), gems);
}

}  // namespace
}  // namespace kalvette::testing
