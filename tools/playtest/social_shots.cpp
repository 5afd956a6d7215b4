/*
 * Sets up and describes pictures of the social features, with the sandbox taking the place of the
 * network and the live service. Social wraps each picture in the same path: LoggedInOnTheMap opens
 * the city map and logs in, an optional act changes the screen, and a short wait lets it settle.
 * The acts rely on that setup, because they use the menu, the map and the friends it leaves ready.
 * These objects are shared by the whole run, so the setup resets them and the message picture
 * takes its message off the server again.
 */
#include "playtest/social_shots.h"

#include <functional>
#include <string>

#include "analytics/facebook_manager.h"
#include "analytics/swrve_manager.h"
#include "app/runtime.h"
#include "map/career_state.h"
#include "map/city_map_friends.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "sandbox/sandbox.h"
#include "sandbox/server.h"
#include "sandbox/switch_file.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "title/main_menu_state.h"

namespace playtest {
namespace {

namespace K = kalvette;

// On the city map, logged in to the social network's stand-in, its friends' pictures in.
bool LoggedInOnTheMap(Driver& d, std::string* error) {
  K::MenuSystem::ResetRunStatics();
  K::Global::isGamePlayState = false;
  // With this on and the play state off, the menu scene opens on the city map instead of the
  // title; the check below depends on it.
  K::Global::loadCitySelectionState = true;
  // Drops friends left from an earlier picture, so the map shows only those fetched after this
  // login.
  K::FacebookManager::ClearFriends();
  platform::SceneManager::Load("MainMenu");
  d.Wait(1.6);
  K::MenuSystem* menu = K::MenuSystem::instance();
  if (!menu || menu->CurrentStateID() != K::StateID::CitySelectionState || !K::FacebookManager::instance()) {
    if (error) *error = "the menu scene did not open on the city map";
    return false;
  }
  sandbox::SocialStandIn& social = K::Runtime::LocalSandbox()->Social();
  // The answer is chosen before LogIn so that the request is accepted. Poll then moves the login
  // on, and the callback is empty because the friends are asked for separately afterwards.
  social.SetAnswer(sandbox::SocialStandIn::Answer::kAccept);
  social.LogIn([](std::optional<sandbox::SocialAccount>) {});
  social.Poll();
  K::FacebookManager::instance()->GetFriends();
  // Time for the friends' pictures to arrive before an act uses them.
  d.Wait(1.0);
  return true;
}

// The act is copied into the plan because it runs later, when the picture is taken. An empty one
// is allowed and leaves the map as the setup made it, as in the first plan.
ShotPlan Social(std::string name, std::function<void(Driver&)> act) {
  return {std::move(name), [act](Driver& d, std::string* error) {
            if (!LoggedInOnTheMap(d, error)) return false;
            if (act) act(d);
            d.Wait(0.6);
            return true;
          }};
}

}  // namespace

std::vector<ShotPlan> SocialShots() {
  return {
      Social("social_map_friends", {}),
      Social("social_map_friends_fanned",
             [](Driver&) {
               if (auto* sorter = K::FacebookFriendDisplaySorter::instance()) sorter->OnTapFbFriendPicture(2);
             }),
      // The career screen reads the same friends by the level they reached on the chosen street.
      Social("social_career_friends",
             [](Driver& d) {
               // Unlocked before the career screen opens, so its card for this street can be
               // chosen. The 1 here and in OnClickCityCard is the same index.
               K::Global::citiesUnlocked[1] = true;
               K::CitySelectionState::instance()->OpenCareer();
               d.Wait(0.6);
               // The pizza street's card: its two friends at the levels they reached.
               if (auto* career = K::MenuSystem::instance()->node().GetComponent<K::CareerState>())
                 career->OnClickCityCard(1);
               d.Wait(1.0);
             }),
      Social("social_map_friends_logged_out",
             [](Driver& d) {
               K::FacebookManager::instance()->OnClickConfirmFBLogout();
               d.Wait(0.3);
             }),
      Social("social_in_app_message",
             [](Driver& d) {
               // The message must be on the server before the manager is told to check, or the
               // check would find nothing to show.
               K::Runtime::LocalSandbox()->GetServer().Switches().SetInAppMessage(
                   "shot", "Kalvette", "Fresh dishes on every street this week!");
               if (K::SwrveManager* live = K::SwrveManager::GetInstance()) live->CheckInAppMessages();
               d.Wait(0.8);
               // Cleared on the server after the game has had time to fetch it, so later pictures
               // do not get the message too.
               K::Runtime::LocalSandbox()->GetServer().Switches().ClearInAppMessages();
             }),
  };
}

}  // namespace playtest
