#include "playtest/street_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "map/street_map_card.h"
#include "state/global_tables.h"

namespace playtest {
namespace {

// By city; filled while the program starts, so it is built on first use.
std::map<int, StreetPlay>& Plays() {
  static std::map<int, StreetPlay> plays;
  return plays;
}

// The game's street list, as the game adds it at start-up; a list a caller (a
// test) has filled already is used as it stands.
class StreetList {
 public:
  StreetList() : added_(kalvette::Street::All().empty()) {
    if (added_) kalvette::RegisterStreets();
  }
  ~StreetList() {
    if (added_) kalvette::Street::RemoveAll();
  }
  StreetList(const StreetList&) = delete;
  StreetList& operator=(const StreetList&) = delete;

 private:
  bool added_;
};

std::string CiLine(int city, const CiLevels& run) {
  std::string line = fmt::format("--street {} --mode {}", city, run.mode);
  for (int level : run.levels) line += fmt::format(" --level {}", level);
  for (Upgrades u : run.upgrades) line += fmt::format(" --upgrades {}", NameOf(u));
  if (run.idle) line += " --idle";
  return line + " --check";
}

}  // namespace

bool AddStreetPlay(StreetPlay play) {
  const int city = play.city;
  Plays()[city] = std::move(play);
  return true;
}

const StreetPlay* PlayOf(int city) {
  auto it = Plays().find(city);
  return it == Plays().end() ? nullptr : &it->second;
}

bool HasDemo(int city) {
  const StreetPlay* play = PlayOf(city);
  return play && play->demo;
}

std::vector<int> KitchenStreets() {
  StreetList list;
  std::vector<int> streets;
  for (const kalvette::Street* street : kalvette::Street::All()) {
    if (street->HasKitchen()) streets.push_back(street->City());
  }
  return streets;
}

std::vector<int> PlayableStreets() {
  std::vector<int> streets;
  for (int city : KitchenStreets()) {
    const StreetPlay* play = PlayOf(city);
    if (play && play->recipes) streets.push_back(city);
  }
  return streets;
}

int PlayedLevels(int city, int boardLevels) {
  StreetList list;
  const kalvette::StreetMapCard* card = kalvette::Street::At(city).MapCard();
  return card ? std::min(card->levels, boardLevels) : boardLevels;
}

std::vector<int> CampaignStreets() {
  constexpr int kNeverOpens = 1000;
  const auto opensAt = [](int city) {
    return kalvette::Global::unlockCityExperienceLevel.at(static_cast<std::size_t>(city));
  };
  std::vector<int> streets;
  for (int city : PlayableStreets()) {
    // A street that live operations switch off opens at a level no player reaches.
    if (PlayOf(city)->campaign && opensAt(city) < kNeverOpens) streets.push_back(city);
  }
  std::ranges::stable_sort(streets, {}, opensAt);
  return streets;
}

std::vector<std::string> CiLevelsLines() {
  std::vector<std::string> lines;
  for (int city : PlayableStreets()) {
    for (const CiLevels& run : PlayOf(city)->ci) lines.push_back(CiLine(city, run));
  }
  return lines;
}

}  // namespace playtest
