#pragma once
// Customer support, and what the game derives from level progress that
// arrives from outside a level (a support grant, a copy of the save): the
// tutorial steps a player with that progress has passed and the menu items
// the street's levels would have unlocked.
//
// A support message arrives in a push (see SwrveManager) as alternating keys
// and records, "KEY|record|KEY|record|": "PUSH" grants currencies, experience,
// the player level and street progress, "ENABLE" automatic cookers and
// challenge and seasonal progress, "CLEAR" completes achievements. It waits in
// Global::FirebaseMessage until the player is on a calm screen (the city map,
// a level map, the upgrade or exterior screen) and is applied there once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/menu_state.h"
#include "state/records.h"
#include "state/stored.h"

namespace kalvette {

// The "PUSH" record; a new record holds the defaults of the one-time grant.
struct Push1 {
  int gc = 100;
  int pc = 10;
  std::optional<std::vector<int>> progressLocation = std::vector<int>{0};
  std::optional<std::vector<int>> progressLevel = std::vector<int>{0};
  int playerLevel = 1;
  int xp = 0;
};

struct CustomerLostData {
  CustomerLostData(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}
  const std::string& Key() const { return key_; }
  const std::string& Value() const { return value_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  void SetValue(std::string value) { value_ = std::move(value); }

 private:
  std::string key_, value_;
};

class CustSupport {
 public:
  // The one-time grant has not been given to this account yet (stored per account).
  struct StoredOnce {
    static constexpr Stored<Flag> kValue{"OnceTestRun", true};
    operator bool() const { return kValue.Get(); }
    StoredOnce& operator=(bool value) {
      kValue.Set(value);
      return *this;
    }
  };
  static inline StoredOnce OnceTestRun;

  static inline Push1 push1;
  static inline Enable enable;
  static inline std::optional<std::vector<int>> Achievments;
  static inline std::vector<CustomerLostData> playerLostData;
  // Apply the stored message at the next frame.
  static inline bool canGo = false;
  static inline bool isCityUnlockedUsingCustomerSupport = false;
  // Whether entering a calm screen gives the one-time grant. The playtest
  // driver switches it off, so that its runs start from a known purse.
  static inline bool grantOnEntry = true;

  // A message was stored: applied at once on a calm screen, else it waits.
  static void CheckSavePlayerLostData();
  // Applies the stored message, or gives the one-time grant when none waits.
  static void SavePlayerLostData();
  // The player entered `screen`: on a calm one, the waiting message is
  // applied, or with none waiting the one-time grant is given.
  static void ScreenEntered(StateID screen);
  // One entry; false when its record could not be read (nothing is applied).
  static bool FireBaseDataJosonSerializationStr(std::string_view key, std::string_view record);
  static int Shuffle(int value);
  static void TestRun();
  // A developer's shortcut: applies the default "ENABLE" record.
  static void ChallengeProgressionCheat();
  static void StopApplySave() {}

  // The records as the staff tool writes them (fields by name).
  static std::optional<Push1> ReadPush(std::string_view text);
  static std::optional<Enable> ReadEnable(std::string_view text);
  static std::string WritePush(const Push1& record);
  static std::string WriteEnable(const Enable& record);

  // Marks the tutorial steps and unlocks the items of `city` for a player
  // who has done `levelsDone` of its levels; running it again with the same
  // numbers changes nothing.
  static void UnlockItemsAccordingToLevelProgressionPerCity(int city, int levelsDone);
  // The street's item check for the next level `nextLevel`.
  static void CheckForItemUnlocking(int city, int nextLevel);
  // The demo level counts as played and is no longer offered.
  static void CompleteDemo();
};

}  // namespace kalvette
