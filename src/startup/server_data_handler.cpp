#include "startup/server_data_handler.h"

#include "store/in_app_purchase_script.h"

#include <filesystem>

#include "channel/plugin_halvorn.h"
#include "customers/move_customer.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/ad_config_response.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_canvas.h"
#include "platform/world.h"
#include "save/store_restore.h"
#include "services/android_native.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "startup/agreement_checker.h"
#include "startup/config_response.h"
#include "startup/google_play_services.h"
#include "startup/session_handler.h"
#include "startup/splash_curtain.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/vx_data.h"
#include "store/server_iap_handler.h"

namespace kalvette {
namespace {

platform::Ref<ServerDataHandler>& Registered() {
  static platform::Ref<ServerDataHandler> ref;
  return ref;
}

std::filesystem::path AccountFile(const std::string& name) { return VX_Data::GetMyPath() / (name + ".txt"); }

// A player who has earned nothing yet.
bool HasNothingYet() {
  return GameManager::TC() == 0 && GameManager::TG() == 0 && PlayerExperience::PX() == 0 && PlayerExperience::PL() == 1;
}

}  // namespace

ServerDataHandler* ServerDataHandler::instance() { return Registered().Get(); }

void ServerDataHandler::ResetRunStatics() {
  versionCode = 0;
  savedDate = {};
  isLoadAdFromServer = false;
  isDemoLevelPlaying = false;
  AgreementChecker::isInternetConnectionChecked = false;
  Global::gameData.clear();        // the balance document is read once per run
  VX_Data::UseAnonymousAccount();  // until the channel login of the next run
}

bool ServerDataHandler::IsFileExists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::exists(AccountFile(name), ec);
}

void ServerDataHandler::Awake() {
  if (!Registered()) Registered() = this;
  if (auto* canvas = node().GetComponent<platform::UiCanvas>()) MenuSystem::ChangeCanvasScale(*canvas);
}

void ServerDataHandler::Start() {
  StartRoutine(LayOutTermsLinks());
  if (!Global::isDemoLevelEnabled) {
    SetOpenDemoLevel(false);
    Global::IsDemoLevelCompleted.Set(true);
  }
  platform::Time::SetTimeScale(1);
  StartRoutine(ShowTips());
  SetGameSession(gameSession() + 1);
  CheckVersion();
  if (!IsFileExists(kBalanceFile)) SetIsDataLoaded(false);
  LoadDay();
  if (Global::gameData.empty()) {
    // The first call cancels the repetition; the repetition covers a frame lost to a slow start.
    InvokeRepeating(&ServerDataHandler::InvokeGameLoad, 1, 2);
  }
  // Reached again within the same run, the per-frame check hands over in the first frame.
  if (AndroidNative* native = AndroidNative::instance()) native->SendReferrerData();
  InAppPurchaseScript::SetTypeOfPayer();
  DecideDemo();
}

void ServerDataHandler::CheckVersion() {
  versionCode = StartupFlags::versionCode.Get();
  if (versionCode == applicationCurrentVersionCode) return;
  SetIsDataLoaded(false);
  std::error_code ec;
  std::filesystem::remove(AccountFile(kBalanceFile), ec);
  versionCode = applicationCurrentVersionCode;
  StartupFlags::versionCode.Set(versionCode);
}

void ServerDataHandler::LoadDay() {
  std::optional<std::string> stored = StartupFlags::currentDay.Get();
  if (!stored) {
    savedDate = platform::Services::Clock().Now();
    return;
  }
  platform::DateTime day = Global::ConvertDate(*stored);
  if (day == platform::DateTime{}) {
    platform::LogWarning("The stored day \"{}\" could not be read; keeping {}", *stored, Global::DateText(savedDate));
    return;
  }
  savedDate = day;
}

void ServerDataHandler::DecideDemo() {
  // Tests may keep a fresh player away from the demo.
  if (!SplashCurtain::demoLevelReady) {
    SetOpenDemoLevel(false);
    return;
  }
  SetOpenDemoLevel(HasNothingYet() && !Global::IsDemoLevelCompleted.Get());
  if (!Global::isWelcomingOnBoardingDone.Get()) SetOpenDemoLevel(!Global::IsDemoLevelCompleted.Get());
}

void ServerDataHandler::InvokeGameLoad() { LoadData(); }

void ServerDataHandler::LoadData() {
  CancelInvoke(&ServerDataHandler::InvokeGameLoad);
  isShowLoadingText = true;
  StartRoutine(LoadOfflineGameData());
}

void ServerDataHandler::CallLoadOfflineGameData() { StartRoutine(LoadOfflineGameData()); }

platform::Routine ServerDataHandler::LoadOfflineGameData() {
  const bool firstRun = !IsFileExists(kBalanceFile) && !IsDataLoaded();
  if (firstRun) co_await platform::Seconds(2);
  // The reader makes the account's copy from the shipped document when it is
  // missing or damaged (a new version code deleted it), then parses it.
  if (!ConfigResponse::LoadBalanceDocument() && Global::gameData.empty()) {
    // Nothing to read at all (the reader said why): the game still starts, on its built-in values.
    Global::gameData = "{}";
  }
  if (firstRun && IsFileExists(kBalanceFile)) {
    SetIsDataLoaded(true);
    ChangeScene();
  }
  LoadOfflineLevelData();
}

// On the day of the last copy the copy is kept; otherwise a fetch is wanted
// when online, and the shipped copy is made when not.
void ServerDataHandler::CheckForAdLoadFromServer() {
  const platform::DateTime now = platform::Services::Clock().Now();
  const bool sameDay =
      savedDate.Year() == now.Year() && savedDate.Month() == now.Month() && savedDate.Day() == now.Day();
  if (sameDay && IsFileExists(kAdConfigFile)) return;
  if (MenuSystem::CheckInternetConnection() && MenuSystem::isOnlinePlayer) {
    isLoadAdFromServer = true;
  } else {
    CallLoadOfflineAdConfig();
  }
}

void ServerDataHandler::checkToDownloadAdConfig() {
  CheckForAdLoadFromServer();
  if (IsFileExists(kAdConfigFile) && !isLoadAdFromServer) AdConfigResponse().ReadDataFromText();
}

void ServerDataHandler::LoadAdData() {
  if (!MenuSystem::CheckInternetConnection()) AdConfigResponse().ReadDataFromText();
}

void ServerDataHandler::CallLoadOfflineAdConfig() { StartRoutine(LoadOfflineAdConfig()); }

platform::Routine ServerDataHandler::LoadOfflineAdConfig() {
  if (IsFileExists(kAdConfigFile) || IsAdDataLoaded()) {
    AdConfigResponse().ReadDataFromText();
    co_return;
  }
  const std::string shipped = platform::Resources::ReadText(AdConfigResponse::kShippedCopy).value_or("");
  savedDate = platform::Services::Clock().Now();
  StartupFlags::currentDay.Set(Global::DateText(savedDate));
  co_await platform::Seconds(2);
  AdConfigResponse().WriteAdDataIntoText(shipped);
  if (IsFileExists(kAdConfigFile)) SetIsAdDataLoaded(true);
}

void ServerDataHandler::ChangeScene() {
  if (isSceneLoaded) return;
  if (IsFileExists(kBalanceFile)) SetIsDataLoaded(true);
  if (IsFileExists(kAdConfigFile)) SetIsAdDataLoaded(true);
  isSceneLoaded = true;
  isLoadAdFromServer = false;
  // A store set aside as damaged gets the progress back from the local copy
  // before the login weighs it against the server's, and before any save.
  save::RestoreFromLocalCopy();
  SessionHandler::canGetTimeFromServer = true;
  SessionHandler* clock = SessionHandler::instance();
  if (clock) StartRoutine(clock->GetServerTime());
  if (!MenuSystem::CheckInternetConnection()) {
    SetFBUI();
    return;
  }
  // The sign-in's end, signed in or not, shows the login panel.
  if (GooglePlayServices* services = GooglePlayServices::instance()) {
    services->LogIn();
  } else {
    SetFBUI();
  }
}

void ServerDataHandler::SetFBUI() {
  MenuSystem::isBackDisabled = false;
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (!scene || scene->name != kSceneName) return;
  if (loadingText) loadingText->text = Localization::Get("loading");
  if (!MenuSystem::CheckInternetConnection()) {
    // The clock's offline start makes the store configuration; a scene without the clock must not wait for ever.
    if (!SessionHandler::instance() && !ServerIAPHandler::Instance()) {
      platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
    }
    LoadNextScene();
    return;
  }
  if (loginDone) return;
  if (soundManagerForSplash) soundManagerForSplash->PlayBGSound();
  if (loadingAnimatorObject) loadingAnimatorObject->SetActive(false);
  if (loadingTipsObject) loadingTipsObject->SetActive(false);
  Global::isPBServerTimedOut = false;
  if (facebookButtonParent) facebookButtonParent->SetActive(true);
  if (TermsOfuse) TermsOfuse->SetActive(true);
  Global::isDataFetchedFromCloud = false;
}

void ServerDataHandler::GuestLogin() {
  if (loginDone) return;
  if (facebookButtonParent) facebookButtonParent->SetActive(false);
  // The spinner turns while the save downloads.
  if (loadingAnimatorObject) loadingAnimatorObject->SetActive(true);
  // The save download ends, whatever came of it (the bridge gives up on a server that does not
  // answer in time), with the device's data in place; the login goes on at the end of that frame.
  platform::Ref<ServerDataHandler> self = this;
  auto goOn = [self] {
    if (!self) return;
    if (self->stillConnectingPopUp) self->stillConnectingPopUp->SetActive(false);
    self->StartRoutine(self->WaitLoginAtEndOfFrame());
  };
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) {
    bridge->LoadDataGet(goOn);
    StartRoutine(SayStillConnecting());
  } else {
    goOn();
  }
}

platform::Routine ServerDataHandler::SayStillConnecting() {
  co_await platform::RealSeconds(stillConnectingSeconds);
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  if (loginDone || !bridge || !bridge->SaveDownloadRunning()) co_return;
  if (stillConnectingPopUp) stillConnectingPopUp->SetActive(true);
}

// The player goes on with this device's progress: the download's answer is
// not used when it comes, and nothing is uploaded over the server's copy.
void ServerDataHandler::OnClickPlayWithDeviceData() {
  PlayTap();
  if (stillConnectingPopUp) stillConnectingPopUp->SetActive(false);
  if (loginDone) return;
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->AbandonSaveDownload();
  platform::LogInfo("the player goes on with this device's progress before the save download ended");
  StartRoutine(WaitLoginAtEndOfFrame());
}

platform::Routine ServerDataHandler::WaitLoginAtEndOfFrame() {
  co_await platform::EndOfFrame();
  WaitLogin();
}

void ServerDataHandler::WaitLogin() {
  if (loginDone) return;
  loginDone = true;
  Global::previousSceneName = kSceneName;
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  if (loadingAnimatorObject) loadingAnimatorObject->SetActive(true);
  if (loadingTipsObject) loadingTipsObject->SetActive(true);
  if (facebookButtonParent) facebookButtonParent->SetActive(false);
  if (TermsOfuse) TermsOfuse->SetActive(false);
  Global::LoadCityDetails();
  Global::LoadChallengeCityDetails();
  Global::LoadStarsAchievedPerLevel();
  Global::LoadChallangeStarsAchievedPerLevel();
  if (!ServerIAPHandler::Instance() && !Global::isUpdateAvailableForAndroid) {
    platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
  }
  PlayTap();
  LoadNextScene();
}

void ServerDataHandler::LoadNextScene() {
  if (!Global::IsDemoLevelCompleted.Get() && HasNothingYet() && SplashCurtain::demoLevelReady) {
    SetOpenDemoLevel(true);
    MoveCustomer::SetOpenDemoBoot(false);
    Global::IsSpecialItem_2_Unlocked.Set(0);
    Global::isAutoCookerEnabledForPasta.Set(false);
    isDemoLevelPlaying = true;
    for (auto& n : cloudObj) {
      if (n) n->SetActive(true);
    }
    return;
  }
  StartRoutine(LoadScene());
}

platform::Routine ServerDataHandler::LoadScene() {
  // Several callers may ask to leave (the offline path, the clock, the save code); the scene loads once.
  if (leaving_) co_return;
  leaving_ = true;
  co_await platform::Until([] { return ServerIAPHandler::Instance() != nullptr; });
  if (kaiyun) {
    for (auto& n : cloudObj) {
      if (n) n->SetActive(true);
    }
    kaiyun = false;
  }
  // The road ends on the title. A level left for the road without leaving its screen (the account
  // deleted, or its progress reset, from a paused level's settings) would otherwise have the title scene open
  // a level it has not.
  Global::isGamePlayState = false;
  platform::SceneManager::LoadAsync(sceneName);
}

void ServerDataHandler::OnApplicationFocus(bool focused) {
  if (!focused) return;
  StopRoutine(SpeedCheckCoroutine);
  SpeedCheckCoroutine = StartRoutine(MenuSystem::CheckInternetSpeed());
  OnlineCheckCoroutine = StartRoutine(OnlineCheck());
}

platform::Routine ServerDataHandler::OnlineCheck() {
  co_await platform::RealSeconds(1);
  co_await platform::Until([] { return AgreementChecker::isInternetConnectionChecked; });
  if (SessionHandler* clock = SessionHandler::instance()) StartRoutine(clock->GetServerTime());
}

}  // namespace kalvette
