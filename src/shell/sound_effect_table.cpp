/*
 * Decides how a sound id is played by merging the shared rows with what the streets registered and
 * indexing the result by id. Of is the way in: it builds the table on the first call, and again
 * once the street registry's generation has changed, then answers by array lookup. Build copies
 * the shared rows, appends the streets' own effects, lets the streets adjust rows, and only then
 * records where the rows lie. That order matters, because the index holds pointers into the row
 * vectors, which must not grow afterwards.
 */
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "shell/sound_effects.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

namespace {

// Marks a row whose value is a time: {Seconds, 5} lasts 5 seconds, while a bare value of 5 keeps
// the default source and means the preparation time of appliance row 5.
constexpr LoopTime::Source Seconds = LoopTime::Source::kSeconds;

// Effects played once on a new source (volume 1 and the played slot's length
// unless a row says otherwise).
const std::vector<std::pair<SoundState, OneShotEffect>> kOneShots = {
    {SoundState::SFX_GAMEOVER, {.slot = 2}},
    {SoundState::SFX_BURNT, {.slot = 3}},
    {SoundState::SFX_COIN_DROP, {.slot = 4}},
    {SoundState::SFX_COIN_PICK, {.slot = 5}},
    {SoundState::SFX_ITEM_READY, {.slot = 7}},
    {SoundState::SFX_LEVEL_UP, {.slot = 8}},
    {SoundState::SFX_PLATE_PICK_UP, {.slot = 30}},
    {SoundState::SFX_PLATE_PUT_DOWN, {.slot = 9}},
    {SoundState::SFX_OVEN_LID_CLOSE, {.slot = 10}},
    {SoundState::SFX_OVEN_LID_OPEN, {.slot = 19}},
    {SoundState::SFX_DUST_BIN_DUMP, {.slot = 11}},
    {SoundState::SFX_ITEM_PURCHASE_SUCCESS, {.slot = 13, .volume = 0.7f, .purchasePitch = true}},
    {SoundState::SFX_ON_PLATE, {.slot = 14}},
    {SoundState::SFX_ITEM_PREPARED, {.slot = 17, .volume = 0.7f}},
    {SoundState::SFX_SELECT_APPETIZER, {.slot = 20}},
    {SoundState::SFX_ORDER_POP, {.slot = 21}},
    {SoundState::SFX_GAME_START, {.slot = 22}},
    {SoundState::SFX_EXPRESSO_START, {.slot = 26}},
    {SoundState::SFX_MAIN_BEVERAGE_SELECT, {.slot = 27, .waitSlot = 27, .altSlot = 81}},
    {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, {.slot = 23}},
    {SoundState::SFX_PICK_PAN, {.slot = 24}},
    {SoundState::SFX_SIDE_BEVERAGE_SELECT, {.slot = 28}},
    {SoundState::SFX_SIDE_BEVERAGE_DELIVERY, {.slot = 29}},
    {SoundState::SFX_REWARDED, {.slot = 31}},
    {SoundState::SFX_STAR_ACHIEVED_1, {.slot = 102, .waitSlot = 35, .listed = false}},
    {SoundState::SFX_STAR_ACHIEVED_2, {.slot = 103, .waitSlot = 35, .listed = false}},
    {SoundState::SFX_STAR_ACHIEVED_3, {.slot = 104, .waitSlot = 35, .listed = false}},
    {SoundState::SFX_STAR_IN_GAME_1, {.slot = 32}},
    {SoundState::SFX_STAR_IN_GAME_2, {.slot = 33}},
    {SoundState::SFX_STAR_IN_GAME_3, {.slot = 34}},
    {SoundState::SFX_CROWD_CHEER, {.slot = 35, .listed = false}},
    {SoundState::SFX_WIN_3_STARS, {.slot = 36}},
    {SoundState::SFX_COIN_ADD_HUD, {.slot = 37}},
    {SoundState::SFX_GEM_ADD_HUD, {.slot = 38}},
    {SoundState::SFX_XP_ADD_HUD, {.slot = 39}},
    {SoundState::SFX_CLOUD_WOOSH, {.slot = 40, .volume = 0.6f}},
    {SoundState::SFX_FIREWORK, {.slot = 41}},
    {SoundState::SFX_POUR_SAUCE, {.slot = 42, .volume = 0.5f}},
    {SoundState::SFX_STARS_FALL, {.slot = 43}},
    {SoundState::SFX_TRUCK_POOF, {.slot = 44, .volume = 0.5f}},
    {SoundState::SFX_PLATE_ON_WOOD, {.slot = 45, .volume = 0.5f}},
    {SoundState::SFX_EU_PUR_SUC, {.slot = 47}},
    {SoundState::SFX_REWARD_CLAIM, {.slot = 48, .volume = 0.7f}},
    {SoundState::SFX_GLASS_RETURN, {.slot = 49}},
    {SoundState::SFX_PICK1, {.slot = 50}},
    {SoundState::SFX_PICK2, {.slot = 51, .volume = 0.7f}},
    {SoundState::SFX_PICK3, {.slot = 52, .volume = 0.5f}},
    {SoundState::SFX_HOT_PLATE, {.slot = 53}},
    {SoundState::SFX_FORTUNE_WHEEL_BUTTON_TAP, {.slot = 54}},
    {SoundState::FORTUNE_WHEEL_SPIN, {.slot = 55}},
    {SoundState::FORTUNE_WHEEL_LOST, {.slot = 56}},
    {SoundState::FORTUNE_WHEEL_WIN, {.slot = 57, .volume = 0.7f}},
    {SoundState::FORTUNE_WHEEL_ROLL_STOP, {.slot = 58}},
    {SoundState::SFX_PLATE_ON_PLATE, {.slot = 61}},
    {SoundState::SFX_MEX_COSTER, {.slot = 62}},
    {SoundState::SFX_FORTUNE_WHEEL_ARROW_SOUND, {.slot = 67}},
    {SoundState::SFX_CAKE_BURNT, {.slot = 70}},
    {SoundState::SFX_FOOD_DELIVERY, {.slot = 73}},
    {SoundState::SFX_ITEM_BACK_TO_OVEN, {.slot = 74, .volume = 0.5f}},
    {SoundState::SFX_ITEM_PICK_FROM_OVEN, {.slot = 75, .volume = 0.5f}},
    {SoundState::SFX_FRYER_ON, {.slot = 77, .volume = 0.5f}},
    {SoundState::SFX_GREAT_WIN, {.slot = 78, .volume = 0.7f}},
    {SoundState::SFX_SOUP_RETURN, {.slot = 82}},
    {SoundState::SFX_ASIAN_ADD_ON, {.slot = 84}},
    {SoundState::SFX_ASIAN_PLATE_PICK, {.slot = 91}},
    {SoundState::SFX_TOPPING_ON_PLATE, {.slot = 118}},
    {SoundState::SFX_TOPPING_PICK, {.slot = 119}},
    {SoundState::SFX_MILKSHAKE_PICK, {.slot = 116}},
    {SoundState::SFX_MILKSHAKE_RELEASE, {.slot = 115}},
    {SoundState::SFX_PICK_WAFFLE_ICECREAM, {.slot = 121}},
    {SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE, {.slot = 118}},
    {SoundState::SFX_SYRUP_ON_WAFFLE_ICECREAM, {.slot = 117}},
    {SoundState::SFX_SYRUP_PICK, {.slot = 122}},
    {SoundState::SFX_ICECREAM_PLACEMENT, {.slot = 120}},
    {SoundState::SFX_SMOOTGHI_TAP, {.slot = 76}},
    {SoundState::SFX_ICECREAM_MAKER_TAP, {.slot = 129, .waitSlot = 76}},
    {SoundState::SFX_CANDYFLOSS_MAKER_TAP, {.slot = 77, .volume = 0.5f}},
    {SoundState::SFX_ICECREAM_OVERFLOW, {.slot = 128, .waitSlot = 125}},
    {SoundState::SFX_BUS_START, {.slot = 131}},
    {SoundState::SFX_BUS_STOP, {.slot = 132}},
    {SoundState::SFX_BUS_IDLE, {.slot = 133}},
    {SoundState::SFX_BOARD_FALLS, {.slot = 135}},
    {SoundState::SFX_BUS_DRIVES_AWAY, {.slot = 134}},
};

// Kitchen sounds that loop on a new source for as long as the appliance
// making them cooks. A `value` is an appliance row unless the source says
// seconds. Most of their lengths and tones are the streets' (street_sounds.h):
// a street that gives none removes the loop on the next frame.
const std::vector<std::pair<SoundState, LoopEffect>> kLoops = {
    {SoundState::SFX_CUP_FILLING, {.slot = 6, .volume = 0.4f}},
    {SoundState::SFX_SIDE_BEVERAGE_FILLING, {.slot = 9, .times = {{.source = Seconds, .value = 5}}}},
    {SoundState::SFX_BOILING, {.slot = 16, .volume = 0.7f}},
    {SoundState::SFX_OVEN, {.slot = 18, .volume = 0.4f}},
    {SoundState::SFX_SAUCE_IN_PAN, {.slot = 16, .times = {{.value = 1}}}},
    {SoundState::SFX_WHITE_SAUCE_IN_PAN, {.slot = 16, .times = {{.value = 5}}}},
    {SoundState::SFX_CHICKEN_WINGS_FRYING, {.slot = 46, .volume = 0.5f}},
    {SoundState::SFX_FRY_MEX, {.slot = 59, .volume = 0.7f}},
    {SoundState::SFX_GRILL_CORN, {.slot = 60}},
    {SoundState::SFX_WAFFLE_MAKER, {.slot = 69, .volume = 0.1f}},
    {SoundState::SFX_FRY_SANDWICH, {.slot = 79}},
    {SoundState::SFX_CORN_DOG_FRY, {.slot = 101, .volume = 0.7f}},
    {SoundState::SFX_BREAKFAST_JUICE_ON, {.slot = 109, .volume = 0.4f}},
    {SoundState::SFX_FRY_BREAKFAST, {.slot = 107, .volume = 0.7f}},
    {SoundState::SFX_WAFFLE_COOK, {.slot = 112}},
    {SoundState::SFX_SMOOTHI_FILLING, {.slot = 6, .times = {{.value = 3}}}},
    {SoundState::SFX_ICECREAM_POURING, {.slot = 127, .endlessElsewhere = true}},
    {SoundState::SFX_CANDYFLOSS_MAKING, {.slot = 124}},
};

// Effects on one of the manager's own sources.
const std::vector<FixedEffect> kFixed = {
    {SoundState::SFX_BUTTON_TAP, EffectKind::kButton, 12},
    {SoundState::SFX_BUTTON_TAP_DISABLE, EffectKind::kButton, 15},
    {SoundState::SFX_AUTOCOOKER_FOOD_ENTRY, EffectKind::kAutoCooker, 63},
    {SoundState::SFX_AUTOCOOKER_FOOD_SERVE, EffectKind::kAutoCooker, 65},
    {SoundState::SFX_AUTOCOOKER_FOOD_PRESS, EffectKind::kAutoCooker, 64},
    {SoundState::SFX_AUTOCOOKER_FOOD_DROP, EffectKind::kAutoCooker, 66},
};

// The shared rows with what every street added, and the table built from them.
struct Table {
  // These are copies, so the streets' additions never reach the shared constants and a rebuild
  // starts again from the plain rows.
  std::vector<std::pair<SoundState, OneShotEffect>> oneShots = kOneShots;
  std::vector<std::pair<SoundState, LoopEffect>> loops = kLoops;
  std::vector<FixedEffect> fixed = kFixed;
  // Indexed by id. One-shot and loop entries point into the vectors above, so a copied Table would
  // still point into the original's rows.
  std::array<SoundEffect, kSoundStateCount> all{};
};

// The table with the streets of that registry generation.
struct BuiltTable {
  // Null until the first call of Of, which alone is enough to make it build, whatever the
  // generation says.
  std::unique_ptr<Table> table;
  int generation = -1;
};

// Made on the first call and kept for the rest of the run; Of replaces its contents in place.
BuiltTable& Built() {
  static BuiltTable built;
  return built;
}

// Gives the row itself, to be changed in place, or null when the id has none. The pointer holds
// only until the vector grows. Of two rows with one id this finds the first, while Build's index
// keeps the last, so an id should have a single row.
template <typename Row>
Row* Find(std::vector<std::pair<SoundState, Row>>& rows, SoundState id) {
  auto it = std::ranges::find(rows, id, &std::pair<SoundState, Row>::first);
  return it == rows.end() ? nullptr : &it->second;
}

// Appending can move the rows in memory, so this has to be done for all streets before a pointer
// to a row is kept.
void AddOwnEffects(Table& table, const StreetSounds& street) {
  table.oneShots.insert(table.oneShots.end(), street.oneShots.begin(), street.oneShots.end());
  table.loops.insert(table.loops.end(), street.loops.begin(), street.loops.end());
  table.fixed.insert(table.fixed.end(), street.fixed.begin(), street.fixed.end());
}

// A street's lengths, tones and other clips of effects that are not its own.
void AddRows(Table& table, int city, const StreetSounds& street) {
  // LoopSeconds takes the first entry that matches, so order counts: SFX_SAUCE_IN_PAN already has
  // a shared entry for every street, and one appended here would not be reached. The entry must
  // name its own cities, as city is not filled in for it; with none named it applies everywhere.
  for (const auto& [id, time] : street.times) {
    if (LoopEffect* loop = Find(table.loops, id)) loop->times.push_back(time);
  }
  for (const auto& [id, tone] : street.tones) {
    if (LoopEffect* loop = Find(table.loops, id)) loop->tones.push_back(tone);
  }
  // Listing the city has an effect only on a row with an altSlot. For SFX_MAIN_BEVERAGE_SELECT, a
  // city listed here hears slot 81 and the others slot 27.
  for (SoundState id : street.otherClips) {
    if (OneShotEffect* once = Find(table.oneShots, id)) once->altCities.push_back(city);
  }
  // The id may belong to either kind of row, so both are searched. Effects on the fixed sources
  // are not, and keep their slot in every street.
  for (const auto& [id, slot] : street.ownClipsFor) {
    if (OneShotEffect* once = Find(table.oneShots, id)) once->streetSlots.emplace_back(city, slot);
    if (LoopEffect* loop = Find(table.loops, id)) loop->streetSlots.emplace_back(city, slot);
  }
}

// Ids that no row mentions keep the default entry, whose kind is kNothing. When an id stands in
// several lists the later loop below wins: a loop row over a one-shot, and a fixed row over both.
std::unique_ptr<Table> Build() {
  auto table = std::make_unique<Table>();
  // Every street's own effects first, so that a street's rows may reach another's.
  for (const auto& [city, street] : AllStreetSounds()) AddOwnEffects(*table, street);
  // This grows only the small lists inside the rows; the rows themselves stay where they are.
  for (const auto& [city, street] : AllStreetSounds()) AddRows(*table, city, street);
  auto& all = table->all;
  // The binding must stay a reference, since the address of row is kept and a copy would be gone
  // after each pass. The id is used as an index unchecked, so a street's ids must lie from 0 to
  // kSoundStateCount - 1.
  for (const auto& [id, row] : table->oneShots) {
    all[static_cast<size_t>(id)] = {.kind = EffectKind::kOneShot, .slot = row.slot, .oneShot = &row};
  }
  for (const auto& [id, row] : table->loops) {
    all[static_cast<size_t>(id)] = {.kind = EffectKind::kLoop, .slot = row.slot, .loop = &row};
  }
  // Fixed rows are copied whole and need no pointer. Their kind must therefore not be kOneShot or
  // kLoop, for which PlaySFX follows a pointer that is left null here.
  for (const FixedEffect& row : table->fixed) {
    all[static_cast<size_t>(row.id)] = {.kind = row.kind, .slot = row.slot, .volume = row.volume};
  }
  return table;
}

}  // namespace

// The reference points into the current table, and a rebuild destroys that table, so use the
// result at once rather than keeping it while streets may still be registered.
const SoundEffect& SoundEffects::Of(SoundState id) {
  static const SoundEffect nothing;
  BuiltTable& built = Built();
  if (!built.table || built.generation != StreetSoundsGeneration()) {
    built.table = Build();
    built.generation = StreetSoundsGeneration();
  }
  // The range is checked on the signed value, before the cast to size_t would turn -1 into a huge
  // index. With 195 ids, 194 is the last one looked up; 195 and -1 both give the silent entry.
  auto index = static_cast<int>(id);
  return index >= 0 && index < kSoundStateCount ? built.table->all[static_cast<size_t>(index)] : nothing;
}

}  // namespace kalvette
