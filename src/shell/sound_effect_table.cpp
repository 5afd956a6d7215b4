#include <array>
#include <utility>

#include "shell/sound_effects.h"

namespace kalvette {

namespace {

using Source = LoopTime::Source;
using When = LoopTime::When;
constexpr Source Seconds = Source::kSeconds;
constexpr Source TouchedRow = Source::kTouchedRow;
constexpr Source TapasFill = Source::kTapasFill;
constexpr Source CroquetteFryer = Source::kCroquetteFryer;
constexpr Source EventOrRow = Source::kEventOrRow;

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
    {SoundState::SFX_MAIN_BEVERAGE_SELECT, {.slot = 27, .waitSlot = 27, .altSlot = 81, .altCities = {4, 6}}},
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
    {SoundState::SFX_CREAM_ON_CAKE, {.slot = 71}},
    {SoundState::SFX_CREAM_PICK, {.slot = 72}},
    {SoundState::SFX_WAFFLE_CLOSE, {.slot = 76}},
    {SoundState::SFX_FOOD_DELIVERY, {.slot = 73}},
    {SoundState::SFX_ITEM_BACK_TO_OVEN, {.slot = 74, .volume = 0.5f}},
    {SoundState::SFX_ITEM_PICK_FROM_OVEN, {.slot = 75, .volume = 0.5f}},
    {SoundState::SFX_FRYER_ON, {.slot = 77, .volume = 0.5f}},
    {SoundState::SFX_GREAT_WIN, {.slot = 78, .volume = 0.7f}},
    {SoundState::SFX_TOPPING_ON_SANDWICH, {.slot = 83}},
    {SoundState::SFX_BREAD_ON_PLATE, {.slot = 80}},
    {SoundState::SFX_SOUP_RETURN, {.slot = 82}},
    {SoundState::SFX_ASIAN_ADD_ON, {.slot = 84}},
    {SoundState::SFX_ASIAN_FOOD_ON_PLATE, {.slot = 85}},
    {SoundState::SFX_ASIAN_DUMPLING_VESSEL_DROP, {.slot = 88}},
    {SoundState::SFX_ASIAN_DUMPLING_VESSEL_PICK, {.slot = 89}},
    {SoundState::SFX_ASIAN_PLATE_PICK, {.slot = 91}},
    {SoundState::SFX_ASIAN_PLATE_DROP, {.slot = 90}},
    {SoundState::SFX_BBQ_ITEM_ON_PLATE, {.slot = 93}},
    {SoundState::SFX_BBQ_LOLLIPOP_PICK, {.slot = 94}},
    {SoundState::SFX_BBQ_LOLLIPOP_RETURN, {.slot = 95, .volume = 0.7f}},
    {SoundState::SFX_BBQ_GRILLED_CHICKEN_ON_PLATE, {.slot = 97}},
    {SoundState::SFX_MUG_PICK, {.slot = 99}},
    {SoundState::SFX_MUG_RETURN, {.slot = 100}},
    {SoundState::SFX_BREAKFAST_COSTER, {.slot = 106}},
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
    {SoundState::SFX_BROTHPOT_TAP, {.slot = 137, .waitSlot = 136}},
    {SoundState::SFX_NOODLES_TAP, {.slot = 138, .waitSlot = 137}},
    {SoundState::SFX_NOODLES_COOKING_COMPLETE, {.slot = 140, .waitSlot = 139}},
    {SoundState::SFX_NOODLES_POT_ADDING_RAMEN, {.slot = 141, .waitSlot = 140}},
    {SoundState::SFX_NOODLES_POT_ADDING_EGG, {.slot = 142, .waitSlot = 141}},
    {SoundState::SFX_NOODLES_POT_ADDING_NORI, {.slot = 143, .waitSlot = 142}},
    {SoundState::SFX_TAKOYAKI_ADDING_NORI, {.slot = 144, .waitSlot = 143}},
    {SoundState::SFX_NOODLES_POT_ADDING_KATSU, {.slot = 145, .waitSlot = 144}},
    {SoundState::SFX_SIDEPLATES_ADDING_KATSU, {.slot = 146, .waitSlot = 145}},
    {SoundState::SFX_BEVERAGE_POURING_FINISH, {.slot = 148, .waitSlot = 147}},
    {SoundState::SFX_BEVERAGE_PICK_DROP, {.slot = 149, .waitSlot = 148}},
    {SoundState::SFX_TAKOYAKI_FRYING_COMPLETE, {.slot = 151, .waitSlot = 150}},
    {SoundState::SFX_TAKOYAKI_PICK_DROP, {.slot = 152, .waitSlot = 151}},
    {SoundState::SFX_GYOZA_FRYING_COMPLETE, {.slot = 154, .waitSlot = 153}},
    {SoundState::SFX_GYOZA_PICK_DROP, {.slot = 155, .waitSlot = 154}},
    {SoundState::SFX_GYOZA_AUTOCOOKER, {.slot = 156, .waitSlot = 155}},
    {SoundState::SFX_ONIGIRI_ON_SIDEPLATE, {.slot = 157, .waitSlot = 156}},
    {SoundState::SFX_SOYSAUCE_ON_SIDEPLATE, {.slot = 158, .waitSlot = 157}},
    {SoundState::SFX_EGGROLL_ON_SIDEPLATE, {.slot = 159, .waitSlot = 158}},
    {SoundState::SFX_PLAINTORILLA_TACO_PICK, {.slot = 20, .waitSlot = 19}},
    {SoundState::SFX_PLAINTORILLA_TACO_DROP, {.slot = 80, .waitSlot = 79}},
    {SoundState::SFX_HARD_SHELL_TACO_PICK, {.slot = 20, .waitSlot = 19}},
    {SoundState::SFX_HARD_SHELL_TACO_DROP, {.slot = 80, .waitSlot = 79}},
    {SoundState::SFX_BOWL_SHELL_TACO_PICK, {.slot = 20, .waitSlot = 19}},
    {SoundState::SFX_BOWL_SHELL_TACO_DROP, {.slot = 80, .waitSlot = 79}},
    {SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING_COMPLETE, {.slot = 7, .waitSlot = 6}},
    {SoundState::SFX_MEXICAN_RICE_TACO_DROP, {.slot = 9, .waitSlot = 8}},
    {SoundState::SFX_TORTILA_CHIPS_MAKER_TACO_COMPLETE, {.slot = 7, .waitSlot = 6}},
    {SoundState::SFX_EMPANANDA_OVEN_TACO_PICK, {.slot = 30, .waitSlot = 29}},
    {SoundState::SFX_GLUCOMOLE_TACO_PICK, {.slot = 30, .waitSlot = 29}},
    {SoundState::SFX_GLUCOMOLE_TACO_DROP, {.slot = 9, .waitSlot = 8}},
    {SoundState::SFX_SALSA_TACO_PICK, {.slot = 30, .waitSlot = 29}},
    {SoundState::SFX_SALSA_TACO_DROP, {.slot = 9, .waitSlot = 8}},
    {SoundState::SFX_REFRIED_BEANS_TACO_PICK, {.slot = 30, .waitSlot = 29}},
    {SoundState::SFX_REFRIED_BEANS_TACO_DROP, {.slot = 9, .waitSlot = 8}},
    {SoundState::SFX_CHEESE_TACO_TAP, {.slot = 52, .waitSlot = 51}},
    {SoundState::SFX_CHEESE_TACO_PICK, {.slot = 14, .waitSlot = 13}},
    {SoundState::SFX_CHEESE_TACO_DROP, {.slot = 20, .waitSlot = 19}},
    {SoundState::SFX_AUTOCOOKER_TACO_START, {.slot = 65}},
    {SoundState::SFX_NEGATIVECOOKER_TACO,
     {.slot = 30, .waitSlot = 29, .cityTone = CityTone{.city = 16, .volume = 0.7f, .pitch = 1.9f}}},
};

// Kitchen sounds that loop on a new source for as long as the appliance
// making them cooks. A `value` is an appliance row unless the source says
// seconds.
const std::vector<std::pair<SoundState, LoopEffect>> kLoops = {
    {SoundState::SFX_CUP_FILLING,
     {.slot = 6,
      .volume = 0.4f,
      .times = {{.cities = {1, 2, 14}, .value = 2},
                {.cities = {0}, .value = 2, .demoAtMax = true},
                {.cities = {4, 8, 11}, .value = 0},
                {.cities = {5}, .source = Seconds, .value = 2},
                {.cities = {6}, .value = 4},
                {.cities = {13}, .source = TapasFill},
                {.cities = {3}, .source = EventOrRow, .value = 4, .chefTime = false}}}},
    {SoundState::SFX_SIDE_BEVERAGE_FILLING, {.slot = 9, .times = {{.source = Seconds, .value = 5}}}},
    {SoundState::SFX_BOILING,
     {.slot = 16,
      .volume = 0.7f,
      .times = {{.cities = {0}, .value = 1, .demoAtMax = true}, {.cities = {4}, .value = 3}}}},
    {SoundState::SFX_OVEN,
     {.slot = 18,
      .volume = 0.4f,
      .tones = {{.city = 6, .volume = 0.8f}, {.city = 13, .volume = 0.8f}},
      .times = {{.cities = {0, 1}, .value = 3},
                {.cities = {12}, .value = 4},
                {.cities = {13}, .source = CroquetteFryer},
                {.cities = {6}, .source = CroquetteFryer, .when = When::kBarbecueAutoOven, .chefTime = false},
                {.cities = {6}, .value = 5},
                {.cities = {3}, .source = EventOrRow, .value = 2, .chefTime = false}}}},
    {SoundState::SFX_SAUCE_IN_PAN, {.slot = 16, .times = {{.value = 1}}}},
    {SoundState::SFX_WHITE_SAUCE_IN_PAN, {.slot = 16, .times = {{.value = 5}}}},
    {SoundState::SFX_CHICKEN_WINGS_FRYING,
     {.slot = 46,
      .volume = 0.5f,
      .tones = {{.city = 13, .volume = 0.8f}},
      .times = {{.cities = {1}, .value = 1}, {.cities = {13}, .value = 11}}}},
    {SoundState::SFX_FRY_MEX, {.slot = 59, .volume = 0.7f, .times = {{.cities = {2, 14}, .source = TouchedRow}}}},
    {SoundState::SFX_GRILL_CORN, {.slot = 60, .times = {{.cities = {2, 14}, .value = 7}}}},
    {SoundState::SFX_WAFFLE_MAKER,
     {.slot = 69,
      .volume = 0.1f,
      .times = {{.cities = {10}, .value = 0}, {.cities = {3}, .source = EventOrRow, .value = 3, .chefTime = false}}}},
    {SoundState::SFX_FRY_SANDWICH,
     {.slot = 79, .times = {{.cities = {4}, .source = TouchedRow}, {.cities = {15}, .value = 6}}}},
    {SoundState::SFX_SANDWICH_BEVERAGE_FILLING, {.slot = 9, .times = {{.source = Seconds, .value = 10}}}},
    {SoundState::SFX_ASIAN_FRY, {.slot = 86, .times = {{.cities = {5}, .source = TouchedRow}}}},
    {SoundState::SFX_ASIAN_DUMPLING_BOILING, {.slot = 87, .volume = 0.1f, .times = {{.cities = {5}, .value = 5}}}},
    {SoundState::SFX_BBQ_CHICKEN_GRILLING, {.slot = 92, .volume = 0.5f, .times = {{.cities = {6}, .value = 0}}}},
    {SoundState::SFX_BEER_FILLING, {.slot = 98, .volume = 0.7f, .times = {{.cities = {6}, .value = 4}}}},
    {SoundState::SFX_CORN_DOG_FRY,
     {.slot = 101,
      .volume = 0.7f,
      .tones = {{.city = 16, .volume = 0.4f, .pitch = 1.6f}},
      .times = {{.cities = {6}, .value = 6},
                {.cities = {11}, .value = 5},
                {.cities = {12}, .source = TouchedRow},
                {.cities = {16}, .value = 0}}}},
    {SoundState::SFX_BREAKFAST_PANCAKE, {.slot = 110, .times = {{.cities = {7}, .value = 6}}}},
    {SoundState::SFX_BREAKFAST_JUICE_ON, {.slot = 109, .volume = 0.4f, .times = {{.cities = {7, 10}, .value = 0}}}},
    {SoundState::SFX_FRY_BREAKFAST,
     {.slot = 107, .volume = 0.7f, .times = {{.cities = {7, 11, 12}, .source = TouchedRow}}}},
    {SoundState::SFX_WAFFLE_COOK,
     {.slot = 112,
      .tones = {{.city = 16, .volume = 0.5f, .pitch = 1.6f}},
      .times = {{.cities = {8}, .value = 1}, {.cities = {10}, .value = 4}, {.cities = {16}, .value = 5}}}},
    {SoundState::SFX_SMOOTHI_FILLING, {.slot = 6, .times = {{.value = 3}}}},
    {SoundState::SFX_ICECREAM_POURING,
     {.slot = 127,
      .times = {{.cities = {12}, .source = Seconds, .value = 3, .when = When::kAlpineAutoCooker},
                {.cities = {12}, .value = 1, .chefTime = false}},
      .endlessElsewhere = true}},
    {SoundState::SFX_CANDYFLOSS_MAKING,
     {.slot = 124,
      .times = {{.cities = {9}, .source = Seconds, .value = 3, .when = When::kIceCreamAutoCooker, .chefTime = false},
                {.cities = {9}, .value = 1},
                {.cities = {10}, .value = 4},
                {.cities = {11}, .value = 7}}}},
    {SoundState::SFX_NOODLES_COOKING, {.slot = 139, .volume = 0.7f, .times = {{.cities = {15}, .value = 0}}}},
    {SoundState::SFX_BEVERAGE_POURING, {.slot = 147, .volume = 0.7f, .times = {{.cities = {15}, .value = 4}}}},
    {SoundState::SFX_TAKOYAKI_FRYING, {.slot = 150, .volume = 0.7f, .times = {{.cities = {15}, .value = 6}}}},
    {SoundState::SFX_GYOZA_FRYING, {.slot = 153, .volume = 0.7f, .times = {{.cities = {15}, .value = 5}}}},
    {SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING,
     {.slot = 112,
      .tones = {{.city = 16, .volume = 0.5f, .pitch = 0.6f}},
      .times = {{.cities = {16}, .value = 0}},
      .recordsHost = true}},
    {SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING,
     {.slot = 18,
      .times = {{.source = Seconds, .value = 0.5f, .when = When::kRiceCookerLesson, .chefTime = false},
                {.cities = {16}, .value = 6}}}},
    {SoundState::SFX_TORTILA_CHIPS_MAKER_TACO_COOKING,
     {.slot = 18, .tones = {{.city = 16, .volume = 0.5f, .pitch = 1.3f}}, .times = {{.cities = {16}, .value = 1}}}},
    {SoundState::SFX_EMPANANDA_OVEN_TACO_COOKING, {.slot = 18, .times = {{.cities = {16}, .value = 7}}}},
};

struct Fixed {
  SoundState id;
  EffectKind kind;
  int slot;
  float volume = 1;
};

// Effects on one of the manager's own sources.
const std::vector<Fixed> kFixed = {
    {SoundState::SFX_BUTTON_TAP, EffectKind::kButton, 12},
    {SoundState::SFX_BUTTON_TAP_DISABLE, EffectKind::kButton, 15},
    {SoundState::SFX_AUTOCOOKER_FOOD_ENTRY, EffectKind::kAutoCooker, 63},
    {SoundState::SFX_AUTOCOOKER_FOOD_SERVE, EffectKind::kAutoCooker, 65},
    {SoundState::SFX_AUTOCOOKER_FOOD_PRESS, EffectKind::kAutoCooker, 64},
    {SoundState::SFX_AUTOCOOKER_FOOD_DROP, EffectKind::kAutoCooker, 66},
    {SoundState::SFX_BROTHPOT_HEATING, EffectKind::kAmbient, 136, 0.5f},
};

std::array<SoundEffect, kSoundStateCount> Build() {
  std::array<SoundEffect, kSoundStateCount> all{};
  for (const auto& [id, row] : kOneShots) {
    all[static_cast<size_t>(id)] = {.kind = EffectKind::kOneShot, .slot = row.slot, .oneShot = &row};
  }
  for (const auto& [id, row] : kLoops) {
    all[static_cast<size_t>(id)] = {.kind = EffectKind::kLoop, .slot = row.slot, .loop = &row};
  }
  for (const Fixed& row : kFixed) {
    all[static_cast<size_t>(row.id)] = {.kind = row.kind, .slot = row.slot, .volume = row.volume};
  }
  return all;
}

}  // namespace

const SoundEffect& SoundEffects::Of(SoundState id) {
  static const std::array<SoundEffect, kSoundStateCount> all = Build();
  static const SoundEffect nothing;
  auto index = static_cast<int>(id);
  return index >= 0 && index < kSoundStateCount ? all[static_cast<size_t>(index)] : nothing;
}

}  // namespace kalvette
