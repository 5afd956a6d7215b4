#include "shell/sound_clips.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <iterator>
#include <map>
#include <thread>

#include "platform/frame_notes.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/street_sounds.h"

namespace kalvette {

namespace {

using platform::AudioClip;

// The baked sound in each slot of the clip table (res/audio/<name>.ogg). A few
// slots share a sound; a slot's neighbours are often its companions, as a
// sound may be timed by the length of the slot before it.
constexpr std::array<std::string_view, SoundClips::kSlotCount> kSlotSounds = {
    "menu_theme",         //   0 menu music
    "kitchen_theme",      //   1 kitchen music
    "game_over",          //   2 level lost
    "burnt",              //   3 food burns
    "coin_drop",          //   4 coins left on the counter
    "coin",               //   5 coins picked up
    "pour_cup",           //   6 cup filling (loop)
    "ding",               //   7 item ready
    "level_up",           //   8 level up
    "plate_down",         //   9 plate set down; drinks filling
    "oven_close",         //  10 oven door shut
    "bin_dump",           //  11 food into the bin
    "tap",                //  12 button tap
    "cash_register",      //  13 purchase
    "plop",               //  14 food onto a plate
    "tap_denied",         //  15 button that cannot be used
    "pan_simmer",         //  16 boiling, sauce in a pan (loop)
    "prepared_chime",     //  17 item prepared
    "oven_hum",           //  18 oven, rice maker (loop)
    "oven_open",          //  19 oven door opened
    "pop",                //  20 appetizer and shells picked
    "order_pop",          //  21 order bubble
    "game_start",         //  22 service begins
    "cup_down",           //  23 drink handed over
    "pan_pick",           //  24 pan lifted
    "tap",                //  25 (unused)
    "espresso",           //  26 coffee machine starts
    "cup_pick",           //  27 drink cup lifted
    "glass_pick",         //  28 side drink lifted
    "glass_down",         //  29 side drink handed over
    "plate_pick",         //  30 plate lifted
    "rewarded",           //  31 reward granted
    "star_1",             //  32 first star on the bar
    "star_2",             //  33 second star on the bar
    "star_3",             //  34 third star on the bar
    "crowd_cheer",        //  35 cheer
    "win_fanfare",        //  36 three stars
    "coin_count",         //  37 coins added
    "gem_shimmer",        //  38 gems added
    "xp_rise",            //  39 experience added
    "cloud_whoosh",       //  40 cloud curtain
    "firework",           //  41 firework
    "sauce_pour",         //  42 sauce poured
    "stars_fall",         //  43 stars falling
    "poof",               //  44 truck appears
    "wood_knock",         //  45 plate on a board
    "deep_fry",           //  46 wings frying (loop)
    "cash_register",      //  47 purchase
    "reward_claim",       //  48 reward claimed
    "glass_down",         //  49 glass returned
    "pick_soft",          //  50 pick
    "pick_light",         //  51 lighter pick
    "pick_tiny",          //  52 smallest pick
    "sizzle_hit",         //  53 hot plate
    "wheel_tap",          //  54 wheel button
    "wheel_spin",         //  55 wheel spins
    "wheel_lose",         //  56 wheel: nothing won
    "wheel_win",          //  57 wheel: prize
    "wheel_stop",         //  58 wheel stops
    "pan_fry",            //  59 frying (loop)
    "grill_sizzle",       //  60 corn grilling (loop)
    "plate_stack",        //  61 plate on a plate
    "coaster",            //  62 cup on a coaster
    "machine_load",       //  63 food into the automatic cooker
    "machine_press",      //  64 automatic cooker press
    "machine_serve",      //  65 automatic cooker serves
    "machine_drop",       //  66 automatic cooker drops food
    "wheel_tick",         //  67 wheel pointer
    "sea_waves",          //  68 party bus by the sea (loop)
    "waffle_iron",        //  69 waffle maker (loop)
    "burnt",              //  70 cake burns
    "cream_squish",       //  71 cream on a cake
    "cream_pick",         //  72 cream picked
    "serve_swish",        //  73 food delivered
    "tray_slide_in",      //  74 item back into the oven
    "tray_slide_out",     //  75 item out of the oven
    "lid_clap",           //  76 lid shut, machine tapped
    "switch_on",          //  77 machine switched on
    "great_win",          //  78 great win
    "griddle_sizzle",     //  79 griddle frying (loop)
    "bread_down",         //  80 bread or shell on a plate
    "glass_pick",         //  81 drink lifted (sandwich, barbecue)
    "bowl_down",          //  82 soup bowl returned
    "topping_drop",       //  83 topping on a sandwich
    "sprinkle",           //  84 add-on sprinkled
    "plop",               //  85 food on a plate
    "wok_fry",            //  86 wok frying (loop)
    "boil_bubbles",       //  87 dumplings boiling (loop)
    "bamboo_down",        //  88 steamer set down
    "bamboo_pick",        //  89 steamer lifted
    "plate_down",         //  90 plate set down
    "plate_pick",         //  91 plate lifted
    "grill_sizzle",       //  92 chicken grilling (loop)
    "meat_down",          //  93 grilled item on a plate
    "pick_soft",          //  94 lollipop picked
    "wood_knock",         //  95 lollipop returned
    "grill_ambience",     //  96 barbecue yard (loop)
    "meat_down",          //  97 grilled chicken on a plate
    "tap_pour",           //  98 drink from a tap (loop)
    "mug_pick",           //  99 mug lifted
    "mug_down",           // 100 mug returned
    "deep_fry",           // 101 deep fryer (loop)
    "star_land_1",        // 102 first result star
    "star_land_2",        // 103 second result star
    "star_land_3",        // 104 third result star
    "tap",                // 105 (unused)
    "coaster",            // 106 cup on a coaster
    "pan_fry",            // 107 breakfast frying (loop)
    "tap",                // 108 (unused)
    "juicer",             // 109 juicer (loop)
    "griddle_sizzle",     // 110 pancakes (loop)
    "tap",                // 111 (unused)
    "waffle_iron",        // 112 waffle iron, taco shell maker (loop)
    "tap",                // 113 (unused)
    "tap",                // 114 (unused)
    "glass_down",         // 115 milkshake handed over
    "glass_pick",         // 116 milkshake lifted
    "syrup_drizzle",      // 117 syrup on a waffle
    "topping_drop",       // 118 topping on a plate
    "pick_light",         // 119 topping picked
    "scoop_plop",         // 120 ice cream placed
    "pick_soft",          // 121 waffle ice cream picked
    "glass_pick",         // 122 syrup bottle picked
    "tap",                // 123 (unused)
    "candyfloss_spin",    // 124 candyfloss (loop)
    "icecream_overflow",  // 125 (the overflow's length)
    "tap",                // 126 (unused)
    "softserve_pour",     // 127 ice cream pouring, steamer (loop)
    "icecream_overflow",  // 128 ice cream overflows
    "tap_lever",          // 129 ice cream maker tapped
    "party_bus",          // 130 party bus (loop)
    "engine_start",       // 131 bus starts
    "brakes",             // 132 bus stops
    "engine_idle",        // 133 bus idles
    "engine_away",        // 134 bus drives away
    "board_fall",         // 135 board falls
    "broth_bubbles",      // 136 broth pot heating (loop)
    "pot_lid",            // 137 broth pot tapped
    "noodle_drop",        // 138 noodles into the pot
    "boil_bubbles",       // 139 noodles cooking (loop)
    "ding",               // 140 noodles done
    "noodle_drop",        // 141 ramen into the bowl
    "egg_plop",           // 142 egg into the bowl
    "nori_rustle",        // 143 seaweed on the bowl
    "nori_rustle",        // 144 seaweed on takoyaki
    "katsu_drop",         // 145 cutlet on the bowl
    "katsu_drop",         // 146 cutlet on a side plate
    "tea_pour",           // 147 drink pouring (loop)
    "glass_down",         // 148 pouring done
    "glass_pick",         // 149 drink picked or dropped
    "pan_fry",            // 150 takoyaki frying (loop)
    "ding_soft",          // 151 takoyaki done
    "pick_soft",          // 152 takoyaki picked
    "pan_fry",            // 153 gyoza frying (loop)
    "ding_soft",          // 154 gyoza done
    "gyoza_pick",         // 155 gyoza picked
    "gyoza_machine",      // 156 gyoza from the automatic cooker
    "onigiri_down",       // 157 rice ball on a side plate
    "soy_drip",           // 158 soy sauce on a side plate
    "eggroll_down",       // 159 egg roll on a side plate
};

constexpr int kCharacters = 10;
constexpr std::array<std::string_view, 3> kMoods = {"happy", "hmm", "cross"};

// Decoded clips are shared by every scene that asks for them.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
  return cache;
}

}  // namespace

std::string SoundClips::FileOf(std::string_view sound) { return fmt::format("audio/{}.ogg", sound); }

std::string_view SoundClips::SlotSound(int slot) {
  if (slot < 0) return {};
  return slot < kSlotCount ? kSlotSounds[static_cast<size_t>(slot)] : StreetClip(slot);
}

namespace {

struct Decoded {
  std::shared_ptr<const AudioClip> clip;
  std::string error;
};

bool streamTunes = true;  // see StreamTunes

Decoded Decode(std::string_view sound) {
  platform::FrameNotes::Timed noted(platform::FrameWork::effectDecoded, sound);
  Decoded d;
  auto bytes = platform::Resources::Read(SoundClips::FileOf(sound));
  if (!bytes) return d;
  // A tune stays in its file and is decoded as it plays; one that cannot be is decoded whole.
  if (streamTunes && SoundClips::IsTune(sound)) d.clip = AudioClip::Stream(std::move(*bytes));
  if (!d.clip) d.clip = AudioClip::Decode(*bytes, &d.error);
  return d;
}

void Keep(std::string_view sound, Decoded d) {
  if (!d.clip)
    platform::LogWarning("sound {} could not be loaded{}{}", SoundClips::FileOf(sound), d.error.empty() ? "" : ": ",
                         d.error);
  Cache().emplace(std::string(sound), std::move(d.clip));
}

// The sounds long enough to hold a scene's first frame when decoded in line;
// the streets' own tunes too (street_sounds.h).
constexpr std::array<std::string_view, 5> kTunes = {"menu_theme", "kitchen_theme", "party_bus", "christmas_ingame",
                                                    "christmas_theme"};

bool decodeAside = false;
bool forgetOnceSettled = true;  // see ForgetTunesOnceSettled
bool effectsWhenPlayed = true;  // see DecodeEffectsWhenPlayed
bool forgetEffects = true;      // see ForgetEffectsOnceSettled

// Whether the effects decoded when played are let go by the scene that stops playing them.
bool EffectsComeAndGo() { return decodeAside && effectsWhenPlayed && forgetEffects; }

// The scene that last played each effect, by the count of scenes loaded.
std::map<std::string, int, std::less<>>& LastPlayed() {
  static std::map<std::string, int, std::less<>> played;
  return played;
}

// Tunes being decoded on worker threads, until they are kept.
std::map<std::string, std::shared_future<Decoded>, std::less<>>& Aside() {
  static std::map<std::string, std::shared_future<Decoded>, std::less<>> aside;
  return aside;
}

// The workers decoding aside; they are waited for before the clips they fill
// go away. A worker that has finished is joined as the next ones start: until
// then its stack stays mapped, and a run through the streets starts some at
// every scene.
struct AsideWorkers {
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> threads;
  template <typename Work>
  void Start(Work work) {
    std::erase_if(threads, [](Worker& w) {
      if (!*w.done) return false;
      w.thread.join();
      return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    threads.push_back({std::thread([work, done] {
                         work();
                         *done = true;
                       }),
                       done});
  }
  void Join() {
    for (auto& w : threads) w.thread.join();
    threads.clear();
  }
  ~AsideWorkers() { Join(); }
};

AsideWorkers& Workers() {
  static AsideWorkers workers;
  return workers;
}

// Starts decoding on a few worker threads the sounds neither kept nor on their way, in order.
template <typename Names>
void BeginAside(const Names& sounds) {
  struct Job {
    std::string sound;
    std::promise<Decoded> done;
  };
  auto jobs = std::make_shared<std::vector<Job>>();
  for (std::string_view sound : sounds) {
    if (Cache().contains(sound) || Aside().contains(sound)) continue;
    Job& job = jobs->emplace_back(Job{std::string(sound), {}});
    Aside().emplace(job.sound, job.done.get_future().share());
  }
  if (jobs->empty()) return;
  (void)platform::Resources::Root();  // settled here, before the workers look files up
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  auto work = [jobs, next] {
    for (std::size_t i = (*next)++; i < jobs->size(); i = (*next)++) {
      (*jobs)[i].done.set_value(Decode((*jobs)[i].sound));
      (*jobs)[i].done = {};  // the clip is the waiting future's alone, so it goes once that is settled
    }
  };
  const std::size_t count = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 3);
  for (std::size_t w = 0; w < count && w < jobs->size(); ++w) Workers().Start(work);
}

// Keeps a tune decoded aside once it is done, or at once when `wait`; false while it is still on its way.
bool Settle(std::string_view sound, bool wait) {
  auto found = Aside().find(sound);
  if (found == Aside().end()) return true;
  if (!wait && found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Keep(sound, found->second.get());
  Aside().erase(found);
  return true;
}

// Decodes the sounds not yet kept side by side: a scene's whole table at once
// would otherwise hold its first frame for the length of every tune in turn.
template <typename Names>
void DecodeAhead(const Names& sounds) {
  std::vector<std::string_view> missing;
  for (std::string_view sound : sounds) {
    if (!Cache().contains(sound) && std::find(missing.begin(), missing.end(), sound) == missing.end())
      missing.push_back(sound);
  }
  (void)platform::Resources::Root();  // settled here, before the helpers look files up
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<Decoded> decoded(missing.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < missing.size(); i = next++) decoded[i] = Decode(missing[i]);
  };
  std::vector<std::thread> helpers;
  for (std::size_t w = 1; w < workers && w < missing.size(); ++w) helpers.emplace_back(work);
  work();
  for (auto& helper : helpers) helper.join();
  for (std::size_t i = 0; i < missing.size(); ++i) Keep(missing[i], std::move(decoded[i]));
}

}  // namespace

void SoundClips::DecodeTunesAside(bool on) { decodeAside = on; }

void SoundClips::StreamTunes(bool on) { streamTunes = on; }

bool SoundClips::IsTune(std::string_view sound) {
  return std::ranges::find(kTunes, sound) != kTunes.end() || IsStreetTune(sound);
}

bool SoundClips::Pending(std::string_view sound) { return !Settle(sound, false); }

void SoundClips::DecodeEffectsWhenPlayed(bool on) { effectsWhenPlayed = on; }

void SoundClips::ForgetEffectsOnceSettled(bool on) { forgetEffects = on; }

std::shared_ptr<const AudioClip> SoundClips::PlayEffect(std::string_view sound) {
  const int scene = platform::SceneManager::LoadCount();
  if (auto found = LastPlayed().find(sound); found != LastPlayed().end())
    found->second = scene;
  else
    LastPlayed().emplace(std::string(sound), scene);
  return Load(sound);
}

void SoundClips::DecodeEffectsAhead(const std::vector<std::string_view>& effects) {
  if (!decodeAside || !effectsWhenPlayed) return;
  // Asked while a scene is built, before the count of scenes moves on to it.
  const int scene = platform::SceneManager::LoadCount() + (platform::World::Get().Building() ? 1 : 0);
  for (std::string_view sound : effects) {
    if (auto found = LastPlayed().find(sound); found != LastPlayed().end())
      found->second = std::max(found->second, scene);
    else
      LastPlayed().emplace(std::string(sound), scene);
  }
  BeginAside(effects);
}

void SoundClips::ForgetEffectsNotPlayed() {
  if (!EffectsComeAndGo()) return;
  const int scene = platform::SceneManager::LoadCount();
  std::erase_if(LastPlayed(), [scene](const auto& played) {
    if (played.second >= scene || IsTune(played.first)) return false;
    if (!Settle(played.first, false)) return false;  // decoded ahead and still on its way
    auto kept = Cache().find(played.first);
    if (kept == Cache().end()) return true;
    if (kept->second.use_count() > 1) return false;  // still sounding, or held by name
    Cache().erase(kept);
    return true;
  });
}

void SoundClips::ForgetTunesOnceSettled(bool on) { forgetOnceSettled = on; }
bool SoundClips::ForgetsTunesOnceSettled() { return forgetOnceSettled; }

void SoundClips::ForgetIdleTunes() {
  std::erase_if(Cache(), [](const auto& kept) { return IsTune(kept.first) && kept.second.use_count() == 1; });
}

std::shared_ptr<const AudioClip> SoundClips::LoadOrBegin(std::string_view sound) {
  if (decodeAside && IsTune(sound) && !Cache().contains(sound)) {
    if (!Settle(sound, false)) return nullptr;
    if (!Cache().contains(sound)) {
      ForgetIdleTunes();
      BeginAside(std::array{sound});
      return nullptr;
    }
  }
  return Load(sound);
}

std::shared_ptr<const AudioClip> SoundClips::Load(std::string_view sound) {
  Settle(sound, true);  // one asked for by name is waited for
  auto& cache = Cache();
  if (auto found = cache.find(sound); found != cache.end()) return found->second;
  Keep(sound, Decode(sound));
  return cache.find(sound)->second;
}

namespace {

// The shared slots, then the streets' own; a slot between them that no street took is empty.
std::vector<std::string_view> SlotTable() {
  std::vector<std::string_view> table(kSlotSounds.begin(), kSlotSounds.end());
  for (int slot = SoundClips::kSlotCount; slot < StreetClipSlots(); ++slot) table.push_back(StreetClip(slot));
  return table;
}

}  // namespace

std::vector<std::shared_ptr<const AudioClip>> SoundClips::LoadSlots() {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  const std::vector<std::string_view> table = SlotTable();
  std::vector<std::string_view> named;
  std::ranges::copy_if(table, std::back_inserter(named), [](std::string_view sound) { return !sound.empty(); });
  if (!decodeAside) {
    DecodeAhead(named);
    for (std::string_view sound : table) clips.push_back(sound.empty() ? nullptr : Load(sound));
    return clips;
  }
  // Aside, the tunes are left out, and the effects too until one is first
  // played (or, to compare, decoded on workers): a slot not decoded yet is
  // empty for now. The sound player asks again when it plays it, decoding or
  // waiting for an effect and starting the music once its tune is decoded, so
  // a scene keeps only the tunes it plays; the last scene's go now that
  // nothing holds them.
  ForgetIdleTunes();
  if (!effectsWhenPlayed) {
    std::vector<std::string_view> effects;
    for (std::string_view sound : named)
      if (!IsTune(sound)) effects.push_back(sound);
    BeginAside(effects);
  }
  // An effect played before stays out of the table too when effects come and
  // go with the scenes: the table would hold it past the scene that stops
  // playing it.
  auto decoded = [](std::string_view sound) {  // an effect done on a worker is kept here
    return !sound.empty() && !IsTune(sound) && !EffectsComeAndGo() && !Pending(sound) && Cache().contains(sound);
  };
  for (std::string_view sound : table) clips.push_back(decoded(sound) ? Load(sound) : nullptr);
  return clips;
}

std::vector<std::string> SoundClips::VoiceSounds() {
  std::vector<std::string> sounds;
  for (int character = 1; character <= kCharacters; ++character) {
    for (std::string_view mood : kMoods) sounds.push_back(fmt::format("voice_{:02}_{}", character, mood));
  }
  return sounds;
}

std::vector<std::shared_ptr<const AudioClip>> SoundClips::LoadVoices() {
  const std::vector<std::string> sounds = VoiceSounds();
  DecodeAhead(sounds);
  std::vector<std::shared_ptr<const AudioClip>> clips;
  clips.reserve(sounds.size());
  for (const std::string& sound : sounds) clips.push_back(Load(sound));
  return clips;
}

std::array<std::shared_ptr<const AudioClip>, 6> SoundClips::CharacterVoices(int character) {
  // Greeting, ordering, waiting, leaving cross, served happy, served cross.
  constexpr std::array<int, 6> kMoodOfEntry = {0, 1, 1, 2, 0, 2};
  std::array<std::shared_ptr<const AudioClip>, 6> voices;
  if (character < 0 || character >= kCharacters) return voices;
  for (size_t i = 0; i < voices.size(); ++i) {
    voices[i] = Load(fmt::format("voice_{:02}_{}", character + 1, kMoods[static_cast<size_t>(kMoodOfEntry[i])]));
  }
  return voices;
}

std::size_t SoundClips::WorkersKept() { return Workers().threads.size(); }

void SoundClips::ForgetLoaded() {
  Workers().Join();
  Aside().clear();
  Cache().clear();
  LastPlayed().clear();
}

}  // namespace kalvette
