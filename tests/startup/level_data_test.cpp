/*
 * Sets the global mode switches, city and level, has LevelData read a record, and compares the
 * fields it fills with the numbers planted in that record. The LevelChoice tests cover which file
 * and key are used, while those on LevelFileTest hand record text straight to ParseLevelDataLite.
 * Results land in globals, so the table of modes resets them before each case, and the fixture's
 * destructor checks the logged errors against expectedErrors.
 */
#include <functional>

#include "startup/level_fixture.h"
#include "state/stored_events.h"

namespace kalvette::testing {
namespace {

using nlohmann::json;

// Every level file holds a record under each key a mode might ask for, with
// its own target, so the target read names the file and key that were used.
class LevelChoice : public LevelFileTest {
 protected:
  LevelChoice() {
    // The city keys fit city * 40 + level: city 2 level 5 gives 2 * 40 + 5 = 85, and city 0 level
    // 3 gives 3.
    Ship("CityLevelData", {{"Level0", Member(1)}, {"Level85", Member(2)}, {"Level3", Member(3)}});
    Ship("CityLevelDataNew", {{"Level85", Member(4)}});
    Ship("ChallengeModeData", {{"ChallengeLevel33", Member(5)}});
    Ship("SeasonalEventData", {{"SeasonalEventLevel4", Member(6)}});
    // Levels sit deeper here: the city key holds an array whose one object maps level keys to
    // records.
    Ship("SuperChef", {{"City2", json::array({{{"Level3", Member(7)}}})}});
    Ship("QuilloEvent", {{"City2", json::array({{{"Level3", Member(8)}}})}});
  }
};

TEST_F(LevelChoice, EachModeReadsItsFileAndKey) {
  struct Case {
    const char* mode;
    std::function<void()> set;
    int target;
  };
  const Case cases[] = {
      {"city 2 level 5 is Level85", [] {}, 2},
      {"the newer city set", [] { Global::isNewLevelData = true; }, 4},
      {"challenge level 3 of city 2",
       [] {
         Global::isChallengeEnabled[2] = Global::isChallangeUnlocked[2] = true;
         Global::challangeLevelNumber = 3;
       },
       5},
      {"a completed challenge still open reads the challenge file",
       [] {
         Global::isChallengeEnabled[2] = Global::isChallangeUnlocked[2] = Global::isChallangeCompleted[2] = true;
         Global::challangeLevelNumber = 3;
       },
       5},
      {"normal play chosen over the challenge",
       [] {
         Global::isChallengeEnabled[2] = Global::isChallangeUnlocked[2] = true;
         CitySelectionState::isPlayButtonClicked = true;
       },
       2},
      {"seasonal level 4, whatever the city",
       [] {
         SeasonalEventManager::isSeasonalEventRunning = true;
         SeasonalEventManager::IsSeasonalEventClicked = 1;
         Global::seasonalEventLevelNo = 4;
       },
       6},
      {"the chef challenge reads the shipped file when nothing was downloaded",
       [] {
         // ResetModes emptied levelDataForSuperChef, so target 7 can only come from the shipped
         // file.
         Global::isSuperChefGameMode = true;
         Global::superChefLevelNo.Set(3);
       },
       7},
      {"the chef challenge prefers the downloaded file",
       [] {
         Global::isSuperChefGameMode = true;
         Global::superChefLevelNo.Set(3);
         Global::levelDataForSuperChef = json{{"City2", json::array({{{"Level3", Member(9)}}})}}.dump();
       },
       9},
      {"the recipe book keeps the shipped file",
       [] {
         Global::isQuilloEventGameMode = true;
         Global::QuilloEventLevelNo.Set(3);
         // This text is no JSON, so a read that used it could not arrive at target 8.
         Global::levelDataForSuperChef = "not this";
       },
       8},
  };
  for (const Case& c : cases) {
    // Switches set by the previous case would otherwise carry over and pick the wrong file. The
    // reset also puts 95 in levelTarget[0], a target no record here has, so a read that fills
    // nothing fails. City and level come after it because it overwrites both.
    ResetModes();
    Global::cityID = 2;
    Global::levelNumber = 5;
    c.set();
    const int warnings = expectedErrors;
    LevelData::ReadFromFile();
    EXPECT_EQ(LevelData::levelTarget[0], c.target) << c.mode;
    EXPECT_EQ(Global::referenceLevelForSuperChef, c.target) << c.mode;
    EXPECT_EQ(Global::referenceLevelForQuilloEvent, c.target) << c.mode;
    // expectedErrors is still 0, so falling back from an empty download to the shipped file must
    // log nothing.
    EXPECT_EQ(platform::LogErrorCount(), warnings) << c.mode;
  }
}

TEST_F(LevelChoice, DemoLevelIsLevelZeroWhateverTheCity) {
  Global::cityID = 7;
  Global::levelNumber = 12;
  LevelData::ReadGameData("CityLevelData", 0);
  EXPECT_EQ(LevelData::levelTarget[0], 1);
}

TEST_F(LevelChoice, CityLevelsComeFromTheKeptCopyAndFallBackToTheShippedFile) {
  Global::cityID = 2;
  Global::levelNumber = 5;
  Global::levelDataFromServer = json{{"Level85", Member(40)}}.dump();
  LevelData::ReadFromFile();
  EXPECT_EQ(LevelData::levelTarget[0], 40);

  // A copy made before the level was added: the shipped file has it.
  Global::cityID = 0;
  // City 0 level 3 asks for Level3, which the kept copy lacks; its only key is Level85.
  Global::levelNumber = 3;
  LevelData::ReadFromFile();
  EXPECT_EQ(LevelData::levelTarget[0], 3);
}

TEST_F(LevelChoice, ALevelNoFileHasIsLoggedAndReadsAsEmpty) {
  Global::cityID = 16;
  Global::levelNumber = 40;
  LevelData::ReadFromFile();
  EXPECT_EQ(LevelData::maxCustomer, 0);
  EXPECT_TRUE(LevelData::level.empty());
  // The fixture started this at 95, so 0 shows that a failed read clears the old target instead of
  // leaving it.
  EXPECT_EQ(LevelData::levelTarget[0], 0);
  EXPECT_EQ(LevelData::levelTimer, 0.0f);
  expectedErrors = 1;
}

TEST_F(LevelFileTest, RecordFillsTheFieldsAndKeepsTheUpperTargets) {
  // TARGET replaces only the first entry; 122 and 153 must survive the parse.
  LevelData::levelTarget = {1, 122, 153};
  json record = {{"ReferenceLevel", 9}, {"SIZE", 6}, {"TARGET", 100}, {"TIME", 150}};
  // Eight rows against a SIZE of 6: the last two must be left out. Row C6 becomes "5,1,40,30,12",
  // which is where the "30" checked in level[5][3] comes from.
  for (int i = 1; i <= 8; ++i) record["C" + std::to_string(i)] = fmt::format("{},1,40,{},12", i - 1, i * 5);
  // Spaces around fields are trimmed, and the bar does not split a field, so "12|23" stays whole.
  record["C2"] = "  1 , 2,45,10,12|23  ";
  LevelData::ParseLevelDataLite(record.dump());

  EXPECT_EQ(LevelData::maxCustomer, 6);
  EXPECT_EQ(LevelData::maxEntry, 5);
  ASSERT_EQ(LevelData::level.size(), 6u);
  EXPECT_EQ(LevelData::level[1], (LevelData::CustomerRow{"1", "2", "45", "10", "12|23"}));
  EXPECT_EQ(LevelData::level[5][3], "30");
  EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{100, 122, 153}));
  EXPECT_EQ(LevelData::levelTimer, 150.0f);
  EXPECT_EQ(Global::referenceLevelForSuperChef, 9);
}

TEST_F(LevelFileTest, MalformedRecordsStaySafe) {
  struct Case {
    const char* what;
    json record;
    int customers;
    int errors;
  };
  const Case cases[] = {
      {"absent fields read as 0", json::object(), 0, 0},
      {"fewer rows than SIZE keeps the rows there are", {{"SIZE", 3}, {"C1", "0,1,40,2,0"}}, 1, 1},
      {"extra fields are dropped", {{"SIZE", 1}, {"C1", "0,1,40,2,0,9,9"}}, 1, 0},
      {"a record that is no object", json::array({1, 2}), 0, 1},
  };
  for (const Case& c : cases) {
    // Counts start afresh so that each case is held to its own number of errors.
    platform::ResetLogErrors();
    LevelData::ParseLevelDataLite(c.record.dump());
    EXPECT_EQ(LevelData::maxCustomer, c.customers) << c.what;
    EXPECT_EQ(LevelData::level.size(), static_cast<std::size_t>(c.customers)) << c.what;
    EXPECT_EQ(platform::LogErrorCount(), c.errors) << c.what;
  }
  EXPECT_EQ(LevelData::levelTarget[0], 0);
  // The cases log errors on purpose; clearing them lets the destructor find the 0 that
  // expectedErrors still holds.
  platform::ResetLogErrors();
}

}  // namespace
}  // namespace kalvette::testing
