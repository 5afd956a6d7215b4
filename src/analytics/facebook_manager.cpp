/*
 * Runs the social login, its one-time reward, the logout and the sorting of friends by city.
 * CallFBLogin numbers the attempt and starts LoginRoutine, which polls the network until
 * LoginAnswered has stored an answer, time runs out or another attempt takes over. On success the
 * routine stores the identity, closes the login display, loads the friends, pays the reward and
 * then starts the login report. attempt_, answered_ and identity_ carry the result from the
 * callback to the routine, and serviceID tells the later steps which kind of login was asked for.
 */
#include "analytics/facebook_manager.h"

#include <algorithm>
#include <utility>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/career_state.h"
#include "map/city_selection_state.h"
#include "missions/mission_system_manager.h"
#include "offers/ad_manager.h"
#include "offers/daily_reward_system.h"
#include "platform/log.h"
#include "platform/world.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/save_list.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

namespace pending = save::pending;

constexpr int kLoginRewardPack = 0;  // the store's free pack paid for the login
constexpr int kPageLikePack = 3;     // and the one named for a liked page
// Index of the logged-in flag in both segment containers of Global.
constexpr int kLoggedInSegment = 18;

std::string Number(int value) { return std::to_string(value); }

void MarkPlayerForCloud() {
  auto& list = Global::listOfKeysToBePushedtoCloud;
  // The entry -1 is added only if it is not waiting in the list already, so repeated calls do not
  // pile up.
  if (std::find(list.begin(), list.end(), -1) == list.end()) list.push_back(-1);
}

StateID CurrentScreen() {
  MenuSystem* menu = MenuSystem::instance();
  // Without a menu the answer is NullStateID, which matches none of the screens compared against
  // in this code.
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

void Notify(const std::string& title, const std::string& text) {
  // The message is dropped when the main menu state does not exist.
  if (MainMenuState* title_ = MainMenuState::instance()) title_->DisplayNotificationPopUp(true, title, text);
}

void HideNotification() {
  MainMenuState* title = MainMenuState::instance();
  // Does nothing unless the popup is showing.
  if (!title || !Shown(title->notificationPopUp)) return;
  title->DisplayNotificationPopUp(false, "", "");
}

void NoInternet() {
  if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
}

}  // namespace

void FacebookManager::Awake() {
  // The first manager to wake stays the instance; a later copy does not replace it.
  if (!instance_) instance_ = this;
}

void FacebookManager::OnDestroy() {
  // Only the recorded manager clears the reference, so destroying a copy leaves the real one
  // reachable.
  if (instance_.Get() == this) instance_ = nullptr;
}

bool FacebookManager::IsLoggedIn() const {
  const SocialNetwork* network = SocialNetwork::Get();
  return network && network->IsLoggedIn();
}

void FacebookManager::ShowLoading(bool shown) {
  if (MenuSystem* menu = MenuSystem::instance()) SetShown(menu->loadingScreen, shown);
}

// --- the login ---

void FacebookManager::CallFBLogin(int service) {
  SocialNetwork* network = SocialNetwork::Get();
  if (!network || loginPending_) return;  // one login at a time
  // Checked before any state or button changes, so this early return has nothing to undo.
  if (!MenuSystem::CheckInternetConnection()) {
    NoInternet();
    return;
  }
  loginPending_ = true;
  isFBError = false;
  for (const auto& button : loginButtons) SetShown(button, false);
  if (StoreMenuState* store = StoreMenuState::instance(); store && !store->freePacks.empty())
    SetShown(store->freePacks[StoreMenuState::kLoginRow].freePackButton, false);
  ShowLoading(true);
  // The number ties the callback and the routine to this login. The old answer is cleared before
  // LogIn is called, so an answer given during that very call is kept.
  const int attempt = ++attempt_;
  answered_ = false;
  identity_.reset();
  // The callback holds a reference rather than a bare this, since the manager may be gone by the
  // time the network answers.
  platform::Ref<FacebookManager> self(this);
  network->LogIn({"public_profile", "email"}, [self, attempt](std::optional<SocialIdentity> identity) {
    if (FacebookManager* manager = self.Get()) manager->LoginAnswered(attempt, std::move(identity));
  });
  StartRoutine(LoginRoutine(service, attempt));
}

// An answer for an attempt that has already timed out is dropped.
void FacebookManager::LoginAnswered(int attempt, std::optional<SocialIdentity> identity) {
  if (attempt != attempt_ || !loginPending_) return;
  // An empty identity still counts as an answer. Keeping answered_ apart from identity_ lets
  // LoginRoutine tell a refusal from a timeout.
  identity_ = std::move(identity);
  answered_ = true;
}

platform::Routine FacebookManager::LoginRoutine(int service, int attempt) {
  const double giveUp = platform::Time::realtimeSinceStartup() + kLoginTimeoutSeconds;
  // The wait itself drives the network by polling it on each check. It ends when a newer attempt
  // has begun, an answer has arrived or the deadline has passed.
  co_await platform::Until([this, attempt, giveUp] {
    if (SocialNetwork* network = SocialNetwork::Get()) network->Poll();
    return attempt != attempt_ || answered_ || platform::Time::realtimeSinceStartup() >= giveUp;
  });
  // A superseded routine leaves without touching the buttons or the loading screen, which now
  // belong to the newer attempt.
  if (attempt != attempt_) co_return;
  if (!answered_ || !identity_) {
    platform::LogInfo("social login {}", answered_ ? "refused" : "timed out");
    ++attempt_;  // a late answer belongs to no one
    isFBError = true;
    EndLogin();
    Notify(Localization::Get("oops"), Localization::Get(answered_ ? "serverConnectionFailed" : "socialLoginTimedOut"));
    co_return;
  }
  // Moved out and cleared so that no part of this answer lingers for the next attempt.
  SocialIdentity identity = std::move(*identity_);
  identity_.reset();
  social_keys::userId.Set(identity.userId);
  social_keys::myName.Set(identity.name);
  Global::userFBGender.Set(identity.gender.empty() ? "unknown" : identity.gender);
  Global::FBFriendsCount.Set(identity.friendsCount);
  accessToken_ = std::move(identity.accessToken);
  // Set before the reward and the report, because both read serviceID to choose their messages.
  serviceID = service;
  EndLogin();
  GetFriends();
  CheckFBLoginReward();
  StartRoutine(CallAnalyticEvents());
}

void FacebookManager::EndLogin() {
  // Shared by success and failure, this undoes what CallFBLogin did to the screen. The store
  // recomputes its free packs instead of simply showing the button again, since a pack may no
  // longer be on offer.
  loginPending_ = false;
  ShowLoading(false);
  for (const auto& button : loginButtons) SetShown(button, true);
  if (StoreMenuState* store = StoreMenuState::instance()) store->CheckFreePacksAvailibility();
}

void FacebookManager::CheckFBLoginReward() {
  // Marking for the cloud comes before the early return, so it also happens on logins that pay
  // nothing.
  MarkPlayerForCloud();
  ShowLoading(false);
  // The stored flag limits the reward to one payment; everything below runs only on the login that
  // pays.
  if (pending::launchedOnce.Get()) return;
  StoreMenuState* store = StoreMenuState::instance();
  const int coins = store ? store->freePackCoinValues[kLoginRewardPack] : 0;
  const int gems = store ? store->freePackGemValues[kLoginRewardPack] : 0;
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + coins);
  Global::totalGemsEarnedThroughoutTheGame.Set(Global::totalGemsEarnedThroughoutTheGame.Get() + gems);
  GameManager::AddTC(coins);
  GameManager::AddTG(gems);
  // Marked paid before anything else can run, so that no second login pays again.
  pending::launchedOnce.Set(true);
  PlayerExperience::IncreaseXPForSourceAndSync();
  // The event takes its details from these shared fields, so they must all be filled before
  // SendAnalyticsEvent. Fields that do not apply get the text "null" so that values from an
  // earlier event are not reported.
  Global::sourceType = "Facebook Login Reward";
  Global::gcSourced = Number(coins);
  Global::pcSourced = Number(gems);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + coins);
  Global::monetizedPCCollection.Set(Global::monetizedPCCollection.Get() + gems);
  Global::sourceName = "null";
  Global::offerID = Global::pitchResult = Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
  // Only service 0 announces the reward and records the segment; for the others CallAnalyticEvents
  // handles the popup.
  if (serviceID == 0) {
    Notify(Localization::Get("awesome"), Localization::Get("youEarnForLogin") + "\n" + Localization::Get("youEarned") +
                                             " " + Number(coins) + " " + Localization::Get("coins") + ", " +
                                             Number(gems) + " " + Localization::Get("singleGem"));
    // The settings screen shows no login-reward icons, so there are none to hide.
    if (!Global::seg_container[kLoggedInSegment]) {
      // Setting the flag before the send keeps the segment event from going out again while the
      // flag stands.
      Global::seg_container[kLoggedInSegment] = true;
      Global::seg_temp_container[kLoggedInSegment] = true;
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::Seg_facebook_loggedIn);
    }
  }
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  if (store) store->CheckFreePacksAvailibility();
  // The stored flag lets the mission check for free store earnings run from here only the first
  // time, and only when the login was made on the store screen.
  if (CurrentScreen() == StateID::StoreMenuState && !Global::isEarnedFromStoreFreeSection.Get()) {
    Global::isEarnedFromStoreFreeSection.Set(true);
    MissionSystemManager::CheckFreeCoinsEarnedFromStore();
  }
}

platform::Routine FacebookManager::CallAnalyticEvents() {
  // The text "null" stands for a value not stored yet. LoginRoutine stores both values before it
  // starts this routine.
  co_await platform::Until([] { return social_keys::userId.Get() != "null" && Global::userFBGender.Get() != "null"; });
  // Records the screen the login came from. A screen not listed leaves the earlier text in place.
  switch (CurrentScreen()) {
    case StateID::CitySelectionState:
      Global::invokedFromState = "CitySelectionScreen";
      break;
    case StateID::LevelSelectionState:
      Global::invokedFromState = "LevelSelectionScreen";
      break;
    case StateID::PauseMenuState:
      Global::invokedFromState = "PauseMenuScreen";
      break;
    case StateID::StoreMenuState:
      Global::invokedFromState = "StoreScreen";
      break;
    case StateID::CareerState:
      Global::invokedFromState = "CareerScreen";
      break;
    default:
      break;
  }
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::fb_login);
  // Service 2 closes the popup and hands over to the store's page-like pack, service 1 only closes
  // the popup, and service 0 does neither.
  if (serviceID == 2) {
    HideNotification();
    if (StoreMenuState* store = StoreMenuState::instance()) store->FreeRewardSelector(kPageLikePack);
  } else if (serviceID == 1) {
    HideNotification();
  }
}

// --- the liked page ---

void FacebookManager::CheckFacebookLikedPopup() {
  const StateID screen = CurrentScreen();
  // The main music is restarted only outside the slot machine, the casino and the flows where one
  // of the ad flags is set. This happens before the popup conditions, so it applies even when no
  // thanks is due.
  const bool adFlow = AdManager::isAdForExteriorUpgradeClicked || AdManager::isAdForFreeCoinClicked ||
                      AdManager::isAdForLevelEarningClicked || AdManager::offerWallButtonClicked;
  if (screen != StateID::SlotMachineState && screen != StateID::CasinoState && !adFlow)
    SoundLink::PlayBGSound(SoundState::BG_MUSIC_MAIN);
  if (!pending::isFBPageLiked.Get() || pending::fbLikePopShown.Get() || screen == StateID::MainMenuState) return;
  DailyRewardSystem* daily = DailyRewardSystem::instance();
  const bool dailyShowing = daily && Shown(daily->dailyRewardPopUp);
  // The thanks gives way to the daily reward popup and to a pending level-up. It only announces
  // the pack's amounts; this method adds nothing to the wallet.
  if (!dailyShowing && !Global::isPlayerLevelUp.Get()) {
    StoreMenuState* store = StoreMenuState::instance();
    const int coins = store ? store->freePackCoinValues[kPageLikePack] : 0;
    const int gems = store ? store->freePackGemValues[kPageLikePack] : 0;
    SoundLink::PlaySFX(SoundState::SFX_REWARDED);
    Notify(Localization::Get("hurray"), Localization::Get("tyForLikingUs") + "\n" + Localization::Get("youEarned") +
                                            " " + Number(coins) + " " + Localization::Get("coins") + ", " +
                                            Number(gems) + " " + Localization::Get("gems"));
    if (store) store->CheckFreePacksAvailibility();
  }
  // Set whether or not the message appeared, so the thanks is considered once only.
  pending::fbLikePopShown.Set(true);
}

// --- the logout ---

void FacebookManager::OnClickConfirmFBLogout() {
  if (!MenuSystem::CheckInternetConnection()) {
    NoInternet();
    return;
  }
  ShowLoading(true);
  if (MenuSystem* menu = MenuSystem::instance()) SetShown(menu->fbLogoutPopUp, false);
  // The network logs out before the friend data is cleared below, and the access token held here
  // is emptied with it.
  if (SocialNetwork* network = SocialNetwork::Get()) network->LogOut();
  accessToken_.clear();
  // The friends go with the account: off the maps and out of the career screen's lists.
  ClearFriends();
  CareerState::ClearPlayerLists();
  if (CitySelectionState* map = CitySelectionState::instance()) map->HideFriendsUI();
  StartRoutine(LogoutRoutine());
}

platform::Routine FacebookManager::LogoutRoutine() {
  ShowLoading(true);
  // Waiting for the end of the frame keeps the loading screen up for that frame; hiding it at once
  // would mean it was never drawn.
  co_await platform::EndOfFrame();
  ShowLoading(false);
}

void FacebookManager::OnClickCancelFBLogout() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) SetShown(menu->fbLogoutPopUp, false);
}

// --- the friends ---

void FacebookManager::GetFriends() {
  const SocialNetwork* network = SocialNetwork::Get();
  if (!network || !network->IsLoggedIn()) return;
  // The full list is rebuilt from the network. Its entries are shared pointers to constant data,
  // so the city lists filled afterwards refer to the same players without copying them.
  playerLeaderBoardList.clear();
  for (PlayerFbData& player : network->Friends())
    playerLeaderBoardList.push_back(std::make_shared<const PlayerFbData>(std::move(player)));
  // A new friend list replaces the old one in every city.
  for (FriendList& list : cityFriends) list.clear();
  SortFriendsAccordingToCity();
}

void FacebookManager::SortFriendsAccordingToCity() {
  for (const FriendRef& player : playerLeaderBoardList) {
    // A player with a city out of range is left out of the city lists but stays in
    // playerLeaderBoardList. Since this step only appends, the lists must be emptied first, as
    // GetFriends does.
    if (!player || player->cityID < 0 || player->cityID >= kCitySlots) continue;
    cityFriends[static_cast<std::size_t>(player->cityID)].push_back(player);
  }
  const StateID screen = CurrentScreen();
  // Markers are refreshed only on the city map or the career screen; elsewhere the sorted lists
  // simply wait.
  if (screen != StateID::CitySelectionState && screen != StateID::CareerState) return;
  if (FacebookManager* manager = instance()) manager->SetCityFriendsUI();
}

const FriendList& FacebookManager::FriendsOfCity(int city) {
  // The empty list is static because the function returns a reference, which must outlive the
  // call. A reference to a real city's list sees its contents change when friends are reloaded or
  // cleared.
  static const FriendList kNone;
  if (city < 0 || city >= kCitySlots) return kNone;
  return cityFriends[static_cast<std::size_t>(city)];
}

void FacebookManager::ClearFriends() {
  // Both holders are emptied, since either one alone would keep the shared player data alive.
  playerLeaderBoardList.clear();
  for (FriendList& list : cityFriends) list.clear();
}

// Counted in letters, not bytes, so that a cut never splits one.
std::string FacebookManager::ShortName(const PlayerFbData& player) {
  const std::string name = player.firstName + " " + player.lastName;
  // In UTF-8 each byte after the first of a letter has the form 10xxxxxx, so counting the other
  // bytes counts letters.
  auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  const auto letters = std::count_if(name.begin(), name.end(), isLead);
  if (letters <= kNameLimit) return name;
  std::size_t end = 0;
  for (int kept = 0; end < name.size(); ++end) {
    // Stops at the first byte of the eighth letter, so seven whole letters remain: "Strawberry
    // Jam", if over kNameLimit, becomes "Strawbe...". The space between the names counts as a
    // letter too.
    if (isLead(name[end]) && kept++ == 7) break;
  }
  return name.substr(0, end) + "...";
}

}  // namespace kalvette
