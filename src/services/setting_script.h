#pragma once
// The settings panel, a component on the screen machine's object, enabled while open.
// TODO(services): the panel itself; the scenes do not carry it yet.

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

enum class Languages {
  ENGLISH = 0,
  CHINESE,
  GERMAN,
  SPANISH,
  FRENCH,
  INDONESIAN,
  ITALIAN,
  JAPANESE,
  KOREAN,
  PORTUGUESE,
  RUSSIAN,
  ARABIC,
  HINDI,
};

class SettingScript : public platform::Component {
 public:
  static inline Languages languageSelected = Languages::ENGLISH;
  platform::Ref<platform::Node> bgMusicOn, bgMusicOff, sfxOn, sfxOff;
  void OnSettingsBack() {}
};

}  // namespace kalvette
