#pragma once
// The one entry every part of the game reports through. A caller writes the
// details of its event into the analytics context of Global (and the store's
// purchase context), then names the event. The entry tidies the level numbers,
// does the few things that belong to particular events, and hands the event
// to the live-operations reports, which send it with its payload or drop it.
// Reporting is fire-and-forget: nothing here fails toward the caller or makes
// it wait.
//
// The component lives once for the whole run. When it first comes into being
// it also follows the device's language (see ResettingLanguage) and measures
// how long each scene change took.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics_event_name.h"
#include "analytics/user_properties.h"
#include "platform/component.h"

namespace kalvette {

class AnalyticsManager : public platform::Component {
 public:
  using AnalyticsEventName = kalvette::AnalyticsEventName;
  using SwrveUserProperties = kalvette::SwrveUserProperties;

  static constexpr std::array<std::string_view, 13> totalLanguages = {
      "English",  "Chinese", "German",     "Spanish", "French", "Indonesian", "Italian",
      "Japanese", "Korean",  "Portuguese", "Russian", "Arabic", "Hindi",
  };
  static constexpr std::array<std::string_view, 19> str_CityNames = {
      "Pasta Street",     "Pizza Street",    "Tex-Mex Street",    "Baker's Street",
      "Sandwich Street",  "Oriental Street", "BBQ Street",        "Breakfast Street",
      "Waffle Street",    "Icecream Street", "Bubble Tea Street", "Fish and Chips Street",
      "Bratwurst Street", "Tapas Street",    "Space Street",      "Ramen Street",
      "Taco Street",      "City 18",         "City 19",
  };
  // Which of the other report destinations exist in this build; only the
  // second is ever looked at, and none of them sends anything.
  static constexpr bool enableFlurryAnalytics = false;
  static constexpr bool enableAmazonAnalytics = true;
  static constexpr bool enableFacebookAnalytics = true;
  static constexpr bool enableFirebaseAnalytics = true;
  static constexpr bool enableAppsflyerAnalytics = false;

  // The device's language as the platform names it ("German",
  // "ChineseSimplified", "Unknown"); tests put in their own.
  static inline std::function<std::string()> deviceLanguage;

  // The instance; made on an object of its own, kept across scene loads, when
  // there is none yet.
  static AnalyticsManager* instance();
  // The instance if there is one, without making it.
  static AnalyticsManager* Existing();

  // --- the entry ---
  static void SendAnalyticsEvent(AnalyticsEventName event);
  // The display name of a city for reports; empty past either end of the list.
  static std::string GetCityNameBasedOnID(int cityId);
  // Splits the device identity's digits into the four parts of the tracker id, once.
  static void CalculateTrackerID();

  // --- live-operations reports ---
  static void SendSwrveEvent(AnalyticsEventName event);
  // The live-operations name of an event; empty when it has none.
  static std::string GetSwrveEventName(AnalyticsEventName event);

  // --- the player's profile ---
  static void SendSwrveUserProperties(SwrveUserProperties property, std::string_view value);
  // Sends every property the game keeps, once a run.
  static void SetAllSwrveUserProperties();
  static void SetTotalLevelsClearedProperties();
  static void SetTotalLocationsCleared();
  static void LogGemPurchase(double amount);
  static void LogCoinPurchase(double amount);
  // Follows the device's language when it changed since the last run.
  void ResettingLanguage();

  // --- destinations this edition has no service for: reports are taken and dropped ---
  void SendAnalyticsEventForAmazon(AnalyticsEventName, int cityId, int levelNumber, const std::vector<double>& numbers,
                                   const std::vector<std::string>& texts) {}
  void SendFirebaseEvent(AnalyticsEventName, int cityId, int levelNumber, const std::vector<double>& numbers,
                         const std::vector<std::string>& texts) {}
  void SendAnalyticsEventForFacebook(AnalyticsEventName) {}
  void SendAdjustCustomEvents(AnalyticsEventName, const std::optional<std::map<std::string, std::string>>& values,
                              bool customerRelationship) {}
  void LogFacebookAdEvent(std::string_view eventName, std::string_view adType) {}

  void Awake() override;
  void Update() override;

 private:
  void MeasureSceneLoad();
  int loadsSeen_ = 0;
};

}  // namespace kalvette
