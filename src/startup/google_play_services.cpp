/*
 * Signs the player in to the device's game platform and opens the views that need it. LogIn and
 * the two view buttons all lead to Init, whose result ends in SignedIn or SignInFailed; a button
 * leaves a flag behind that SignedIn reads to open the right view. In the start scene both results
 * also tell the splash to go on, so a failed sign-in does not hold up the start. A repeating timer
 * limits the wait for the cloud in a similar way. The object outlives scene changes, and screens
 * it talks to are looked up at each use because they may be absent.
 */
#include "startup/google_play_services.h"

#include "map/city_selection_state.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "startup/server_data_handler.h"
#include "startup/social_platform.h"
#include "state/analytics_context.h"
#include "state/stored_account.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

// Created at first use, so it does not depend on the order in which static objects are set up.
platform::Ref<GooglePlayServices>& First() {
  static platform::Ref<GooglePlayServices> first;
  return first;
}

bool InStartScene() {
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  return scene && scene->name == GooglePlayServices::kStartScene;
}

void PlaySound(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

// The map's sync popups go, and its loading screen shows or goes.
void ShowSyncScreens(bool loading) {
  CitySelectionState* map = CitySelectionState::instance();
  if (!map) return;
  for (const platform::Ref<platform::Node>* popup : {&map->syncSuccess, &map->loginPopup}) {
    if (*popup) (*popup)->SetActive(false);
  }
  if (map->loadingScreen) map->loadingScreen->SetActive(loading);
}

}  // namespace

GooglePlayServices* GooglePlayServices::instance() {
  // Covers calls made before Awake has run; the argument includes inactive objects in the search.
  if (!First()) First() = platform::FindObjectOfType<GooglePlayServices>(true);
  return First().Get();
}

bool GooglePlayServices::Authenticated() {
  SocialPlatform* social = SocialPlatform::Get();
  return social && social->IsSignedIn();
}

void GooglePlayServices::Awake() {
  // The first object keeps the place, and a later copy does not replace it.
  if (!First()) First() = this;
  platform::SceneManager::DontDestroyOnLoad(node());
  VX_Data::AddChildList(platform::Ref<platform::Object>(&node()));
}

// A player who is already signed in passes even when offline, since Init then goes straight to
// SignedIn without asking the platform.
void GooglePlayServices::LogIn() {
  // The save's records size themselves from their member tables; nothing to prepare.
  if (!Authenticated() && !MenuSystem::CheckInternetConnection()) return;
  StartRoutine(DoInit());
}

void GooglePlayServices::ClickOnLogin() {
  if (!MenuSystem::CheckInternetConnection()) {
    PlaySound(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  PlaySound(SoundState::SFX_BUTTON_TAP);
  LogIn();
}

// The player stays signed in to the platform; only the game's flag changes.
void GooglePlayServices::SignOut() { checkAuthentication.Set(false); }

platform::Routine GooglePlayServices::DoInit() {
  co_await platform::EndOfFrame();
  Init();
}

void GooglePlayServices::Init() {
  SocialPlatform* social = SocialPlatform::Get();
  if (Authenticated()) return SignedIn();
  if (!social) return SignInFailed();
  // The answer may come after this object is gone, so the callback holds a Ref and checks it
  // instead of using this.
  platform::Ref<GooglePlayServices> self(this);
  social->Authenticate([self](bool success) {
    if (!self) return;
    success ? self->SignedIn() : self->SignInFailed();
  });
}

void GooglePlayServices::SignedIn() {
  checkAuthentication.Set(true);
  if (SocialPlatform* social = SocialPlatform::Get()) Global::userGPlayID.Set(social->PlayerId());
  if (achievementButtonClicked) ShowAchievementsUI();
  if (leaderboardButtonClicked) ShowLeaderboardUI();
  // Cleared once served, so that a later sign-in does not open the same view again.
  achievementButtonClicked = leaderboardButtonClicked = false;
  const bool inStart = InStartScene();
  if (inStart) {
    // Set on success and on failure alike: it says that the attempt is over, not that it worked.
    isGPGSInitDone = true;
    if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
  }
  isSignedInFromSplash = inStart;
}

// Outside the start-up a failed sign-in is silent and the asked-for view stays shut.
void GooglePlayServices::SignInFailed() {
  if (!InStartScene()) return;
  isGPGSInitDone = true;
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
}

// The game's own achievements page, never the platform's view.
void GooglePlayServices::ShowAchievementsUI() {
  DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  if (!quests) return;
  // The page is opened only if it is not up yet, then switched to the achievements.
  if (!quests->isUIActive) quests->OnClickShowUIButton();
  quests->OnClickAchievements();
}

void GooglePlayServices::ShowLeaderboardUI() {
  if (SocialPlatform* social = SocialPlatform::Get()) social->ShowLeaderboardUI();
}

void GooglePlayServices::DisplayAchievement() {
  PlaySound(SoundState::SFX_BUTTON_TAP);
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  // The two flags exclude each other, so the button pressed last decides which view SignedIn
  // opens. Init runs after a short delay and also serves players already signed in.
  achievementButtonClicked = true;
  leaderboardButtonClicked = false;
  Global::invokedFromState = "CitySelectionScreen";
  Invoke(&GooglePlayServices::Init, kViewDelaySeconds);
}

void GooglePlayServices::DisplayLeaderboard() {
  PlaySound(SoundState::SFX_BUTTON_TAP);
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  leaderboardButtonClicked = true;
  achievementButtonClicked = false;
  Invoke(&GooglePlayServices::Init, kViewDelaySeconds);
}

void GooglePlayServices::ReportAchievement(std::string_view id) {
  // Reported as 100 percent, so the achievement is unlocked in one step. Authenticated has already
  // ruled out a null platform, and the answer is ignored.
  if (Authenticated()) SocialPlatform::Get()->ReportProgress(id, 100, [](bool) {});
}

void GooglePlayServices::ReportScore(int score, std::string_view leaderboardId) {
  if (Authenticated()) SocialPlatform::Get()->ReportScore(score, leaderboardId, [](bool) {});
}

void GooglePlayServices::ReloadScene() {
  PlaySound(SoundState::SFX_BUTTON_TAP);
  ShowSyncScreens(true);
  // The loading screen shown above stays up for half a second, until Sync takes it down.
  Invoke(&GooglePlayServices::Sync, 0.5);
}

// Nothing answers the map's "Sync" in this game: the loading screen goes again.
void GooglePlayServices::Sync() {
  platform::LogInfo("game services: nothing to sync");
  if (CitySelectionState* map = CitySelectionState::instance(); map && map->loadingScreen) {
    map->loadingScreen->SetActive(false);
  }
}

void GooglePlayServices::OnClickCloseSync() {
  isNoSyncClicked.Set(true);
  PlaySound(SoundState::SFX_BUTTON_TAP);
  ShowSyncScreens(false);
}

// The first tick comes after 1 second, the following ones 10 seconds apart.
void GooglePlayServices::RestartGoogleCloudTimer() { InvokeRepeating(&GooglePlayServices::GoogleCloudTimer, 1, 10); }

void GooglePlayServices::GoogleCloudTimer() {
  if (!HasNode() || !node().ActiveInHierarchy()) return CancelGoogleCloudTimer();
  // Counts ticks, not seconds: with a maximum of 3, the ticks at 1, 11 and 21 seconds end the wait
  // after 21.
  cloudLoadingTimer += 1;
  if (cloudLoadingTimer >= cloudLoadingMaxWaitingTime) {
    // Cancelled before the next scene is loaded; this object survives the change, so the timer
    // would otherwise go on ticking there.
    CancelGoogleCloudTimer();
    StopLoadingGoogleCloud();
  }
}

void GooglePlayServices::StopLoadingGoogleCloud() {
  isiCloudLoadingFail = true;
  // When the last callout did complete, only the failure flag is set and the splash is not told to
  // move on.
  if (isLastCloudCalloutCompleted) return;
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->LoadNextScene();
}

void GooglePlayServices::CancelGoogleCloudTimer() { CancelInvoke(&GooglePlayServices::GoogleCloudTimer); }

}  // namespace kalvette
