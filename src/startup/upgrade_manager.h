#pragma once
// The upgrade catalogue: for every street, what its ingredients, products,
// appliances and truck exterior items are worth and cost at each upgrade
// level, the player's experience curve, and the player's progress on all of
// it. The tables are built once at start-up from the balance document and
// then read directly by kitchens, customers and screens; a reader must not
// keep a row across a new parse, which replaces the tables.
//
// Kitchen levels are kept in the stored-level arrays below (the store's copy)
// and copied into the rows; exterior items are stored whole. An exterior item
// is idle, or installing from a local start date for its next level's install
// time, after which it goes up one level.
//
// The component is the scene's install watcher: it ticks each running install
// five times a second, tells the exterior screen how far it is, and completes
// it when its time has passed.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "startup/street_prefixes.h"
#include "startup/upgrade_rows.h"
#include "state/stored_upgrades.h"

namespace kalvette {

using Global::KitchenUpgradeKind;

// What the next level of a row costs and pays.
struct UpgradePrice {
  int coins = 0;
  int gems = 0;
  int xp = 0;
};

// How a running install stands at one moment of the device's local clock.
struct InstallState {
  int secondsLeft = 0;    // whole seconds, negative when overdue
  std::string timerText;  // "hh:mm:ss", hours running past 24
  float progress = 0;     // share of the install passed
  bool done = false;      // less than one whole second is left
};

class UpgradeManager : public platform::Component {
 public:
  static constexpr int kCityCount = 17;
  static constexpr int kTableSlots = 24;
  static constexpr int kExteriorItems = 17;
  static constexpr int kNewCityRows = 24;
  static constexpr int kNewCityColumns = 12;
  using NewCityLevels = std::array<std::array<int, kNewCityColumns>, kNewCityRows>;

  // --- the catalogue (empty until the balance document is parsed) ---
  static inline std::vector<IngredientUpgardePerCity> ingredientUpgardePerCity;
  static inline std::vector<ProductUpgradePerCity> productUpgradePerCity;
  static inline std::vector<ApplianceUpgradePerCity> applianceUpgradePerCity;
  static inline std::vector<ExteriorUpgradePerCity> exteriorUpgradePerCity;
  static inline std::optional<PlayerXP> playerXP;
  // Each street's sections in the balance document start with its prefix.
  static constexpr const std::array<std::string_view, kCityCount>& keyName = kStreetPrefixes;

  // --- desserts: the stock after a refill, and its gem price by the dessert's level ---
  static inline int maxSI2 = 8, maxCountChoclateTruffle = 8, maxCountChurros = 8, maxCountDonuts = 8,
                    maxCountCookies = 8, maxCountPudding = 8, maxCountKeyLime = 8, maxCountDanishPastry = 8,
                    maxCountCupcake = 8, maxCountCakePop = 8, maxCountFortuneCookie = 8, maxCountCherryTrat = 8,
                    maxBlackForestCake = 8, maxTresLechesCake = 8, maxTessaractChurros = 8, maxCountMochi = 8,
                    maxCountFlan = 8;
  static inline std::vector<int> refillCostSI2 = {1, 1, 2, 3};
  static inline std::vector<int> refillCostChoclateTruffle = {2, 3, 4};
  static inline std::vector<int> refillCostChurros = {3, 4, 6};
  static inline std::vector<int> refillCostDonuts = {4, 6, 8};
  static inline std::vector<int> refillCostCookies = {3, 4, 6};
  static inline std::vector<int> refillCostAsianPudding = {3, 4, 6};
  static inline std::vector<int> refillCostBBQ_KeyLime = {1, 2, 3};
  static inline std::vector<int> refillCostDanishPastry = {5, 7, 9};
  static inline std::vector<int> refillCostCupcake = {3, 4, 5};
  static inline std::vector<int> refillCostCakePop = {1, 2, 3};
  static inline std::vector<int> refillBubbleTeaFortuneCookies = {1, 2, 3};
  static inline std::vector<int> refillCostCherryTrat = {3, 3, 4};
  static inline std::vector<int> refillCostBlackForestCake = {1, 2, 3};
  static inline std::vector<int> refillCostTresLechesCake = {1, 1, 2};
  static inline std::vector<int> refillCostTessaractChurros = {4, 5, 6};
  static inline std::vector<int> refillCostRamen_Mochi = {5, 10, 12};
  static inline std::vector<int> refillCostTaco_Flan = {1, 2, 4};

  // --- stored kitchen levels: the pasta street's, then row city − 1 for the others ---
  static inline std::array<int, 7> ingredientUpgradeLevel = {};
  static inline std::array<int, 6> productUpgradeLevel = {};
  static inline std::array<int, 7> applianceUpgradeLevel = {};
  static inline NewCityLevels newCitiesIngredientUpgradeLevel = {};
  static inline NewCityLevels newCitiesProductUpgradeLevel = {};
  static inline NewCityLevels newCitiesApplianceUpgradeLevel = {};
  // Only its length counts: the save keeps room for this many exterior items a street.
  static inline std::array<int, 11> interiorUpgradeLevel = {};

  // --- exterior figures of the current street (see CalculateProgressForAll) ---
  static inline int interiorMaxUpgradeCount = 0, interiorCurrentUpgradeCount = 0;
  static inline float interiorCurrentUpgradeProgress = 0;
  static inline int maxExtraCustomer = 0, currentExtraCustomer = 0, nextExtraCustomer = 0;
  static inline float maxWaitTime = 0, currentWaitTime = 0, nextWaitTime = 0;
  static inline float maxTipTime = 0, currentTipTime = 0, nextTipTime = 0;
  static inline int maxTipAmount = 0, currentTipAmount = 0, nextTipAmount = 0;
  static inline float currentExtraCustomerProgress = 0, currentWaitTimeProgress = 0, currentTipTimeProgress = 0,
                      currentTipAmountProgress = 0;
  static inline float nextExtraCustomerProgress = 0, nextWaitTimeProgress = 0, nextTipTimeProgress = 0,
                      nextTipAmountProgress = 0;
  static inline std::array<int, kExteriorItems> extraCustomerArr = {}, tipAmountArr = {};
  static inline std::array<float, kExteriorItems> waitTimeArr = {}, tipTimeArr = {};
  static inline std::array<float, kExteriorItems> extraCustomerProgress = {}, tipAmountProgress = {},
                                                  waitTimeProgress = {}, tipTimeProgress = {};
  // --- kitchen figures of the current street (see CalculateUpgradeAffected) ---
  static inline int maxCountFoodUpgrade = 0, currentCountFoodUpgrade = 0;
  static inline int maxPriceIncreament = 0, currentPriceIncreament = 0;
  static inline float maxTimeDecreament = 0, currentTimeDecreament = 0;
  static inline float currentFoodUpgradeProgress = 0, currentPriceIncreasedProgress = 0,
                      currentTimeDecreasedProgress = 0;
  // --- completion shares over all streets, 0 to 1 ---
  static inline float AppliancesUpgradePercentage = 0, ProductUpgradePercentage = 0, ExteriorUpgradePercentage = 0,
                      TotalUpgradePercentage = 0;
  // The exterior tip bonus of the level being played; the customers own it.
  static inline int extraTipAmount = 0;

  // --- reading the balance document ---
  // Builds the four tables (and the curve, unless one is held), then attaches
  // the stored levels and records and recomputes the figures of the current
  // street. Throws std::runtime_error naming the section, row and field when
  // a section cannot be read; the tables held before are then left as they
  // were.
  static void ParseUpgradeData(std::string_view jsonString);
  // Seconds appliance row `row` of the street being played cooks, at its level or its top level.
  static double PreparationSeconds(int row, bool atTopLevel);
  // Reads the curve from the "PlayerXP" member; `makePlayerXpNull` replaces a
  // curve already held, otherwise a held curve stays. Throws like the above.
  static void ParsePlayerData(std::string_view jsonString, bool makePlayerXpNull);

  // --- stored kitchen levels ---
  static void LoadUpgradeLevel();
  static void SaveUpgradeLevel();
  static void SaveUpgradeLevel(int cityID, int itemID, bool isIngredient, bool isProduct, bool isAppliance);
  // The stored level of a kitchen row, or none when the arrays have no room for it.
  static int* StoredLevel(KitchenUpgradeKind kind, int city, int row);
  static void UpdateUpgradeLevelIngredients(int cityIndex);
  static void UpdateUpgradeLevelProduct(int cityIndex);
  static void UpdateUpgradeLevelAppliance(int cityIndex);
  static void UpdateUpgradeLevelIngredients();
  static void UpdateUpgradeLevelProduct();
  static void UpdateUpgradeLevelAppliance();
  static void ResetUpgradeLevel();

  // --- stored exterior records ---
  static void LoadObject();
  static void SaveObject();
  static void SaveSingleObject(int cityID, int i);
  static void ResetObject();
  // The exterior row, or none.
  static InteriorUpgrade* Exterior(int city, int item);
  // Seconds until the install completes, negative when overdue, −1 when none runs.
  static int CalculateUpgradeRemainingTime(int cityID, int itemID);
  static void CalculateUpgradeNotificationTime();
  // Where the install of a row stands now, or none when no install runs.
  static std::optional<InstallState> InstallStatus(const InteriorUpgrade& row);

  // --- purchases, for the upgrade screens; each charge is the caller's ---
  // What the next level of a kitchen row costs and pays; none at its maximum,
  // for a row that does not exist, or one the stored arrays have no room for.
  static std::optional<UpgradePrice> NextKitchenPrice(KitchenUpgradeKind kind, int city, int row);
  // Raises a kitchen row one level and stores it; false (and nothing changes)
  // when NextKitchenPrice has none.
  static bool BuyKitchenUpgrade(KitchenUpgradeKind kind, int city, int row);
  // What the next level of an exterior item costs and pays; none at its
  // maximum, while it installs, or for an item that does not exist.
  static std::optional<UpgradePrice> NextExteriorPrice(int city, int item);
  // Starts the install of the next level now, by the device's local clock.
  static bool StartExteriorInstall(int city, int item);
  // The gems that finish a running install at once; none when none runs.
  static std::optional<int> InstantInstallGems(int city, int item);
  // Finishes a running install at once (the gems are already charged).
  static bool FinishInstallNow(int city, int item);
  // The rewarded advertisement: half of the remaining time is taken off.
  static bool SpeedUpInstall(int city, int item);

  // --- figures ---
  static void CalculateProgressForAll();
  static void CalculateNextUpgradeValue(int i);
  static void CalculateUpgradeAffected();
  static bool CalculateUpgradeStateForAppliances_DailyQuestRelated();
  static bool CalculateUpgradeStateForProductIngredients_DailyQuestRelated();
  static bool CalculateUpgradeStateForExterior_DailyQuestRelated();
  static bool CheckForDailyQuestDependencies();

  // --- what the exterior screen and the advertisements follow ---
  // Each tick of a watched install: street, item, its state now.
  static inline platform::Event<int, int, const InstallState&> installTicked;
  // An install completed: street, item, whether gems paid for it.
  static inline platform::Event<int, int, bool> installDone;

  // --- the scene's install watcher ---
  static UpgradeManager* instance();
  void Awake() override;
  // Set as it is added to a street scene: it only watches the street's
  // installs, leaving the stored levels and city details the menu scene
  // loaded (and the level may have raised since) as they are in memory.
  bool watchOnly = false;
  void StartTimer(int cityID, int id);
  platform::Routine CalculateTime(int cityID, int id);
  void UpgradeDone(int cityID, int id, bool gemSpent);
  bool IsWatching(int cityID, int id) const;

  // The upgrade level of one ingredient row of a street, when the tables hold it.
  static std::optional<int> IngredientLevel(int city, int row);

 private:
  // One look at a running install: false once it is not running, or when its time is up.
  static bool TickInstall(int city, int item);
  // The level is raised, the record stored and the figures recomputed; false
  // when the item was not installing.
  static bool CompleteInstall(int cityID, int id, bool gemSpent);
  void SetWatching(int cityID, int id, bool watching);

  std::array<std::array<bool, kExteriorItems>, kNewCityRows> newCitiesisUpgradeTimerStarted = {};
};

}  // namespace kalvette
