// Every sound the game can ask for comes from a baked clip that loads.

#include <gtest/gtest.h>

#include <set>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "platform/log.h"
#include "shell/sound_clips.h"
#include "shell/sound_effects.h"
#include "shell/street_sounds.h"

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
  // The tunes stay in their files and are decoded as they play; the effects are decoded whole.
  for (std::string_view tune : {"menu_theme", "kitchen_theme", "party_bus", "christmas_theme"})
    EXPECT_TRUE(SoundClips::Load(tune)->IsStreamed()) << tune;
  EXPECT_FALSE(SoundClips::Load(SoundClips::kSplashTap)->IsStreamed());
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

namespace kalvette {
namespace {

// A street's new effect brings its own clip in a slot past the shared ones;
// a slot that is shared or another street's is refused, not played over.
TEST_F(SoundClipTable, AStreetsOwnClipsJoinTheTableInSlotsOfTheirOwn) {
  const int first = SoundClips::kSlotCount;
  StreetSounds mine;
  mine.clips = {{first + 1, "ding"}};
  JoinStreetSounds(90, mine);
  StreetSounds theirs;
  theirs.clips = {{first + 1, "coin"}, {first + 3, "coin"}, {12, "coin"}};
  platform::ResetLogErrors();
  JoinStreetSounds(91, theirs);
  EXPECT_EQ(platform::LogErrorCount(), 2) << "the taken slot and the shared one";

  EXPECT_EQ(SoundClips::SlotSound(first + 1), "ding");
  EXPECT_EQ(SoundClips::SlotSound(first + 3), "coin");
  EXPECT_EQ(SoundClips::SlotSound(12), "tap") << "the shared slot keeps its sound";
  const auto clips = SoundClips::LoadSlots();
  // The streets' own clips may reach further than these.
  ASSERT_GE(clips.size(), static_cast<std::size_t>(first + 4));
  EXPECT_EQ(clips[static_cast<std::size_t>(first + 1)], SoundClips::Load("ding"));
  EXPECT_EQ(clips[static_cast<std::size_t>(first)], nullptr) << "a slot no street took stays empty";
  EXPECT_EQ(clips[static_cast<std::size_t>(first + 3)], SoundClips::Load("coin"));
}

}  // namespace
}  // namespace kalvette
