#pragma once
// A street, as shared code sees it: a descriptor that says how this street's
// kitchen differs, so that nothing shared switches on the city number. The
// app's street list adds one descriptor per street; the current one follows
// the city being played.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_levels.h"
#include "kitchen/plate_rules.h"
#include "kitchen/serve_profile.h"
#include "kitchen/street_levels.h"
#include "shell/sound_id.h"
#include "shell/sound_state.h"
#include "state/stored.h"

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace kalvette {

enum class AnalyticsEventName : int;
class Kitchen;
namespace SharedChecks {
struct Row;
}  // namespace SharedChecks
struct CustomerStreet;
struct OrderIconLayout;
struct StreetCards;
struct StreetExterior;
struct BurstMission;
struct StreetMapCard;
struct StreetMissions;
struct StreetSounds;
struct SupportGrants;

// One item that a street unlocks by level number.
struct UnlockRow {
  Row row;                         // the row whose unlock level gates it
  std::function<bool()> unlocked;  // reads the stored flag
  std::function<void()> unlock;    // sets it
  int counts = 1;                  // added to the number of items unlocked
  const void* flag = nullptr;      // the stored flag itself, so a kitchen can find its row
  bool fromStart = false;          // open from the first level, whatever the row's unlock level
};

// A stored flag or whole number that marks an item unlocked (1 or true).
UnlockRow UnlockFlag(Row row, const Stored<Flag>& flag, int counts = 1);
UnlockRow UnlockFlag(Row row, const Stored<ScrambledA>& flag, int counts = 1);
// An item with no unlock level of its own: every check opens it.
UnlockRow UnlockFromStart(Row row, const Stored<ScrambledA>& flag, int counts = 1);

enum class UnlockPolicy {
  storeByLevel,   // a level at or past the unlock level sets the stored flag
  referenceOnly,  // event levels unlock by a reference level and store nothing
};

struct UnlockTable {
  UnlockPolicy policy = UnlockPolicy::storeByLevel;
  std::vector<UnlockRow> rows;
};

// A prize a street pays once every level of it holds three stars, offered
// on the result screen until the player claims it.
struct StreetReward {
  int gems = 0;
  const Stored<Flag>* claimed = nullptr;
};

class Street {
 public:
  virtual ~Street() = default;

  // The street's city number: written once, in the street's own folder.
  virtual int City() const = 0;
  // Whether the street's kitchen is built; a street without one is a place on
  // the map ("coming soon") whose descriptor still answers what shared code asks.
  virtual bool HasKitchen() const { return true; }
  // The scene the street is played in: "City1" for city 0, and so on.
  std::string SceneName() const;

  // Adds the street's kitchen controller to a node of its scene.
  virtual Kitchen& AddKitchen(platform::Node& node) const = 0;
  // Builds the street's kitchen (stations, counter, customers) under the node
  // that carries its controller, once the level's controllers are in the scene.
  // A street without a kitchen of its own yet builds nothing.
  virtual void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
    (void)scene;
    (void)kitchen;
  }

  // The street's block of product ids.
  virtual int FirstProduct() const = 0;
  virtual int ProductCount() const = 0;
  virtual ProductKind KindOf(int productId) const = 0;
  // How each kind of product is served, and how the plates take ingredients.
  virtual const ServeProfile& Serves() const = 0;
  virtual std::shared_ptr<const PlateRules> Plates() const = 0;

  // Whether the kitchen shows every row at the top level now (event modes).
  virtual bool LiftsLevels() const;
  virtual const UnlockTable& Unlocks() const = 0;

  // The cards of the kitchen upgrade screen and the street's automatic-cooker
  // offer; none for a street whose screen is not built yet.
  virtual const StreetCards* Cards() const { return nullptr; }
  // How the exterior screen dresses the street; none for a street whose exterior is not drawn yet.
  virtual const StreetExterior* Exterior() const { return nullptr; }
  // The street's mission table; none for a street whose missions are not built yet.
  virtual const StreetMissions* Missions() const { return nullptr; }

  // The baked tune its levels play to; empty keeps the kitchen tune every street shares.
  virtual std::string Tune() const { return {}; }

  // Children a customer character has before its order icons.
  virtual int CustomerDefaultChildCount() const { return 8; }

  // The art bundle the level's backdrop (street, awning, counter, worktop) is
  // drawn from; empty for the one every street shared before it had its own.
  virtual std::string BackdropArt() const { return {}; }
  // What a screen taller than the art shows above the backdrop (0xRRGGBB): the backdrop's own top
  // tone where the two meet, deepening to the street's sky (or its wall, indoors) at the top.
  struct SkyBand {
    std::uint32_t edge, top;
  };
  // The shared backdrop's sky, for a street with none of its own.
  virtual SkyBand AboveBackdrop() const { return {0x73c8f0, 0x4fb0e6}; }

  // --- levels, result and map (what shared level and map code asks) ---
  // levels and result

  // Hands the street's facts to the tables of the folders below the kitchens (the stored
  // keys' forms) as the street is added to the list.
  virtual void Join() const {}
  // How the street's levels and result differ from most streets' (street_levels.h).
  virtual const StreetLevels& Levels() const {
    static const StreetLevels kShared;
    return kShared;
  }
  // The street a new player starts on: its levels carry the first lessons and
  // first-run reports, its early results lead to the upgrade screen, and the
  // guide shows the level map, the upgrade and exterior screens and the first
  // dessert there.
  virtual bool FirstRoad() const { return false; }
  // Arms the lessons the street's level teaches, as the level screen opens (not in event modes).
  virtual void ArmLevelLessons() const {}
  // Sent-once marks and reports of the street's own when one of its levels is won.
  virtual void MarkLevelWon(int levelNumber) const { (void)levelNumber; }
  // The level is played again from the result screen, or left from the pause screen.
  virtual void LevelRetried() const {}
  // The result screen's replay has put the kitchen back to its start (a refused replay never gets here).
  virtual void LevelReplayed() const {}
  virtual void LevelAbandoned() const {}
  // A street that live operations opens is there only while its switch is on.
  virtual bool SwitchedOn() const { return true; }
  // The downloaded art: the folder its bundle is baked from, and the name its kitchen asks
  // for it by; empty for art that ships with the game.
  virtual std::string_view ArtFolder() const { return {}; }
  virtual std::string_view KitchenArt() const { return {}; }

  // map
  // How the map shows the street; none shows a grey, nameless card.
  virtual const StreetMapCard* MapCard() const { return nullptr; }

  // --- sound (tune, ambience, the street's rows of the shared effects) ---
  // The loop behind the kitchen that the service starts and the pause stops
  // (the barbecue yard); none for most streets.
  virtual std::optional<SoundState> AmbienceLoop() const { return std::nullopt; }
  // The sound that comes back as the game resumes from pause (the broth pot).
  virtual std::optional<SoundState> ResumeSound() const { return std::nullopt; }
  // Adds the street's own effects and how the shared ones sound in it; the
  // street list hands them to the sound player when the street is added.
  virtual void AddSounds(StreetSounds& sounds) const { (void)sounds; }

  // --- customers, bubbles, appliances and lessons ---

  // How the street's orders are drawn in a customer's bubble; none for a street with no kitchen yet.
  virtual const OrderIconLayout* OrderIcons() const { return nullptr; }
  // Who comes to the street's counter. A street that says nothing has no cast
  // and no desserts, and no lesson of its own holds the patience bars.
  virtual const CustomerStreet& Customers() const;
  // Whether a bubble leaves its icons at the size they have when it pops in
  // (a drag may have grown them; most streets put them back).
  virtual bool KeepsIconSize() const { return false; }
  // Whether a bubble popping in puts every customer's icons back, not just its own.
  virtual bool RestsEveryBubble() const { return false; }
  // Whether the first street's first-order lessons hold the bin here: only the
  // streets that teach those first dishes take the bin away while they show.
  virtual bool TeachesFirstOrders() const { return false; }
  // The street's own lessons as one of its levels starts (what has just opened).
  virtual void StartLevelLessons() const {}
  // An event's level played in this kitchen before the street's own first lesson: the text key of a
  // line saying how its dishes are made, and the name of the tray the hand shows first. Empty: none.
  struct KitchenHint {
    std::string_view text, tray;
  };
  virtual KitchenHint EventKitchenHint() const { return {}; }
  // The result screen opened (each time): a street's own word on its result.
  virtual void ResultShown() const {}
  virtual const StreetReward* AllStarsReward() const { return nullptr; }
  // The name the reports give one of the street's products; empty for none.
  virtual std::string_view ItemName(int productId) const {
    (void)productId;
    return {};
  }
  // The street in the list whose block of product ids holds this one; none if no street's does.
  static const Street* OfProduct(int productId);

  // --- progress, missions, quests and reports ---

  // The street's burst missions (so many served within a few seconds), named as its kitchen calls them.
  virtual const std::vector<BurstMission>* Bursts() const { return nullptr; }
  // The street's missions checked on how a whole level went, in the order they are looked at.
  virtual const std::vector<SharedChecks::Row>* LevelChecks() const { return nullptr; }
  // The key of the street's own wording of a daily quest's description.
  virtual std::string_view QuestTextKey(std::string_view key) const { return key; }
  // Whether the coin prices of its exterior items always come from the current
  // tables, whatever an older save document holds.
  virtual bool ExteriorPricesFromTables() const { return false; }
  // The items and lessons granted for the street's progress made outside its
  // levels (`services/support_grants.h`); none grants nothing.
  virtual const SupportGrants* Grants() const { return nullptr; }

  // --- the street list ---
  static void Add(std::unique_ptr<Street> street);
  // The street of that city if its kitchen is built; none otherwise.
  static const Street* Of(int city);
  static const Street* Current();  // the street of the city being played, if it has a kitchen
  // The descriptor of that city, kitchen or not; a city nobody added answers
  // with the defaults every street shares.
  static const Street& At(int city);
  static const Street& Here();  // At the city being played
  // Every descriptor added, by city.
  static std::vector<const Street*> All();
  static void RemoveAll();  // tests
};

}  // namespace kalvette
