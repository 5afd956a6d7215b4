// What a won level brings over its result comes one popup at a time: the chef
// challenge's tickets, then the celebrity chef's, then a player level reached
// on the way, each after the one before has closed, and the result's own
// buttons wait under them.

#include <gtest/gtest.h>

#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "level/player_experience.h"
#include "level/result_fixture.h"
#include "platform/ui_label.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/stored_events.h"

namespace kalvette::testing {
namespace {

constexpr const char* kChefTickets = "SuperChefNormalLevelTicketPopUp/Window";
constexpr const char* kCelebrityTickets = "CelebChefNormalLevelTicketPopUp/Window";
constexpr const char* kLevelUp = "PlayerLevelUpScreen/Window/Content/CollectButton";

class ResultPopupsInTurn : public GuidedResultTest {
 protected:
  void SetUp() override {
    GuidedResultTest::SetUp();
    const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
    const std::string start = Global::DateText(now - platform::TimeSpan(1, 0, 0, 0));
    const std::string end = Global::DateText(now + platform::TimeSpan(9, 0, 0, 0));
    Global::isSuperChefEnabledFromSwrve = true;
    Global::superChefEventStartDateFromServer.Set(start);
    Global::superChefEventEndDateFromServer.Set(end);
    Global::superChefVersionFromServer.Set(3);
    Global::ticketsEarnedPlayingNormalLevels = 3;
    Global::IsQuilloEventEnabledFromSwrve = true;
    Global::QuilloEventStartDateFromServer.Set(start);
    Global::QuilloEventEndDateFromServer.Set(end);
    Global::quilloTicketsEarnedPlayingNormalLevels = 3;
  }
  void TearDown() override {
    Global::isSuperChefEnabledFromSwrve = false;
    Global::ticketsEarnedPlayingNormalLevels = 0;
    SuperChefMaster::eventRunning = false;
    SuperChefMaster::SuperChefEventAutoPopup = false;
    Global::IsQuilloEventEnabledFromSwrve = false;
    Global::quilloTicketsEarnedPlayingNormalLevels = 0;
    Global::isPlayerLevelUp.Set(false);
    GuidedResultTest::TearDown();
  }
  // Which of the three popups show now, in their order.
  std::vector<bool> Showing() { return {Visible(kChefTickets), Visible(kCelebrityTickets), Visible(kLevelUp)}; }
};

TEST_F(ResultPopupsInTurn, TicketsAndALevelUpComeOneAfterTheOther) {
  Global::starsAchievedPerLevel[8] = Global::starsAchievedPerLevel[9] = 3;
  Global::isLevelUpOnBoardingDone.Set(true);
  PlayerExperience::SetPL(1);
  PlayerExperience::SetPX(45);
  GameManager::coinsCollected = LevelData::levelTarget[2];
  EndLevel(12, 3, 4);
  using Seen = std::vector<bool>;
  ASSERT_EQ(Showing(), (Seen{true, false, false})) << "the chef challenge's tickets come first, alone";
  // The experience that completes a player level lands on the HUD meanwhile.
  PlayerExperience::SetPX(PlayerExperience::PX() + 10);
  PlayerExperience::CalculatePlayerExperience();
  ASSERT_TRUE(Global::isPlayerLevelUp.Get());
  GenerateCollectableCoins::instance()->GenerateXP(1, {0, 0, 0}, {-590, 310, 0});
  driver.Frames(150);
  ASSERT_EQ(Showing(), (Seen{true, false, false})) << "the level-up came over the tickets";
  // A tap on the result's way on, under the popup, does not leave.
  Tap("Result_Next");
  EXPECT_EQ(Menu().CurrentStateID(), StateID::LevelResultState);
  Tap(std::string(kChefTickets) + "/Content/Ok");
  driver.Wait(1);
  ASSERT_EQ(Showing(), (Seen{false, true, false})) << "then the celebrity chef's";
  Tap(std::string(kCelebrityTickets) + "/Content/Ok");
  driver.Wait(1);
  ASSERT_EQ(Showing(), (Seen{false, false, true})) << "then the level-up";
  Tap(kLevelUp);
  driver.Wait(1);
  EXPECT_EQ(Showing(), (Seen{false, false, false}));
  EXPECT_EQ(Menu().CurrentStateID(), StateID::LevelResultState) << "nothing left the result on its own";
}

// The celebrity chef's tickets say what they are for, and where: the event's levels, opened by the
// launcher of the city map, named as the launcher is, whole in every language.
TEST_F(ResultPopupsInTurn, TheCelebrityChefsTicketsSayWhereTheyArePlayed) {
  Global::starsAchievedPerLevel[9] = 3;
  Global::isSuperChefEnabledFromSwrve = false;
  Global::isLevelUpOnBoardingDone.Set(true);
  GameManager::coinsCollected = LevelData::levelTarget[2];
  EndLevel(12, 3, 4);
  ASSERT_TRUE(Visible(kCelebrityTickets)) << driver.Tree();
  const platform::Node* says = driver.Find(std::string(kCelebrityTickets) + "/Content/Text/Text");
  ASSERT_TRUE(says) << driver.Tree();
  platform::UiLabel& text = *says->GetComponentInChildren<platform::UiLabel>();
  const std::string shown = Localization::language();
  for (std::string_view language : kLanguageNames) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(std::string(language));
    driver.Frames(1);
    EXPECT_NE(text.text.find(Localization::Get("celebChef")), std::string::npos) << text.text;
    EXPECT_FALSE(text.Clipped()) << "\"" << text.text << "\"";
  }
  Localization::SetLanguage(shown);
}

}  // namespace
}  // namespace kalvette::testing
