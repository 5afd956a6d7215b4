#pragma once
// What the screen machine asks of the game's sound player, in one place.
// TODO(shell sound): the sound manager lands in the shell's sound files; then
// these forward to SoundManager::instance and Sound becomes its SoundState.
// Until then there is no sound player in a scene: nothing plays, and the
// music reads as silent because there is no music source at all.

namespace kalvette::SoundLink {

// The sound ids the shell uses, with the sound table's numbers.
enum class Sound : int {
  BG_MUSIC_MAIN = 0,
  BG_MUSIC_GAMEPLAY = 1,
  SFX_COIN_ADD_HUD = 40,
  SFX_GEM_ADD_HUD = 41,
  SFX_XP_ADD_HUD = 42,
  SFX_CLOUD_WOOSH = 43,
  SFX_BUTTON_TAP = 58,
  SFX_BUTTON_TAP_DISABLE = 59,
  SFX_BBQ_BG = 103,
  SFX_BUS_STOP = 131,
  SFX_BOARD_FALLS = 133,
  SFX_BUS_DRIVES_AWAY = 134,
  BG_PARTY_SOUND = 135,
  PARTY_BUS_SEA_AMBIENCE = 136,
  SFX_BROTHPOT_HEATING = 142,
};

// Whether the scene has a sound player.
bool Exists();
void PlaySFX(Sound id);
void PlayBGSound(Sound id);
void StopBGSound();
void RemoveAllSFXFromList();
void MuteAllSFXFromList(bool mute);
// The music source's volume; 0 when the scene has no music source.
float MusicVolume();
// The fixed music and tap-effect sources follow the two sound settings.
void SetMusicMuted(bool muted);
void SetSfxMuted(bool muted);

}  // namespace kalvette::SoundLink
