#include "shell/menu_system_link_sound.h"

namespace kalvette::SoundLink {

// TODO(shell sound): forward each of these to SoundManager::instance when it lands.
bool Exists() { return false; }
void PlaySFX(Sound) {}
void PlayBGSound(Sound) {}
void StopBGSound() {}
void RemoveAllSFXFromList() {}
void MuteAllSFXFromList(bool) {}
float MusicVolume() { return 0; }
void SetMusicMuted(bool) {}
void SetSfxMuted(bool) {}

}  // namespace kalvette::SoundLink
