/*
 * Drives the login scene by plug-in messages, button taps and a per-frame picture timer. Messages
 * are routed through one table; the account message, once the store accepts the id, opens the
 * picture sequence and starts a background load that is held back. Update then moves splashIndex
 * and the two timers, and LateUpdate draws the state they leave. When the last picture is almost
 * fully visible, a delayed call releases the held scene. Until bOpen is set, Update does nothing
 * and Draw keeps the picture layer hidden.
 */
#include "channel/splash_screen_manager.h"

#include <algorithm>
#include <functional>

#include "channel/plugin_halvorn.h"
#include "channel/plugin_messages.h"
#include "channel/policy_pages.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/sound_splash.h"
#include "shell/widgets/sprites.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

constexpr float kNarrowShare = 0.7f;
constexpr double kHintSeconds = 1;
constexpr double kActivationDelay = 2;
constexpr float kShownEnough = 0.95f;

platform::Ref<SplashScreenManager>& Registered() {
  static platform::Ref<SplashScreenManager> ref;
  return ref;
}

using Handler = void (SplashScreenManager::*)(std::string_view);
struct MessageRow {
  std::string_view name;
  Handler handler;
};
// Awake and Receive both read this table, so a new message needs one row here and no change in
// either.
constexpr MessageRow kMessages[] = {
    {"InitGameSdkSucceed", &SplashScreenManager::InitGameSdkSucceed},
    {"OpenAllLogin", &SplashScreenManager::OpenAllLogin},
    {"CloseAllLogin", &SplashScreenManager::CloseAllLogin},
    {"EnterNextScene", &SplashScreenManager::EnterNextScene},
};

void Show(const platform::Ref<platform::Node>& n, bool show) {
  if (n) n->SetActive(show);
}

// A warm red over the box's cream: the one thing on the panel still to do.
constexpr platform::Color kTickBoxWanted{1, 0.55f, 0.5f, 1};

float Now() { return static_cast<float>(platform::Time::time()); }

platform::Preferences& DevicePrefs() { return platform::Services::Prefs(); }

// Calls into the partner's plug-in go through the bridge; without one they do nothing.
template <typename Call>
void Bridge(Call call) {
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) call(*bridge);
}

}  // namespace

// The longer side follows from the picture's own ratio r. A 400x200 picture has r = 0.5: on a
// 1000x2000 screen it becomes 700x350 at (150, 825), on a 2000x1000 screen 1400x700 at (300, 150).
// A square screen takes the second branch.
SplashRect SplashImageRect(glm::vec2 image, glm::vec2 screen) {
  const float r = image.y / image.x;
  const float w = screen.x, h = screen.y;
  if (h / w > 1) {
    const float width = kNarrowShare * w, height = r * w * kNarrowShare;
    return {(w - width) * 0.5f, (h - height) * 0.5f, width, height};
  }
  const float height = kNarrowShare * h, width = h / r * kNarrowShare;
  return {(w - width) * 0.5f, (h - height) * 0.5f, width, height};
}

SplashScreenManager* SplashScreenManager::instance() { return Registered().Get(); }

// True means the name is in the table, even when no manager is alive to take it; the argument is
// then dropped.
bool SplashScreenManager::Receive(std::string_view name, std::string_view argument) {
  for (const MessageRow& row : kMessages) {
    if (row.name != name) continue;
    if (SplashScreenManager* s = instance()) (s->*row.handler)(argument);
    return true;
  }
  return false;
}

void SplashScreenManager::Awake() {
  Registered() = this;
  for (const MessageRow& row : kMessages) {
    PluginMessages::Listen(*this, std::string(row.name),
                           [this, handler = row.handler](std::string_view argument) { (this->*handler)(argument); });
  }
  SetUpSplashList();
}

// Puts the first channel's names ahead of those already in splashes: {A, B} and {C} give {A, B,
// C}. A second call would put them in front again. When a channel name occurs twice, try_emplace
// keeps the first entry.
void SplashScreenManager::SetUpSplashList() {
  for (const ChannelSplashs& entry : channelSplashs) channelSplashsDic.try_emplace(entry.channelName, entry.splash);
  if (channelSplashsDic.empty()) return;
  // Only the first channel's pictures go in front, whichever channel this build is.
  const std::string& first = channelSplashs.front().channelName;
  currentSplashes = channelSplashsDic[first];
  std::vector<std::string> all = currentSplashes;
  all.insert(all.end(), splashes.begin(), splashes.end());
  splashes = std::move(all);
}

void SplashScreenManager::Start() {
  // The scene comes back after a logout, which may come from a screen that had stopped the clock (a paused
  // level's settings): the pictures fade in game time and would never move on.
  platform::Time::SetTimeScale(1);
  // An account left here skips the login. It is copied and cleared first, so the next visit to
  // this scene does not enter with it again.
  if (PluginHalvorn* bridge = PluginHalvorn::Instance(); bridge && !bridge->UsetChangeID.empty()) {
    const std::string account = bridge->UsetChangeID;
    bridge->UsetChangeID.clear();
    EnterNextScene(account);
    return;
  }
  if (!DevicePrefs().HasKey(kPlayerLoginOut)) {
    Show(AllLoginBtn, true);
    return;
  }
  // A stored 1 asks for one automatic login, and writing 0 uses the request up. With 0 stored
  // nothing is shown here and the scene waits for a plug-in message.
  if (DevicePrefs().GetInt(kPlayerLoginOut) == 1) {
    DevicePrefs().SetInt(kPlayerLoginOut, 0);
    Bridge([](PluginHalvorn& b) { b.QuickSDK_Login(); });
  }
}

// --- plug-in messages ---

void SplashScreenManager::InitGameSdkSucceed(std::string_view) {
  // Only the key's presence counts; its value is not read.
  if (DevicePrefs().HasKey(kPlayerSucceedEnter)) {
    Bridge([](PluginHalvorn& b) { b.QuickSDK_Login(); });
    return;
  }
  Show(GameYSZC, true);
}

void SplashScreenManager::OpenAllLogin(std::string_view) { Show(AllLoginBtn, true); }
void SplashScreenManager::CloseAllLogin(std::string_view) { Show(AllLoginBtn, false); }

void SplashScreenManager::EnterNextScene(std::string_view accountId) {
  // The store refuses an id that could name a place outside the data folder; the player stays here.
  if (!VX_Data::SignIn(accountId)) return;
  Bridge([](PluginHalvorn& b) { b.CheckIsHavePlayerID(); });
  bOpen = true;
  Show(AllLoginBtn, false);
  Show(GameYSZC, false);
  if (!DisplaySplash) {
    platform::SceneManager::Load(nextSceneName);
    return;
  }
  nextSplash();
  StartRoutine(PreloadingScence(nextSceneName));
}

// --- buttons ---

void SplashScreenManager::OnClickAllLoginGame() {
  Bridge([](PluginHalvorn& b) { b.QuickSDK_Login(); });
}

void SplashScreenManager::OnClickSucceed() {
  Show(GouGou, !(GouGou && GouGou->ActiveSelf()));
  // Only ticking clears the red. Unticking leaves the colour alone until the next refused agree.
  if (tickBox && GouGou && GouGou->ActiveSelf()) tickBox->color = platform::Color::White();
}

void SplashScreenManager::OnClickYes() {
  if (GouGou && GouGou->ActiveSelf()) {
    Show(GameYSZC, false);
    StartRoutine(AskConsentNextFrame());
    return;
  }
  // Each refused tap answers for its full second: an earlier tap's wait would take the hint away
  // under the finger that just asked.
  Show(HintYS, true);
  if (tickBox) tickBox->color = kTickBoxWanted;
  if (hintWait_) StopRoutine(hintWait_);
  hintWait_ = StartRoutine(HideHintYS());
}

// Runs one frame after the panel is switched off. Only the three channels listed get the call; for
// another one, agreeing just hides the panel.
platform::Routine SplashScreenManager::AskConsentNextFrame() {
  co_await platform::NextFrame();
  Bridge([](PluginHalvorn& b) {
    switch (b.GameChannel) {
      case GameChannels::MiGu:
      case GameChannels::HuaWei:
      case GameChannels::OPPO:
        b.QuickSDK_Qx();
        break;
    }
  });
}

platform::Routine SplashScreenManager::HideHintYS() {
  co_await platform::Seconds(kHintSeconds);
  Show(HintYS, false);
}

void SplashScreenManager::OnClickNo() {
  Bridge([](PluginHalvorn& b) { b.PlayerOnClickExitYszc(); });
}

void SplashScreenManager::OnClickYHXY() { PolicyPages::Open(PolicyPages::kUserAgreement); }

void SplashScreenManager::OnClickYSZC() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  PolicyPages::Open(bridge && bridge->DouYin ? PolicyPages::kPrivacySecond : PolicyPages::kPrivacy);
}

void SplashScreenManager::OnClickCloseSaveHint() {
  Show(HintSave, false);
  StartRoutine(CloseSaveHint());
}

// Waits a frame like the consent routine, but makes the call whatever the channel.
platform::Routine SplashScreenManager::CloseSaveHint() {
  co_await platform::NextFrame();
  Bridge([](PluginHalvorn& b) { b.QuickSDK_Qx(); });
}

// --- the hand-over ---

void SplashScreenManager::LoginSuccess() {
  if (LoadingCircle) LoadingCircle->SetLocalPosition({0, 0, 0});
  NeedToChangeScence();
}

void SplashScreenManager::LoadMainScene() {
  loadingOver = true;
  NeedToChangeScence();
}

void SplashScreenManager::NeedToChangeScence() {
  // Before PreloadingScence has run there is nothing to release, and the request is not
  // remembered: the load starts held all the same.
  if (async) async->allowActivation = true;
}

platform::Routine SplashScreenManager::PreloadingScence(std::string scene) {
  async = platform::SceneManager::LoadAsync(std::move(scene));
  // Set before the first wait, because a scene allowed to activate could take over while the
  // pictures are still playing.
  async->allowActivation = false;
  co_await platform::NextFrame();
}

// --- the pictures ---

void SplashScreenManager::nextSplash() {
  const int n = static_cast<int>(splashes.size());
  // The index may go one past the end: with two pictures it runs -1, 0, 1, 2, and at 2 only the
  // black cover is left. If loadingOver is set by then, that step fades from 1 to 0 and the next
  // call stops both timers.
  if (splashIndex + 1 <= n) {
    ++splashIndex;
    const bool fadeOut = splashIndex == n && loadingOver;
    splashOldAlphaValue = fadeOut ? 1 : 0;
    splashNewAlphaValue = fadeOut ? 0 : 1;
    splashCurrentAlphaValue = splashOldAlphaValue;
    splashStartFadeTimer = Now();
    return;
  }
  if (loadingOver) {
    splashStartFadeTimer = -1;
    splashDisplayTimer = -1;
    DisplaySplash = true;
  }
}

void SplashScreenManager::StartFadeOut(float now) {
  splashOldAlphaValue = 1;
  splashNewAlphaValue = 0;
  splashCurrentAlphaValue = 1;
  // With the hold timer left running, Update would restart this fade every frame.
  splashDisplayTimer = -1;
  splashStartFadeTimer = now;
}

// A timer at -1 is stopped. With the default 1 s fade and 3 s hold, the first of two pictures is
// in at 1 s, held to 4 s and gone at 5 s; the second passes 0.95 at about 5.95 s, and the scene is
// released 2 s later.
void SplashScreenManager::Update() {
  if (!bOpen) return;
  const float now = Now();
  const int n = static_cast<int>(splashes.size());
  if (splashStartFadeTimer != -1) {
    const float elapsed = now - splashStartFadeTimer;
    // This test also guards the division: with a fade duration of 0 it fails and the fade ends at
    // once.
    if (elapsed < splashFadeDuration) {
      splashCurrentAlphaValue = std::lerp(splashOldAlphaValue, splashNewAlphaValue, elapsed / splashFadeDuration);
      // The flag keeps this to one call, since the alpha is above the threshold again when the
      // last picture starts to fade out.
      if (splashCurrentAlphaValue >= kShownEnough && splashIndex == n - 1 && !bEnterLoad) {
        bEnterLoad = true;
        Invoke(&SplashScreenManager::LoadMainScene, kActivationDelay);
      }
    } else {
      // Set after a fade-out too, so the next picture fades in with the hold already counting, and
      // the end of that fade restarts it. The hold must therefore stay longer than the fade, or
      // the picture would turn back before it is fully in.
      splashDisplayTimer = now;
      splashStartFadeTimer = -1;
      splashCurrentAlphaValue = splashNewAlphaValue;
      // An exact comparison is enough: the value was just copied from a target of 0 or 1.
      if (splashCurrentAlphaValue == 0) nextSplash();
    }
  }
  const bool heldLongEnough = splashDisplayTimer != -1 && now - splashDisplayTimer >= splashDisplayDuration;
  // Covers each picture, the last included. The branch below serves the step past the last one,
  // where the black cover waits for loadingOver.
  if (heldLongEnough && splashIndex + 1 <= n) {
    StartFadeOut(now);
  } else if (loadingOver && heldLongEnough && splashIndex + 1 >= n) {
    StartFadeOut(now);
  }
}

void SplashScreenManager::LateUpdate() { Draw(); }

void SplashScreenManager::Draw() {
  const bool drawing = bOpen && splashIndex != -1;
  if (splashLayer && splashLayer->ActiveSelf() != drawing) splashLayer->SetActive(drawing);
  if (!drawing || !splashImage) return;
  const int n = static_cast<int>(splashes.size());
  platform::UiImage& image = *splashImage;
  // The layer stays active here, so black still hides the login screen until the next scene takes
  // over.
  if (splashIndex >= n) {
    image.SetEnabled(false);
    return;
  }
  image.SetEnabled(true);
  const std::string& wanted = splashes[static_cast<std::size_t>(splashIndex)];
  // The sprite is set only when the name changes, while alpha and place are renewed each frame and
  // so follow a resized screen.
  if (wanted != shownSprite_) {
    kit::SetSprite(image, wanted);
    shownSprite_ = wanted;
  }
  image.color.a = splashCurrentAlphaValue;
  auto* rect = image.node().GetComponent<platform::UiRect>();
  auto* parent = image.node().Parent() ? image.node().Parent()->GetComponent<platform::UiRect>() : nullptr;
  if (!rect || !parent || !image.sprite) return;
  const SplashRect at = SplashImageRect(image.sprite->size, parent->Size());
  // The rect hangs from the parent's top-left corner.
  rect->Place({0, 1}, {at.x, -at.y}, {at.width, at.height});
}

}  // namespace kalvette
