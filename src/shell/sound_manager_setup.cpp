/*
 * Builds the sound player on one node: the manager first, then five audio sources beside it, then
 * the clip table and customer voices from SoundClips. One source goes to the music group; the
 * other four, ambience included, go to the effects group.
 */
#include "shell/sound_manager_setup.h"

#include "shell/sound_clips.h"

namespace kalvette {

namespace {

SoundManager::Source AddFixedSource(platform::Node& node, platform::AudioGroup group) {
  auto& source = node.AddComponent<platform::AudioSource>();
  // The source stays silent until something plays it.
  source.playOnAwake = false;
  source.group = group;
  return SoundManager::Source(source);
}

}  // namespace

SoundManager& AddSoundManager(platform::Node& node) {
  auto& manager = node.AddComponent<SoundManager>();
  manager.bgMusicSource = AddFixedSource(node, platform::AudioGroup::kMusic);
  manager.sfxSource = AddFixedSource(node, platform::AudioGroup::kEffects);
  manager.partyBusBgSource = AddFixedSource(node, platform::AudioGroup::kEffects);
  manager.autoCooker = AddFixedSource(node, platform::AudioGroup::kEffects);
  manager.ambienceSource = AddFixedSource(node, platform::AudioGroup::kEffects);
  manager.audioClips = SoundClips::LoadSlots();
  manager.customerSound = SoundClips::LoadVoices();
  return manager;
}

}  // namespace kalvette
