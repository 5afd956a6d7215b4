// Every sound the game can ask for comes from a baked clip that loads.

#include <gtest/gtest.h>

#include <set>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "platform/log.h"
#include "shell/sound_clips.h"
#include "shell/sound_effects.h"

namespace {

using kalvette::EffectKind;
using kalvette::SoundClips;
using kalvette::SoundEffects;
using kalvette::SoundState;

double Seconds(int slot) {
  auto clip = SoundClips::Load(SoundClips::SlotSound(slot));
  return clip ? clip->LengthSeconds() : 0;
}

// The music and ambience loops play through their own call, on these slots.
const std::map<int, int> kBackgroundSlots = {{0, 0}, {1, 1}, {103, 96}, {135, 130}, {136, 68}};
// Ids kept for sounds the game no longer makes.
const std::set<int> kSilent = {50, 101, 117, 137, 138, 139, 140, 141, 171, 191, 192, 193};

// With every street's own effects in the table.
class SoundClipTable : public ::testing::Test {
 protected:
  void SetUp() override { kalvette::RegisterStreets(); }
  void TearDown() override { kalvette::Street::RemoveAll(); }
};

TEST_F(SoundClipTable, EverySoundIdPlaysABakedClipThatLoads) {
  platform::ResetLogErrors();
  for (int id = 0; id < kalvette::kSoundStateCount; ++id) {
    const auto& effect = SoundEffects::Of(static_cast<SoundState>(id));
    std::vector<int> slots;
    if (kBackgroundSlots.contains(id)) slots.push_back(kBackgroundSlots.at(id));
    if (effect.kind != EffectKind::kNothing) slots.push_back(effect.slot);
    if (const auto* once = effect.oneShot) {
      if (once->waitSlot >= 0) slots.push_back(once->waitSlot);
      if (once->altSlot >= 0) slots.push_back(once->altSlot);
    }
    if (slots.empty()) {
      EXPECT_TRUE(kSilent.contains(id)) << "sound " << id << " plays nothing";
      continue;
    }
    EXPECT_FALSE(kSilent.contains(id)) << "sound " << id << " should play nothing";
    for (int slot : slots) EXPECT_GT(Seconds(slot), 0.02) << "sound " << id << ", slot " << slot;
  }
  for (const std::string& voice : SoundClips::VoiceSounds()) EXPECT_TRUE(SoundClips::Load(voice)) << voice;
  for (std::string_view track : SoundClips::kSeasonalTracks) EXPECT_GT(SoundClips::Load(track)->LengthSeconds(), 45);
  for (auto sound : {SoundClips::kSplashMusic, SoundClips::kSplashTap, SoundClips::kCloudSound}) {
    EXPECT_TRUE(SoundClips::Load(sound)) << sound;
  }
  EXPECT_EQ(platform::LogErrorCount(), 0) << platform::LastLogError();
}

// A sound timed by another slot's clip is cut off when that clip is shorter.
TEST_F(SoundClipTable, SoundsTimedByAnotherSlotAreNotCutShort) {
  for (int id = 2; id < kalvette::kSoundStateCount; ++id) {
    const auto* once = SoundEffects::Of(static_cast<SoundState>(id)).oneShot;
    if (!once || once->waitSlot < 0) continue;
    for (int played : {once->slot, once->altSlot}) {
      if (played >= 0) EXPECT_GE(Seconds(once->waitSlot) + 0.01, Seconds(played)) << "sound " << id;
    }
  }
  EXPECT_GE(Seconds(0), 45) << "menu music";
  EXPECT_GE(Seconds(1), 45) << "kitchen music";
}

}  // namespace
