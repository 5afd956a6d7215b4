#pragma once
// What the title screen asks of parts of the game that are still being built,
// in one place, each answering as if its feature were switched off. When a
// part lands, its functions here forward to it (or its callers call it
// directly) and nothing else in the title screen changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui_label.h"
#include "shell/sound_id.h"

#include "shell/menu_state.h"

namespace kalvette::TitleLinks {

// --- texts ---
std::string Localize(std::string_view key);
// The text as shown while the stored language is Arabic (presentation forms), else unchanged.
std::string ForDisplay(std::string_view text);
bool ArabicShown();
// Shows text on the label as the chosen language wants it (direction, alignment, glyph forms).
void Present(platform::UiLabel& label, std::string_view text);
// The label shows the key's text now and again whenever it is shown or the language changes.
void LocalizeLabel(platform::UiLabel& label, std::string key);

// --- sound: an effect through the scene's sound player, when it has one ---
void PlaySFX(SoundState id);

// --- wallet and experience, as the level controller stores them ---
int Coins();
int Gems();
int PlayerLevel();
// Settles a pending experience level-up and fills the experience bar.
void SettleExperience();

// --- the screen machine of the scene (answers as if absent when the scene has none) ---
StateID CurrentScreen();
void ChangeScreen(StateID id);
bool Online();
// Fires the curtain's "CloudClose"; with hide, also hides the curtain (the title screen opens without it).
void CloseCurtain(bool hide);

// --- others ---
bool MiniStoreEnabled();       // SessionHandler::isMiniStoreEnabled
void OpenStore(int tab = -1);  // StoreMenuState::OnClickStoreState, then the tab
bool ProgressJustReset();      // SettingScript::isReset
void ClearProgressReset();
// Hides the settings panel's closed curtain (SettingScript::closedClouds on the title's object).
void HideResetCurtain(platform::Node& object);
// The curtain's loading tips ("tip1" ...), or the text table's 13 when the scene has no curtain.
int TipCount();
// The level-up lesson still has to run (its popup then closes only through the lesson).
bool LevelUpLessonPending();

}  // namespace kalvette::TitleLinks
