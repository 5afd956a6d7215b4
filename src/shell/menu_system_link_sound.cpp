/*
 * Looks the player up through Instance on every call instead of keeping a pointer, so a call
 * reaches whichever SoundManager exists at that moment.
 */
#include "shell/menu_system_link_sound.h"

#include "shell/sound_manager.h"

namespace kalvette::SoundLink {

namespace {
SoundManager* Player() { return SoundManager::Instance(); }
}  // namespace

bool Exists() { return Player() != nullptr; }

void PlaySFX(Sound id) {
  if (SoundManager* s = Player()) s->PlaySFX(id);
}

void PlayBGSound(Sound id) {
  if (SoundManager* s = Player()) s->PlayBGSound(id);
}

void StopBGSound() {
  if (SoundManager* s = Player()) s->StopBGSound();
}

void StopPartyBusBG() {
  if (SoundManager* s = Player()) s->StopPartyBusBG();
}

void StopAmbience() {
  if (SoundManager* s = Player()) s->StopAmbience();
}

void RemoveAllSFXFromList() {
  if (SoundManager* s = Player()) s->RemoveAllSFXFromList();
}

void MuteAllSFXFromList(bool mute) {
  if (SoundManager* s = Player()) s->MuteAllSFXFromList(mute);
}

// Either a missing player or an unset bgMusicSource gives 0, so the result alone can't tell those
// cases from a source turned down to 0.
float MusicVolume() {
  SoundManager* s = Player();
  return s && s->bgMusicSource ? s->bgMusicSource->volume : 0;
}

// Writes the mute flag only; the volume that MusicVolume reads is not written here.
void SetMusicMuted(bool muted) {
  SoundManager* s = Player();
  if (s && s->bgMusicSource) s->bgMusicSource->mute = muted;
}

void SetSfxMuted(bool muted) {
  SoundManager* s = Player();
  if (s && s->sfxSource) s->sfxSource->mute = muted;
}

}  // namespace kalvette::SoundLink
