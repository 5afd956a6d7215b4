// Every street's sounds, played in every city: which clip each effect plays,
// how loud, at what pitch and how long a kitchen loop lasts. The table was
// taken from the game as it played before the streets' sound rows moved
// into their own folders, so a row lost or given to the wrong street shows
// here as the city and the effect that changed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include <fmt/format.h>

#include "appliances/potato_wedges_manager.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_effects.h"
#include "shell/sound_test_fixture.h"
#include "state/stored_cookers.h"

namespace kalvette_test {
namespace {

using kalvette::SoundEffects;
using kalvette::SoundManager;
using kalvette::SoundState;
namespace Global = kalvette::Global;

constexpr int kCities = 17;
constexpr int kTouchedRow = 3;

// Notes the clip each new voice plays.
class ClipNoting : public RecordingOutput {
 public:
  std::shared_ptr<const platform::AudioClip> last;
  platform::VoiceId Play(std::shared_ptr<const platform::AudioClip> clip, const platform::PlayOptions& o) override {
    last = clip;
    return RecordingOutput::Play(std::move(clip), o);
  }
};

class StreetSoundTable : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    platform::SetAudioSourceOutput(&noting);
    // Every appliance row of every city cooks for its own time, so a loop's
    // length tells which street's row it read.
    for (int city = 0; city < kCities; ++city) {
      auto& rows = kalvette::UpgradeManager::applianceUpgradePerCity[static_cast<size_t>(city)].applianceUpgrade;
      rows.resize(12);
      for (int row = 0; row < 12; ++row) {
        int seconds = 100 * city + row + 1;
        rows[static_cast<size_t>(row)] = {
            .upgradeLevel = 1, .maxUpgradeLevel = 2, .preprationTime = {0, seconds, seconds + 50}};
      }
    }
    kalvette::TapasKitchenManager::clipLength = 71;
    kalvette::PotatoWedgesManager::autoFryerCroquetteTimeTapas = 73;
    Global::superChefModeCookingTime = 81;
    Global::quilloEventModeCookingTime = 83;
    SoundManager::soundID = kTouchedRow;
  }
  void TearDown() override {
    kalvette::TapasKitchenManager::clipLength = 0;
    kalvette::PotatoWedgesManager::autoFryerCroquetteTimeTapas = 3;
    SoundTest::TearDown();
  }

  static void Modes(bool chef, bool celebrity, bool cookers) {
    Global::isSuperChefGameMode = chef;
    Global::isQuilloEventGameMode = celebrity;
    kalvette::Global::isAutoOvenEnabledForBBQ.Set(cookers);
    kalvette::Global::isAutoCookerEnabledForIceCream.Set(cookers);
    kalvette::Global::isAutoCookerEnabledForAlpine.Set(cookers);
  }

  static std::string Seconds(const kalvette::LoopEffect& loop) {
    auto s = kalvette::LoopSeconds(loop, kTouchedRow);
    return s ? fmt::format("{:g}", *s) : "-";
  }

  std::string PlayedName() const {
    for (size_t slot = 0; slot < manager->audioClips.size(); ++slot) {
      if (manager->audioClips[slot] == noting.last) return std::string(kalvette::SoundClips::SlotSound(int(slot)));
    }
    return "?";
  }

  // What the effect does in the city being played: its clip, volume and
  // pitch, and for a loop its length plain, in the chef challenge with the
  // automatic cookers on, and in the celebrity event.
  std::string Heard(int id) {
    const auto& effect = SoundEffects::Of(static_cast<SoundState>(id));
    int before = EffectSources();
    noting.last = nullptr;
    manager->PlaySFX(static_cast<SoundState>(id));
    std::string heard = "none";
    if (EffectSources() > before) {
      const platform::AudioSource& source = *manager->GetSFXAudioSources().back();
      heard = fmt::format("{} {:g} {:g}", PlayedName(), source.volume, source.pitch);
    }
    if (effect.loop) {
      Modes(false, false, false);
      std::string plain = Seconds(*effect.loop);
      Modes(true, false, true);
      std::string chef = Seconds(*effect.loop);
      Modes(false, true, false);
      std::string celebrity = Seconds(*effect.loop);
      Modes(false, false, false);
      heard += fmt::format(" {}/{}/{}", plain, chef, celebrity);
    }
    manager->RemoveAllSFXFromList();
    Frames(1);
    return heard;
  }

  ClipNoting noting;
};

// For each effect: what most cities hear, then the cities that hear otherwise.
struct Row {
  int id;
  const char* most;
  const char* others;
};

const Row kRecorded[] = {
#include "kitchens/street_sounds_table.inc"
};

TEST_F(StreetSoundTable, EveryEffectSoundsInEveryCityAsItDid) {
  std::map<int, std::map<int, std::string>> heard;
  for (int city = 0; city < kCities; ++city) {
    Global::cityID = city;
    for (int id = 2; id < kalvette::kSoundStateCount; ++id) heard[id][city] = Heard(id);
  }
  if (std::getenv("KALVETTE_RECORD_STREET_SOUNDS")) {
    for (const auto& [id, cities] : heard) {
      std::map<std::string, int> count;
      for (const auto& [city, what] : cities) ++count[what];
      auto most = std::ranges::max_element(count, {}, [](const auto& p) { return p.second; })->first;
      std::string others;
      for (const auto& [city, what] : cities) {
        if (what != most) others += fmt::format("{}{}={}", others.empty() ? "" : ";", city, what);
      }
      std::cout << fmt::format("    {{{}, \"{}\", \"{}\"}},\n", id, most, others);
    }
    return;
  }
  ASSERT_EQ(std::size(kRecorded), heard.size());
  for (const Row& row : kRecorded) {
    std::map<int, std::string> expected;
    for (int city = 0; city < kCities; ++city) expected[city] = row.most;
    std::string others = row.others;
    for (size_t at = 0; at < others.size();) {
      size_t end = others.find(';', at);
      if (end == std::string::npos) end = others.size();
      std::string cell = others.substr(at, end - at);
      size_t eq = cell.find('=');
      expected[std::stoi(cell.substr(0, eq))] = cell.substr(eq + 1);
      at = end + 1;
    }
    for (int city = 0; city < kCities; ++city) {
      EXPECT_EQ(heard[row.id][city], expected[city]) << "sound " << row.id << " in city " << city;
    }
  }
}

}  // namespace
}  // namespace kalvette_test
