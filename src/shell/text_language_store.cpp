#include "shell/text_language_store.h"

#include "platform/services.h"

// TODO(state): read and write through the player's per-account store once it
// exists; until then the key lives unprefixed in the device's preferences.
namespace {
constexpr std::string_view kChosenDefault = "Chinese";
platform::Preferences& Prefs() { return platform::Services::Prefs(); }
}  // namespace

std::string TextLanguageStore::Stored(std::string_view fallback) { return Prefs().GetString(kKey, fallback); }

void TextLanguageStore::Store(std::string_view name) { Prefs().SetString(kKey, name); }

void TextLanguageStore::Forget() { Prefs().DeleteKey(kKey); }

std::string TextLanguageStore::Chosen() { return Stored(kChosenDefault); }

void TextLanguageStore::Choose(std::string_view name) { Store(name); }
