#pragma once
// The controller of the first scene of the game. It waits for the partner's
// plug-in to finish its set-up, asks a first-time player to accept the user
// agreement and the privacy policy, starts the channel login, and once the
// plug-in reports the account it moves the store to that account, plays the
// splash images over black while the agreement scene loads behind them, and
// lets that scene take over near the end of the last image. A channel logout
// brings the player back here.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"

namespace kalvette {

// Splash pictures of one channel, by sprite name.
struct ChannelSplashs {
  std::string channelName;
  std::vector<std::string> splash;
};

// Where a splash picture of the given size is drawn on a screen of the given
// size: 70 % of the narrow side, centred. x, y are the top-left corner.
struct SplashRect {
  float x, y, width, height;
  bool operator==(const SplashRect&) const = default;
};
SplashRect SplashImageRect(glm::vec2 image, glm::vec2 screen);

class SplashScreenManager : public platform::Component {
 public:
  static constexpr const char* kSceneName = "SplashScreen";
  // Device-wide keys (they survive an account change).
  static constexpr std::string_view kPlayerLoginOut = "PlayerLoginOut";
  static constexpr std::string_view kPlayerSucceedEnter = "PlayerSucceedEnter";

  static SplashScreenManager* instance();
  // A plug-in message for this scene; false when it is not one of this scene's.
  static bool Receive(std::string_view name, std::string_view argument);

  // --- set up with the scene ---
  std::vector<std::string> splashes;  // sprite names, in showing order
  std::vector<ChannelSplashs> channelSplashs;
  std::map<std::string, std::vector<std::string>> channelSplashsDic;
  std::vector<std::string> currentSplashes;
  float splashFadeDuration = 1;
  float splashDisplayDuration = 3;
  bool DisplaySplash = true;
  std::string nextSceneName = "AgreementScene";
  platform::Ref<platform::Node> GameYSZC;  // the consent panel
  platform::Ref<platform::Node> GouGou;    // the tick; shown = ticked
  platform::Ref<platform::Node> HintYS;    // "tick the box first"
  // The box itself: a refused agree marks it until it is ticked, so the player
  // still sees what is missing once the one-second hint has gone.
  platform::Ref<platform::UiImage> tickBox;
  platform::Ref<platform::Node> HintSave;
  platform::Ref<platform::Node> AllLoginBtn;
  platform::Ref<platform::Node> LoadingCircle;
  // The drawing: a black cover and the picture over it.
  platform::Ref<platform::Node> splashLayer;
  platform::Ref<platform::UiImage> blackPixel;
  platform::Ref<platform::UiImage> splashImage;

  // --- run state ---
  int splashIndex = -1;
  float splashStartFadeTimer = -1;
  float splashDisplayTimer = -1;
  float splashOldAlphaValue = 0;
  float splashNewAlphaValue = 1;
  float splashCurrentAlphaValue = 0;
  bool loadingOver = false;
  bool bOpen = false;
  bool bEnterLoad = false;
  std::shared_ptr<platform::SceneLoad> async;

  // --- plug-in messages ---
  void InitGameSdkSucceed(std::string_view);
  void OpenAllLogin(std::string_view);
  void CloseAllLogin(std::string_view);
  void EnterNextScene(std::string_view accountId);

  // --- buttons ---
  void OnClickAllLoginGame();
  void OnClickSucceed();
  void OnClickYes();
  void OnClickNo();
  void OnClickYHXY();
  void OnClickYSZC();
  void OnClickCloseSaveHint();
  void OnWechatBtnClick() {}
  void OnQQBtnClick() {}
  void OnGuestBtnClick() {}

  void LoginSuccess();
  void LoadMainScene();
  void NeedToChangeScence();
  void nextSplash();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void SetUpSplashList();
  void StartFadeOut(float now);
  platform::Routine PreloadingScence(std::string scene);
  platform::Routine AskConsentNextFrame();
  platform::Routine HideHintYS();
  platform::Routine CloseSaveHint();
  void Draw();
  std::string shownSprite_;
  platform::RoutineId hintWait_;  // the tick hint's wait to go, restarted by each refused tap
};

}  // namespace kalvette
