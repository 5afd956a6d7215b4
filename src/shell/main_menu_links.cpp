#include "shell/main_menu_links.h"

#include "state/stored.h"
#include "state/stored_settings.h"

namespace kalvette::TitleLinks {
namespace {

// TODO(level): GameManager owns the wallet and PlayerExperience the level; until
// they land, the counters read the same stored values.
inline constexpr Stored<ScrambledA> kCoins{"TC", 0};
inline constexpr Stored<ScrambledA> kGems{"TG", 0};
inline constexpr Stored<ScrambledA> kPlayerLevel{"PL", 1};

constexpr int kTips = 13;  // tip1 .. tip13 in the text table

}  // namespace

// TODO(shell): Localization::Get; a key shows as itself until the tables are read.
std::string Localize(std::string_view key) { return std::string(key); }
std::string ForDisplay(std::string_view text) { return std::string(text); }
bool ArabicShown() { return Global::oldLanguageSelected.Get() == "Arabic"; }

void PlaySFX(Sfx) {}  // TODO(shell): SoundManager::PlaySFX

int Coins() { return kCoins.Get(); }
int Gems() { return kGems.Get(); }
int PlayerLevel() { return kPlayerLevel.Get(); }
void SettleExperience() {}  // TODO(level): PlayerExperience::CalculatePlayerExperience, SetHUDValue

StateID CurrentScreen() { return StateID::NullStateID; }  // TODO(shell): MenuSystem::CurrentStateID
void ChangeScreen(StateID) {}                             // TODO(shell): MenuSystem::changeState
bool Online() { return true; }                            // TODO(shell): MenuSystem::CheckInternetConnection
void CloseCurtain(bool) {}  // TODO(shell): MenuSystem::cloudAnimator "CloudClose", hide cloudObject

bool MiniStoreEnabled() { return false; }
void OpenStore() {}
bool ProgressJustReset() { return false; }
void ClearProgressReset() {}
int TipCount() { return kTips; }
// With no lesson to take the player through it, the popup must close by its own button.
bool LevelUpLessonPending() { return false; }

}  // namespace kalvette::TitleLinks
