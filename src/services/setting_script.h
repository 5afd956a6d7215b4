#pragma once
// The settings panel, a component on the screen machine's object, enabled while open.
// TODO(services): the panel itself; the scenes do not carry it yet.

#include "platform/component.h"
#include "platform/node.h"
#include "shell/localization_languages.h"

namespace kalvette {

class SettingScript : public platform::Component {
 public:
  static inline Languages languageSelected = Languages::kEnglish;
  // The player confirmed a progress reset: the next start applies English. TODO(services): set by the reset.
  static inline bool isLanguagereset = false;
  platform::Ref<platform::Node> bgMusicOn, bgMusicOff, sfxOn, sfxOff;
  void OnSettingsBack() {}
};

}  // namespace kalvette
