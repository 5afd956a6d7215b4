#include "playtest/map_shots.h"

#include <algorithm>
#include <set>

#include "analytics/swrve_manager.h"
#include "events/seasonal_event_manager.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/career_state.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "map/map_tables.h"
#include "map/weekly_challenge.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"
#include "platform/ui_scroll_view.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/widgets/nodes.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_account.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace playtest {
namespace {

namespace K = kalvette;

// A player some way along: pasta street half played, a few coins, level 12.
void SomeProgress(int pastaLevels = 20, int pizzaLevels = 6) {
  K::Global::starsAchievedPerLevel = {};
  K::Global::isDiscountAvailableForCity = false;     // only the sale's own picture shows its notice
  K::Global::isDailyQuestEnabledFromServer = false;  // only the quests' own pictures show them
  K::Global::isDailyQuestEnabledFromSwrve = false;
  for (int i = 0; i < pastaLevels; ++i) K::Global::starsAchievedPerLevel[i] = 1 + i % 3;
  for (int i = 0; i < pizzaLevels; ++i) K::Global::starsAchievedPerLevel[40 + i] = 2;
  K::Global::citiesUnlocked[1] = true;
  K::Global::SaveStarsAchievedPerLevel();  // the maps read the street progress from the store
  K::Global::SaveCityDetails();
  K::PlayerExperience::SetPL(12);
  K::GameManager::SetTC(42000);
  K::GameManager::SetTG(60);
  // A player this far has learnt the first screens.
  for (const auto* done : {&K::Global::isUpgradeScreenOnBoardingDone, &K::Global::isExteriorUpgradeOnBoardingDone,
                           &K::Global::isAchievementOnBoardingDone, &K::Global::isLevelUpOnBoardingDone}) {
    done->Set(pastaLevels > 0);
  }
  // At level 12 the space street's opening tour has been shown; left due, its words would stand over every map
  // picture and hold the cards' taps.
  K::Global::IsSpaceStreetTripOnBoardingDone.Set(true);
}

// A weekly challenge open on the pasta street, T one day ago.
void OpenChallenge(bool boughtIn, int won = 0) {
  K::Global::isCarnivalChallengeOn = true;
  K::Global::cityIDForEnableChallenge.Set(0);
  K::Global::ChallengeTriggerTime.Set(K::Global::DateText(K::WeeklyChallenge::Now().AddDays(-1)));
  K::Global::isChallangeUnlocked[0] = true;
  K::Global::isChallengeEnabled[0] = boughtIn;
  for (int i = 0; i < 15; ++i) K::Global::starsAchievedPerChallangeLevel[i] = i < won ? 2 : 0;
  // The maps read the challenge's cities and board from the store.
  K::Global::SaveChallengeCityDetails();
  K::Global::SaveChallangeStarsAchievedPerLevel();
  K::WeeklyChallenge::IscarnivalParticipationPopupSurfaced.Set(true);
}

bool OnCityMap(Driver& d, std::string* error) {
  LoadCityMap(d, 1.6);
  if (K::MenuSystem::instance() && K::MenuSystem::instance()->CurrentStateID() == K::StateID::CitySelectionState) {
    return true;
  }
  if (error) *error = "the menu scene did not open on the city map";
  return false;
}

// Reaches the city map with progress set first, does something there and lets popups ease in.
// The map scrolled as far along as it goes.
void ScrollToTheEnd(K::CitySelectionState& m) {
  const platform::UiScrollView* scroll = m.screenScroll.Get();
  const platform::UiRect* view = scroll ? scroll->node().GetComponent<platform::UiRect>() : nullptr;
  if (view && m.gridPos.Get()) m.gridPos->anchoredPosition.x = std::min(0.f, view->Size().x - K::MapTables::kMapWidth);
}

ShotPlan OnMap(std::string name, std::function<void()> before, std::function<void(K::CitySelectionState&)> act) {
  return {std::move(name), [before, act](Driver& d, std::string* error) {
            if (before) before();
            if (!OnCityMap(d, error)) return false;
            if (act) act(*K::CitySelectionState::instance());
            d.Wait(0.6);
            return true;
          }};
}

ShotPlan OnLevelMap(std::string name, int city, std::function<void()> before,
                    std::function<void(K::LevelSelection&)> act = {}) {
  return {std::move(name), [city, before, act](Driver& d, std::string* error) {
            if (before) before();
            K::MenuSystem::ResetRunStatics();
            K::Global::isGamePlayState = false;
            K::Global::cityID = city;
            K::Global::TempCityID.Set(city);
            K::Global::loadLevelSelectionScreen = true;
            platform::SceneManager::Load(K::Street::At(city).SceneName());
            d.Wait(1.8);
            K::MenuSystem* menu = K::MenuSystem::instance();
            if (!menu || menu->CurrentStateID() != K::StateID::LevelSelectionState) {
              if (error) *error = "the street did not open on its level map";
              return false;
            }
            if (act) act(*menu->node().GetComponent<K::LevelSelection>());
            d.Wait(0.7);
            return true;
          }};
}

void ShowTip(const platform::Ref<platform::Node>& tip) {
  if (platform::Node* t = tip.Get()) t->SetActive(true);
}

// The truck already stands at the next level, as after the last visit's hop.
void TruckArrived(int city, int next, int challengeNext = 0) {
  K::Global::currentLevelNo[city] = K::Global::nextLevelNo[city] = next;
  K::Global::SaveCurrentLevelOfCities();
  K::Global::challangeCurrentLevelNo[city] = K::Global::challangeNextLevelNo[city] = challengeNext;
  K::Global::SaveChallangeCurrentLevelOfCities();
}

// The truck in the middle of its hop: the puff where it stood, a moment after it vanished.
ShotPlan TruckPuffing(std::string name) {
  return {std::move(name), [](Driver& d, std::string* error) {
            SomeProgress();
            TruckArrived(0, 19);
            ShotPlan enter = OnLevelMap("", 0, {});
            if (!enter.reach(d, error)) return false;
            K::LevelSelection& map = *K::MenuSystem::instance()->node().GetComponent<K::LevelSelection>();
            for (int frame = 0; frame < 600 && !(map.teleportEffect && map.teleportEffect->IsPlaying()); ++frame) {
              d.Frames(1);
            }
            d.Wait(0.2);
            return true;
          }};
}

// A player with the first `won` levels of a street won, the truck already at the next.
void StreetProgress(int city, int won) {
  SomeProgress();
  K::ConfigResponse::LoadBalanceDocument();  // the street's unlock levels, for the item markers
  for (int i = 0; i < won; ++i)
    K::Global::starsAchievedPerLevel[static_cast<std::size_t>(city) * 40 + static_cast<std::size_t>(i)] = 1 + i % 3;
  K::Global::SaveStarsAchievedPerLevel();  // the level map reads them from the store, as the first streets' do
  // What those wins unlocked is unlocked, so only the items ahead are marked.
  if (const K::Street* street = K::Street::Of(city)) {
    for (const K::UnlockRow& row : street->Unlocks().rows) {
      if (K::street_rows::UnlockLevel(city, row.row) <= won) row.unlock();
    }
  }
  TruckArrived(city, won);
}

// A player who has met the daily quests, with them switched on.
void WithQuests() {
  SomeProgress();
  TruckArrived(0, 20);
  K::Global::isDailyQuestEnabledFromServer = true;
  K::Global::isDailyQuestEnabledFromSwrve = true;
  K::Global::isDailyQuestGeneralOnBoardingDone.Set(true);
}

void QuestButton(K::LevelSelection&, bool open) {
  K::DailyQuestManager::SetQuestDataOnGameStart();
  K::DailyQuestUIHandler* panel = K::DailyQuestUIHandler::Instance();
  if (!panel) return;
  panel->EnableDailyQuest();
  if (open && !panel->isUIActive) panel->OnClickShowUIButton();
}

}  // namespace

ShotPlan StreetLevelMap(std::string name, int city, int won) {
  return OnLevelMap(std::move(name), city, [city, won] { StreetProgress(city, won); });
}

// Every launcher round the map's edges shown at once, as with every event and offer on (the cook-off's
// announcement takes its shortcut's place, so only the shortcut). They are shown last, so nothing that
// hides them runs before the picture.
// At the map's far end the last street's card must stand clear of the launchers at the right.
ShotPlan EveryLauncher(std::string name, bool atTheEnd = false) {
  return {
      std::move(name), [atTheEnd](Driver& d, std::string* error) {
        SomeProgress();
        if (!OnCityMap(d, error)) return false;
        d.Wait(0.6);
        if (atTheEnd) ScrollToTheEnd(*K::CitySelectionState::instance());
        const std::set<std::string> launchers = {"CoinOfferButton",     "GemOfferButton",    "GemTv",
                                                 "DailyQuestButton",    "PartyBusButton",    "LuckyDrawButton",
                                                 "GiftCodeButton",      "StarHaulJarButton", "ChefChallengeButton",
                                                 "CelebrityChefButton", "NavigationButton",  "ChallengeShortcut",
                                                 "SeasonalPlayButton"};
        std::vector<platform::Node*> shown;
        platform::ForEachNode(
            [&](platform::Node& n) {
              if (launchers.contains(n.name)) shown.push_back(&n);
              return true;
            },
            true);
        for (platform::Node* n : shown) {
          for (platform::Node* up = n; up; up = up->Parent()) up->SetActive(true);
        }
        // Shown with no event running, an event launcher's pill (and the bus's) would stand empty: in play it
        // always holds its countdown.
        const std::string countdown = K::SeasonalEventManager::CountdownText(platform::TimeSpan::FromHours(53.2));
        for (platform::Node* n : shown) {
          platform::Node* pill = n->Find("TimerPill") ? n->Find("TimerPill") : n->Find("Timer");
          if (!pill) continue;
          for (platform::UiLabel* label : pill->GetComponentsInChildren<platform::UiLabel>(true)) {
            if (label->text.empty() || label->text == " ") label->text = countdown;
          }
        }
        // The timers that hang off the gem TV, the bus and the play button's shop.
        for (auto [holder, path] : {std::pair{"GemTv", "GemTvGrey"}, std::pair{"GemTv", "GemTvGrey/Countdown"},
                                    std::pair{"PartyBusButton", "Timer"}, std::pair{"NavigationButton", "Street0"}}) {
          platform::Node* n = platform::FindNode(holder);
          if (n && n->Find(path)) n->Find(path)->SetActive(true);
        }
        return true;
      }};
}

std::vector<ShotPlan> MapShots() {
  return {
      OnMap("map_city", [] { SomeProgress(); }, {}),
      EveryLauncher("map_city_every_launcher"),
      EveryLauncher("map_city_every_launcher_end", true),
      // The shortcut back to the street played last, beside the button row.
      OnMap(
          "map_city_shortcut", [] { SomeProgress(); },
          [](K::CitySelectionState& m) {
            if (K::SwrveManager* live = K::SwrveManager::GetInstance()) live->_redirectToLastPlayedCity = true;
            K::CitySelectionState::LastPlayedCityID.Set(1);
            m.ShowNavigationButton();
          }),
      OnMap(
          "map_city_far", [] { SomeProgress(); },
          [](K::CitySelectionState& m) { m.gridPos->anchoredPosition.x = -1920; }),
      OnMap(
          "map_stat_screen",
          [] {
            SomeProgress();
            K::ConfigResponse::LoadBalanceDocument();  // the upgrade rows behind the kitchen and truck buttons
          },
          [](K::CitySelectionState& m) { m.OnSelectCity(0); }),
      OnMap(
          "map_stat_challenge",
          [] {
            SomeProgress(25);
            OpenChallenge(true, 6);
          },
          [](K::CitySelectionState& m) { m.CarnivalShortcut(); }),
      // The seasonal event's street, chosen from the map, with the event's panel.
      OnMap(
          "map_stat_seasonal", [] { SomeProgress(25); },
          [](K::CitySelectionState& m) {
            K::SeasonalEventManager::isSeasonalEventRunning = true;
            K::SeasonalEventManager::IsSeasonalEventClicked = 1;
            m.SetStatScreen(1);
          }),
      // The unlock popup, as a street with its kitchen shows it once it stands locked on the map.
      OnMap(
          "map_unlock", [] { SomeProgress(); }, [](K::CitySelectionState& m) { m.OpenUnlockPopup(2); }),
      OnMap(
          "map_unlock_level",
          [] {
            SomeProgress();
            K::PlayerExperience::SetPL(2);
          },
          [](K::CitySelectionState& m) { m.OpenUnlockPopup(7); }),
      // A street on sale: its countdown over the unlock.
      OnMap(
          "map_unlock_sale",
          [] {
            SomeProgress();
            K::Global::isDiscountAvailableForCity = true;
            K::Global::LocationDiscountStartTime.Set(K::Global::DateText(K::Global::GameNow()));
          },
          [](K::CitySelectionState& m) { m.OpenUnlockPopup(K::MapTables::SaleStreet()); }),
      OnMap(
          "map_coming_soon", [] { SomeProgress(); }, [](K::CitySelectionState& m) { m.OnSelectCity(4); }),
      OnMap("map_all_levels",
            [] {
              SomeProgress(40);
              K::Global::lastLevelPopUpShowedPerCity[0] = false;
              K::Global::allLevelComplete = true;
            },
            {}),
      OnMap(
          "map_challenge_popup",
          [] {
            SomeProgress(25);
            OpenChallenge(false);
          },
          [](K::CitySelectionState& m) { m.OnClickCookOffButton(); }),
      OnMap(
          "map_challenge_needs_levels",
          [] {
            SomeProgress(8);
            OpenChallenge(false);
          },
          [](K::CitySelectionState& m) { m.OnClickCookOffButton(); }),
      OnMap("map_challenge_reward",
            [] {
              SomeProgress(25);
              OpenChallenge(true, 15);
            },
            {}),
      OnMap(
          "map_challenge_over", [] { SomeProgress(); },
          [](K::CitySelectionState& m) { K::kit::ShowWithParent(*m.challenge.over, true); }),
      OnMap(
          "map_announcement",
          [] {
            SomeProgress();
            K::Global::isCarnivalChallengeOn = true;
            K::Global::cityIDForEnableChallenge.Set(0);
            K::Global::ChallengeTriggerTime.Set(K::Global::DateText(K::WeeklyChallenge::Now().AddDays(1.5)));
          },
          [](K::CitySelectionState& m) { m.DisplayChallengePopUp(); }),
      // The casino switched on: its ship open in colour at the left shore, and the padlock's notice.
      OnMap("map_casino_ship",
            [] {
              K::Global::ZBK_Feature_Enabled.Set(1);
              K::Global::isCruiseRoyaleOnBoardingDone.Set(true);
              K::Global::IsSpaceStreetTripOnBoardingDone.Set(true);
              K::PlayerExperience::SetPL(K::Global::unlockCasinoExperienceLevel);
            },
            {}),
      OnMap(
          "map_casino_notice", [] { K::Global::ZBK_Feature_Enabled.Set(1); },
          [](K::CitySelectionState& m) { m.OnClickCruiseRoyaleInfo(); }),
      // Switched off, at the casino's level: its guide points at the party bus instead.
      OnMap("map_casino_bus_guide",
            [] {
              K::Global::ZBK_Feature_Enabled.Set(0);
              K::Global::IsSpaceStreetTripOnBoardingDone.Set(true);
              K::PlayerExperience::SetPL(K::Global::unlockCasinoExperienceLevel);
            },
            {}),
      // The space street's tour of the map, due at the player's level: its first words, then the card.
      OnMap("map_space_tour",
            [] {
              SomeProgress();
              K::Global::IsSpaceStreetTripOnBoardingDone.Set(false);
            },
            {}),
      {"map_space_tour_card",
       [](Driver& d, std::string* error) {
         SomeProgress();
         K::Global::IsSpaceStreetTripOnBoardingDone.Set(false);
         if (!OnCityMap(d, error)) return false;
         d.Wait(5);  // the tour's words, then the glide to the card
         return true;
       }},
      {"map_exit_hint",
       [](Driver& d, std::string* error) {
         if (!OnCityMap(d, error)) return false;
         d.Back();
         d.Wait(0.3);
         return true;
       }},
      OnMap(
          "map_career", [] { SomeProgress(); }, [](K::CitySelectionState& m) { m.OpenCareer(); }),
      OnMap(
          "map_career_invite", [] { SomeProgress(); },
          [](K::CitySelectionState& m) {
            m.OpenCareer();
            if (auto* career = m.node().GetComponent<K::CareerState>()) career->OnClickInviteFriends();
          }),
      // Opened from the ice cream street: the strip at its card, the balloon on the bar.
      OnMap(
          "map_career_ice_cream",
          [] {
            SomeProgress();
            for (int i = 0; i < 7; ++i) K::Global::starsAchievedPerLevel[9 * 40 + i] = 3;
            K::Global::LatestPlayedCityID.Set(9);
          },
          [](K::CitySelectionState& m) { m.OpenCareer(); }),
      // The gifts and notices; the daily bonus as the live factor normally sets it.
      OnMap(
          "map_welcome_back", [] { SomeProgress(); },
          [](K::CitySelectionState& m) {
            if (K::SessionHandler* session = K::SessionHandler::instance()) {
              const auto away = platform::Services::Clock().LocalNow() - platform::TimeSpan(20, 0, 0, 0);
              session->sessions.weekDay =
                  std::make_shared<K::SessionData>(K::SessionData{K::Global::DateText(away), ""});
            }
            K::CitySelectionState::isFifteenDayRewardChecked = false;
            m.CheckWelcomeBackReward();
          }),
      OnMap(
          "map_stat_bonus_claim",
          [] {
            SomeProgress();
            K::Global::dailyEarningsFactorFromSwrve = 1.0f;
          },
          [](K::CitySelectionState& m) {
            m.isDailyBonustimerEnd[0] = true;
            m.OnSelectCity(0);
          }),
      // The bonus just claimed: its coins on their way to the counter.
      ShotPlan{"map_stat_bonus_coins",
               [](Driver& d, std::string* error) {
                 SomeProgress();
                 K::Global::dailyEarningsFactorFromSwrve = 1.0f;
                 if (!OnCityMap(d, error)) return false;
                 K::CitySelectionState& m = *K::CitySelectionState::instance();
                 m.isDailyBonustimerEnd[0] = true;
                 m.OnSelectCity(0);
                 d.Wait(0.6);
                 m.OnClickDailyBonusClaimButton();
                 d.Wait(0.2);
                 return true;
               }},
      OnMap(
          "map_stat_bonus_timer",
          [] {
            SomeProgress();
            K::Global::dailyEarningsFactorFromSwrve = 1.0f;
          },
          [](K::CitySelectionState& m) {
            m.isDailyBonustimerEnd[0] = false;
            m.OnSelectCity(0);
          }),
      OnMap(
          "map_stat_help", [] { SomeProgress(); },
          [](K::CitySelectionState& m) {
            m.OnSelectCity(0);
            m.OnClickShowHelpPopUp(1);
          }),
      // The daily bonus's help, which says how the bonus is collected.
      OnMap(
          "map_stat_help_bonus", [] { SomeProgress(); },
          [](K::CitySelectionState& m) {
            m.OnSelectCity(0);
            m.OnClickShowHelpPopUp(0);
          }),
      OnMap(
          "map_balloon", [] { SomeProgress(); }, [](K::CitySelectionState& m) { m.OnClickHotAirBalloon(); }),
      OnMap(
          "map_support", [] { SomeProgress(); }, [](K::CitySelectionState& m) { m.EnableCustomerSupportPopup(); }),
      OnLevelMap("level_map", 0,
                 [] {
                   SomeProgress();
                   TruckArrived(0, 20);
                   // The exterior items and their prices, for the truck button's "!".
                   K::ConfigResponse::LoadBalanceDocument();
                 }),
      TruckPuffing("level_map_truck_puff"),
      // The first street's notice of the sale street's half price.
      OnLevelMap("level_map_sale", 0,
                 [] {
                   SomeProgress();
                   K::Global::isDiscountAvailableForCity = true;
                   K::Global::IsLocationDiscountShown.Set(false);
                 }),
      OnLevelMap("level_map_quest_button", 0, WithQuests, [](K::LevelSelection& m) { QuestButton(m, false); }),
      OnLevelMap("level_map_quest_panel", 0, WithQuests, [](K::LevelSelection& m) { QuestButton(m, true); }),
      OnLevelMap("level_map_fresh", 0,
                 [] {
                   SomeProgress(0, 0);
                   K::ConfigResponse::LoadBalanceDocument();  // the street's unlock levels, for the item markers
                 }),
      OnLevelMap("level_map_space", 14, [] { SomeProgress(); }),
      // Two levels before the automatic cooker's offer: its golden bubble and the items after it.
      OnLevelMap("level_map_cooker", 0,
                 [] {
                   SomeProgress(15);
                   K::ConfigResponse::LoadBalanceDocument();
                   TruckArrived(0, 15);
                 }),
      OnLevelMap("level_map_balloon", 9,
                 [] {
                   SomeProgress();
                   for (int i = 0; i < 3; ++i) K::Global::starsAchievedPerLevel[9 * 40 + i] = 2;
                   TruckArrived(9, 3);
                 }),
      OnLevelMap("level_map_challenge", 0,
                 [] {
                   SomeProgress(25);
                   OpenChallenge(true, 4);
                   TruckArrived(0, 25, 4);
                 }),
      // The truck at one of the road's highest stops, under the heading and the cook-off's ribbon.
      OnLevelMap("level_map_challenge_high", 0,
                 [] {
                   SomeProgress(25);
                   OpenChallenge(true, 2);
                   TruckArrived(0, 25, 2);
                 }),
      OnLevelMap("level_map_reward", 0,
                 [] {
                   SomeProgress(25);
                   OpenChallenge(true, 15);
                   TruckArrived(0, 25, 14);
                 }),
      // The event tips: the celebrity chef's own, then the one naming both chef events.
      OnLevelMap(
          "level_map_tip_celeb", 0, [] { SomeProgress(); },
          [](K::LevelSelection& m) { ShowTip(m.quilloEventToolTip); }),
      OnLevelMap(
          "level_map_tip_both", 0, [] { SomeProgress(); },
          [](K::LevelSelection& m) { ShowTip(m.quilloEvent_SuperChefToolTip); }),
      // A tap on the chef challenge's tip says where the event is played.
      OnLevelMap(
          "level_map_tip_tapped", 0, [] { SomeProgress(); },
          [](K::LevelSelection& m) {
            ShowTip(m.superChefToolTip);
            if (platform::Node* tip = m.superChefToolTip.Get()) {
              if (auto* button = tip->GetComponent<platform::UiButton>()) button->onClick.Raise();
            }
          }),
      // The same tap while the daily quests' first lesson speaks beside the tips.
      OnLevelMap(
          "level_map_tip_tapped_lesson", 0, [] { SomeProgress(); },
          [](K::LevelSelection& m) {
            if (K::OnBoarding* guide = K::OnBoarding::Instance()) {
              guide->onBoardingPlaying = true;
              guide->DisplayInGameOnBoarding(K::dailyQuestEnable);
            }
            ShowTip(m.superChefToolTip);
            if (platform::Node* tip = m.superChefToolTip.Get()) {
              if (auto* button = tip->GetComponent<platform::UiButton>()) button->onClick.Raise();
            }
          }),
  };
}

}  // namespace playtest
