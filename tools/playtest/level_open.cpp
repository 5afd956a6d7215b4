/*
 * Puts the game's global state into the shape of one chosen level, loads that street's scene and
 * steps frames until the level runs. OpenLevel drives the rest: it checks the choice, reads the
 * balance document, then has SetUpgrades write the kitchen's stored levels for the city level that
 * ReferenceLevel names. The expected profile spends what CoinsBefore adds up from the level data.
 * The upgrade tables must be loaded before SetUpgrades is called, and the globals are written
 * before the scene load. Level files are parsed once and kept for the life of the process.
 */
#include "playtest/level_open.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/super_chef_master.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "map/city_selection_state.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "playtest/street_play.h"
#include "save/cipher_keys.h"
#include "save/ciphers.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/player_prefs_x.h"
#include "state/run_context.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/vx_data.h"

namespace playtest {
namespace {

using namespace kalvette;
using Kind = Global::KitchenUpgradeKind;

// The stride between streets in the city level numbers. Keys in the level file count from one:
// street 1 level 1 is "Level41".
constexpr int kLevelsPerStreet = 40;
// The stride of the cook-off numbers, and also the highest level OpenLevel accepts for a challenge
// or seasonal choice.
constexpr int kChallengesPerStreet = 15;

// Every lesson a level may start on its first items, and the guides around the
// first run that would otherwise open the demo.
constexpr std::array kLessons = {
    &Global::isWelcomingOnBoardingDone,
    &Global::isLetsStartCookingOnBoardingDone,
    &Global::isCollectAllCoinsOnBoardingDone,
    &Global::isLevelUpOnBoardingDone,
    &Global::isPastaOnBoardingDone,
    &Global::isCoffeeOnBoardingDone,
    &Global::isGarlicBreadOnBoardingDone,
    &Global::isWhitePastaOnBoardingDone,
    &Global::isBasilUnlockedOnBoardingDone,
    &Global::isCheeseUnlockedOnBoardingDone,
    &Global::isOlivesUnlockedOnBoardingDone,
    &Global::isCheeseCakeOnBoardingDone,
    &Global::isBruschettaOnBoardingDone,
    &Global::isPeachTeaOnBoardingDone,
    &Global::isRanOutOfCheeseOnBoardingDone,
    &Global::isRanOutOfBruschettaOnBoardingDone,
    &Global::isBurnedPastaOnBoardingDone,
    &Global::isLemonTeaOnBoardingDone,
    &Global::isPizzaFirstOrderOnBoardingDone,
    &Global::isPizzaBakeWithOliveOnBoardingDone,
    &Global::isBakerFirstOrderOnBoardingDone,
    &Global::isBakerGlazeButterCakeOnBoardingDone,
    &Global::IsGlazeUnlockingOnBoardingDone,
    &Global::IsMeringueForGarnishingOnBoardingDone,
    &Global::isMashPotatoOnBoardingDone,
    &Global::isGrilledCornOnBoardingDone,
    &Global::isMacNCheeseOnBoardingDone,
    &Global::isCornDogOnBoardingDone,
    &Global::isLevel_1_OnboardingInWaffleStreetDone,
    &Global::isLevel_5_OnboardingInWaffleStreetDone,
    &Global::isLevel_15_OnboardingInWaffleStreetDone,
    &Global::isLevel_25_OnboardingInWaffleStreetDone,
    &Global::IsIceCreamStreetFridgeOnboardingDone,
    &Global::Islevel_1_BubbleteaOnboardingDone,
    &Global::Islevel_18_BubbleteaOnboardingDone,
    &Global::Islevel_1_FishAndOnboardingDone,
    &Global::TeachBratwurstDone,
    &Global::TeachRostiDone,
    &Global::IsSpaceStreetGamePlayBoardingDone,
    &Global::IsSpaceStreetLevelResultBoardingDone,
    &Global::isRamenStreetLevel1OnBoardingDone,
    &Global::isRamenStreetLevel3OnBoardingDone,
    &Global::isRamenStreetLevel11OnBoardingDone,
    &Global::isRamenStreetLevel27OnBoardingDone,
    &Global::isTacoStreetLevel1TacoOnBoardingDone,
    &Global::isTacoStreetLevel1ChipsOnBoardingDone,
    &Global::isTacoStreetLevel14MexicanRiceOnBoardingDone,
    &Global::tacoLevel7OnBoardingDone,
    &Global::tacoLevel18OnBoardingDone,
};

// Parsing is told not to throw. Broken text gives a discarded value and a missing file an empty
// object; a lookup in either finds nothing, so the callers fall back to their defaults.
const nlohmann::json& CityFile() {
  static const nlohmann::json file = [] {
    auto text = platform::Resources::ReadText(LevelResourceName("CityLevelData"));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
  }();
  return file;
}

// The records are stored as a list under their key, and the first element is the one used. The
// pointer returned points into `file`, so the document must outlive it; the callers pass static
// documents.
const nlohmann::json* Record(const nlohmann::json& file, const std::string& key) {
  auto it = file.find(key);
  if (it == file.end() || !it->is_array() || it->empty()) return nullptr;
  return &it->front();
}

// The demo has the single key "Level0", whatever the street. Otherwise street 2 level 5 reads
// "Level85". A level without a record, or a record without a TARGET, counts as 0 coins.
int TargetOf(int street, int level) {
  const int index = level == 0 ? 0 : street * kLevelsPerStreet + level;
  const nlohmann::json* record = Record(CityFile(), "Level" + std::to_string(index));
  return record ? record->value("TARGET", 0) : 0;
}

// One kitchen row of the street with its next price, for the shopping.
struct Row {
  // Kind and row together address the stored upgrade level through UpgradeManager::StoredLevel.
  Kind kind;
  int row;
  // The street level from which the row may be bought.
  int unlock;
  int top;
  // Points into the balance tables, not a copy, so a Row must not be kept across a reload of them.
  // The entry at index n is the price of reaching level n, not of leaving it.
  const std::vector<int>* cost;
};

// Flattens the three kitchen tables into one list so the shopping can compare prices across them.
// The order matters on equal prices: ingredients come before products, and products before
// appliances.
std::vector<Row> RowsOf(int street) {
  std::vector<Row> rows;
  const auto city = static_cast<std::size_t>(street);
  auto add = [&](Kind kind, const auto& table, auto member) {
    // A table that ends before this street adds no rows.
    if (city >= table.size()) return;
    int i = 0;
    for (const auto& r : table[city].*member)
      rows.push_back({kind, i++, r.unlockLevel, r.maxUpgradeLevel, &r.upgradeCostCoins});
  };
  add(Kind::kIngredient, UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
  add(Kind::kProduct, UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
  add(Kind::kAppliance, UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
  return rows;
}

// The level counts as running once its screen and manager exist, the manager's node is active, the
// overlay has been hidden and entry is allowed. A missing overlay counts as not running yet.
bool Running() {
  InGameState* screen = InGameState::instance();
  GameManager* level = GameManager::instance();
  return screen && level && level->node().ActiveInHierarchy() && screen->bgOverlay &&
         !screen->bgOverlay->ActiveSelf() && GameManager::canGoInside;
}

// The chef challenge's balancing rows (lives, likes a customer) as its download keeps them on the device;
// the event's level reads them from there.
void KeepChefChallengeRows() {
  // Missing rows become an empty text, which is still encrypted and written. A failure to encrypt
  // or write is logged and does not stop the level from opening.
  const std::string rows = platform::Resources::ReadText("data/SuperChefVarientData.json").value_or("");
  const auto kept = RijndaleEnc().Encrypt(rows, CipherKeys::Current().fileKey);
  if (!kept || !platform::WriteFileAtomic(VX_Data::GetMyPath() / SuperChefMaster::kVariantFile, *kept))
    platform::LogError("playtest: the chef challenge's rows cannot be kept");
}

}  // namespace

void MarkLessonsDone() {
  for (const auto* lesson : kLessons) lesson->Set(true);
}

// Compares with NameOf, so a profile is read by exactly the name it is printed with. The match is
// case-sensitive, and an unknown name gives nullopt.
std::optional<Upgrades> UpgradesNamed(const std::string& name) {
  for (Upgrades u : {Upgrades::none, Upgrades::expected, Upgrades::max}) {
    if (name == NameOf(u)) return u;
  }
  return std::nullopt;
}

const char* NameOf(Upgrades upgrades) {
  switch (upgrades) {
    case Upgrades::none:
      return "none";
    case Upgrades::expected:
      return "expected";
    case Upgrades::max:
      return "max";
  }
  return "none";
}

// The level itself is not counted. On a street with a demo, level 4 adds the targets of levels 0,
// 1, 2 and 3, level 1 has the demo's target alone, and level 0 has nothing.
int CoinsBefore(int street, int level) {
  int coins = HasDemo(street) && level > 0 ? TargetOf(street, 0) : 0;
  for (int n = 1; n < level; ++n) coins += TargetOf(street, n);
  return coins;
}

// A city level is its own reference, so the demo returns 0. The event branches return at least 1,
// also when the file or the record is missing. The chef events are tested first, and of those the
// celebrity week wins if both flags are set.
int ReferenceLevel(const LevelChoice& choice) {
  if (choice.celebrity || choice.chefChallenge) {
    // Both chef events keep three levels a street, each on a city level's menu.
    static const nlohmann::json recipeBook = [] {
      auto text = platform::Resources::ReadText(LevelResourceName(level_files::kRecipeBook));
      return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    }();
    static const nlohmann::json chefChallenge = [] {
      auto text = platform::Resources::ReadText(LevelResourceName(level_files::kChefChallenge));
      return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    }();
    const nlohmann::json& file = choice.celebrity ? recipeBook : chefChallenge;
    const nlohmann::json* street = Record(file, "City" + std::to_string(choice.street));
    if (!street) return 1;
    const auto level = street->find("Level" + std::to_string(choice.level));
    if (level == street->end()) return 1;
    // A level is a record of its own or a list holding one.
    const nlohmann::json& record = level->is_array() && !level->empty() ? level->front() : *level;
    return record.is_object() ? std::max(1, record.value("ReferenceLevel", 1)) : 1;
  }
  if (choice.seasonal) {
    static const nlohmann::json file = [] {
      auto text = platform::Resources::ReadText(LevelResourceName("SeasonalEventData"));
      return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    }();
    // The seasonal key has no street part: the series is numbered 1 to 15 by itself.
    const nlohmann::json* record = Record(file, "SeasonalEventLevel" + std::to_string(choice.level));
    return record ? std::max(1, record->value("ReferenceLevel", 1)) : 1;
  }
  if (!choice.challenge) return choice.level;
  // Cook-offs are numbered through the streets: street 2 level 3 is "ChallengeLevel33".
  const int index = choice.street * kChallengesPerStreet + choice.level;
  static const nlohmann::json file = [] {
    auto text = platform::Resources::ReadText(LevelResourceName("ChallengeModeData"));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
  }();
  const nlohmann::json* record = Record(file, "ChallengeLevel" + std::to_string(index));
  return record ? std::max(1, record->value("ReferenceLevel", 1)) : 1;
}

// Overwrites whatever levels the street's rows had. The expected profile also starts from 0, so
// the same street and level give the same kitchen each time.
void SetUpgrades(int street, int level, Upgrades upgrades) {
  std::vector<Row> rows = RowsOf(street);
  for (const Row& r : rows) {
    if (int* stored = UpgradeManager::StoredLevel(r.kind, street, r.row))
      *stored = upgrades == Upgrades::max ? r.top : 0;
  }
  if (upgrades == Upgrades::expected) {
    // The cheapest next step of an open row first, as long as the coins last.
    int coins = CoinsBefore(street, level);
    // With 500 coins, a row costing 100 then 300 and another costing 150, it buys the 100, then
    // the 150, and stops at the 300 with 250 left. Each purchase raises a row by one towards its
    // top, so the loop ends.
    while (true) {
      const Row* best = nullptr;
      int bestCost = 0;
      for (const Row& r : rows) {
        int* stored = UpgradeManager::StoredLevel(r.kind, street, r.row);
        // The demo, level 0, shops as level 1 does; otherwise rows that open at level 1 would stay
        // shut.
        if (!stored || r.unlock > std::max(level, 1) || *stored >= r.top) continue;
        const auto next = static_cast<std::size_t>(*stored) + 1;
        // A price list shorter than the row's top level makes the steps beyond it free.
        const int cost = next < r.cost->size() ? (*r.cost)[next] : 0;
        // The strict comparison keeps the earlier row on a tie.
        if (!best || cost < bestCost) best = &r, bestCost = cost;
      }
      // The best row is the cheapest one open, so if it cannot be paid for, nothing else can.
      if (!best || bestCost > coins) break;
      coins -= bestCost;
      ++*UpgradeManager::StoredLevel(best->kind, street, best->row);
    }
  }
  // Saving and the three updates come after the shopping, when the stored levels are final.
  UpgradeManager::SaveUpgradeLevel();
  UpgradeManager::UpdateUpgradeLevelIngredients(street);
  UpgradeManager::UpdateUpgradeLevelProduct(street);
  UpgradeManager::UpdateUpgradeLevelAppliance(street);
}

// Tests the flags in the same order as OpenLevel's branches. A choice should carry at most one of
// them, because OpenLevel also copies the challenge and seasonal flags on their own.
const char* ModeName(const LevelChoice& choice) {
  if (choice.celebrity) return "celebrity";
  if (choice.chefChallenge) return "chef-challenge";
  return choice.seasonal ? "seasonal" : choice.challenge ? "challenge" : "city";
}

// `error` must not be null, since failures write to it directly. The street and level checks come
// before anything is changed, so a refused choice leaves the game's globals as they were.
bool OpenLevel(Driver& driver, const LevelChoice& choice, std::string* error) {
  const bool chefEvent = choice.celebrity || choice.chefChallenge;
  const bool series = choice.challenge || choice.seasonal || chefEvent;
  // Both chef events have three levels, so the one constant serves the two of them.
  const int top = chefEvent ? kCelebrityLevels : series ? kChallengesPerStreet : kLevelsPerStreet;
  // Level 0 is open only to a plain city choice on a street that has a demo.
  const int bottom = series || !HasDemo(choice.street) ? 1 : 0;
  if (!Street::Of(choice.street)) {
    *error = fmt::format("street {} has no kitchen yet", choice.street);
    return false;
  }
  if (choice.celebrity && choice.street != kCelebrityStreet) {
    *error = fmt::format("the celebrity-chef week is played on street {}", kCelebrityStreet);
    return false;
  }
  if (choice.level < bottom || choice.level > top) {
    *error = fmt::format("street {} has {} levels {} to {}", choice.street, ModeName(choice), bottom, top);
    return false;
  }
  // Has to come before SetUpgrades, which takes its rows and prices from the tables.
  if (!ConfigResponse::LoadBalanceDocument()) {
    *error = "the balance document cannot be read";
    return false;
  }
  MarkLessonsDone();
  for (const char* talk : {"OpenDemoBoot", "experience"}) PlayerPrefsX::SetBool(talk, true);
  const bool demo = !series && choice.level == 0;
  Global::IsDemoLevelCompleted.Set(!demo);
  ServerDataHandler::SetOpenDemoLevel(demo);
  // An event level is equipped for the city level whose menu it borrows. A cook-off with reference
  // level 12 gets what the coins of the levels before 12 can buy.
  SetUpgrades(choice.street, ReferenceLevel(choice), choice.upgrades);

  const int city = choice.street;
  Global::cityID = city;
  Global::isGamePlayState = true;
  PlayMode::Enter(choice.celebrity       ? PlayModeKind::kCelebrityChef
                  : choice.chefChallenge ? PlayModeKind::kChefChallenge
                                         : PlayModeKind::kCity);
  Global::isChallengeEnabled[static_cast<std::size_t>(city)] = choice.challenge;
  Global::isChallangeUnlocked[static_cast<std::size_t>(city)] = choice.challenge;
  // Kept as a player's buy-in keeps them: the street reloaded by a retry reads the cook-off's street and
  // flags back, and a cook-off on another street would be called off there.
  if (choice.challenge) Global::cityIDForEnableChallenge.Set(city);
  Global::SaveChallengeCityDetails();
  CitySelectionState::isPlayButtonClicked = false;
  // The seasonal series plays while its edition runs and its badge chose it.
  SeasonalEventManager::isSeasonalEventRunning = choice.seasonal;
  // Written for the other modes too, so that a seasonal level opened earlier in the same process
  // does not carry over.
  SeasonalEventManager::IsSeasonalEventClicked = choice.seasonal ? 1 : 0;
  if (choice.celebrity) {
    // The runner plays the week's levels, not its lessons: a player who has learnt them.
    for (const auto* learnt :
         {&Global::QuilloEventNoBurnOnBoardingDone, &Global::QuilloEventTicketPressDone,
          &Global::QuilloEventHeartLossBoardingDone, &Global::isQuilloFirstOrderOnBoardingDone,
          &Global::isQuilloSecondOrderOnBoardingDone, &Global::QuilloEventTastryPastryOnBoardingDone})
      learnt->Set(true);
    // The week's level n is its n-times mode.
    Global::QuilloEventLevelNo.Set(choice.level);
    // The mode enum counts from 0 and the levels from 1: level 3 becomes value 2.
    QuilloEventMaster::e_quilloEventModeType = static_cast<QuilloEventMaster::quilloEventModeType>(choice.level - 1);
    Global::TempCityID.Set(city);
    Global::levelNumber = ReferenceLevel(choice);
  } else if (choice.chefChallenge) {
    // As for the chef week: a player past the event's lessons, on the street the server named.
    for (const auto* learnt :
         {&Global::SuperChefBoardingDone, &Global::SuperChefNoBurnOnBoardingDone, &Global::SuperChefTicketPressDone,
          &Global::SuperChefHeartLossBoardingDone, &Global::SuperChefTastryPastryOnBoardingDone})
      learnt->Set(true);
    KeepChefChallengeRows();
    Global::superChefCityIDFromServer.Set(city);
    Global::superChefLevelNo.Set(choice.level);
    SuperChefMaster::e_superChefModeType = static_cast<SuperChefMaster::superChefModeType>(choice.level - 1);
    Global::TempCityID.Set(city);
    Global::levelNumber = ReferenceLevel(choice);
  } else if (choice.seasonal) {
    Global::seasonalEventLevelNo = choice.level;
    Global::levelNumber = ReferenceLevel(choice);
  } else if (choice.challenge) {
    Global::challangeLevelNumber = choice.level;
    // This number runs through the streets while the Global one above restarts on each: street 2
    // level 3 gives 33 here and 3 there.
    GameManager::challangeLevelNumber = city * kChallengesPerStreet + choice.level;
    Global::levelNumber = ReferenceLevel(choice);
  } else {
    // The demo runs under level number 1; what sets it apart is the demo flag given to
    // ServerDataHandler above.
    Global::levelNumber = std::max(choice.level, 1);
  }
  // Counts from 0 through the streets, unlike the keys of the level file: street 2 level 5 is 84
  // here but "Level85" there.
  GameManager::levelNumber = city * kLevelsPerStreet + Global::levelNumber - 1;
  GameManager::coinsCollected = 0;
  GameManager::coinsLost = 0;
  // As a level chosen on the map starts: the last level's tips and guests are not this one's. Left over,
  // the result's earnings (coins less tips) came out below nothing after a level of many tips.
  Global::tipEarnedInCurrentLevel = 0;
  Global::noOfCustomersServedInCurrentLevel = 0;
  // Running() requires this flag, so without it the wait below could run to its end.
  GameManager::canGoInside = true;
  platform::SceneManager::Load(Street::At(city).SceneName());
  // The goal panel shows and closes by itself before the level runs.
  for (int frame = 0; frame < 60 * 15; ++frame) {
    // The limit is 900 frames, which is 15 seconds at 60 frames a second.
    driver.Frames(1);
    // Running() cannot tell which level it is looking at, so one still standing from before the
    // load would pass. The answer is therefore taken from the fourth frame on.
    if (frame > 2 && Running()) return true;
  }
  *error = fmt::format("street {} {} level {} did not start within 15 s", city, ModeName(choice), choice.level);
  return false;
}

}  // namespace playtest
