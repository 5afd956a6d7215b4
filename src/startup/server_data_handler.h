#pragma once
// The controller of the splash scene, the second scene of every start: it
// checks the build's version against the stored one, loads the balance
// document and the level file, decides whether a fresh player starts with the
// demo level, starts the game clock and the platform sign-in, shows the login
// panel when online, and leaves for the menu (or, behind the curtain, for the
// demo level). What the player sees meanwhile (tips, the loading label, the
// policy links, the popups and the back key) lives in splash_presentation.cpp.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/loading_text.h"
#include "shell/sound_splash.h"
#include "startup/startup_flags.h"

namespace kalvette {

class ServerDataHandler : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Splash";
  static constexpr const char* kBalanceFile = "ServerData";
  static constexpr const char* kAdConfigFile = "ServerDataForAd";

  // The live controller of the splash scene, or none.
  static ServerDataHandler* instance();

  // --- the stored start-up values ---
  static bool OpenDemoLevel() { return StartupFlags::OpenDemoLevel.Get(); }
  static void SetOpenDemoLevel(bool on) { StartupFlags::OpenDemoLevel.Set(on); }
  static bool IsDataLoaded() { return StartupFlags::IsDataLoaded.Get(); }
  static void SetIsDataLoaded(bool on) { StartupFlags::IsDataLoaded.Set(on); }
  static bool IsAdDataLoaded() { return StartupFlags::IsAdDataLoaded.Get(); }
  static void SetIsAdDataLoaded(bool on) { StartupFlags::IsAdDataLoaded.Set(on); }
  static int gameSession() { return StartupFlags::gameSession.Get(); }
  static void SetGameSession(int n) { StartupFlags::gameSession.Set(n); }

  static inline int versionCode = 0;
  static inline platform::DateTime savedDate;
  static inline bool isLoadAdFromServer = false;
  // Set when the demo level is armed; the demo's result screen clears it.
  static inline bool isDemoLevelPlaying = false;

  // A fresh run of the game: the start-up's run-wide values back to their start.
  static void ResetRunStatics();

  // Whether the account's folder holds name + ".txt".
  static bool IsFileExists(const std::string& name);

  // --- set up with the scene ---
  int applicationCurrentVersionCode = 21;
  std::string buildVersionNumber = "1.0.1.0";
  std::string sceneName = "MainMenu";
  std::vector<platform::Ref<platform::Node>> cloudObj;  // the curtain; its end loads the demo's street
  bool isSceneLoaded = false;
  bool isShowLoadingText = false;
  bool kaiyun = true;  // the curtain has not yet been shown by the menu's load
  platform::Ref<platform::Node> loadingAnimatorObject;
  platform::Ref<platform::Node> loadingTipsObject;
  platform::Ref<platform::Node> facebookButtonParent;  // the login panel
  platform::Ref<platform::Node> TermsOfuse;            // the policy links
  platform::Ref<platform::Node> TermsOfuse_English;
  platform::Ref<platform::Node> TermsOfuse_Arabic;
  platform::Ref<platform::UiRect> termsOfUseRect, andTextRect, privacyPolicyRect;
  platform::Ref<platform::UiLabel> loadingText;
  platform::Ref<platform::UiLabel> tiptxt;
  platform::Ref<SoundManagerForSplash> soundManagerForSplash;
  LoadingTextData loadingTextData;
  platform::Ref<platform::Node> notificationPopUp;
  platform::Ref<platform::UiLabel> notificationTitleText, notificationText;
  platform::Ref<platform::Node> internetConnectionPopup;
  std::string noInternetConnectionText = "NoConnection";  // a text key
  platform::Ref<platform::Node> errorPopUp;
  platform::Ref<platform::UiLabel> errorPopUpText;
  platform::Ref<platform::Node> multipleDeviceOnlinePopUp;
  platform::Ref<platform::Node> permissionPopup;
  platform::Ref<platform::Node> pressAgainToExit;
  // Over the turning spinner when the save download takes long: the way on
  // with this device's progress.
  platform::Ref<platform::Node> stillConnectingPopUp;
  static inline double stillConnectingSeconds = 4;
  platform::RoutineId OnlineCheckCoroutine, SpeedCheckCoroutine;

  // --- the sequence ---
  void InvokeGameLoad();
  void LoadData();
  platform::Routine LoadOfflineGameData();
  void CallLoadOfflineGameData();
  // The advertisement configuration's copy in the account's folder; no step of
  // the start calls these, a scene may.
  void checkToDownloadAdConfig();
  void CheckForAdLoadFromServer();
  void LoadAdData();
  void CallLoadOfflineAdConfig();
  platform::Routine LoadOfflineAdConfig();
  // The city level file into Global::levelDataFromServer, from its encrypted copy (offline_level_data.cpp).
  static void LoadOfflineLevelData();
  void ChangeScene();
  void SetFBUI();
  void GuestLogin();
  void WaitLogin();
  void LoadNextScene();

  // --- the presentation ---
  void DisplayNotificationPopUp(bool show, const std::string& title, const std::string& text);
  void ShowUpdatePopUp();
  void DisableUpdatePopUp();
  void DisableNotificationPopUp();
  void NavigateToPlayStore();
  void ShowInternetConnectionPopup();
  void OnClickNoInternetPopup();
  void ShowErrorPopUp(int errorCode);
  void OnClickRetry();
  void OnClickRefresh();
  void OnClickPermissionPopupClose();
  void OnClickPlayWithDeviceData();
  void GoToTermsOfUse();
  void GoToPrivacyPolicy();
  void showToast(const std::string& text);
  platform::Routine ShowTips();
  platform::Routine LayOutTermsLinks();
  void ShowTip();

  // The draws made so far this round of tips (each tip once before any repeats).
  std::vector<int> textID;
  int loadingTextCount = 0;
  int exitValue = 0;
  bool isPermissionPopUpCloseClicked = false;
  bool loginDone = false;  // WaitLogin ran

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void CheckVersion();
  void LoadDay();
  void DecideDemo();
  platform::Routine LoadScene();
  platform::Routine WaitLoginAtEndOfFrame();
  platform::Routine SayStillConnecting();
  platform::Routine OnlineCheck();
  platform::Routine LeaveForNoInternet();
  void HandleBackKey();
  void ResetExit();
  void QuitAfterPrompt();
  void RefreshLoadingLabel();
  bool Shown(const platform::Ref<platform::Node>& n) const;
  void PlayTap();

  bool leaving_ = false;  // the menu scene's load has started
};

}  // namespace kalvette
