#pragma once
// The screen machine's calls into the scene's sound player. Each does nothing
// when the scene has none; the music then reads as silent.

#include "shell/sound_id.h"

namespace kalvette::SoundLink {

using Sound = SoundState;

// Whether the scene has a sound player.
bool Exists();
void PlaySFX(Sound id);
void PlayBGSound(Sound id);
void StopBGSound();
// Stops the party bus's own music loop.
void StopPartyBusBG();
// Stops the loop behind the street's kitchen.
void StopAmbience();
void RemoveAllSFXFromList();
void MuteAllSFXFromList(bool mute);
// The music source's volume; 0 when the scene has no music source.
float MusicVolume();
// The fixed music and tap-effect sources follow the two sound settings.
void SetMusicMuted(bool muted);
void SetSfxMuted(bool muted);

}  // namespace kalvette::SoundLink
