#pragma once
// The definition of the level about to be played: how many customers come,
// what each orders, how long each waits and when each arrives, the time limit
// and the coins for one star. The level screen reads it once per level start;
// the customer handler then turns the grid into customers and fills in the two
// upper star targets.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

// One level record as it stands in a level file; absent fields read as 0.
struct LevelFromJson {
  int ReferenceLevel = 0;
  int SIZE = 0;
  int TARGET = 0;
  int TIME = 0;
};

class LevelData {
 public:
  // The columns of a customer row: id, item count, waiting time, spawn
  // second, and the ordered product ids joined by "|".
  static constexpr int kColumns = 5;
  using CustomerRow = std::array<std::string, kColumns>;

  static inline int maxCustomer = 0;
  static inline int maxEntry = kColumns;
  static inline std::vector<CustomerRow> level;  // maxCustomer rows
  static inline float levelTimer = 0.0f;         // seconds
  static inline std::array<int, 3> levelTarget{95, 1, 1};

  // Chooses the level file and key from the current game mode and reads the
  // level into the fields above.
  static void ReadFromFile();
  // Reads the level at `index` of the named level file.
  static void ReadGameData(std::string_view fileName, int index);
  // Fills the fields from one level record given as JSON text.
  static void ParseLevelDataLite(std::string_view record);
};

// The level files, one for each way of playing.
namespace level_files {
inline constexpr std::string_view kCity = "CityLevelData";
inline constexpr std::string_view kCityNew = "CityLevelDataNew";
inline constexpr std::string_view kChallenge = "ChallengeModeData";
inline constexpr std::string_view kSeasonal = "SeasonalEventData";
inline constexpr std::string_view kChefChallenge = "SuperChef";
inline constexpr std::string_view kRecipeBook = "QuilloEvent";
}  // namespace level_files

// The shipped level files are text resources under this folder.
std::string LevelResourceName(std::string_view fileName);
// The shipped text of a level file, asked for twice before giving up (the
// first load can come back empty while the resources settle).
std::string LoadLevelResource(std::string_view fileName);
// The city level file's name: the live-operations service may switch the
// player to the newer set.
std::string_view CityLevelFileName();

}  // namespace kalvette
