// Whatever the game writes, it must read back: random states the game can
// reach, each member at its edges, written as the save document and read
// into a fresh device, must come back as the same document.
//
// The rounds are few by default; KALVETTE_ROUND_TRIPS asks for more.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "save/save_document.h"
#include "save/save_fixture.h"
#include "state/progress_bounds.h"

namespace kalvette::testing {
namespace {

using save::SaveDocument;

int Rounds() {
  const char* asked = std::getenv("KALVETTE_ROUND_TRIPS");
  return asked ? std::max(1, std::atoi(asked)) : 6;
}

// An integer drawn where faults live: the ends, around nothing, or anywhere.
int EdgeOrAny(std::mt19937& random) {
  constexpr int kEdges[] = {INT_MIN, -1, 0, 1, 2, 3, INT_MAX};
  if (random() % 3 == 0) return static_cast<int>(random());
  return kEdges[random() % std::size(kEdges)];
}

// Every number and flag of a record changed at random (numbers anywhere, or
// only small ones, as stars and kitchen levels are); texts stay.
void Shake(Json& value, std::mt19937& random, bool small) {
  if (value.is_array() || value.is_object()) {
    for (Json& inner : value) Shake(inner, random, small);
  } else if (value.is_boolean()) {
    value = random() % 2 == 0;
  } else if (value.is_number_integer() && random() % 2 == 0) {
    value = small ? static_cast<int>(random() % 4) : EdgeOrAny(random);
  }
}

// The member a refusal names ("block B: member M has ..."), or empty.
std::pair<std::string, std::string> Named(const std::string& why) {
  const auto block = why.find("block "), member = why.find(": member "), end = why.find(" has ");
  if (block != 0 || member == std::string::npos || end == std::string::npos) return {};
  return {why.substr(6, member - 6), why.substr(member + 9, end - member - 9)};
}

// A state a copy from elsewhere may bring: the device's document with its
// members shaken, where each member the game would refuse goes back to the
// device's value. The game takes it in; that is a state it can reach.
void TakeAShakenCopy(std::mt19937& random) {
  const Json start = Json::parse(SaveDocument::Build(false));
  Json shaken = start;
  for (auto& [key, block] : shaken.items())
    if (key != "DataInfo") Shake(block, random, false);
  // A member the game refuses is shaken again within small numbers, and
  // when it is refused once more, it goes back to the device's value.
  std::set<std::string> shrunk;
  std::string why;
  for (int tries = 0; tries < 1000 && !SaveDocument::Read(shaken.dump(), &why); ++tries) {
    auto [block, member] = Named(why);
    ASSERT_FALSE(block.empty()) << why;
    Json& value = shaken[block][0][member];
    value = start[block][0][member];
    if (shrunk.insert(block + "/" + member).second) Shake(value, random, true);
  }
  std::optional<SaveDocument> copy = SaveDocument::Read(shaken.dump(), &why);
  ASSERT_TRUE(copy) << why;
  copy->Apply();
}

// Then play moves the wallet, experience and level by the game's own calls,
// with amounts past any edge: they stop at their tops.
void PlayOnWildly(std::mt19937& random) {
  GameManager::AddTC(EdgeOrAny(random));
  GameManager::AddTG(EdgeOrAny(random));
  if (random() % 4 == 0) GameManager::SetTC(EdgeOrAny(random));
  PlayerExperience::SetPX(EdgeOrAny(random));
  PlayerExperience::SetPL(std::max(1, EdgeOrAny(random)));
}

using RoundTripTest = ChannelTest;

// A written document read into a fresh device; what the game then writes.
std::string WrittenAfterARestore(const std::string& written) {
  FreshDevice();
  std::string why;
  std::optional<SaveDocument> copy = SaveDocument::Read(written, &why);
  if (!copy) {
    ADD_FAILURE() << "the game refused its own copy: " << why;
    return {};
  }
  copy->Apply();
  return SaveDocument::Build(true);
}

// The first difference of two documents, but for when they were written.
std::string Differences(const std::string& a, const std::string& b) {
  Json one = Json::parse(a), other = Json::parse(b);
  one.erase("DataInfo");
  other.erase("DataInfo");
  return Json::diff(one, other).dump().substr(0, 2000);
}

// A restore may settle what follows from the progress (the lessons a player
// level is past); the progress itself comes back as it was, and a second
// restore changes nothing at all.
TEST_F(RoundTripTest, EveryStateTheGameWritesComesBackEqual) {
  std::mt19937 random(20270103);
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    FreshDevice();
    TakeAShakenCopy(random);
    PlayOnWildly(random);
    const std::string written = SaveDocument::Build(true);
    const std::string once = WrittenAfterARestore(written);
    ASSERT_FALSE(once.empty());
    const Json before = Json::parse(written), after = Json::parse(once);
    for (const char* member : {"coins", "gems", "playerExperience", "playerLevel", "starsInEachLevel", "citiesUnlocked",
                               "latestLevelUnlockedPerCity"})
      ASSERT_EQ(after["gameData"][0][member], before["gameData"][0][member]) << member;
    for (int c = 0; c < 17; ++c) {
      const std::string city = "City_" + std::to_string(c);
      ASSERT_EQ(after[city], before[city]) << city;
    }
    const std::string twice = WrittenAfterARestore(once);
    ASSERT_TRUE(SaveDocument::Progress(twice) == SaveDocument::Progress(once)) << Differences(once, twice);
  }
}

// The wallet's edge is the same for the game and a copy: a saturated wallet
// stops where a restore still takes it.
TEST_F(RoundTripTest, ASaturatedWalletIsOneACopyRestores) {
  GameManager::SetTC(kMostCoinsOrGems - 5);
  GameManager::AddTC(INT_MAX);
  GameManager::AddTG(INT_MAX);
  const std::string written = SaveDocument::Build(false);
  FreshDevice();
  std::optional<SaveDocument> copy = SaveDocument::Read(written);
  ASSERT_TRUE(copy);
  copy->Apply();
  EXPECT_EQ(GameManager::TC(), kMostCoinsOrGems);
  EXPECT_EQ(GameManager::TG(), kMostCoinsOrGems);
}

}  // namespace
}  // namespace kalvette::testing
