/*
 * Prepares a player and a running star collecting event, then describes pictures of its panel,
 * rewards, jar button and level result. HaulPlayer writes the player's stored progress and
 * ServeEdition supplies the event's settings and files; both have to be done before the scene
 * loads. OnMap does this for the map and menu pictures and then runs a short act on the event
 * system, and JarOver builds on it for other screens. ResultWithStars repeats the preparation but
 * enters a level and jumps to its result. Progress is kept in stored values shared between
 * pictures, so each one writes its own starting point.
 */
#include "playtest/star_haul_shots.h"

#include <functional>

#include "analytics/swrve_manager.h"
#include "events/star_collect_event_system.h"
#include "events/star_collect_stored.h"
#include "events/star_collect_supplier.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "playtest/level_shots.h"
#include "sandbox/event_calendar.h"
#include "sandbox/star_collect_files.h"
#include "save/pending_feature_values.h"
#include "shell/menu_system.h"
#include "startup/level_data.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"

namespace playtest {
namespace {

namespace K = kalvette;
namespace pending = kalvette::save::pending;

// The stand-in's edition of today, its values and its two files, as the game takes them.
bool ServeEdition(std::string* error) {
  // Both resets come before the settings below, so that nothing from an earlier picture's edition
  // is left and nothing set here is lost.
  K::StarCollectEventSystem::ResetRunStatics();
  K::StarCollectSupplier::ResetRunStatics();
  K::SwrveManager* live = K::SwrveManager::GetInstance();
  live->_isStarCollectEventOn = true;
  live->starCollectEventNumbers = K::StarCollectEventNumbers::variant_a;
  // The attributes are worked out from the game's server time, the same clock HaulPlayer uses for
  // the start time, so the edition and the player's run agree on the date.
  const auto attributes = sandbox::CalendarAttributes("star_collect_event", K::SessionHandler::CurrentTimeFromServer());
  // The supplier asks for its settings by name through this callback. A name not among the
  // attributes gets an empty string instead of failing. The attributes are captured by value, so
  // the callback holds its own copy.
  K::StarCollectSupplier::TakeConfiguration([attributes](std::string_view, std::string_view name) {
    for (const auto& [key, value] : attributes)
      if (key == name) return value;
    return std::string();
  });
  auto built = platform::Resources::Find("bundles/star_haul.kvb");
  std::optional<platform::Bytes> bytes = built ? platform::ReadFile(*built) : std::nullopt;
  // The tests run left to right: the bytes are used only if the bundle was found and read, and the
  // document is written only after the bundle was stored. Any of these failing gives the one error
  // below.
  if (!bytes || !K::StarCollectEventSystem::WriteAssetBundleToLocal(platform::ToText(*bytes)) ||
      !K::StarCollectEventSystem::WriteFilesToLocal(sandbox::StarCollectDocument())) {
    if (error) *error = "the star haul's files cannot be taken";
    return false;
  }
  return true;
}

// A player some way into the first street, with a run of the haul `stars` stars in.
void HaulPlayer(int stars, bool firstClaimed) {
  // Clears every level's stars first, then gives two to each of the first ten, 20 in all. The
  // index is one less than the level number, so 0 to 9 are levels 1 to 10, and level 11 is the
  // latest unlocked.
  K::Global::starsAchievedPerLevel = {};
  for (int i = 0; i < 10; ++i) K::Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 2;
  K::Global::latestLevelUnlocked[0] = 11;
  K::Global::SaveStarsAchievedPerLevel();
  K::Global::SaveCityDetails();
  K::Global::IsDemoLevelCompleted.Set(true);
  K::PlayerExperience::SetPL(6);
  K::GameManager::SetTC(3100);
  K::GameManager::SetTG(25);
  pending::IsStarCollectEventTimerStarted.Set(true);
  // Puts the start two days and five hours back, so the run is already under way: at noon on the
  // 10th it reads 07:00 on the 8th. It is stored as text, in the game's own date form.
  pending::StarCollectEventStartTime.Set(
      K::Global::DateText(K::SessionHandler::CurrentTimeFromServer().AddDays(-2).AddHours(-5)));
  pending::EventStarsCollected.Set(stars);
  pending::Milestone1RewardCollected.Set(firstClaimed);
}

using Act = std::function<void(K::StarCollectEventSystem&, Driver&)>;

// The picture is taken `settle` seconds after the act.
ShotPlan OnMap(std::string name, int stars, bool firstClaimed, Act act, double settle = 1.2) {
  // The captures are by value because the plan runs long after OnMap has returned.
  return {std::move(name), [stars, firstClaimed, act, settle](Driver& d, std::string* error) {
            K::MenuSystem::ResetRunStatics();
            K::Global::isGamePlayState = false;
            K::Global::loadCitySelectionState = true;
            HaulPlayer(stars, firstClaimed);
            if (!ServeEdition(error)) return false;
            // Has to follow ServeEdition, which takes in the edition's version. Matching the
            // player's number to it makes the stored stars belong to the edition being served.
            pending::CurrenctStarCollectEventVersionNum.Set(K::Global::starCollectEventVersion.Get());
            platform::SceneManager::Load("MainMenu");
            d.Wait(1.6);
            K::StarCollectEventSystem* haul = K::StarCollectEventSystem::Instance();
            // Checked before the act, which receives the event system as a reference and so needs
            // it to exist.
            if (!haul || !K::CitySelectionState::instance()) {
              if (error) *error = "the city map or its star haul is not up";
              return false;
            }
            if (act) act(*haul, d);
            d.Wait(settle);
            return true;
          }};
}

// The jar button over another of the menus, where it must keep off the screen's cards and buttons.
ShotPlan JarOver(std::string name, K::StateID screen) {
  // Four stars with the first milestone claimed, the same state as the plain jar picture, so only
  // the screen behind the jar differs.
  return OnMap(std::move(name), 4, true, [screen](K::StarCollectEventSystem& s, Driver& d) {
    K::MenuSystem::instance()->changeState(screen, true);
    d.Wait(1.0);
    // Asked for after the second's wait, so the jar is placed for the new screen and not for the
    // map it came from.
    s.CheckStateForButtonDisplay();
  });
}

bool ResultWithStars(Driver& d, std::string* error) {
  HaulPlayer(1, false);
  if (!ServeEdition(error)) return false;
  pending::CurrenctStarCollectEventVersionNum.Set(K::Global::starCollectEventVersion.Get());
  // HaulPlayer gave this level two stars. Setting it back to none makes the three earned below all
  // new, which is what the jar collects.
  K::Global::starsAchievedPerLevel[6] = 0;
  // The level's lessons are done, so nothing stands over the result.
  for (const auto* done : {&K::Global::isPastaOnBoardingDone, &K::Global::isCoffeeOnBoardingDone,
                           &K::Global::isGarlicBreadOnBoardingDone, &K::Global::isWhitePastaOnBoardingDone})
    done->Set(true);
  if (!PlayingLevel(d, 7, nullptr, error)) return false;
  K::GameManager& level = *K::GameManager::instance();
  // Counts from zero here, so level 7 is 6, the same index as the stars cleared above.
  K::GameManager::levelNumber = 6;
  for (std::size_t i = 0; i < level.goldStar.size(); ++i) {
    // The handle can be empty, so the node is tested before it is switched on.
    if (platform::Node* star = level.goldStar[i].Get()) star->SetActive(true);
  }
  // Twelve coins over the third target: a target of 500 would give 512.
  K::GameManager::coinsCollected = K::LevelData::levelTarget[2] + 12;  // three stars' worth: no lesson stands over it
  // Served equals the total, so the result shows a level with no customer missed.
  K::Global::noOfCustomersServedInCurrentLevel = 11;
  K::Global::totalNoOfCustomers = 11;
  // Goes straight to the result screen with the figures above, without playing the level out.
  K::MenuSystem::instance()->changeState(K::StateID::LevelResultState, false);
  d.Wait(2.9);  // the first star in flight, the jar opened for it
  return true;
}

}  // namespace

std::vector<ShotPlan> StarHaulShots() {
  return {
      OnMap("star_haul_panel", 2, false, [](K::StarCollectEventSystem& s, Driver&) { s.OnJarButtonTapped(); }),
      OnMap("star_haul_second_band", 5, true, [](K::StarCollectEventSystem& s, Driver&) { s.OnJarButtonTapped(); }),
      OnMap("star_haul_info", 2, false,
            [](K::StarCollectEventSystem& s, Driver& d) {
              // The info button belongs to the panel, so the jar is tapped first and the panel
              // given time to open.
              s.OnJarButtonTapped();
              d.Wait(0.8);
              s.OnInfoButtonTapped();
            }),
      OnMap("star_haul_reward", 3, false, nullptr),
      // The first milestone claimed: its gem on the way to the wallet.
      OnMap(
          "star_haul_gem_flight", 3, false,
          [](K::StarCollectEventSystem& s, Driver& d) {
            // The reward needs to be up before it can be claimed. The settle time of 0.25 in place
            // of the usual 1.2 catches the gem on its way instead of after it has landed.
            d.Wait(1.2);
            s.ClaimMileStoneReward();
          },
          0.25),
      OnMap("star_haul_end", 9, true,
            [](K::StarCollectEventSystem& s, Driver& d) {
              // HaulPlayer has marked the first milestone claimed, and this marks the second, so
              // the claim below is for what comes after them.
              pending::Milestone2RewardCollected.Set(true);
              d.Wait(2.0);
              s.ClaimMileStoneReward();
              d.Wait(1.6);
            }),
      OnMap("star_haul_jar_button", 4, true,
            [](K::StarCollectEventSystem& s, Driver& d) {
              d.Wait(1.0);
              s.CheckStateForButtonDisplay();
            }),
      JarOver("star_haul_jar_upgrades", K::StateID::UpgradeMenuState),
      JarOver("star_haul_jar_exterior", K::StateID::ExteriorUpgradeState),
      JarOver("star_haul_jar_store", K::StateID::StoreMenuState),
      JarOver("star_haul_jar_goals", K::StateID::AchievementState),
      {"star_haul_result", ResultWithStars},
  };
}

}  // namespace playtest
