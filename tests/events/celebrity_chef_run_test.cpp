// The celebrity-chef event as a player meets it: the game starts on a date,
// the local server names the event's start, the city map's launcher shows
// while the event runs, and a week is played by touches through its ten
// milestones, each paying its gems once and the last winning the recipe.

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "events/celebrity_chef_calendar.h"
#include "events/chef_event_variant.h"
#include "events/popup_over_popup.h"
#include "events/quillo_event_master.h"
#include "events/recipe_book.h"
#include "events/super_chef_master.h"
#include "events/ticket_flight.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "startup/game_bundles.h"
#include "startup/road_fixture.h"
#include "state/city_arrays.h"
#include "state/session_state.h"
#include "state/state_fixture.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_unlocks.h"
#include "title/main_menu_state.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"
#include "tutorial/panel_cover.h"

namespace kalvette::testing {
namespace {

class CelebrityChefRun : public Road {
 protected:
  // The game started on `now` by a player who has cleared the first street's tenth level, on the city map.
  // Unless `lessons`, the lessons of the event's popups and levels are behind
  // the player; the chef's greeting on the map always comes first.
  void OnMapAt(const std::string& now, bool lessons = false, glm::ivec2 size = {1280, 720}) {
    driver.Stop();
    ResetRun();
    QuilloEventMaster::eventRunning = false;
    QuilloEventMaster::quilloEventAutoPopup = false;
    Start({.now = now, .size = size, .streetArtAtHand = artAtHand});
    AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    for (const Stored<Flag>* done :
         {&Global::QuilloEventNoBurnOnBoardingDone, &Global::QuilloEventTicketPressDone,
          &Global::QuilloEventHeartLossBoardingDone, &Global::isQuilloFirstOrderOnBoardingDone,
          &Global::isQuilloSecondOrderOnBoardingDone, &Global::QuilloEventTastryPastryOnBoardingDone})
      done->Set(!lessons);
    Global::starsAchievedPerLevel[9] = 1;
    Global::SaveStarsAchievedPerLevel();
    // The map's gate, as on its next opening.
    ASSERT_TRUE(QuilloEventMaster::Instance());
    if (!gateOnMap) return;
    QuilloEventMaster::Instance()->CheckForQuilloEvent();
    driver.Wait(1.2);
  }
  bool artAtHand = true;  // off: the bakery's art has never been downloaded on this device
  bool gateOnMap = true;  // off: OnMapAt leaves the map's gate to the test
  int Step() { return OnBoarding::Instance() ? OnBoarding::Instance()->currentBoardingID : defaultID; }
  // The chef's words on the map each wait for a tap anywhere; the last points at her icon.
  void HearTheChefsGreeting() {
    for (int id : {quilloHelloChef, QuilloWelcome2ZBK, Quillocookbook}) {
      ASSERT_EQ(Step(), id) << driver.Tree();
      driver.Wait(1.2);
      Tap("Canvas_OnBoarding/TapAnywhere");
    }
    ASSERT_EQ(Step(), QuilloTapOnMyIcon);
  }
  // Once the popup's lessons are behind the player, the level-start popup opens with
  // the chef's reminder: she steps out of the popup for the guide until a tap.
  void HearTheReminder() {
    ASSERT_EQ(Step(), QuilloReminder) << driver.Tree();
    EXPECT_FALSE(Shown(Ui().levelStartChef));
    driver.Wait(1.2);
    Tap("Canvas_OnBoarding/TapAnywhere");
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying);
    EXPECT_TRUE(Shown(Ui().levelStartChef));
  }
  StateID Screen() {
    MenuSystem* menu = MenuSystem::instance();
    return menu ? menu->CurrentStateID() : StateID::NullStateID;
  }
  template <typename Condition>
  void WaitFor(Condition done, int frames = 2400) {
    for (int i = 0; i < frames && !done(); ++i) driver.Frames(1);
  }
  bool LauncherShown() {
    QuilloEventMaster* quillo = QuilloEventMaster::Instance();
    return quillo && Shown(quillo->quilloEventUIHandler.quilloEventIcon);
  }
  QuilloEventUIHandler& Ui() { return QuilloEventMaster::Instance()->quilloEventUIHandler; }
  // An event level of the bakery is on screen.
  void WaitForEventLevel() {
    WaitFor([&] {
      GameManager* level = GameManager::instance();
      return Screen() == StateID::InGameState && level && level->node().ActiveInHierarchy();
    });
    driver.Wait(1.0);
    ASSERT_EQ(Screen(), StateID::InGameState) << driver.Tree();
    ASSERT_TRUE(PlayMode::Current().Is(PlayModeKind::kCelebrityChef));
  }
  // The event level in play ends with `likes` earned; the event's own result shows.
  void EndLevelWith(int likes) {
    WaitForEventLevel();
    EXPECT_EQ(Global::cityID, QuilloEventMaster::kEventCity) << "played in the bakery";
    Global::quilloEventLikesCollectedInLevel = likes;
    GameManager::instance()->ShowResultSreen(GameManager::instance()->customersWentForShowResult);
    WaitFor([&] { return Shown(Ui().quilloEvent_ResultScreen); });
    ASSERT_TRUE(Shown(Ui().quilloEvent_ResultScreen)) << driver.Tree();
  }
  // From the city map by touches through the chef's popups to the first level's play button.
  void TapFirstLevelsPlay() {
    HearTheChefsGreeting();
    Tap("CelebrityChefButton");
    Tap("CelebChefInfoPopUp/Window/Content/GetStarted");
    driver.Wait(0.3);
    Tap("CelebChefMainPopup/Window/Content/Play");
    driver.Wait(0.3);
    HearTheReminder();
    Tap("Level1/Play");
  }
  // The event's first level, opened by touches from the city map and running.
  void InFirstLevel() {
    OnMapAt("2026-01-05T12:00:00");
    ASSERT_TRUE(LauncherShown()) << driver.Tree();
    TapFirstLevelsPlay();
    WaitForEventLevel();
    WaitFor([&] { return Ui().boosters.tastryPartyClickable; });
    ASSERT_TRUE(Ui().boosters.tastryPartyClickable) << "the goal panel has gone and the level runs";
  }
  // The customers standing at the counter with their order placed.
  static std::vector<MoveCustomer*> Waiting() {
    std::vector<MoveCustomer*> waiting;
    CustomerHandler* customers = CustomerHandler::instance();
    if (!customers) return waiting;
    for (const auto& ref : customers->Customers) {
      MoveCustomer* c = ref ? ref->GetComponent<MoveCustomer>() : nullptr;
      if (c && ref->ActiveInHierarchy() && !c->isComing && !c->isGoing && !c->customerDetail.empty() &&
          c->customerDetail.front()->isOrdered)
        waiting.push_back(c);
    }
    return waiting;
  }
  static bool BlastPlaying(const ChefEventParticleHandler& effects) {
    for (const auto& blast : effects.tastryPastryPlayerParticle)
      if (blast && blast->ActiveSelf()) return true;
    return false;
  }
};

// The server's one start date is Saturday 3 January 2026; weekly versions count on from it.
TEST_F(CelebrityChefRun, TheLauncherShowsInsideTheWindowAndEachWeekIsANewVersion) {
  const struct {
    const char* when;
    const char* now;
    bool shown;
    int version;
  } cases[] = {
      {"before the start", "2026-01-02T12:00:00", false, 0},
      {"in the first week", "2026-01-05T12:00:00", true, 1},
      {"in the second week", "2026-01-12T12:00:00", true, 2},
      {"in the third week", "2026-01-19T12:00:00", true, 3},
      {"after the server's end date", "2036-02-04T12:00:00", false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    OnMapAt(c.now);
    EXPECT_EQ(LauncherShown(), c.shown);
    if (c.version >= 0) EXPECT_EQ(Global::QuilloEventRunningVersion.Get(), c.version);
    if (c.shown) EXPECT_FALSE(Ui().CityMapScreenQuilloEventTimerText->text.empty()) << "the countdown runs";
  }
}

// The main popup that opens by itself on the map waits for a touch under way: a tap on a street's
// card, pressed before the popup was due and held past it, opens that street's panel, and the popup
// opens once the panel is closed.
TEST_F(CelebrityChefRun, ThePopupThatOpensByItselfLeavesATapUnderWayToTheMap) {
  OnMapAt("2026-01-05T12:00:00");
  HearTheChefsGreeting();
  Tap("CelebrityChefButton");
  Tap("CelebChefInfoPopUp/Window/Content/GetStarted");
  Tap("CelebChefMainPopup/Window/CloseButton");
  ASSERT_TRUE(Global::QuilloEventBoardingDone.Get());
  // This visit's own checks may still open it once; a run opens it by itself only once.
  driver.Wait(6.0);
  if (Shown(Ui().quilloEventMainPopup)) Tap("CelebChefMainPopup/Window/CloseButton");
  QuilloEventMaster::quilloEventAutoPopup = false;
  // The map opened again, as after a level.
  MenuSystem& menu = *MenuSystem::instance();
  menu.changeState(StateID::CareerState, false);
  driver.Wait(0.3);
  menu.changeState(StateID::CitySelectionState, false);
  driver.Wait(0.5);
  std::string error;
  ASSERT_TRUE(driver.Press("City_1", &error)) << error;
  for (int i = 0; i < 60 * 8; ++i) {
    driver.Frames(1);
    ASSERT_FALSE(Shown(Ui().quilloEventMainPopup)) << "the popup opened under the finger, frame " << i;
  }
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(1.0);
  const CitySelectionState& map = *CitySelectionState::instance();
  EXPECT_TRUE(Shown(map.stats.statScreen)) << "the card's tap was taken\n" << driver.Tree();
  EXPECT_FALSE(Shown(Ui().quilloEventMainPopup)) << "it opened over the street's panel";
  // Once the player closes the street's panel, the map is clear and the popup opens.
  driver.Back();
  WaitFor([&] { return Shown(Ui().quilloEventMainPopup); }, 60 * 4);
  EXPECT_FALSE(Shown(map.stats.statScreen));
  EXPECT_TRUE(Shown(Ui().quilloEventMainPopup)) << driver.Tree();
}

// The chef's greeting, due while a finger is down on a street's card, waits for it to lift: the
// card's tap opens its panel, and the greeting comes at the map's next check.
TEST_F(CelebrityChefRun, TheGreetingThatStartsByItselfLeavesATapUnderWayToTheCard) {
  gateOnMap = false;
  OnMapAt("2026-01-05T12:00:00");
  std::string error;
  ASSERT_TRUE(driver.Press("City_1", &error)) << error;
  driver.Frames(2);
  QuilloEventMaster::Instance()->CheckForQuilloEvent();
  for (int i = 0; i < 60 * 2; ++i) {
    driver.Frames(1);
    ASSERT_NE(Step(), quilloHelloChef) << "the greeting started under the finger, frame " << i;
  }
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(1.0);
  const CitySelectionState& map = *CitySelectionState::instance();
  EXPECT_TRUE(Shown(map.stats.statScreen)) << "the card's tap was taken\n" << driver.Tree();
  EXPECT_NE(Step(), quilloHelloChef) << "it started over the street's panel";
  EXPECT_FALSE(TutorialStepRunning());
  // The panel closed, the map's next check greets the player.
  driver.Back();
  driver.Wait(0.5);
  ASSERT_FALSE(Shown(map.stats.statScreen));
  QuilloEventMaster::Instance()->CheckForQuilloEvent();
  driver.Wait(0.5);
  EXPECT_EQ(Step(), quilloHelloChef) << driver.Tree();
}

// An event level left early keeps none of its likes, and the leave box says so first.
TEST_F(CelebrityChefRun, LeavingALevelEarlyDropsItsLikesAsTheLeaveBoxSays) {
  ASSERT_NO_FATAL_FAILURE(InFirstLevel());
  Global::quilloEventLikesCollectedInLevel = 5;
  Tap("PauseButton");
  driver.Wait(0.5);
  Tap("Pause_Home");
  driver.Wait(0.5);
  ASSERT_TRUE(Shown(Ui().quilloEvent_LevelQuitPopUp)) << driver.Tree();
  // The box says so whole, above its buttons, in every language.
  const platform::Node* says = driver.Find("CelebChefLevelQuitPopUp/Window/Content/Text/Text");
  ASSERT_TRUE(says) << driver.Tree();
  platform::UiLabel& text = *says->GetComponentInChildren<platform::UiLabel>();
  const std::string shown = Localization::language();
  for (std::string_view language : kLanguageNames) {
    Localization::SetLanguage(std::string(language));
    driver.Frames(1);
    EXPECT_FALSE(text.Clipped()) << language << ": \"" << text.text << "\"";
  }
  Localization::SetLanguage(shown);
  Tap("CelebChefLevelQuitPopUp/Window/Content/Leave");
  WaitFor([&] { return Screen() == StateID::CitySelectionState; }, 60 * 12);
  ASSERT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
  EXPECT_EQ(Global::QuilloEventLikesCollected.Get(), 0);
}

// Back on the map from an event level left early, the launcher is there from the map's first frame
// and stays, counting down: the week can still be played.
TEST_F(CelebrityChefRun, BackFromAnEventLevelTheLauncherIsOnTheMapAtOnce) {
  ASSERT_NO_FATAL_FAILURE(InFirstLevel());
  Tap("PauseButton");
  driver.Wait(0.5);
  Tap("Pause_Home");
  driver.Wait(0.5);
  Tap("CelebChefLevelQuitPopUp/Window/Content/Leave");
  WaitFor([&] { return Screen() == StateID::CitySelectionState; }, 60 * 12);
  ASSERT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
  for (int i = 0; i < 60 * 8; ++i) {
    ASSERT_TRUE(LauncherShown()) << "the launcher left the map, frame " << i << "\n" << driver.Tree();
    driver.Frames(1);
  }
  EXPECT_FALSE(Ui().CityMapScreenQuilloEventTimerText->text.empty()) << "the countdown runs";
}

// A new player owns only the first street: the bakery's art is not on the device.
class CelebrityChefFirstVisit : public CelebrityChefRun {
 protected:
  static constexpr auto kBakery = static_cast<std::size_t>(QuilloEventMaster::kEventCity);
  // The first level's play button tapped; answers the tickets left after paying.
  int TapTheFirstLevel() {
    artAtHand = false;
    OnMapAt("2026-01-05T12:00:00");
    EXPECT_FALSE(Global::citiesDownloaded[kBakery]);
    EXPECT_FALSE(Game::myBundle[kBakery]);
    TapFirstLevelsPlay();
    return Global::QuilloEventTicketsCollected.Get();
  }
  bool DownloadShown() { return driver.Find("downloadCityPopup/Window") != nullptr; }
};

// The level's start fetches the art behind the download popup, over the level-start popup,
// and the kitchen opens drawn.
TEST_F(CelebrityChefFirstVisit, TheFirstLevelFetchesTheBakerysArtBeforeItOpens) {
  TapTheFirstLevel();
  bool popupSeen = false, levelEarly = false;
  for (int i = 0; i < 4000 && !Game::myBundle[kBakery]; ++i) {
    driver.Frames(1);
    popupSeen |= DownloadShown();
    levelEarly |= Screen() == StateID::InGameState && !Game::myBundle[kBakery];
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(popupSeen) << "the art is fetched behind the download popup";
  EXPECT_FALSE(levelEarly) << "the level opened before its art was in";
  ASSERT_TRUE(Game::myBundle[kBakery]) << "the download never ended";
  WaitForEventLevel();
  EXPECT_TRUE(Global::citiesDownloaded[kBakery]);
  EXPECT_FALSE(DownloadShown()) << "the popup stayed over the kitchen";
  EXPECT_EQ(driver.Errors(), 0) << "the kitchen found its art";
}

// Backing out of that download gives the level's tickets back and opens no level.
TEST_F(CelebrityChefFirstVisit, BackingOutOfTheDownloadGivesTheTicketsBackAndStaysOnTheMap) {
  const int afterPaying = TapTheFirstLevel();
  WaitFor([&] { return DownloadShown(); });
  ASSERT_TRUE(DownloadShown()) << driver.Tree();
  ASSERT_FALSE(Game::myBundle[kBakery]) << "the art arrived before the back key could be pressed";
  driver.Back();
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), afterPaying + Ui().ModeCost(0));
  driver.Wait(3.0);
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(PlayMode::Current().IsChefEvent()) << "the map is left in the event's mode";
  EXPECT_FALSE(DownloadShown());
}

// Each name of a tip, outline and all, stays on the toast's painted band in every language: a name laid
// out to fill a box as tall as the band ran its outline past it, and in Russian "Звёздный шеф" hung off
// the toast.
void ExpectTheNamesInsideTheToast(playtest::Driver& driver, const platform::Node& tip) {
  const auto& sprite = *tip.GetComponent<platform::UiImage>()->sprite;
  // The picture is sliced: its empty margin keeps its size however tall the tip.
  const float band = tip.GetComponent<platform::UiRect>()->sizeDelta.y - (sprite.size.y - sprite.trimSize.y);
  std::vector<platform::UiLabel*> names;
  for (const auto& child : tip.Children()) {
    const platform::Node* name = child->name == "Name" ? child.get() : child->Find("Name");
    if (auto* label = name ? name->GetComponentInChildren<platform::UiLabel>() : nullptr) names.push_back(label);
  }
  ASSERT_FALSE(names.empty()) << tip.name;
  const std::string shown = Localization::language();
  for (std::string_view language : kLanguageNames) {
    Localization::SetLanguage(std::string(language));
    driver.Frames(1);
    for (platform::UiLabel* label : names) {
      EXPECT_LE(label->TextSize().y + 2 * label->style.outlineWidth, band / static_cast<float>(names.size()))
          << tip.name << " in " << language << ": \"" << label->text << "\"";
    }
  }
  Localization::SetLanguage(shown);
}

// The level map's event tip names what is open: the chef challenge, the celebrity
// chef, or one tip for both; with neither open no tip shows.
TEST_F(CelebrityChefRun, TheLevelMapsTipNamesTheOpenEvents) {
  struct Row {
    const char* name;
    const char* now;
    bool challenge;
    const char* shown;  // nullptr: no tip
  };
  const Row rows[] = {
      {"neither", "2026-01-02T12:00:00", false, nullptr},
      {"the challenge alone", "2026-01-02T12:00:00", true, "SuperChefToolTip"},
      {"the celebrity chef alone", "2026-01-05T12:00:00", false, "QuilloEventToolTip"},
      {"both", "2026-01-05T12:00:00", true, "QuilloEvent_SuperChefToolTip"},
  };
  const bool switchOn = Global::isSuperChefEnabledFromSwrve;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OnMapAt(row.now);
    Global::isSuperChefEnabledFromSwrve = row.challenge;
    Global::starsAchievedPerLevel[8] = 1;
    Global::SaveStarsAchievedPerLevel();
    if (row.challenge && SuperChefMaster::Instance()) {
      SuperChefMaster::Instance()->CheckForSuperChefEvent();
      // The challenge's dates come from the local server: wait on its answer.
      for (int i = 0; i < 10000 && !SuperChefMaster::IsSuperChefEventActive(); ++i) {
        driver.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    ASSERT_EQ(SuperChefMaster::IsSuperChefEventActive(), row.challenge);
    // Into the first street's level map, as its play button goes.
    Global::cityID = 0;
    Global::loadLevelSelectionScreen = true;
    platform::SceneManager::Load("City1");
    driver.Wait(1.5);
    ASSERT_EQ(Screen(), StateID::LevelSelectionState);
    for (const char* tip : {"SuperChefToolTip", "QuilloEventToolTip", "QuilloEvent_SuperChefToolTip"}) {
      const bool expected = row.shown && std::string_view(row.shown) == tip;
      EXPECT_EQ(driver.Find(tip) != nullptr, expected) << tip;
    }
    if (row.shown) ExpectTheNamesInsideTheToast(driver, *driver.Find(row.shown));
  }
  Global::isSuperChefEnabledFromSwrve = switchOn;
}

TEST_F(CelebrityChefRun, AWeekPlayedByTouchesPaysEachMilestoneOnceAndWinsTheRecipe) {
  OnMapAt("2026-01-05T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  const auto m = QuilloEventMaster::Instance()->values.milestones;  // a copy: the controller goes with its scene
  ASSERT_GT(m[0].likesRequired, 0) << "the balancing rows were read";
  int all = 0, likesAll = 0;
  for (const Milestone& milestone : m) {
    all += milestone.gems;
    likesAll += milestone.likesRequired;
  }
  HearTheChefsGreeting();
  Tap("CelebrityChefButton");
  EXPECT_EQ(Step(), defaultID) << "the icon's tap ends the greeting";
  EXPECT_TRUE(Global::QuilloEventBoardingDone.Get());
  EXPECT_TRUE(Shown(Ui().quilloEventInfoPopUp));
  EXPECT_FALSE(Shown(Ui().quilloEventMainPopup)) << "the explanation stands alone, over no other panel";
  Tap("CelebChefInfoPopUp/Window/Content/GetStarted");  // the first opening explains the event
  driver.Wait(0.3);
  ASSERT_TRUE(Shown(Ui().quilloEventMainPopup));
  Tap("CelebChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  HearTheReminder();
  Tap("Level2/Play");  // still locked: nothing is spent
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), 50);
  EXPECT_TRUE(Shown(Ui().ButtonPopUp)) << "the lock says why";
  Tap("Level1/Play");
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), 50 - QuilloEventMaster::ticketsCostForPlaying[0]);

  // Past the first milestone at 1x.
  const int paidBefore = Global::monetizedPCCollection.Get();
  EndLevelWith(m[0].likesRequired + 1);
  EXPECT_EQ(Global::monetizedPCCollection.Get(), paidBefore + m[0].gems) << "the first milestone's gems";
  const int gemsBefore = GameManager::TG() - m[0].gems;
  EXPECT_TRUE(Global::QuilloEventMilestone1Collected.Get());
  EXPECT_EQ(Global::QuilloEventLevelcompleted.Get(), 2) << "clearing 1x opens 2x";

  // Next, then 2x: enough for the other nine in one go.
  Tap("CelebChefResultScreen/Window/Content/Next");
  driver.Wait(0.3);
  HearTheReminder();  // every opening of the popup
  Tap("Level2/Play");
  EndLevelWith((likesAll - m[0].likesRequired + 1) / 2);
  EXPECT_EQ(GameManager::TG(), gemsBefore + all);
  EXPECT_EQ(Global::monetizedPCCollection.Get(), paidBefore + all);

  // The week is complete: Next shows its end, which pays nothing more and wins the first period's recipe.
  Tap("CelebChefResultScreen/Window/Content/Next");
  driver.Wait(0.3);
  ASSERT_TRUE(Shown(Ui().quilloEventEndPopUp));
  EXPECT_EQ(Ui().quilloEventEndPopUpGemText->text, std::to_string(all));
  EXPECT_EQ(GameManager::TG(), gemsBefore + all);
  EXPECT_EQ(Global::QuilloEventRecipeUnlockNo.Get(), "100");
  EXPECT_EQ(Global::QuilloEventEndedVersion.Get(), Global::QuilloEventRunningVersion.Get());
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), 50);
  EXPECT_EQ(Global::QuilloEventLikesCollected.Get(), 0);
  Tap("CelebChefEndPopUp/Window/Content/Ok");
  WaitFor([&] { return Screen() == StateID::CitySelectionState; });
  ASSERT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
  for (int i = 0; i < 60 * 6; ++i) {
    ASSERT_FALSE(LauncherShown()) << "the same week does not run twice, frame " << i;
    driver.Frames(1);
  }
  EXPECT_EQ(Global::monetizedPCCollection.Get(), paidBefore + all);
  EXPECT_FALSE(PlayMode::Current().IsChefEvent());
}

// A milestone reached in a level is paid once as its result shows: the result's count of
// the wallet's gems shows them at once, and one gem flies from the next reward to that
// count, which swells once as it lands; landing, and the Next button, pay nothing more.
// The "?" of the main popup opens the explanation over it: one close button
// shows, the explanation's own, standing over the main popup's.
TEST_F(CelebrityChefRun, TheExplanationOverTheMainPopupCoversItsCloseButton) {
  OnMapAt("2026-01-05T12:00:00");
  HearTheChefsGreeting();
  Tap("CelebrityChefButton");
  Tap("CelebChefInfoPopUp/Window/Content/GetStarted");
  driver.Wait(0.3);
  ASSERT_TRUE(Shown(Ui().quilloEventMainPopup));
  Tap("CelebChefMainPopup/Window/Content/Info");
  ASSERT_TRUE(Shown(Ui().quilloEventInfoPopUp));
  driver.Wait(0.6);  // it has grown to its size
  EXPECT_TRUE(CloseButtonHidden(Ui().quilloEventMainPopup, Ui().quilloEventInfoPopUp));
  Tap("CelebChefInfoPopUp/Window/CloseButton");
  EXPECT_FALSE(Shown(Ui().quilloEventInfoPopUp));
  EXPECT_TRUE(Shown(Ui().quilloEventMainPopup)) << "closing the explanation goes back to the main popup";
}

// A new player holds the week's starting tickets before any level has earned one: the explanation that the
// first opening shows says how many, in every language, and the main popup then counts the same number.
TEST_F(CelebrityChefRun, TheExplanationTellsTheTicketsEachWeekStartsWith) {
  OnMapAt("2026-01-05T12:00:00");
  const int tickets = Global::QuilloEventTicketsCollected.Get();
  HearTheChefsGreeting();
  Tap("CelebrityChefButton");
  ASSERT_TRUE(Shown(Ui().quilloEventInfoPopUp)) << driver.Tree();
  EXPECT_NE(Ui().infoTicketsText->text.find(std::to_string(tickets)), std::string::npos) << Ui().infoTicketsText->text;
  Tap("CelebChefInfoPopUp/Window/Content/GetStarted");
  driver.Wait(0.3);
  EXPECT_EQ(Ui().quilloEventMainTotalTicketsCountText->text, std::to_string(tickets));
  const std::string shown = Localization::language();
  for (std::string_view language : kLanguageNames) {
    Localization::SetLanguage(std::string(language));
    Tap("CelebChefMainPopup/Window/Content/Info");
    driver.Wait(0.6);  // it has grown to its size
    platform::UiLabel& text = *Ui().infoTicketsText;
    EXPECT_FALSE(text.Clipped()) << language << ": \"" << text.text << "\"";
    EXPECT_EQ(text.text.find('{'), std::string::npos) << language << ": \"" << text.text << "\"";
    Tap("CelebChefInfoPopUp/Window/CloseButton");
  }
  Localization::SetLanguage(shown);
}

TEST_F(CelebrityChefRun, AMilestonesGemsFlyToTheResultsGemCountAndReachTheWalletOnce) {
  InFirstLevel();
  const Milestone first = QuilloEventMaster::Instance()->values.milestones[0];
  ASSERT_GT(first.gems, 0);
  const int gemsBefore = GameManager::TG();
  EndLevelWith(first.likesRequired + 1);
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems);
  ASSERT_TRUE(Ui().resultGemCount && Ui().gemParticleEndPoint) << driver.Tree();
  EXPECT_EQ(Ui().resultGemCount->text, std::to_string(gemsBefore + first.gems));
  ASSERT_NO_FATAL_FAILURE(ExpectOneGemLandsOnce(driver, *Ui().gemParticleEndPoint));
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems) << "the landing pays nothing more";
  Tap("CelebChefResultScreen/Window/Content/Next");
  driver.Wait(0.3);
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems) << "nor does Next";
  EXPECT_EQ(GenerateCollectableCoins::instance()->parentObj->ChildCount(), 0u) << "and nothing more flies";
}

// The bakery keeps its prices in the event: what its customers left on the counter goes to the wallet
// as the level ends, and the event's result says how much came in.
TEST_F(CelebrityChefRun, TheCoinsALevelPaysIntoTheWalletShowOnItsResult) {
  InFirstLevel();
  GameManager& level = *GameManager::instance();
  CoinValue* pile = nullptr;
  for (auto& ref : level.coins)
    if (ref.Get() && !ref->node().ActiveInHierarchy()) pile = ref.Get();
  ASSERT_TRUE(pile) << "a free place on the counter";
  // A customer paid and left its bill and tip on the counter, untapped.
  if (platform::Node* place = pile->node().Parent()) place->SetActive(true);
  pile->node().SetActive(true);
  pile->amount = 37;
  pile->XP = 5;
  const int before = GameManager::coinsCollected;
  const int walletBefore = GameManager::TC();
  EndLevelWith(10);
  EXPECT_EQ(GameManager::coinsCollected, before + 37) << "the pile was collected";
  const int paid = GameManager::TC() - walletBefore;
  EXPECT_GE(paid, before + 37);
  ASSERT_TRUE(Ui().quilloEvent_CoinsEarnedText) << driver.Tree();
  EXPECT_TRUE(Ui().quilloEvent_CoinsEarnedText->node().ActiveInHierarchy());
  EXPECT_EQ(Ui().quilloEvent_CoinsEarnedText->text, std::to_string(paid)) << "every coin the level paid is shown";
  EXPECT_FALSE(Ui().quilloEvent_CoinsEarnedText->Clipped());
}

// An event level pays what its customers left and nothing of the street's progression bonus: it
// stores no stars, so a bonus paid there would come again at every replay of the same level.
TEST_F(CelebrityChefRun, AnEventLevelWonTwicePaysOnlyItsCoinsBothTimes) {
  InFirstLevel();
  for (int play = 1; play <= 2; ++play) {
    SCOPED_TRACE(play);
    WaitForEventLevel();
    GameManager& level = *GameManager::instance();
    CoinValue* pile = nullptr;
    for (auto& ref : level.coins)
      if (ref.Get() && !ref->node().ActiveInHierarchy()) pile = ref.Get();
    ASSERT_TRUE(pile) << "a free place on the counter";
    // Enough left on the counter to light every star.
    if (platform::Node* place = pile->node().Parent()) place->SetActive(true);
    pile->node().SetActive(true);
    pile->amount = 400;
    const int coinsBefore = GameManager::coinsCollected;
    const int walletBefore = GameManager::TC();
    EndLevelWith(10);
    EXPECT_EQ(level.noOfGoldAchieved, 3) << "the level was won";
    const int earned = GameManager::coinsCollected - coinsBefore;
    EXPECT_EQ(earned, 400);
    EXPECT_EQ(GameManager::TC() - walletBefore, GameManager::coinsCollected) << "no bonus on top";
    EXPECT_EQ(Ui().quilloEvent_CoinsEarnedText->text, std::to_string(GameManager::coinsCollected));
    Tap("CelebChefResultScreen/Window/Content/Next");
    driver.Wait(0.3);
    if (play == 1) {
      HearTheReminder();
      Tap("Level1/Play");
    }
  }
}

// A milestone the week's likes reached while away is paid as the chef's popup opens on the city
// map: the map's gem counter shows the gems, and one gem flies to it from the popup's next reward.
TEST_F(CelebrityChefRun, AMilestonePaidOnTheMapFliesItsGemToTheMapsGemCounter) {
  OnMapAt("2026-01-05T12:00:00");
  ASSERT_TRUE(LauncherShown());
  HearTheChefsGreeting();
  const Milestone first = QuilloEventMaster::Instance()->values.milestones[0];
  const int gemsBefore = GameManager::TG();
  Global::QuilloEventLikesCollected.Set(first.likesRequired + 1);
  Tap("CelebrityChefButton");
  Tap("CelebChefInfoPopUp/Window/Content/GetStarted");  // the first opening explains, then opens the popup
  EXPECT_EQ(GameManager::TG(), gemsBefore + first.gems);
  ExpectOneGemLandsOnTheMapsCounter(driver, gemsBefore + first.gems);
}

// Closing the level-start popup while its booster lesson shows takes the lesson
// along, leaving the map free; the lesson comes back with the popup.
TEST_F(CelebrityChefRun, ClosingTheLevelStartPopupTakesItsBoosterLessonAlong) {
  OnMapAt("2026-01-05T12:00:00", true);
  HearTheChefsGreeting();
  auto openPopup = [&] {
    Tap("CelebrityChefButton");
    if (Shown(Ui().quilloEventInfoPopUp)) Tap("CelebChefInfoPopUp/Window/Content/GetStarted");
    driver.Wait(0.3);
    Tap("CelebChefMainPopup/Window/Content/Play");
    driver.Wait(0.3);
  };
  openPopup();
  ASSERT_EQ(Step(), quilloNoBurnIntro) << driver.Tree();
  Tap("CelebChefLevelStartPopUp/Window/CloseButton");
  driver.Wait(0.3);
  EXPECT_FALSE(Shown(Ui().quilloEventLevelStartPopUp));
  EXPECT_EQ(Step(), defaultID);
  OnBoarding* guide = OnBoarding::Instance();
  EXPECT_FALSE(Shown(guide->inGameOnBoardingObjs[quilloNoBurnIntro])) << "no lesson over the map";
  EXPECT_FALSE(GuideFigure::Instance()->Pointer()) << "no hand over the map";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(guide->onBoardingPlaying);
  EXPECT_FALSE(Global::QuilloEventNoBurnOnBoardingDone.Get());

  openPopup();
  EXPECT_EQ(Step(), quilloNoBurnIntro) << "the lesson is still due";
}

// The booster's lesson and the one that asks for a level stand on the level-start popup; on squarer, wide and
// very wide screens each leaves every level offered and the count of the player's tickets in view.
TEST_F(CelebrityChefRun, TheBoosterAndPickALevelLessonsLeaveTheLevelsAndTheTicketCountInViewAtEveryShape) {
  for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{960, 720}, glm::ivec2{800, 600},
                                glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    OnMapAt("2026-01-05T12:00:00", true, size);
    if (HasFatalFailure()) return;
    HearTheChefsGreeting();
    if (HasFatalFailure()) return;
    Tap("CelebrityChefButton");
    if (Shown(Ui().quilloEventInfoPopUp)) Tap("CelebChefInfoPopUp/Window/Content/GetStarted");
    driver.Wait(0.3);
    Tap("CelebChefMainPopup/Window/Content/Play");
    driver.Wait(0.3);
    ASSERT_EQ(Step(), quilloNoBurnIntro) << driver.Tree();
    const platform::Node* popup = platform::FindNode("CelebChefLevelStartPopUp");
    ASSERT_TRUE(popup);
    EXPECT_EQ(CoveredByPanel(quilloNoBurnIntro, *popup,
                             {"Window/Content/Tickets", "Window/Content/Level1", "Window/Content/Level2",
                              "Window/Content/Level3"}),
              std::vector<std::string>{});
    Tap("CelebChefLevelStartPopUp/Window/Content/NoBurn");
    driver.Wait(0.5);
    ASSERT_EQ(Step(), quilloPickALevel2Begin) << driver.Tree();
    EXPECT_EQ(CoveredByPanel(quilloPickALevel2Begin, *popup,
                             {"Window/Content/Tickets", "Window/Content/Level1/Play", "Window/Content/Level1/Mode",
                              "Window/Content/Level2", "Window/Content/Level3"}),
              std::vector<std::string>{});
    // The hand taps the first level's play button.
    const auto hand = GuideFigure::Instance()->Pointer();
    const platform::Node* play = driver.Find("Level1/Play");
    ASSERT_TRUE(hand && play);
    const glm::vec4 r = play->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_TRUE(hand->from.x > r.x && hand->from.x < r.x + r.z && hand->from.y > r.y && hand->from.y < r.y + r.w)
        << "the hand taps at " << hand->from.x << "," << hand->from.y << ", off the first level's button";
  }
}

// A week closed early (its own end reached) pays what its likes reached before it resets; once.
TEST_F(CelebrityChefRun, AWeekClosedEarlyPaysWhatIsDueFirst) {
  OnMapAt("2026-01-05T12:00:00");
  ASSERT_TRUE(LauncherShown());
  QuilloEventMaster& quillo = *QuilloEventMaster::Instance();
  const auto& m = quillo.values.milestones;
  const int gemsBefore = GameManager::TG();
  Global::QuilloEventLikesCollected.Set(m[0].likesRequired + m[1].likesRequired);  // two reached, none settled
  quillo.ShowQuilloEventEndPopUp();
  EXPECT_EQ(GameManager::TG(), gemsBefore + m[0].gems + m[1].gems);
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(title && title->menuHudTotalGolds);
  EXPECT_EQ(title->menuHudTotalGolds->text, std::to_string(GameManager::TG())) << "the map's counter shows them";
  EXPECT_EQ(Ui().quilloEventEndPopUpGemText->text, std::to_string(m[0].gems + m[1].gems));
  EXPECT_FALSE(Global::QuilloEventMilestone1Collected.Get()) << "the flags start the next week afresh";
  EXPECT_EQ(Global::QuilloEventRecipeUnlockNo.Get(), "000") << "no recipe without all ten";
  quillo.CheckForQuilloEvent();
  quillo.ShowQuilloEventEndPopUp();
  EXPECT_EQ(GameManager::TG(), gemsBefore + m[0].gems + m[1].gems) << "and nothing is paid twice";
}

// A store rebuilt from the server's copy gets the week's likes back but not the milestone flags, which the
// copy does not carry: the milestones those likes reached were paid where they were won and are not paid again.
TEST_F(CelebrityChefRun, LikesBackFromACopyDoNotPayTheirMilestonesAgain) {
  OnMapAt("2026-01-05T12:00:00");
  ASSERT_TRUE(LauncherShown());
  QuilloEventMaster& quillo = *QuilloEventMaster::Instance();
  const auto& m = quillo.values.milestones;
  const int gemsBefore = GameManager::TG();
  Global::QuilloEventLikesCollected.Set(m[0].likesRequired + m[1].likesRequired);
  for (const Stored<Flag>* flag : {&Global::QuilloEventMilestone1Collected, &Global::QuilloEventMilestone2Collected})
    flag->Set(false);
  quillo.ReadVarientData();  // as the controller does when the next scene opens
  EXPECT_EQ(GameManager::TG(), gemsBefore);
  EXPECT_TRUE(Global::QuilloEventMilestone2Collected.Get());
  EXPECT_FALSE(Global::QuilloEventMilestone3Collected.Get());
  quillo.ShowQuilloEventEndPopUp();
  EXPECT_EQ(GameManager::TG(), gemsBefore) << "nor when the week closes";
  EXPECT_EQ(Ui().quilloEventEndPopUpGemText->text, std::to_string(m[0].gems + m[1].gems)) << "still shown as won";
}

// The pastry, used by a touch of its HUD button: every waiting customer gets its whole patience back,
// a trail flies to each and blasts at it; with none left the button offers three for tickets.
TEST_F(CelebrityChefRun, APastryGivesEveryWaitingCustomerItsPatienceBackAndBlastsAtThem) {
  InFirstLevel();
  QuilloEventMaster& quillo = *QuilloEventMaster::Instance();
  ChefEventBoosters& boosters = Ui().boosters;
  WaitFor([&] { return !Waiting().empty(); }, 60 * 60);
  driver.Wait(2.0);  // their patience runs down a little
  const std::vector<MoveCustomer*> waiting = Waiting();
  ASSERT_FALSE(waiting.empty()) << driver.Tree();
  CustomerHandler& customers = *CustomerHandler::instance();
  const float schedule = customers.startTime;
  const int pastries = Global::QuilloEventTastyPastryCount.Get();
  ASSERT_GE(pastries, 1);
  EXPECT_EQ(Ui().boosters.pastryCount->text, std::to_string(pastries));
  const int trails = quillo.quilloEventparticlehandler.trailsMade;

  Tap("Canvas_Quillo_SuperChef/PastryButton");
  EXPECT_EQ(Global::QuilloEventTastyPastryCount.Get(), pastries - 1);
  EXPECT_EQ(quillo.quilloEventparticlehandler.trailsMade - trails, static_cast<int>(waiting.size()));
  EXPECT_FLOAT_EQ(customers.startTime, schedule + 5) << "the customers still to come wait 5 s more";
  for (MoveCustomer* c : waiting) {
    const float loaded = customers.customerDetailsForTotal[static_cast<std::size_t>(c->customerID)]->waitingTime;
    EXPECT_FLOAT_EQ(c->customerDetail.front()->waitingTime, loaded);
    EXPECT_FLOAT_EQ(c->waitingBar->LocalScale().y, 1.f);
  }
  EXPECT_TRUE(boosters.PastryRunning());
  WaitFor([&] { return BlastPlaying(quillo.quilloEventparticlehandler); }, 600);
  EXPECT_TRUE(BlastPlaying(quillo.quilloEventparticlehandler)) << "a trail reached its customer";
  WaitFor([&] { return !boosters.PastryRunning(); }, 60 * 30);
  EXPECT_FALSE(boosters.PastryRunning()) << "it lasts its seconds of play";

  // None left: the button opens the refill, which sells three for its tickets.
  Global::QuilloEventTastyPastryCount.Set(0);
  boosters.UpdateTastryPastryCountInHUD();
  EXPECT_TRUE(Shown(boosters.plusButton));
  Tap("Canvas_Quillo_SuperChef/PastryButton");
  ASSERT_TRUE(Shown(boosters.pastryRefillPopUp));
  EXPECT_FALSE(boosters.PastryRunning()) << "nothing is used";
  const int tickets = Global::QuilloEventTicketsCollected.Get();
  ASSERT_GE(tickets, boosters.iTastryPastryRefillTicketCost);
  Tap("Quillo_TastryPastryPurchasePopUp/Refill");
  EXPECT_EQ(Global::QuilloEventTastyPastryCount.Get(), 3);
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), tickets - boosters.iTastryPastryRefillTicketCost);
  EXPECT_FALSE(Shown(boosters.pastryRefillPopUp));
}

// The last life lost offers more once a level; short of tickets the offer opens the shop and
// takes nothing (a pack bought there for gems adds its tickets); bought, its lives come with
// a pastry used at once; a second loss ends the level.
TEST_F(CelebrityChefRun, TheExtraLifeIsOfferedOnceALevelAndBoughtForItsTickets) {
  InFirstLevel();
  QuilloEventMaster& quillo = *QuilloEventMaster::Instance();
  ChefEventBoosters& boosters = Ui().boosters;
  const int price = boosters.iExtraLifeTicketCost;
  const int extra = boosters.iExtraLifeRefillValue;
  ASSERT_GT(extra, 0);
  const int tickets = Global::QuilloEventTicketsCollected.Get();
  ASSERT_GE(tickets, price);

  ASSERT_TRUE(PlayMode::Current().Is(PlayModeKind::kCelebrityChef));
  for (int life = 0; life < 20 && quillo.iLivesAvalaibleForQuilloEventLevel > 0; ++life)
    PlayMode::Current().CustomerLeftWithoutLike();
  ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << driver.Tree();
  EXPECT_EQ(platform::Time::timeScale(), 0) << "the level waits for the answer";
  EXPECT_EQ(boosters.extraLife_TicketCost->text, std::to_string(price));

  Global::QuilloEventTicketsCollected.Set(price - 1);
  Tap("CelebChefExtraLifePurchasePopUp/Window/Content/Refill");
  EXPECT_TRUE(Shown(Ui().quilloEventTicketBuyingPopUp)) << "short of tickets: the shop";
  EXPECT_TRUE(PlayMode::Current().ExtraLifeOfferShown());
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), price - 1);
  EXPECT_EQ(quillo.iLivesAvalaibleForQuilloEventLevel, 0);
  // A pack bought there for gems takes its price, gives its tickets and earns a point of experience.
  const int gems = quillo.values.packGems[0];
  ASSERT_GT(gems, 0);
  GameManager::SetTG(gems);
  const int px = PlayerExperience::PX();
  Tap("CelebChefTicketShop/Window/Content/Pack1/Buy");
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), price - 1 + quillo.values.packTickets[0]);
  EXPECT_EQ(PlayerExperience::PX(), px + 1);
  Global::QuilloEventTicketsCollected.Set(tickets);
  Tap("CelebChefTicketShop/Window/CloseButton");
  EXPECT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << "the offer still waits";
  EXPECT_EQ(platform::Time::timeScale(), 0);

  const int pastries = Global::QuilloEventTastyPastryCount.Get();
  Tap("CelebChefExtraLifePurchasePopUp/Window/Content/Refill");
  EXPECT_FALSE(PlayMode::Current().ExtraLifeOfferShown());
  EXPECT_EQ(quillo.iLivesAvalaibleForQuilloEventLevel, extra);
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), tickets - price);
  EXPECT_EQ(Global::QuilloEventTastyPastryCount.Get(), pastries) << "its pastry is used at once";
  EXPECT_TRUE(boosters.PastryRunning());
  EXPECT_EQ(platform::Time::timeScale(), 1);

  for (int life = 0; life < 20 && quillo.iLivesAvalaibleForQuilloEventLevel > 0; ++life)
    PlayMode::Current().CustomerLeftWithoutLike();
  EXPECT_FALSE(PlayMode::Current().ExtraLifeOfferShown()) << "offered once";
  WaitFor([&] { return Shown(Ui().quilloEvent_ResultScreen); });
  EXPECT_TRUE(Shown(Ui().quilloEvent_LevelFailed));
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), tickets - price) << "nothing more is taken";
}

class CelebrityChefState : public StateTest {};

TEST_F(CelebrityChefState, ABadServerDateKeepsTheEventShutWithoutThrowing) {
  for (const char* text : {"not a date", "", "2026-13-45 99:00:00"}) {
    SCOPED_TRACE(text);
    Global::QuilloEventStartDateFromServer.Set(text);
    Global::QuilloEventEndDateFromServer.Set("2036-01-03 00:00:00");
    EXPECT_NO_THROW(EXPECT_FALSE(CelebrityChefWindowOpen(Global::QuilloEventStartDateFromServer.Get(),
                                                         Global::QuilloEventEndDateFromServer.Get(),
                                                         platform::DateTime::Utc(2026, 2, 1))));
    Global::IsQuilloEventEnabledFromSwrve = true;
    Global::starsAchievedPerLevel[9] = 1;
    EXPECT_NO_THROW(EXPECT_FALSE(QuilloEventMaster::IsQuilloEventActivatedForplayer()));
  }
}

TEST(CelebrityChefVariant, TheShippedRowsReadWholeForEveryVariant) {
  const std::string shipped = platform::Resources::ReadText(QuilloEventMaster::kVariantResource).value_or("");
  ASSERT_FALSE(shipped.empty());
  for (auto variant : {PlayerQuilloEventVarient::variant_a, PlayerQuilloEventVarient::variant_b,
                       PlayerQuilloEventVarient::variant_c}) {
    CelebrityChefValues v;
    EXPECT_TRUE(ReadCelebrityChefVariant(shipped, variant, v));
    for (const Milestone& m : v.milestones) {
      EXPECT_GT(m.likesRequired, 0);
      EXPECT_GT(m.gems, 0);
    }
    EXPECT_LT(v.ticketCost[0], v.ticketCost[2]);
    EXPECT_GT(v.likesPerCustomer, 0);
  }
  // Nine rows are not a ladder of ten: the read fails and keeps what it held.
  std::string shortList = shipped;
  const std::size_t last = shortList.rfind(",\n    {");
  shortList.erase(last, shortList.find('}', last) - last + 1);
  CelebrityChefValues v;
  EXPECT_FALSE(ReadCelebrityChefVariant(shortList, PlayerQuilloEventVarient::variant_c, v));
  EXPECT_EQ(v.milestones[0].likesRequired, 0);
}

class RecipeBookTest : public StateTest {};

TEST_F(RecipeBookTest, TheBookStopsAtItsLastRecipeAndShowsLockedPeriodsWithTheirDates) {
  const platform::DateTime start = platform::DateTime::Utc(2026, 1, 3);
  CookBookHandler book;
  // Period 4: nothing unlocks, and the book opens on the last recipe rather than past it.
  book.CheckunlockedRecipe(start, start.AddDays(3 * 28 + 1));
  EXPECT_EQ(book.LastUnlockedRecipe, 2);
  EXPECT_EQ(Global::QuilloEventRecipeUnlockNo.Get(), "000");
  book.ShowCookBook(start, start.AddDays(3 * 28 + 1));
  EXPECT_EQ(book.RecipePage, 2);
  EXPECT_TRUE(book.mbItemLocked);
  EXPECT_FALSE(book.NextShown()) << "nothing after the last recipe";
  book.NextButtonEnable();
  EXPECT_EQ(book.RecipePage, 2);

  // Period 1 won: its recipe reads page by page, the "@" breaking lines.
  book.CheckunlockedRecipe(start, start.AddDays(2));
  EXPECT_EQ(Global::QuilloEventRecipeUnlockNo.Get(), "100");
  book.ShowCookBook(start, start.AddDays(30));
  EXPECT_EQ(book.RecipePage, 0);
  EXPECT_FALSE(book.mbItemLocked);
  EXPECT_FALSE(book.PreviousShown());
  EXPECT_NE(book.PageText().find('\n'), std::string::npos);
  EXPECT_EQ(book.PageCounter(), "Page 1 of 2");
  book.NextButtonEnable();
  EXPECT_EQ(book.PageNo, 1);
  book.NextButtonEnable();  // past its last page: the next recipe, still locked in period 2
  EXPECT_EQ(book.RecipePage, 1);
  EXPECT_TRUE(book.mbItemLocked);
  EXPECT_EQ(book.myEndDate, start.AddDays(56));
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The back key over the event's popups in its level, top one first: the shop
// over the extra-life offer, then the offer (declined, nothing taken), then
// the result, which leads home to the city map.
TEST_F(CelebrityChefRun, TheBackKeyAnswersTheEventsPopupsOverItsLevelTopFirst) {
  InFirstLevel();
  QuilloEventMaster& quillo = *QuilloEventMaster::Instance();
  for (int life = 0; life < 20 && quillo.iLivesAvalaibleForQuilloEventLevel > 0; ++life)
    PlayMode::Current().CustomerLeftWithoutLike();
  ASSERT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << driver.Tree();
  const int tickets = Global::QuilloEventTicketsCollected.Get();
  Ui().TapOnTicketsBuyButton();
  ASSERT_TRUE(Shown(Ui().quilloEventTicketBuyingPopUp));
  const auto press = [&] {
    driver.Back();
    driver.Wait(0.5);
  };
  press();
  EXPECT_FALSE(Shown(Ui().quilloEventTicketBuyingPopUp));
  EXPECT_TRUE(PlayMode::Current().ExtraLifeOfferShown()) << "the offer under the shop stays";
  press();
  EXPECT_FALSE(PlayMode::Current().ExtraLifeOfferShown());
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), tickets);
  WaitFor([&] { return Shown(Ui().quilloEvent_ResultScreen); });
  ASSERT_TRUE(Shown(Ui().quilloEvent_LevelFailed));
  driver.Back();
  WaitFor([&] {
    MenuSystem* menu = MenuSystem::instance();
    return menu && menu->CurrentStateID() == StateID::CitySelectionState;
  });
  ASSERT_TRUE(MenuSystem::instance());
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::CitySelectionState) << driver.Tree();
}

// Short of tickets the level's button opens the shop; a pack bought there for gems takes
// its own price, adds its own tickets, and its tickets fly to the shop's count, which
// swells once as they land. Short of gems nothing is taken.
TEST_F(CelebrityChefRun, ATicketPackBoughtForGemsFliesItsTicketsToTheShopsCount) {
  OnMapAt("2026-01-05T12:00:00");
  ASSERT_TRUE(LauncherShown()) << driver.Tree();
  HearTheChefsGreeting();
  Tap("CelebrityChefButton");
  Tap("CelebChefInfoPopUp/Window/Content/GetStarted");
  driver.Wait(0.3);
  Tap("CelebChefMainPopup/Window/Content/Play");
  driver.Wait(0.3);
  HearTheReminder();
  Global::QuilloEventTicketsCollected.Set(0);
  Tap("Level1/Play");
  ASSERT_TRUE(Shown(Ui().quilloEventTicketBuyingPopUp)) << "no ticket to play: the shop";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);

  QuilloEventMaster& quillo = *QuilloEventMaster::Instance();
  const int price = quillo.values.packGems[2];
  const int tickets = quillo.values.packTickets[2];
  ASSERT_GT(price, quillo.values.packGems[0]) << "the third pack is not the first";
  GameManager::SetTG(price - 1);
  Tap("CelebChefTicketShop/Window/Content/Pack3/Buy");
  EXPECT_EQ(GameManager::TG(), price - 1) << "one gem short buys nothing";
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), 0);
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(title && Shown(title->textPopUp)) << "the player is told gems are short";
  title->DisableTextPopUp();

  GameManager::SetTG(price);
  Tap("CelebChefTicketShop/Window/Content/Pack3/Buy");
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), tickets);
  EXPECT_EQ(Ui().ticketShopTotal->text, std::to_string(tickets));
  ASSERT_TRUE(Ui().collectionEndPos);
  // The event's own ticket, not the chef challenge's: the two are counted apart.
  auto sprite = [](const platform::Node* node) {
    const platform::UiImage* image = node ? node->GetComponent<platform::UiImage>() : nullptr;
    return image && image->sprite ? image->sprite->name : std::string();
  };
  EXPECT_EQ(sprite(Ui().quilloEventTicketBuyingPopUp->FindDeep("Tickets")->FindDeep("Icon")), "CelebTicket");
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  ASSERT_TRUE(icons && icons->parentObj && icons->parentObj->ChildCount() == 1);
  EXPECT_EQ(sprite(icons->parentObj->Children().front().get()), "CelebTicket") << "the flying ticket";
  const TicketFlight flight = WatchTicketsLand(driver, *Ui().collectionEndPos);
  EXPECT_EQ(flight.flying, 1) << "one icon flies for the pack";
  EXPECT_TRUE(flight.landed);
  EXPECT_EQ(flight.swells, 1);
  EXPECT_TRUE(flight.settled);
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), tickets) << "the landing adds nothing more";
}

}  // namespace
}  // namespace kalvette::testing
