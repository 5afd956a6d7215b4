/*
 * Copies the per-city and per-level progress arrays between memory and the store, building one key
 * per element. LoadEach, SaveEach and SaveOne do the walking, and their Kind argument names the
 * reader and writer used for a value. A Load and its Save must agree on both kind and stem, or the
 * value won't be found or understood again. Saves write whatever memory holds, so load a group
 * before saving it; otherwise its defaults replace the stored progress. The groups overlap at one
 * point: latestChallangeLevelUnlocked is loaded with the challenge details but saved with the city
 * details.
 */
#include "state/city_arrays.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/stored.h"
#include "state/vx_data.h"

namespace kalvette::Global {
namespace {

// Gives "CUL3" for stem "CUL" and index 3, with no separator or padding. Changing a stem leaves
// the values stored under the old one unread.
std::string Key(std::string_view stem, std::size_t index) { return fmt::format("{}{}", stem, index); }

// Kind has to be named by the caller, while T and N are deduced from the array, so the walk always
// matches the array's size. An element with no stored value gets the fallback.
template <typename Kind, typename T, std::size_t N>
void LoadEach(std::array<T, N>& values, std::string_view stem, typename Kind::Default fallback) {
  for (std::size_t i = 0; i < N; ++i) values[i] = Kind::Read(Key(stem, i), fallback);
}

template <typename Kind, typename T, std::size_t N>
void SaveEach(const std::array<T, N>& values, std::string_view stem) {
  for (std::size_t i = 0; i < N; ++i) Kind::Write(Key(stem, i), values[i]);
}

template <typename Kind, typename T, std::size_t N>
void SaveOne(const std::array<T, N>& values, std::string_view stem, int index) {
  // The sign is tested before the cast, since -1 as a size_t would be a huge number. For an array
  // of 24, indexes 0 to 23 are written and 24 is ignored without any report.
  if (index < 0 || static_cast<std::size_t>(index) >= N) return;
  Kind::Write(Key(stem, static_cast<std::size_t>(index)), values[static_cast<std::size_t>(index)]);
}

// Every per-city array that SaveCityDetails writes, in the order it writes
// them for each city.
void SaveCityRow(std::size_t c) {
  // The stem is "CUL", not the array's name; LoadOwnership reads the same one.
  Flag::Write(Key("CUL", c), citiesUnlocked[c]);
  Flag::Write(Key("citiesDownloadable", c), citiesDownloadable[c]);
  Flag::Write(Key("citiesDownloaded", c), citiesDownloaded[c]);
  Flag::Write(Key("lastLevelPopUpShowedPerCity", c), lastLevelPopUpShowedPerCity[c]);
  Flag::Write(Key("lastLevelPopUpShowedPerCityWithAll3StarComplete", c),
              lastLevelPopUpShowedPerCityWithAll3StarComplete[c]);
  ScrambledA::Write(Key("allStarLevelsCountPerCity", c), allStarLevelsCountPerCity[c]);
  ScrambledA::Write(Key("latestLevelUnlocked", c), latestLevelUnlocked[c]);
  ScrambledA::Write(Key("latestChallangeLevelUnlocked", c), latestChallangeLevelUnlocked[c]);
}

// Cities 0 and 1 come with the game; city 0 is always owned.
void LoadOwnership(std::size_t c) {
  // City 0 ignores the store entirely. City 1 still reads whether it is unlocked, but is fixed as
  // downloaded and not downloadable. From city 2 on, a city with nothing stored is locked,
  // downloadable and not yet downloaded.
  const bool shipped = c <= 1;
  citiesUnlocked[c] = c == 0 || Flag::Read(Key("CUL", c), false);
  citiesDownloadable[c] = !shipped && Flag::Read(Key("citiesDownloadable", c), true);
  citiesDownloaded[c] = shipped || Flag::Read(Key("citiesDownloaded", c), false);
}

}  // namespace

void ResetCityArrays() {
  // The braces form a list of pointers, which must all have one type: bool arrays go here, int
  // arrays in the next loop. An array added to the header needs a place in this function, or its
  // old values survive a reset. City 0 also reads as not owned from here until LoadCityDetails
  // runs.
  for (auto* a : {&citiesUnlocked, &citiesDownloadable, &citiesDownloaded, &lastLevelPopUpShowedPerCity,
                  &lastLevelPopUpShowedPerCityWithAll3StarComplete, &isChallengeEnabled, &isChallangeUnlocked,
                  &isChallangeCompleted, &isChallangeRewardClaimed, &isChallangedtimerEnd, &Lfirebase_Unlocked,
                  &Lfirebase_Enabled, &Lfirebase_Completed, &isCityDataLoadedFromCloud})
    *a = {};
  for (auto* a : {&allStarLevelsCountPerCity, &currentLevelNo, &nextLevelNo, &challangeCurrentLevelNo,
                  &challangeNextLevelNo, &totalCoinsEarnedPerChallengeLocation, &totalGemsEarnedPerChallengeLocation,
                  &challangeRemaingTimeForNotifiInSec})
    *a = {};
  // Levels start at 1, the same value the loads fall back to, so a fresh player has the first
  // level open.
  latestLevelUnlocked = latestChallangeLevelUnlocked = Filled(1);
  challangeTimer = dailyBonusTimer = notificationDateForChallenge = {};
  starsAchievedPerLevel = {};
  starsAchievedPerChallangeLevel = {};
  starsAchievedPerSeasonalEvent = {};
  seasonalEventCurrentLevelNo = seasonalEventNextLevelNo = 0;
  isChallengeShownForNewCity = {};
  // This gives zeros, whereas loading with nothing stored gives -1, the empty-slot value. Code
  // that looks for empty slots therefore needs LoadChallengeCityDetails to have run after a reset.
  randomCitiesChallengeArray = {};
  seg_container = {};
  challangeStartDate = challangeStartMonth = challangeStartYear = 0;
  challangeStartTime.reset();
  // Clearing both maps matters for the next LoadCityDetails, which skips any city they already
  // contain.
  levelAllStars.clear();
  levelAttemptCountPerCity.clear();
}

// The letters between the numbers keep the keys distinct: city 1 with index 23 gives "CITY1LAS23"
// and city 12 with index 3 gives "CITY12LAS3".
std::string AllStarsKey(int city, int index) { return fmt::format("CITY{}LAS{}", city, index); }
std::string AttemptsKey(int city, int level) { return fmt::format("CITY{}LACPC{}", city, level); }

// Fills the plain arrays first, because the label lists below take their length from
// allStarLevelsCountPerCity.
void LoadCityDetails() {
  for (std::size_t c = 0; c < citiesUnlocked.size(); ++c) {
    LoadOwnership(c);
    lastLevelPopUpShowedPerCity[c] = Flag::Read(Key("lastLevelPopUpShowedPerCity", c), false);
    lastLevelPopUpShowedPerCityWithAll3StarComplete[c] =
        Flag::Read(Key("lastLevelPopUpShowedPerCityWithAll3StarComplete", c), false);
    allStarLevelsCountPerCity[c] = ScrambledA::Read(Key("allStarLevelsCountPerCity", c), 0);
    // The fallback is 1, not 0, matching the value in a new start. latestChallangeLevelUnlocked is
    // not read here although SaveCityDetails writes it, so run LoadChallengeCityDetails as well
    // before that save.
    latestLevelUnlocked[c] = ScrambledA::Read(Key("latestLevelUnlocked", c), 1);
  }
  // A city's lists already in memory are kept: they may hold labels gained
  // since they were stored.
  for (int c = 0; c < totalNumberOfCities; ++c) {
    if (levelAllStars.contains(c)) continue;
    std::vector<std::optional<std::string>> labels;
    // A negative count is raised to 0 before the cast, which would otherwise ask for an enormous
    // reserve. The loop below then runs zero times and the city gets an empty list.
    labels.reserve(static_cast<std::size_t>(std::max(allStarLevelsCountPerCity[static_cast<std::size_t>(c)], 0)));
    // A count of 2 for city 3 reads "CITY3LAS0" and "CITY3LAS1". An entry may hold no text but
    // still takes its slot, so later labels keep their index.
    for (int i = 0; i < allStarLevelsCountPerCity[static_cast<std::size_t>(c)]; ++i) {
      labels.push_back(MaybeText::Read(AllStarsKey(c, i), {}));
    }
    levelAllStars.emplace(c, std::move(labels));
  }
  for (int c = 0; c < totalNumberOfCities; ++c) {
    // A city already present keeps its attempts in memory, so calling this again does not undo
    // attempts counted since the last save.
    if (levelAttemptCountPerCity.contains(c)) continue;
    std::array<int, kLevelsPerCity> attempts{};
    for (int i = 0; i < kLevelsPerCity; ++i) attempts[static_cast<std::size_t>(i)] = Int::Read(AttemptsKey(c, i), 0);
    levelAttemptCountPerCity.emplace(c, attempts);
  }
  LoadEach<Flag>(seg_container, "seg_container", false);
}

// Writes every city's row, but only those labels and attempts whose city is in the maps; before
// the first load the maps are empty and add nothing.
void SaveCityDetails() {
  for (std::size_t c = 0; c < citiesUnlocked.size(); ++c) SaveCityRow(c);
  for (const auto& [city, labels] : levelAllStars) {
    // The list's length is not stored here. LoadCityDetails reads as many labels as
    // allStarLevelsCountPerCity says, so whoever adds a label must raise that count too, or the
    // label is stored but not read back.
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // An entry without text is skipped, which leaves anything already stored under its key as it
      // was.
      if (labels[i]) Text::Write(AllStarsKey(city, static_cast<int>(i)), *labels[i]);
    }
  }
  for (const auto& [city, attempts] : levelAttemptCountPerCity) {
    for (std::size_t i = 0; i < attempts.size(); ++i) Int::Write(AttemptsKey(city, static_cast<int>(i)), attempts[i]);
  }
  SaveEach<Flag>(seg_container, "seg_container");
}

void LoadChallengeCityDetails() {
  for (std::size_t c = 0; c < citiesUnlocked.size(); ++c) {
    latestChallangeLevelUnlocked[c] = ScrambledA::Read(Key("latestChallangeLevelUnlocked", c), 1);
    isChallengeEnabled[c] = Flag::Read(Key("isChallengeEnabled", c), false);
    isChallangeUnlocked[c] = Flag::Read(Key("isChallangeUnlocked", c), false);
    isChallangeCompleted[c] = Flag::Read(Key("isChallangeCompleted", c), false);
    isChallangeRewardClaimed[c] = Flag::Read(Key("isChallangeRewardClaimed", c), false);
  }
  LoadEach<Flag>(isChallengeShownForNewCity, "isChallengeShownForNewCity", false);
  // The fallback is -1 because 0 is itself a city index and could not mark an empty slot.
  LoadEach<Int>(randomCitiesChallengeArray, "randomCitiesChallengeArray", -1);
}

// The latest challenge level is saved with the city details, not here.
void SaveChallengeCityDetails() {
  for (std::size_t c = 0; c < citiesUnlocked.size(); ++c) {
    Flag::Write(Key("isChallengeEnabled", c), isChallengeEnabled[c]);
    Flag::Write(Key("isChallangeUnlocked", c), isChallangeUnlocked[c]);
    Flag::Write(Key("isChallangeCompleted", c), isChallangeCompleted[c]);
    Flag::Write(Key("isChallangeRewardClaimed", c), isChallangeRewardClaimed[c]);
  }
  SaveEach<Flag>(isChallengeShownForNewCity, "isChallengeShownForNewCity");
  SaveEach<Int>(randomCitiesChallengeArray, "randomCitiesChallengeArray");
}

void LoadCurrentLevelOfCities() {
  // The bound comes from the array being filled. The key stems here differ from the challenge ones
  // only by a leading "c" ("curLN" and "ccurLN"), so a slip would mix the two kinds of progress.
  for (std::size_t c = 0; c < currentLevelNo.size(); ++c) {
    currentLevelNo[c] = ScrambledA::Read(Key("curLN", c), 0);
    nextLevelNo[c] = ScrambledA::Read(Key("nLN", c), 0);
  }
}

void SaveCurrentLevelOfCities() {
  for (std::size_t c = 0; c < currentLevelNo.size(); ++c) {
    ScrambledA::Write(Key("curLN", c), currentLevelNo[c]);
    ScrambledA::Write(Key("nLN", c), nextLevelNo[c]);
  }
}

void LoadChallangeCurrentLevelOfCities() {
  for (std::size_t c = 0; c < challangeCurrentLevelNo.size(); ++c) {
    challangeCurrentLevelNo[c] = ScrambledA::Read(Key("ccurLN", c), 0);
    challangeNextLevelNo[c] = ScrambledA::Read(Key("cnLN", c), 0);
  }
}

void SaveChallangeCurrentLevelOfCities() {
  for (std::size_t c = 0; c < challangeCurrentLevelNo.size(); ++c) {
    ScrambledA::Write(Key("ccurLN", c), challangeCurrentLevelNo[c]);
    ScrambledA::Write(Key("cnLN", c), challangeNextLevelNo[c]);
  }
}

void LoadEventCurrentLevelOfCities() {
  // The seasonal event has one position for the whole game, so its keys carry no city index.
  seasonalEventCurrentLevelNo = ScrambledA::Read("securLN", 0);
  seasonalEventNextLevelNo = ScrambledA::Read("secnLN", 0);
}

void SaveEventCurrentLevelOfCities() {
  ScrambledA::Write("securLN", seasonalEventCurrentLevelNo);
  ScrambledA::Write("secnLN", seasonalEventNextLevelNo);
}

// One flat array holds all cities' levels, in blocks of 40: level 5 of city 2, counting from 0, is
// element 2 * 40 + 5 = 85, stored as "starsAchievedPerLevel85".
void LoadStarsAchievedPerLevel() { LoadEach<ScrambledA>(starsAchievedPerLevel, "starsAchievedPerLevel", 0); }
void SaveStarsAchievedPerLevel() { SaveEach<ScrambledA>(starsAchievedPerLevel, "starsAchievedPerLevel"); }
void LoadChallangeStarsAchievedPerLevel() {
  // The stem orders its words differently from the array's name. It is the stored key, so it must
  // stay as it is in both the load and the save.
  LoadEach<ScrambledA>(starsAchievedPerChallangeLevel, "starsChallangeAchievedPerLevel", 0);
}
void SaveChallangeStarsAchievedPerLevel() {
  SaveEach<ScrambledA>(starsAchievedPerChallangeLevel, "starsChallangeAchievedPerLevel");
}
void LoadEventStarsAchievedPerLevel() {
  // Here the stem ends in "Level" although the array's name does not.
  LoadEach<ScrambledA>(starsAchievedPerSeasonalEvent, "starsAchievedPerSeasonalEventLevel", 0);
}
void SaveEventStarsAchievedPerLevel() {
  SaveEach<ScrambledA>(starsAchievedPerSeasonalEvent, "starsAchievedPerSeasonalEventLevel");
}

void LoadChallangedtimerEnd() { LoadEach<Flag>(isChallangedtimerEnd, "isChallangedtimerEnd", false); }
void SaveChallangedtimerEnd() { SaveEach<Flag>(isChallangedtimerEnd, "isChallangedtimerEnd"); }
// Writes a single key, which spares the rest of the array when one city changes. The other
// overloads taking a city work the same way, through SaveOne.
void SaveChallangedtimerEnd(int city) { SaveOne<Flag>(isChallangedtimerEnd, "isChallangedtimerEnd", city); }
void LoadLFiredUnlock() { LoadEach<Flag>(Lfirebase_Unlocked, "Lfirebase_Unlocked", false); }
void SaveLFiredUnlock() { SaveEach<Flag>(Lfirebase_Unlocked, "Lfirebase_Unlocked"); }
void SaveLFiredUnlock(int city) { SaveOne<Flag>(Lfirebase_Unlocked, "Lfirebase_Unlocked", city); }
void LoadLFiredEnable() { LoadEach<Flag>(Lfirebase_Enabled, "Lfirebase_Enabled", false); }
void SaveLFiredEnable() { SaveEach<Flag>(Lfirebase_Enabled, "Lfirebase_Enabled"); }
void SaveLFiredEnable(int city) { SaveOne<Flag>(Lfirebase_Enabled, "Lfirebase_Enabled", city); }
void LoadLFiredCompleted() { LoadEach<Flag>(Lfirebase_Completed, "Lfirebase_Completed", false); }
void SaveLFiredCompleted() { SaveEach<Flag>(Lfirebase_Completed, "Lfirebase_Completed"); }
void SaveLFiredCompleted(int city) { SaveOne<Flag>(Lfirebase_Completed, "Lfirebase_Completed", city); }
void LoadChallTotCoins() {
  LoadEach<ScrambledA>(totalCoinsEarnedPerChallengeLocation, "totalCoinsEarnedPerChallengeLocation", 0);
}
void SaveChallTotCoins() {
  SaveEach<ScrambledA>(totalCoinsEarnedPerChallengeLocation, "totalCoinsEarnedPerChallengeLocation");
}
// Only this city's coins are written; its gems have their own save and need a separate call.
void SaveChallTotCoins(int city) {
  SaveOne<ScrambledA>(totalCoinsEarnedPerChallengeLocation, "totalCoinsEarnedPerChallengeLocation", city);
}
void LoadChallTotGems() {
  LoadEach<ScrambledA>(totalGemsEarnedPerChallengeLocation, "totalGemsEarnedPerChallengeLocation", 0);
}
void SaveChallTotGems() {
  SaveEach<ScrambledA>(totalGemsEarnedPerChallengeLocation, "totalGemsEarnedPerChallengeLocation");
}
void SaveChallTotGems(int city) {
  SaveOne<ScrambledA>(totalGemsEarnedPerChallengeLocation, "totalGemsEarnedPerChallengeLocation", city);
}
// The stored key has an extra "r".
void LoadChallangeTimer() { LoadEach<Text>(challangeTimer, "challangerTimer", ""); }
// Both saves must keep the spelling that the load uses, or running challenge timers would be lost
// at the next start.
void SaveChallangeTimer() { SaveEach<Text>(challangeTimer, "challangerTimer"); }
void SaveChallangeTimer(int city) { SaveOne<Text>(challangeTimer, "challangerTimer", city); }
// Walks as many cities as there are daily bonus amounts (the same 24).
void LoadDailyBonus() {
  // Stops the build if the timer array ever stops having one element per city.
  static_assert(std::tuple_size_v<decltype(dailyBonusTimer)> == totalNumberOfCities);
  LoadEach<Text>(dailyBonusTimer, "dailyBonusTimer", "");
}
void SaveDailyBonus() { SaveEach<Text>(dailyBonusTimer, "dailyBonusTimer"); }
void SaveDailyBonus(int city) { SaveOne<Text>(dailyBonusTimer, "dailyBonusTimer", city); }
void LoadnotificationDateForChallenge() {
  LoadEach<Text>(notificationDateForChallenge, "notificationDateForChallenge", "");
}
void SavenotificationDateForChallenge() {
  SaveEach<Text>(notificationDateForChallenge, "notificationDateForChallenge");
}
void SavenotificationDateForChallenge(int city) {
  SaveOne<Text>(notificationDateForChallenge, "notificationDateForChallenge", city);
}
// The results are discarded, so the array keeps what memory held before the call. A later
// whole-array save writes those values, not the ones that were stored.
void LoadchalRemTimeForNotiInSec() {
  for (std::size_t c = 0; c < challangeRemaingTimeForNotifiInSec.size(); ++c) {
    (void)ScrambledA::Read(Key("challangeRemaingTimeForNotifiInSec", c), 0);
  }
}
void SavechalRemTimeForNotiInSec() {
  SaveEach<ScrambledA>(challangeRemaingTimeForNotifiInSec, "challangeRemaingTimeForNotifiInSec");
}
void SavechalRemTimeForNotiInSec(int city) {
  SaveOne<ScrambledA>(challangeRemaingTimeForNotifiInSec, "challangeRemaingTimeForNotifiInSec", city);
}
void LoadIsCityDataLoadedFromCloud() { LoadEach<Flag>(isCityDataLoadedFromCloud, "isCityDataLoadedFromCloud", false); }
void SaveIsCityDataLoadedFromCloud() { SaveEach<Flag>(isCityDataLoadedFromCloud, "isCityDataLoadedFromCloud"); }

// Day, month and year sit under separate keys, so a complete date needs all three loads or all
// three saves. A part that was never stored reads as 0.
void LoadDate() { challangeStartDate = ScrambledA::Read("Date", 0); }
void SaveDate() { ScrambledA::Write("Date", challangeStartDate); }
void LoadMonth() { challangeStartMonth = ScrambledA::Read("Month", 0); }
void SaveMonth() { ScrambledA::Write("Month", challangeStartMonth); }
void LoadYear() { challangeStartYear = ScrambledA::Read("Year", 0); }
void SaveYear() { ScrambledA::Write("Year", challangeStartYear); }
// After this call the optional always holds a text, even when nothing was stored, unlike after
// ResetCityArrays, which leaves it unset.
void LoadTime() { challangeStartTime = Text::Read("challangeStartTime", ""); }
// The store has no form for "not set" here, so an unset time is written as a text and comes back
// from LoadTime as set.
void SaveTime() { Text::Write("challangeStartTime", challangeStartTime.value_or("")); }

void LoadLevelBonusIndex() {}
void SaveLevelBonusIndex() {}

}  // namespace kalvette::Global
