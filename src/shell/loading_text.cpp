/*
 * Fills the curtain's labels each time the object is enabled. OnEnable places and hides the dots,
 * then starts DisplayLoadingText, which picks the texts and, where the loading word is shown,
 * starts the endless dot animation as a second routine.
 */
#include "shell/loading_text.h"

#include <array>
#include <string_view>

#include "platform/random.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "shell/text_presentation.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

platform::Ref<CloudLoadingTextScript>& Last() {
  static platform::Ref<CloudLoadingTextScript> ref;
  return ref;
}

// The languages that have a place for the dots, by index into parentPos (Hindi keeps the scene's place).
constexpr std::array<std::string_view, 12> kDotLanguages = {
    "English", "Chinese",  "German", "Spanish",    "French",  "Indonesian",
    "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Arabic",
};

bool Arabic() { return Global::oldLanguageSelected.Get() == "Arabic"; }

void ShowLoadingWord(platform::UiLabel& label) { PresentText(label, Localization::Get("loading")); }

}  // namespace

CloudLoadingTextScript* CloudLoadingTextScript::Instanc() { return Last().Get(); }

void CloudLoadingTextScript::Awake() { Last() = this; }

void CloudLoadingTextScript::OnEnable() {
  // An earlier showing may have ended in the middle of a cycle, so the dots are put out before the
  // routine starts.
  ResetDotPosition(Global::oldLanguageSelected.Get());
  SetShown(dot1, false);
  SetShown(dot2, false);
  SetShown(dot3, false);
  StartRoutine(DisplayLoadingText());
}

// The index in kDotLanguages is also the index in parentPos: "German" is 2 and takes parentPos[2].
// A language without an entry, or a list too short for it, leaves the holder where it is.
void CloudLoadingTextScript::ResetDotPosition(const std::string& language) {
  for (std::size_t i = 0; i < kDotLanguages.size(); ++i) {
    if (language != kDotLanguages[i]) continue;
    if (parentDot && i < parentPos.size()) {
      parentDot->node().SetLocalPosition(parentPos[i]);
      parentDot->anchoredPosition = glm::vec2(parentPos[i]);
    }
    return;
  }
}

platform::Routine CloudLoadingTextScript::DisplayLoadingText() {
  const auto& tips = loadingTextData.Tips;
  // Drawn before the branch, so a random number is used up even when no tip is shown.
  const int index = platform::GameRandom().Range(0, static_cast<int>(tips.size()));
  if (MenuSystem::isLevelClicked) {
    if (tipText && !tips.empty()) PresentText(*tipText, Localization::Get(tips[static_cast<std::size_t>(index)]));
    // Either source saying English is enough, and a missing hook counts as English. The tip then
    // stands alone: the loading word is cleared and the dots stay hidden, as no animation starts.
    const bool english =
        (ShellHooks::chosenLanguage ? ShellHooks::chosenLanguage() : Languages::kEnglish) == Languages::kEnglish ||
        Global::oldLanguageSelected.Get() == "English";
    if (english) {
      if (loadingText) loadingText->text.clear();
    } else {
      if (loadingText) ShowLoadingWord(*loadingText);
      StartRoutine(LoadingAnimation());
    }
  } else {
    if (tipText) tipText->text.clear();
    if (loadingText) ShowLoadingWord(*loadingText);
    StartRoutine(LoadingAnimation());
  }
  // The only co_await in this body, so it is what makes the function a coroutine; no work follows
  // it.
  co_await platform::NextFrame();
}

platform::Routine CloudLoadingTextScript::LoadingAnimation() {
  // The dots light in reading order, one cycle of 1.4 s after another while the object is shown.
  const bool rightToLeft = Arabic();
  platform::Ref<platform::Node> first = rightToLeft ? dot3 : dot1;
  platform::Ref<platform::Node> last = rightToLeft ? dot1 : dot3;
  // Within a cycle the dots light at 0.2, 0.5 and 0.9 s, all go out at 1.1 s, and the next cycle
  // begins at 1.4 s.
  for (;;) {
    co_await platform::Seconds(0.2);
    SetShown(first, true);
    co_await platform::Seconds(0.3);
    SetShown(dot2, true);
    co_await platform::Seconds(0.4);
    SetShown(last, true);
    co_await platform::Seconds(0.2);
    SetShown(dot1, false);
    SetShown(dot2, false);
    SetShown(dot3, false);
    co_await platform::Seconds(0.3);
  }
}

}  // namespace kalvette
