#pragma once
// The street missions as records: what each one asks (from the balance
// document) and how far the player has got (from the account's preferences).
// One list per city, for the whole run; the checks and the claim live in
// MissionSystemManager.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/component.h"

namespace kalvette {

enum class Mission : int {};  // Mission1 .. Mission24 are the values 0 .. 23

// The records are the class's and live for the whole run. The component is
// the mission model's presence in a scene that shows missions: the first one
// made is the instance, and enabling it brings the menu's music in.
class NewMissionManager : public platform::Component {
 public:
  static NewMissionManager* Instance();
  void Awake() override;
  void OnEnable() override;

  struct MissionUI {
    Mission MissionID{};
    bool isUnlocked = false;  // done: claimable while not yet claimed
    bool isClaimed = false;
    int currentProgress = 0;
    int cheatValue = 0;
    int targetProgress = 0;
    std::string title;        // shown, in the chosen language
    std::string description;  // shown, in the chosen language
    int xp = 0;
    int coins = 0;
    // The balance document's title: the clearing report and the save
    // document name the mission by it, whatever the language.
    std::string name;
  };

  // Where the reward icons start when the lesson makes the player claim.
  struct StartMissionPosition_1 {
    glm::vec3 coin{};
    glm::vec3 xp{};
  };

  static constexpr int kCities = 17;
  // How many missions each city stores: state/stored_layout.h.

  // One entry per city 0..16, filled when the balance document is read.
  static inline std::vector<std::vector<MissionUI>> _newMissionLIst;

  // Set by the screen that shows the claim: where its icons fly to, and
  // where they start during the lesson.
  static inline glm::vec3 coinTargetPos{};
  static inline glm::vec3 xpTragetPos{};
  static inline std::vector<StartMissionPosition_1> startMissionPosition;
  // Set by every claim that was not refused for a level-up; the goals screen clears it.
  static inline bool claimMissionRewardClicked = false;

  // The document key of a city's missions ("Missions", "Pizza_Missions", ...).
  static std::string MissionDataKey(int city);

  // Builds every city's records from the document, then loads their state.
  // A document that is not JSON changes nothing.
  static void ParsingJsonMissionData(const std::string& document);
  static void LoadMission(int city);
  static void LoadAllmission();
  static void SaveMissions(int city, int index);
  static void ResetMissions();
  // Only while the city is the one being played.
  static void ResetMissionsOfCity(int city);
  // The player kept the device's copy: the current city's flags are read again.
  static void SetDataForMissionsOnSelectingDeviceData();

  // The record, or none when the city has no such mission.
  static MissionUI* Find(int city, int index);

  // Completion: done, progress at the target, the clearing report.
  static void UnlockCity2Mission(int city, int index);
  // Completion that also lets the lesson lead the player to the missions.
  static void UnlockCity1Mission(int city, int index, bool hint);
  static void ReportMissionCleared(int number, std::string_view title);

  // Runs the conditions of the city's open missions.
  static void CheckMission(int city);

  // The shown texts in the chosen language; a mission without its own text
  // shows the document's.
  static void LocalizeTexts(int city);
};

}  // namespace kalvette
