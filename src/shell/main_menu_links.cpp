#include <utility>

#include "shell/main_menu_links.h"

#include "platform/animator.h"
#include "shell/arabic_shaper.h"
#include "shell/loading_text.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/shell_hooks.h"
#include "shell/sound_manager.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"
#include "shell/widgets/nodes.h"

#include "state/stored.h"
#include "state/stored_settings.h"

namespace kalvette::TitleLinks {
namespace {

// The wallet as the level controller stores it: the counters read the same stored values.
inline constexpr Stored<ScrambledA> kCoins{"TC", 0};
inline constexpr Stored<ScrambledA> kGems{"TG", 0};

constexpr int kTips = 13;  // tip1 .. tip13 in the text table

}  // namespace

std::string Localize(std::string_view key) { return Localization::Get(key); }
std::string ForDisplay(std::string_view text) { return ArabicShaper::Shape(text); }
bool ArabicShown() { return Global::oldLanguageSelected.Get() == "Arabic"; }
void Present(platform::UiLabel& label, std::string_view text) { PresentText(label, text); }

void LocalizeLabel(platform::UiLabel& label, std::string key) {
  auto& localize = label.node().AddComponent<UiLocalize>();
  localize.key = std::move(key);
  localize.LocalizeOnChangeLang = true;
  PresentText(label, Localization::Get(localize.key));
}

void PlaySFX(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

int Coins() { return kCoins.Get(); }
int Gems() { return kGems.Get(); }
int PlayerLevel() { return ShellHooks::playerLevel ? ShellHooks::playerLevel() : 1; }
void SettleExperience() {
  if (ShellHooks::settleExperience) ShellHooks::settleExperience();
}

StateID CurrentScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

void ChangeScreen(StateID id) {
  if (id == StateID::CitySelectionState && ShellHooks::cityMapBuilt && !ShellHooks::cityMapBuilt())
    return;  // the title stays
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(id, false);
}

bool Online() { return MenuSystem::CheckInternetConnection(); }

// Only the trigger and the hiding: the full close (CloudStateTransition(0)) also shows the curtain,
// plays its woosh and holds the back key, which would leave the title screen locked.
void CloseCurtain(bool hide) {
  MenuSystem* menu = MenuSystem::instance();
  if (!menu) return;
  if (platform::Animator* animator = menu->cloudAnimator.Get()) animator->SetTrigger("CloudClose");
  if (hide && menu->cloudObject) kit::ShowWithParent(*menu->cloudObject, false);
}

bool MiniStoreEnabled() { return ShellHooks::miniStoreEnabled && ShellHooks::miniStoreEnabled(); }
void OpenStore(int tab) {
  if (ShellHooks::openStore) ShellHooks::openStore(tab);
}
bool ProgressJustReset() { return ShellHooks::takeProgressReset && ShellHooks::takeProgressReset(); }
void ClearProgressReset() {}
void HideResetCurtain(platform::Node& object) {
  if (ShellHooks::hideResetCurtain) ShellHooks::hideResetCurtain(object);
}
int TipCount() {
  CloudLoadingTextScript* curtain = CloudLoadingTextScript::Instanc();
  return curtain ? static_cast<int>(curtain->loadingTextData.Tips.size()) : kTips;
}
// While its lesson shows, the popup closes through the lesson (or the back key).
bool LevelUpLessonPending() { return ShellHooks::levelUpLessonPending && ShellHooks::levelUpLessonPending(); }

}  // namespace kalvette::TitleLinks
