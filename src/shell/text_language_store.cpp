/*
 * Reaches one stored text by two routes: Stored and Store go straight to VX_Data with the
 * setting's key and the caller's fallback, while the others use the setting itself and its own
 * default.
 */
#include "shell/text_language_store.h"

#include "state/stored_settings.h"
#include "state/vx_data.h"

namespace kalvette {

std::string TextLanguageStore::Stored(std::string_view fallback) {
  return VX_Data::GetString(Global::oldLanguageSelected.Key(), fallback);
}

void TextLanguageStore::Store(std::string_view name) { VX_Data::SetString(Global::oldLanguageSelected.Key(), name); }

void TextLanguageStore::Forget() { Global::oldLanguageSelected.Delete(); }

std::string TextLanguageStore::Chosen() { return Global::oldLanguageSelected.Get(); }

void TextLanguageStore::Choose(std::string_view name) { Global::oldLanguageSelected.Set(name); }

}  // namespace kalvette
