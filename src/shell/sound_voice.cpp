/*
 * Lets scene objects make sound from their own events. Voices come from the shared manager's list
 * but play on the object's own source, the pointer's tick goes through the manager, and the last
 * piece only mutes or unmutes a source.
 */
#include "shell/sound_voice.h"

#include "platform/audio_source.h"
#include "platform/node.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/stored_settings.h"

namespace kalvette {

void PlayNPCSound::PlaySound(int SoundIndex) {
  SoundManager* manager = SoundManager::Instance();
  auto* source = node().GetComponent<platform::AudioSource>();
  if (!Global::isSfxOn.Get() || !manager || !source) return;
  // With 3 voices, indexes 0 to 2 play and any other is ignored.
  if (SoundIndex < 0 || SoundIndex >= static_cast<int>(manager->customerSound.size())) return;
  source->PlayOneShot(manager->customerSound[static_cast<size_t>(SoundIndex)]);
}

void PlayNPCSound::StopAnyVoice() {
  auto* source = node().GetComponent<platform::AudioSource>();
  if (source && source->IsPlaying()) source->Stop();
}

void PlayArrowSound::OnTriggerEnter(platform::Collider& other) {
  auto* mark = other.node().GetComponent<SoundTag>();
  if (!mark || mark->tag != kPegTag) return;
  if (SoundManager* manager = SoundManager::Instance()) manager->PlaySFX(SoundState::SFX_FORTUNE_WHEEL_ARROW_SOUND);
}

void EnableStarSound::OnEnable() {
  // Read only on enabling, so a changed setting takes effect the next time the object is enabled.
  if (auto* source = node().GetComponent<platform::AudioSource>()) source->mute = !Global::isSfxOn.Get();
}

}  // namespace kalvette
