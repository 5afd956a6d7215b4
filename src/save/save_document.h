#pragma once
// The save document: the player's whole state as named blocks, in a fixed
// order. Built from the live state, or read back from text (the local file,
// the server's copy) as a whole before any of it is applied: a copy that is
// cut short, damaged or of the wrong shape anywhere is refused entire, so a
// copy is applied completely or not at all.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kalvette::save {

// Where a copy puts the player, for the device-or-server rule.
struct PlayerStanding {
  int level = 1;
  int experience = 0;
  int experienceTarget = 0;
  int coins = 0;
  int gems = 0;
};

// The device's own standing, from the live state.
PlayerStanding DeviceStanding();

class SaveDocument {
 public:
  // The document of the live state. The daily-quest block is added only when
  // asked (the end-of-frame save) and while daily quests are switched on.
  static std::string Build(bool withDailyQuests);
  // A built document's progress: all of it but the block that says when and
  // where it was built, so that two builds of the same state compare equal.
  static std::string_view Progress(std::string_view document);

  // The document in `text`, or nothing (and `why`) when any known block is
  // missing its record or has a member of the wrong shape, or the text is no
  // JSON object at all.
  static std::optional<SaveDocument> Read(std::string_view text, std::string* why = nullptr);

  bool HasPlayer() const;
  PlayerStanding Player() const;
  // Whether the copy's list of granted orders holds `orderId`.
  bool HoldsGrantedOrder(std::string_view orderId) const;

  // Writes every block the game takes from a copy into the live state and
  // the account's store, then what follows from it (unlocks from the level
  // stars, the demo level). The offer states, offer count and last played
  // street stay the device's.
  void Apply() const;
  // Only the restaurant-unlock offers: what a kept device copy takes.
  void ApplyRestaurantOffers() const;
  // Remembers the copy's members that this build does not use, so that the
  // next save carries them on; nothing is applied.
  void Hold() const;

  // One street's block taken afresh from the live state into the record the
  // next document starts from, and the street's missions written to the
  // store. No document is built, written or sent.
  static void RefreshCityBlock(int city);

 private:
  struct Parsed;
  std::shared_ptr<const Parsed> parsed_;
};

}  // namespace kalvette::save
