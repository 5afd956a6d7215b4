#include <gtest/gtest.h>

#include <optional>

#include "app/runtime.h"
#include "events/seasonal_event_manager.h"
#include "kitchen/street.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "quests/daily_quest_document.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/session_state.h"

namespace {

// Every test starts from what a new start of the program has in memory and
// from a fresh run's state, whatever fixture it has and whatever ran before it
// in this process: a test that leaves the screen it came from or the session's
// launch source behind must not change what the next one reads.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    kalvette::testing::FreshProcess();
    kalvette::testing::ResetRun();
    // What the live-operations service switched on for one test (a chef challenge running, say) is
    // not on for the next until its own start hears it.
    kalvette::Global::ResetRemoteSwitches();
    // The seasonal event's running and announcement marks are kept in memory between its checks.
    kalvette::SeasonalEventManager::ResetRunStatics();
    ForgetTextLanguage();
    ForgetStreets();
    ForgetUpgradeCatalogue();
    // The quest document is read once a run, and its first reading is what makes a fresh profile's
    // account folder when the game starts past the title: a street's art is downloaded into that folder.
    kalvette::DailyQuestServerHandler::ResetForTests();
    ForgetBurnRules();
    // A test that sets no data folder of its own writes into a fresh one of its own, never into the
    // folder the tests were started from.
    data.emplace();
    platform::Services::SetDataFolder(data->Path());
  }
  void OnTestEnd(const testing::TestInfo&) override { data.reset(); }

  // The text table outlives a test, and a start that finds it loaded skips reading the language from its
  // fresh store: the first screen's texts then take the chosen language's default (Chinese) and store it.
  // A new start of the program has read nothing yet.
  static void ForgetTextLanguage() {
    if (!kalvette::Localization::Table().Languages().empty()) kalvette::Localization::Table().Reset();
  }
  // The program's start lists the streets once to name the parameterised tests' cases, then empties the
  // list: what the streets joined on the way (the pasta street's own upgrade key forms, the lessons'
  // steps) stays known. A started game leaves its street list behind and a test may forget the forms;
  // without them the pasta street's keys would read as the numbered ones.
  static void ForgetStreets() {
    kalvette::RegisterStreets();
    kalvette::Street::RemoveAll();
  }
  // The upgrade tables a test filled (or emptied street by street) would otherwise be read by the next
  // test's missions and prices as the balance document's.
  static void ForgetUpgradeCatalogue() {
    using kalvette::UpgradeManager;
    UpgradeManager::ingredientUpgardePerCity.clear();
    UpgradeManager::productUpgradePerCity.clear();
    UpgradeManager::applianceUpgradePerCity.clear();
    UpgradeManager::exteriorUpgradePerCity.clear();
    UpgradeManager::playerXP.reset();
  }

  // An event's no-burn booster taken in one test (a chef challenge played with it) would keep the next
  // test's pans and ovens from burning on a plain street, and a test's short burn time would stand.
  void ForgetBurnRules() const {
    kalvette::Global::isNoBurnBoosterOn = false;
    kalvette::Global::isNoBurnBoosterOnForQuillo = false;
    kalvette::Global::dishBurnTime = startBurnTime;
  }

  const int startBurnTime = kalvette::Global::dishBurnTime;
  std::optional<platform::testing::TempFolder> data;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
