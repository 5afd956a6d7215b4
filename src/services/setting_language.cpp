// The language a progress reset leaves the player with, from the device's.

#include <algorithm>

#include "platform/system_language.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "state/stored_settings.h"
#include "store/server_iap_handler.h"

namespace kalvette {
namespace {

// Arabic as some devices name it: spelled backwards, or in its own script.
bool NamesArabic(std::string_view device) {
  return device == "Arabic" || device == "cibarA" || device.find("عربى") != std::string_view::npos;
}

void Store(std::string_view language) {
  Global::oldLanguageSelected.Set(language);
  Localization::SetLanguage(language);
}

}  // namespace

void SettingScript::SetLanguage() {
  const std::string device = platform::SystemLanguage();
  if (!LanguageByName(device)) {
    if (device == "ChineseTraditional" || device == "ChineseSimplified") {
      Store("Chinese");
    } else if (NamesArabic(device)) {
      // The texts turn Arabic, and the texts' language is the stored one here.
      languageSelected = Languages::kArabic;
      Localization::SetLanguage("Arabic");
    } else {
      Store("Chinese");
    }
  } else if (device == Global::oldLanguageSelected.Get()) {
    Store(device);
  }
  if (std::optional<Languages> stored = LanguageByName(Global::oldLanguageSelected.Get())) languageSelected = *stored;
  Global::SystemOldlanguage.Set(device);
  ServerIAPHandler::isRunning = false;
  if (ServerIAPHandler* store = ServerIAPHandler::Instance()) store->LocalizeData();
}

}  // namespace kalvette
