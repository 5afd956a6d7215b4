// What the splash scene shows and answers while its controller loads and
// waits: the rotating tip, the loading label, the policy links laid out for
// the language, the popups and the back key.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "analytics/swrve_manager.h"
#include "channel/policy_pages.h"
#include "platform/browser.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_graphic.h"
#include "platform/world.h"
#include "services/android_native.h"
#include "shell/localization.h"
#include "shell/text_presentation.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_settings.h"

namespace kalvette {
namespace {

constexpr double kTipSeconds = 3;
constexpr double kExitPromptSeconds = 2.5;
constexpr double kQuitDelaySeconds = 1;
constexpr float kLinkGap = 15;
constexpr float kUnderlinePad = 10;

// Where the policy links stand for each language, by its place in the language list.
struct LinkLayout {
  float x;
  float scaleX;
};
constexpr std::array<LinkLayout, 11> kLinkLayouts = {{
    {-34, 1},       // English
    {26, 1},        // Chinese
    {-116, 0.9f},   // German
    {-87, 1},       // Spanish
    {-134, 0.85f},  // French
    {-81, 1},       // Indonesian
    {-110, 0.9f},   // Italian
    {0, 1},         // Japanese
    {-41, 1},       // Korean
    {-81, 1},       // Portuguese
    {-151, 0.8f},   // Russian
}};
constexpr std::array<std::string_view, 11> kLinkLanguages = {"English", "Chinese",    "German",  "Spanish",
                                                             "French",  "Indonesian", "Italian", "Japanese",
                                                             "Korean",  "Portuguese", "Russian"};

const LinkLayout& LayoutFor(std::string_view language) {
  for (std::size_t i = 0; i < kLinkLanguages.size(); ++i) {
    if (kLinkLanguages[i] == language) return kLinkLayouts[i];
  }
  return kLinkLayouts[0];  // Hindi and anything else stand as English does
}

bool IsArabic() { return Global::oldLanguageSelected.Get() == "Arabic"; }

// While an in-app message of the live-operations service shows, the back key is its own.
bool InAppMessagesEnabled() {
  const SwrveManager* live = SwrveManager::Existing();
  return live && live->IsIamEnabled();
}

void Show(const platform::Ref<platform::Node>& n, bool show) {
  if (n) n->SetActive(show);
}

// A link is as wide as its text (its label is the child named "Text").
void FitToText(platform::UiRect& link, float padding) {
  platform::Node* text = link.node().Find("Text");
  auto* label = text ? text->GetComponent<platform::UiLabel>() : nullptr;
  if (label) link.sizeDelta.x = label->TextSize().x + padding;
}

// The gap after "and" is its rect's spare width: its text keeps to the rest, so that a right-to-left
// language, whose text stands at the right of its box, leaves the same gap before the next link.
void KeepTextClearOfNextLink(platform::UiRect& rect, float gap) {
  platform::Node* text = rect.node().Find("Text");
  if (auto* box = text ? text->GetComponent<platform::UiRect>() : nullptr) box->Stretch(0, 0, gap, 0);
}

// The language's place for the row was chosen for a panel of another width: where the row would stand past
// the login panel's edge, it moves in by as much, keeping its gaps.
void KeepRowInPanel(const platform::Ref<platform::Node>& terms, std::initializer_list<platform::UiRect*> row) {
  constexpr float kMargin = 16;
  const auto* box = terms ? terms->GetComponent<platform::UiRect>() : nullptr;
  const auto* panel = box && terms->Parent() ? terms->Parent()->GetComponent<platform::UiRect>() : nullptr;
  if (!panel) return;
  // The links stand from the middle of the row's box, which stands off the panel's middle.
  const float middle = -box->anchoredPosition.x, half = panel->Size().x / 2 - kMargin;
  const platform::UiRect* first = *row.begin();
  const platform::UiRect* last = *(row.end() - 1);
  const float left = first->anchoredPosition.x;
  const float right = last->anchoredPosition.x + last->sizeDelta.x * last->node().LocalScale().x;
  const float shift = left < middle - half ? middle - half - left : right > middle + half ? middle + half - right : 0;
  for (platform::UiRect* part : row) part->anchoredPosition.x += shift;
}

platform::UiRect* RectIn(const platform::Ref<platform::Node>& row, std::string_view name) {
  platform::Node* n = row ? row->Find(name) : nullptr;
  return n ? n->GetComponent<platform::UiRect>() : nullptr;
}

}  // namespace

bool ServerDataHandler::Shown(const platform::Ref<platform::Node>& n) const { return n && n->ActiveInHierarchy(); }

void ServerDataHandler::PlayTap() {
  if (soundManagerForSplash) soundManagerForSplash->PlayTapSound();
}

// --- tips and the loading label ---

platform::Routine ServerDataHandler::ShowTips() {
  while (true) {
    ShowTip();
    co_await platform::Seconds(kTipSeconds);
  }
}

void ServerDataHandler::ShowTip() {
  const int count = static_cast<int>(loadingTextData.Tips.size());
  if (count == 0 || !tiptxt) return;
  auto draw = [count] { return platform::GameRandom().Range(0, count); };
  int n = draw();
  if (std::find(textID.begin(), textID.end(), n) != textID.end()) {
    if (static_cast<int>(textID.size()) >= count) textID.clear();
    // Draw again until a tip of this round comes up that has not been shown.
    while (std::find(textID.begin(), textID.end(), n) != textID.end()) n = draw();
  }
  textID.push_back(n);
  const std::string key = IsArabic() ? "tip" + std::to_string(n) : "tip" + std::to_string(n + 1);
  PresentText(*tiptxt, Localization::Get(key));
}

void ServerDataHandler::RefreshLoadingLabel() {
  if (!loadingText || loadingTextCount >= static_cast<int>(loadingTextData.Tips.size())) return;
  loadingText->text = Localization::Get("loading");
  ++loadingTextCount;
}

// --- the policy links ---

namespace {

// The links measure their words as they are drawn, so while they are placed they are drawn unseen, and
// take no touch.
class Unseen {
 public:
  explicit Unseen(platform::Node* row) {
    if (!row) return;
    for (platform::UiGraphic* g : row->GetComponentsInChildren<platform::UiGraphic>(true)) {
      kept_.push_back({g, g->tint, g->raycastTarget});
      g->tint = g->tint.WithAlpha(0);
      g->raycastTarget = false;
    }
  }
  void Show() {
    for (const Kept& k : kept_) {
      if (!k.graphic) continue;
      k.graphic->tint = k.tint;
      k.graphic->raycastTarget = k.raycast;
    }
    kept_.clear();
  }

 private:
  struct Kept {
    platform::Ref<platform::UiGraphic> graphic;
    platform::Color tint;
    bool raycast;
  };
  std::vector<Kept> kept_;
};

}  // namespace

// The row is laid out over a few frames of its panel: it is drawn unseen until it stands where it goes, so
// that no frame shows the links over each other at their first places.
platform::Routine ServerDataHandler::LayOutTermsLinks() {
  const bool arabic = IsArabic();
  Show(TermsOfuse_Arabic, arabic);
  Show(TermsOfuse_English, !arabic);
  Unseen row((arabic ? TermsOfuse_Arabic : TermsOfuse_English).Get());
  co_await platform::Until([this] { return TermsOfuse && TermsOfuse->ActiveInHierarchy(); });
  if (!arabic && termsOfUseRect) {
    const LinkLayout& at = LayoutFor(Global::oldLanguageSelected.Get());
    platform::UiRect& link = *termsOfUseRect;
    link.anchoredPosition.x = at.x;
    link.node().SetLocalScale({at.scaleX, link.node().LocalScale().y, 1});
  }
  co_await platform::RealSeconds(0.1);
  // Arabic reads right to left: its row starts, at the left, with the privacy link.
  platform::UiRect* first = arabic ? RectIn(TermsOfuse_Arabic, "PrivacyPolicy") : termsOfUseRect.Get();
  platform::UiRect* middle = arabic ? RectIn(TermsOfuse_Arabic, "And") : andTextRect.Get();
  platform::UiRect* last = arabic ? RectIn(TermsOfuse_Arabic, "TermsOfUse") : privacyPolicyRect.Get();
  if (!first || !middle || !last) {
    row.Show();
    co_return;
  }
  FitToText(*first, 0);
  FitToText(*middle, kLinkGap);  // "and" stands clear of the next link too
  KeepTextClearOfNextLink(*middle, kLinkGap);
  FitToText(*last, 0);
  // The language's table may draw the first link narrower than its text: "and" follows the width it is
  // drawn at, so the gap before it is the same as the one after it.
  const float drawn = first->sizeDelta.x * first->node().LocalScale().x;
  middle->anchoredPosition.x = first->anchoredPosition.x + drawn + kLinkGap;
  co_await platform::RealSeconds(0.05);
  last->anchoredPosition.x = middle->anchoredPosition.x + middle->sizeDelta.x;
  KeepRowInPanel(TermsOfuse, {first, middle, last});
  // Each link's first child is its underline.
  for (platform::UiRect* link : {first, last}) {
    co_await platform::RealSeconds(0.05);
    if (link->node().ChildCount() == 0) continue;
    if (auto* line = link->node().Child(0)->GetComponent<platform::UiRect>()) {
      line->sizeDelta = {link->sizeDelta.x + kUnderlinePad, line->sizeDelta.y};
    }
  }
  row.Show();
}

void ServerDataHandler::GoToTermsOfUse() { PolicyPages::Open(PolicyPages::kUserAgreement); }
void ServerDataHandler::GoToPrivacyPolicy() { PolicyPages::Open(PolicyPages::kPrivacy); }

// --- popups ---

void ServerDataHandler::DisplayNotificationPopUp(bool show, const std::string& title, const std::string& text) {
  if (show) {
    if (notificationTitleText) PresentText(*notificationTitleText, title);
    if (notificationText) PresentText(*notificationText, text);
  }
  Show(notificationPopUp, show);
}

void ServerDataHandler::ShowUpdatePopUp() {
  if (!notificationPopUp) return;
  DisplayNotificationPopUp(true, Localization::Get("updateAvailable"), Localization::Get("updateGame"));
}

void ServerDataHandler::DisableUpdatePopUp() { Show(notificationPopUp, false); }

void ServerDataHandler::DisableNotificationPopUp() {
  PlayTap();
  Show(notificationPopUp, false);
  SetFBUI();
}

void ServerDataHandler::NavigateToPlayStore() {
  PlayTap();
  // The splash has no social login of its own, so no social error brings the player back to it: the
  // store page would open, and this edition has none, so the player goes on into the game instead.
  Show(notificationPopUp, false);
  SetFBUI();
}

void ServerDataHandler::ShowInternetConnectionPopup() {
  isShowLoadingText = false;
  Show(internetConnectionPopup, true);
  savedDate = platform::Services::Clock().Now() - platform::TimeSpan::FromDays(1);
  if (loadingText) PresentText(*loadingText, Localization::Get(noInternetConnectionText));
}

void ServerDataHandler::OnClickNoInternetPopup() {
  PlayTap();
  StartRoutine(LeaveForNoInternet());
}

platform::Routine ServerDataHandler::LeaveForNoInternet() {
  co_await platform::Seconds(0.5);
  isLoadAdFromServer = false;
  Global::previousSceneName.clear();
  // The game has no parser scene: the splash starts over, which retries every step.
  platform::SceneManager::Load(kSceneName);
}

void ServerDataHandler::ShowErrorPopUp(int) {
  Show(errorPopUp, true);
  Global::NumberOfTimesErrorPopUpShown.Add(1);
  if (errorPopUpText) PresentText(*errorPopUpText, Localization::Get("zbkNeedToLoadResources"));
}

void ServerDataHandler::OnClickRetry() {
  PlayTap();
  Show(errorPopUp, false);
  SetFBUI();
}

void ServerDataHandler::OnClickRefresh() {
  PlayTap();
  Show(multipleDeviceOnlinePopUp, false);
  SetFBUI();
}

void ServerDataHandler::OnClickPermissionPopupClose() {
  if (isPermissionPopUpCloseClicked) return;
  isPermissionPopUpCloseClicked = true;
  Show(permissionPopup, false);
  LoadData();
}

void ServerDataHandler::showToast(const std::string& text) {
  if (AndroidNative* native = AndroidNative::instance()) native->ShowToast(text, true);
}

// --- each frame ---

void ServerDataHandler::Update() {
  if (platform::Input::BackPressed()) {
    HandleBackKey();
    if (Shown(notificationPopUp)) return;
  }
  if (Shown(notificationPopUp)) return;
  if (!Global::gameData.empty() && !isSceneLoaded) ChangeScene();
  if (isShowLoadingText) RefreshLoadingLabel();
}

void ServerDataHandler::HandleBackKey() {
  if (Shown(notificationPopUp)) {
    if (!InAppMessagesEnabled()) NavigateToPlayStore();
    return;
  }
  if (Shown(facebookButtonParent)) {
    // The bridge has already shown the plug-in its exit: it does so on every back key.
    if (InAppMessagesEnabled()) return;
    if (exitValue < 1) {
      exitValue = 1;
      if (SessionHandler* clock = SessionHandler::instance()) clock->SaveSessionData();
      Show(pressAgainToExit, true);
      Invoke(&ServerDataHandler::ResetExit, kExitPromptSeconds);
      return;
    }
    CancelInvoke(&ServerDataHandler::ResetExit);
    Show(pressAgainToExit, false);
    Invoke(&ServerDataHandler::QuitAfterPrompt, kQuitDelaySeconds);
    return;
  }
  if (Shown(internetConnectionPopup) && !InAppMessagesEnabled()) AndroidNative::QuitApp();
}

void ServerDataHandler::ResetExit() {
  Show(pressAgainToExit, false);
  exitValue = 0;
}

void ServerDataHandler::QuitAfterPrompt() {
  ResetExit();
  AndroidNative::QuitApp();
}

}  // namespace kalvette
