#pragma once
// Progress with one value per city or per level, held in memory during play
// and copied to and from the store only by the Load and Save operations
// below. A value changed in memory reaches the store at the owner's next
// save; a load overwrites the whole array (the two maps only gain the cities
// they lack). Element i of an array is stored under its stem followed by i.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/global_tables.h"

namespace kalvette::Global {

template <typename T>
using CityArray = std::array<T, totalNumberOfCities>;

inline constexpr int kLevelsPerCity = 40;
inline constexpr int kLevelStars = totalNumberOfCities * kLevelsPerCity;  // a city's block starts at city * 40
inline constexpr int kChallengeLevelStars = 195;
inline constexpr int kSeasonalEventLevelStars = 15;
inline constexpr int kSegmentMarkers = 33;

// Per city.
inline CityArray<bool> citiesUnlocked = {};  // city 0 is always owned
inline CityArray<bool> citiesDownloadable = {};
inline CityArray<bool> citiesDownloaded = {};  // cities 0 and 1 ship with the game
inline CityArray<bool> lastLevelPopUpShowedPerCity = {};
inline CityArray<bool> lastLevelPopUpShowedPerCityWithAll3StarComplete = {};
inline CityArray<int> allStarLevelsCountPerCity = {};
inline CityArray<int> latestLevelUnlocked = Filled(1);
inline CityArray<int> latestChallangeLevelUnlocked = Filled(1);
// Where the truck stands on the city's level map, and where it moves to.
inline CityArray<int> currentLevelNo = {};
inline CityArray<int> nextLevelNo = {};
inline CityArray<int> challangeCurrentLevelNo = {};
inline CityArray<int> challangeNextLevelNo = {};
// The weekly challenge of each city.
inline CityArray<bool> isChallengeEnabled = {};
inline CityArray<bool> isChallangeUnlocked = {};
inline CityArray<bool> isChallangeCompleted = {};
inline CityArray<bool> isChallangeRewardClaimed = {};
inline CityArray<bool> isChallangedtimerEnd = {};
inline CityArray<int> totalCoinsEarnedPerChallengeLocation = {};
inline CityArray<int> totalGemsEarnedPerChallengeLocation = {};
// Start of the running challenge as a date text; empty while none runs.
inline CityArray<std::string> challangeTimer = {};
// Start of the 24-hour daily-bonus countdown as a date text.
inline CityArray<std::string> dailyBonusTimer = {};
inline CityArray<std::string> notificationDateForChallenge = {};
// Seconds to the challenge notification; stored, never read back.
inline CityArray<int> challangeRemaingTimeForNotifiInSec = {};
// Sent-once markers of the challenge reports.
inline CityArray<bool> Lfirebase_Unlocked = {};
inline CityArray<bool> Lfirebase_Enabled = {};
inline CityArray<bool> Lfirebase_Completed = {};
inline CityArray<bool> isCityDataLoadedFromCloud = {};

// Per level.
inline std::array<int, kLevelStars> starsAchievedPerLevel = {};
inline std::array<int, kChallengeLevelStars> starsAchievedPerChallangeLevel = {};
inline std::array<int, kSeasonalEventLevelStars> starsAchievedPerSeasonalEvent = {};
inline int seasonalEventCurrentLevelNo = 0;
inline int seasonalEventNextLevelNo = 0;

// Challenge choice: newly added challenge cities already chosen, and the
// shuffled order of challenge cities (-1 once loaded: an empty slot).
inline std::array<bool, 1> isChallengeShownForNewCity = {};
inline std::array<int, totalCitiesImplementedForChallengeMode + 1> randomCitiesChallengeArray = {};
// Analytics segment reports already sent once.
inline std::array<bool, kSegmentMarkers> seg_container = {};
// Day, month, year and time of the challenge start.
inline int challangeStartDate = 0;
inline int challangeStartMonth = 0;
inline int challangeStartYear = 0;
inline std::optional<std::string> challangeStartTime;
// Per city: the labels ("CITY3_85") of the levels finished with three stars,
// and the attempts of each of its levels.
inline std::map<int, std::vector<std::optional<std::string>>> levelAllStars;
inline std::map<int, std::array<int, kLevelsPerCity>> levelAttemptCountPerCity;

// Every array and value above back to what a new start of the program holds
// (the store is not touched).
void ResetCityArrays();

void LoadCityDetails();
void SaveCityDetails();
void LoadChallengeCityDetails();
void SaveChallengeCityDetails();
void LoadCurrentLevelOfCities();
void SaveCurrentLevelOfCities();
void LoadChallangeCurrentLevelOfCities();
void SaveChallangeCurrentLevelOfCities();
void LoadEventCurrentLevelOfCities();
void SaveEventCurrentLevelOfCities();
void LoadStarsAchievedPerLevel();
void SaveStarsAchievedPerLevel();
void LoadChallangeStarsAchievedPerLevel();
void SaveChallangeStarsAchievedPerLevel();
void LoadEventStarsAchievedPerLevel();
void SaveEventStarsAchievedPerLevel();

// The one-index forms write element `city` only (nothing when out of range).
void LoadChallangedtimerEnd();
void SaveChallangedtimerEnd();
void SaveChallangedtimerEnd(int city);
void LoadLFiredUnlock();
void SaveLFiredUnlock();
void SaveLFiredUnlock(int city);
void LoadLFiredEnable();
void SaveLFiredEnable();
void SaveLFiredEnable(int city);
void LoadLFiredCompleted();
void SaveLFiredCompleted();
void SaveLFiredCompleted(int city);
void LoadChallTotCoins();
void SaveChallTotCoins();
void SaveChallTotCoins(int city);
void LoadChallTotGems();
void SaveChallTotGems();
void SaveChallTotGems(int city);
void LoadChallangeTimer();
void SaveChallangeTimer();
void SaveChallangeTimer(int city);
void LoadDailyBonus();
void SaveDailyBonus();
void SaveDailyBonus(int city);
void LoadnotificationDateForChallenge();
void SavenotificationDateForChallenge();
void SavenotificationDateForChallenge(int city);
void LoadchalRemTimeForNotiInSec();  // reads and keeps nothing
void SavechalRemTimeForNotiInSec();
void SavechalRemTimeForNotiInSec(int city);
void LoadIsCityDataLoadedFromCloud();
void SaveIsCityDataLoadedFromCloud();
void LoadDate();
void SaveDate();
void LoadMonth();
void SaveMonth();
void LoadYear();
void SaveYear();
void LoadTime();
void SaveTime();
// The bonus index of each city is not stored: both do nothing.
void LoadLevelBonusIndex();
void SaveLevelBonusIndex();

// Store keys of the two maps: "CITY" + city + "LAS" + i and "CITY" + city + "LACPC" + i.
std::string AllStarsKey(int city, int index);
std::string AttemptsKey(int city, int level);

}  // namespace kalvette::Global
