/*
 * Keeps the descriptors of the streets in one table keyed by city number and answers lookups in
 * it. Adding a street first passes its sounds to the sound player and lets it join the lower
 * tables, then stores it. Lookups differ in what they do on a miss: some give null, others a
 * shared default descriptor. The builders at the end turn a stored flag into a row of an unlock
 * table.
 */
#include "kitchen/street.h"

#include <map>

#include "customers/customer_street.h"
#include "kitchen/planned_street.h"
#include "level/play_mode.h"
#include "shell/street_sounds.h"
#include "state/run_context.h"

namespace kalvette {

namespace {
// Built on first call, so streets can be added without depending on the order in which other
// files' statics are set up.
std::map<int, std::unique_ptr<Street>>& Streets() {
  static std::map<int, std::unique_ptr<Street>> streets;
  return streets;
}

// The sound player sits below the kitchens: it learns each street's sounds here.
void JoinSounds(const Street& street) {
  StreetSounds sounds;
  street.AddSounds(sounds);
  sounds.tune = street.Tune();
  sounds.ambience = street.AmbienceLoop();
  sounds.resumeSound = street.ResumeSound();
  JoinStreetSounds(street.City(), std::move(sounds));
}
}  // namespace

std::string Street::SceneName() const { return "City" + std::to_string(City() + 1); }

const CustomerStreet& Street::Customers() const {
  static const CustomerStreet kNobody;
  return kNobody;
}

bool Street::LiftsLevels() const { return PlayMode::Current().ChefKitchen(); }

void Street::Add(std::unique_ptr<Street> street) {
  const int city = street->City();
  // Both calls need the descriptor before the move below empties `street`.
  JoinSounds(*street);
  street->Join();
  Streets()[city] = std::move(street);
}

const Street* Street::Of(int city) {
  auto it = Streets().find(city);
  return it == Streets().end() || !it->second->HasKitchen() ? nullptr : it->second.get();
}

const Street* Street::Current() { return Of(Global::cityID); }

const Street& Street::At(int city) {
  auto it = Streets().find(city);
  if (it != Streets().end()) return *it->second;
  // Static, so the reference returned for an unknown city stays valid after the call.
  static const PlannedStreet kNobody(-1);
  return kNobody;
}

const Street& Street::Here() { return At(Global::cityID); }

std::vector<const Street*> Street::All() {
  std::vector<const Street*> all;
  for (const auto& [city, street] : Streets()) all.push_back(street.get());
  return all;
}

const Street* Street::OfProduct(int productId) {
  for (const auto& [city, street] : Streets()) {
    const int first = street->FirstProduct();
    // The end is exclusive: a block starting at 100 with 12 products holds 100 to 111.
    if (productId >= first && productId < first + street->ProductCount()) return street.get();
  }
  return nullptr;
}

void Street::RemoveAll() {
  Streets().clear();
  ForgetStreetSounds();
}

UnlockRow UnlockFlag(Row row, const Stored<Flag>& flag, int counts) {
  // Both lambdas and the last field refer to the caller's flag, so it must outlive the row.
  return {row, [&flag] { return flag.Get(); }, [&flag] { flag.Set(true); }, counts, &flag};
}

UnlockRow UnlockFlag(Row row, const Stored<ScrambledA>& flag, int counts) {
  return {row, [&flag] { return flag.Get() != 0; }, [&flag] { flag.Set(1); }, counts, &flag};
}

UnlockRow UnlockFromStart(Row row, const Stored<ScrambledA>& flag, int counts) {
  UnlockRow item = UnlockFlag(row, flag, counts);
  item.fromStart = true;
  return item;
}

}  // namespace kalvette
