/*
 * Plays the start-up scenes' tap and looping music through two sources that AddSplashSounds puts
 * on the same node. The player's switches are read at the moment of each play call, and a source
 * that was not set is passed over.
 */
#include "shell/sound_splash.h"

#include "platform/node.h"
#include "shell/sound_clips.h"
#include "state/stored_settings.h"

namespace kalvette {

void SoundManagerForSplash::PlayTapSound() {
  if (Global::isSfxOn.Get() && sfxSource) sfxSource->PlayOneShot(tapSound);
}

void SoundManagerForSplash::PlayBGSound() {
  if (Global::isBGMusicOn.Get() && bgMusicSource) bgMusicSource->Play();
}

// Does not ask the music switch, so music that is already playing can still be stopped after the
// player turns it off.
void SoundManagerForSplash::StopBGSound() {
  if (bgMusicSource) bgMusicSource->Stop();
}

SoundManagerForSplash& AddSplashSounds(platform::Node& node) {
  auto& sounds = node.AddComponent<SoundManagerForSplash>();
  auto& music = node.AddComponent<platform::AudioSource>();
  music.playOnAwake = false;
  music.group = platform::AudioGroup::kMusic;
  music.loop = true;
  music.clip = SoundClips::Load(SoundClips::kSplashMusic);
  auto& effects = node.AddComponent<platform::AudioSource>();
  effects.playOnAwake = false;
  sounds.bgMusicSource = platform::Ref<platform::AudioSource>(music);
  sounds.sfxSource = platform::Ref<platform::AudioSource>(effects);
  sounds.tapSound = SoundClips::Load(SoundClips::kSplashTap);
  return sounds;
}

}  // namespace kalvette
