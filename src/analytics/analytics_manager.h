#pragma once
// The one entry of analytics events and user properties.
// TODO(analytics): the senders; until they land an event goes nowhere.

namespace kalvette {

class AnalyticsManager {
 public:
  enum class AnalyticsEventName : int {
    ftue_l1_app_start = 2,
    ftue_l1_level_start = 3,
    app_launch = 68,
    level_attempt = 69,
    challenge_level_attempt = 78,
    Seg_deviceType_tablet = 114,
    Seg_deviceType_phone = 115,
    Seg_deviceType_unknown = 116,
    Seg_retention_d1_passed = 150,
    Seg_retention_d3_passed = 151,
    Seg_retention_d7_passed = 152,
    Seg_retention_d14_passed = 153,
    Seg_retention_d30_passed = 154,
    Seg_retention_d60_passed = 155,
    Seg_retention_d90_passed = 156,
    Seg_retention_d180_passed = 157,
    Seg_retention_d360_passed = 158,
    swrve_Level_Abandoned = 164,
  };
  enum class SwrveUserProperties : int { total_sessions = 7 };

  static AnalyticsManager* instance() { return nullptr; }
  static void SendAnalyticsEvent(AnalyticsEventName) {}
  void SendSwrveUserProperties(SwrveUserProperties, const char*) {}
  void SetAllSwrveUserProperties() {}
};

}  // namespace kalvette
