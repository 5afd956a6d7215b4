// The events' popups that open by themselves on the city map take turns: in a
// week where the chef challenge, the celebrity chef and the star jar all run,
// the map shows one of their popups at a time, and a jar milestone reached
// while a chef event's popup is open waits until the player has closed it.

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "analytics/swrve_manager.h"
#include "events/quillo_event_master.h"
#include "events/star_collect_event_system.h"
#include "events/star_collect_supplier.h"
#include "events/super_chef_master.h"
#include "save/pending_feature_values.h"
#include "shell/menu_fixture.h"
#include "startup/road_fixture.h"
#include "state/city_arrays.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"

namespace kalvette::testing {
namespace {

namespace pending = save::pending;

// Each popup that may open by itself, and the touch that closes it.
struct EventPopup {
  const char* window;
  const char* close;
};
constexpr EventPopup kPopups[] = {
    {"SuperChefMainPopup/Window", "SuperChefMainPopup/Window/CloseButton"},
    {"CelebChefMainPopup/Window", "CelebChefMainPopup/Window/CloseButton"},
    {"StarHaulPanel/Window", "StarHaulPanel/Window/CloseButton"},
    {"StarHaulReward/Window", "StarHaulReward/Window/Content/ClaimButton"},
};

class EventPopupsTurns : public Road {
 protected:
  void SetUp() override {
    StarCollectEventSystem::ResetRunStatics();
    StarCollectSupplier::ResetRunStatics();
    SuperChefMaster::SuperChefEventAutoPopup = false;
    QuilloEventMaster::quilloEventAutoPopup = false;
  }
  void TearDown() override {
    Road::TearDown();
    StarCollectEventSystem::ResetRunStatics();
    StarCollectSupplier::ResetRunStatics();
    Global::starsAchievedPerLevel = {};
  }
  std::vector<const EventPopup*> ShownNow() {
    std::vector<const EventPopup*> shown;
    for (const EventPopup& popup : kPopups)
      if (driver.Find(popup.window)) shown.push_back(&popup);
    return shown;
  }
};

TEST_F(EventPopupsTurns, TheMapShowsOneEventPopupAtATimeAndAMilestoneWaitsItsTurn) {
  Start({.now = "2026-01-05T12:00:00"});  // both chefs' weeks and the jar's month run
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  // A player past the streets' tenth level who has met all three events before.
  for (std::size_t level : {7, 8, 9}) Global::starsAchievedPerLevel[level] = 1;
  Global::SaveStarsAchievedPerLevel();
  for (const Stored<Flag>* done :
       {&Global::IsDemoLevelCompleted, &Global::SuperChefBoardingDone, &Global::SuperChefGetStartedClicked,
        &Global::QuilloEventBoardingDone, &Global::QuilloEventGetStartedClicked})
    done->Set(true);
  SwrveManager::GetInstance()->starCollectEventNumbers = StarCollectEventNumbers::variant_a;  // 3, 6, 9 stars

  // The map opened again, as after a level.
  MenuSystem& menu = *MenuSystem::instance();
  menu.changeState(StateID::CareerState, false);
  driver.Wait(0.3);
  menu.changeState(StateID::CitySelectionState, false);

  std::set<std::string> seen;
  bool starsAdded = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (seen.size() < std::size(kPopups) && std::chrono::steady_clock::now() < until) {
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::vector<const EventPopup*> shown = ShownNow();
    ASSERT_LE(shown.size(), 1u) << "two event popups at once:\n" << driver.Tree();
    if (shown.empty()) continue;
    const std::string window = shown.front()->window;
    // The jar reaches its first mark while a chef event's popup is open: its reward waits.
    if (!starsAdded && window.find("Chef") != std::string::npos && StarCollectEventSystem::RunInProgress()) {
      StarCollectEventSystem::UpdateStars(3);
      starsAdded = true;
      driver.Wait(1.0);
      ASSERT_EQ(ShownNow().size(), 1u) << driver.Tree();
    }
    seen.insert(window);
    driver.Wait(0.3);
    std::string error;
    ASSERT_TRUE(driver.Tap(shown.front()->close, &error)) << error << "\n" << driver.Tree();
  }
  for (const EventPopup& popup : kPopups) EXPECT_TRUE(seen.contains(popup.window)) << popup.window;
  EXPECT_TRUE(pending::Milestone1RewardCollected.Get()) << "the milestone was claimed in its turn";
}

}  // namespace
}  // namespace kalvette::testing
