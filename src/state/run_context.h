#pragma once
// Where the player is and what the next scene should open: the run-time
// fields that screens, kitchens and services share during a run. They keep
// their values across scene loads, which is how intent travels from one scene
// to the next; nothing here is stored.

#include <string>

namespace kalvette::Global {

// The city, level and mode being played.
inline int cityID = 0;
inline int levelNumber = 0;
inline int challangeLevelNumber = 0;
inline int seasonalEventLevelNo = 0;
inline bool isGamePlayState = false;
inline bool isSuperChefGameMode = false;
inline bool isQuilloEventGameMode = false;
inline int referenceLevelForSuperChef = 0;
inline int referenceLevelForQuilloEvent = 0;
inline bool allLevelComplete = false;
inline int specificQuestLocationIndex = 0;
inline int questId = 0;
inline int latestCityUnlocked = 1;
inline bool isTablet = false;
inline bool isTapped = false;
inline bool disableTapForQuillo = false;
// Set before a scene change; the next scene's screen machine reads the first
// one set and clears it.
inline bool loadCitySelectionStateFromIngame = false;
inline bool loadCitySelectionState = false;
inline bool loadInteriorUpgradeScreen = false;
inline bool loadExteriorUpgradeScreen = false;
inline bool loadLevelSelectionScreen = false;
inline bool loadLevelResetScreen = false;
// The offline data is read again after the settings asked for a refresh.
inline bool m_bIsRefreshFromSettings = false;
// Set while a profile is reset or deleted, so that screen changes stop
// marking save blocks as changed.
inline bool skipSaveWhenReset = false;

// The scene left last, and how long loading took.
inline std::string previousSceneName;
// The real-time second a level was chosen at; the next scene turns it into
// the seconds the load took.
inline float loadDelay = 0.0f;
inline float loadTime = 0.0f;
inline std::string loadTimeScenario;
inline std::string loadTimeNetworkType;

}  // namespace kalvette::Global
