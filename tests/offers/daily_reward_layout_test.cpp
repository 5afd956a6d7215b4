// The daily reward calendar reads from the right in Arabic and from the left
// in any other language, and stays so when the store is opened and closed
// over it and when the map is entered again under it.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "offers/daily_reward_system.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "shell/text_language_store.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/session_state.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

class DailyRewardLayout : public ShellTest {
 protected:
  static inline const platform::DateTime kNow = platform::DateTime::Utc(2027, 1, 7, 12, 0);

  void SetUp() override {
    ShellTest::SetUp();
    GuidesDone();
  }
  static void GuidesDone() {
    Global::isWelcomingOnBoardingDone.Set(true);
    Global::IsSpaceStreetTripOnBoardingDone.Set(true);
  }
  // A new start of the game on a fresh profile.
  void Anew() {
    driver.Stop();
    ResetRun();
    FreshProcess();
    GuidesDone();
  }
  void TearDown() override {
    TextLanguageStore::Choose("English");
    ShellTest::TearDown();
  }
  // The map in a language, with day 1 of the calendar due and its popup showing.
  void CalendarShowing(const char* language) {
    Start("MainMenu");
    driver.Wait(1.0);
    TextLanguageStore::Choose(language);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    ConfigResponse::LoadBalanceDocument();
    SessionHandler::instance()->currentTimeFromServer = kNow;
    DailyRewardSystem::dateInitialized.Set(Global::DateText(kNow.AddDays(-1)));
    DailyRewardSystem::SetLastTimeUserArrived(kNow.AddDays(-1));
    ReenterMap();
    ASSERT_NE(DailyRewardSystem::instance(), nullptr);
    ASSERT_TRUE(DailyRewardSystem::instance()->PopupShown()) << driver.Tree();
  }
  // Out to the party bus and back: the map's entry lays the calendar out again.
  void ReenterMap() {
    Menu().changeState(StateID::SlotMachineState, false);
    driver.Wait(0.5);
    Tap("PartyBusBack");
    driver.Wait(0.8);
    ASSERT_EQ(Current(), StateID::CitySelectionState) << driver.Tree();
  }
  // Each row's days from the left of the screen, as the player reads them.
  static std::vector<std::string> ShownOrder() {
    std::vector<std::string> days;
    for (const auto& row : DailyRewardSystem::instance()->row) {
      std::vector<std::pair<float, std::string>> placed;
      for (const auto& card : row->Children()) {
        placed.emplace_back(card->GetComponent<platform::UiRect>()->anchoredPosition.x, card->name);
      }
      std::sort(placed.begin(), placed.end());
      for (const auto& [x, name] : placed) days.push_back(name);
    }
    return days;
  }
  // The rows' children in their sibling order.
  static std::vector<std::string> SiblingOrder() {
    std::vector<std::string> days;
    for (const auto& row : DailyRewardSystem::instance()->row) {
      for (const auto& card : row->Children()) days.push_back(card->name);
    }
    return days;
  }
  // The store over the calendar, as from its counters' taps, and back by the back key.
  void OpenAndCloseTheStore() {
    Menu().changeState(StateID::StoreMenuState, true);
    driver.Wait(0.5);
    ASSERT_EQ(Current(), StateID::StoreMenuState);
    ASSERT_TRUE(DailyRewardSystem::instance()->PopupShown()) << "the calendar waits under the store";
    driver.Back();
    driver.Wait(0.5);
    ASSERT_NE(Current(), StateID::StoreMenuState);
  }
};

TEST_F(DailyRewardLayout, TheCalendarKeepsItsLanguagesOrderThroughStoreVisits) {
  struct Case {
    const char* language;
    bool fromTheRight;
  };
  for (const Case& c : {Case{"Arabic", true}, Case{"English", false}}) {
    SCOPED_TRACE(c.language);
    Anew();
    CalendarShowing(c.language);
    std::vector<std::string> expected;
    for (int r = 0; r < 4; ++r) {
      for (int k = 0; k < 7; ++k) {
        const int day = r * 7 + (c.fromTheRight ? 7 - k : k + 1);
        expected.push_back("Day" + std::to_string(day));
      }
    }
    EXPECT_EQ(ShownOrder(), expected);
    EXPECT_EQ(SiblingOrder(), expected) << "the children stand in the order they are seen";
    for (int visit = 1; visit <= 2; ++visit) {
      OpenAndCloseTheStore();
      EXPECT_EQ(ShownOrder(), expected) << "after store visit " << visit;
      EXPECT_EQ(SiblingOrder(), expected) << "after store visit " << visit;
    }
    // The calendar covers the bus's back button, so the test changes the screens itself.
    Menu().changeState(StateID::SlotMachineState, false);
    driver.Wait(0.5);
    Menu().changeState(StateID::CitySelectionState, false);
    driver.Wait(0.8);
    ASSERT_TRUE(DailyRewardSystem::instance()->PopupShown());
    EXPECT_EQ(ShownOrder(), expected) << "after the map's next entry";
  }
}

}  // namespace
}  // namespace kalvette::testing
