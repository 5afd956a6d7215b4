/*
 * Reports game events and times scene changes. SendAnalyticsEvent first repairs the shared values
 * in Global that reports rely on, then runs Prepare, the live send and Settle in that order, so
 * resets made in Prepare precede the send and those in Settle follow it. One recorded component
 * compares the scene manager's load count each Update and, when it has moved, sends a load-time
 * event through that same entry. The recorded reference is what instance(), Awake and Update share
 * to agree on which copy counts.
 */
#include "analytics/analytics_manager.h"

#include <algorithm>
#include <exception>

#include "analytics/swrve_manager.h"
#include "channel/plugin_halvorn.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_session.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

using Event = AnalyticsEventName;

constexpr int kFirstLevel = 1, kLastLevel = 40;
constexpr std::size_t kTrackerGroupDigits = 9;

platform::Ref<AnalyticsManager>& Recorded() {
  static platform::Ref<AnalyticsManager> recorded;
  return recorded;
}

// Before the event: the preparation a few events have.
void Prepare(Event event) {
  // The changes made here come before SendSwrveEvent runs for the same event. The extra location
  // event goes straight to SendSwrveEvent, so it passes through neither Prepare nor Settle itself.
  switch (event) {
    case Event::currency_sunk:
      Global::superChef_Analytics_NumberOfTicketsBought = 0;
      break;
    case Event::app_launch:
      AnalyticsManager::CalculateTrackerID();
      break;
    case Event::challenge_bought_in:
      AnalyticsManager::SendSwrveEvent(Event::swrve_Location_Bought);
      break;
    case Event::quest_ui_list_opened:
      Global::isDailyQuestOpenFromOnBoarding = false;
      break;
    default:
      break;
  }
}

// After the event: a milestone's payload has reported the attempts, which then start over.
void Settle(Event event) {
  if (event == Event::superchef_milestone_completed) {
    Global::superChef_Analytics_OneXAttempts = 0;
    Global::superChef_Analytics_TwoXAttempts = 0;
    Global::superChef_Analytics_ThreeXAttempts = 0;
  } else if (event == Event::quillo_milestone_completed) {
    Global::quilloEvent_Analytics_OneXAttempts = 0;
    Global::quilloEvent_Analytics_TwoXAttempts = 0;
    Global::quilloEvent_Analytics_ThreeXAttempts = 0;
  }
}

// Which transition a scene load was, by the scene left and the one loaded.
std::optional<std::string_view> LoadScenario(std::string_view previous, std::string_view loaded) {
  // Accepts "City" followed by one or two digits worth 1 to 16: "City7" gives n = 7 and passes,
  // while "City17", "City" and "CityMap" fail.
  auto isCity = [](std::string_view name) {
    if (!name.starts_with("City")) return false;
    std::string_view number = name.substr(4);
    int n = 0;
    for (char c : number) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    return !number.empty() && number.size() <= 2 && n >= 1 && n <= 16;
  };
  if (previous == "AgreementScene" && loaded == "Splash") return "splash_to_play";
  if (previous == "Splash" && loaded == "MainMenu") return "play_to_city_selection";
  if (previous == "MainMenu" && isCity(loaded)) return "city_map_to_level_map";
  if (isCity(previous) && loaded == "MainMenu") return "level_complete_to_home";
  return std::nullopt;
}

}  // namespace

AnalyticsManager* AnalyticsManager::Existing() { return Recorded().Get(); }

AnalyticsManager* AnalyticsManager::instance() {
  // Only Awake writes the recorded reference, so a component made below counts as the instance
  // once its Awake has run. Without an active scene the result is null, which callers must expect.
  if (AnalyticsManager* live = Existing()) return live;
  if (!platform::SceneManager::ActiveScene()) return nullptr;
  return &platform::CreateNode("AnalyticsManager").AddComponent<AnalyticsManager>();
}

void AnalyticsManager::Awake() {
  // The first component to wake becomes the recorded one; later copies skip this block and leave
  // the reference alone. The walk to the topmost parent is there because the whole tree is what
  // gets kept across loads.
  if (!Recorded()) {
    Recorded() = platform::Ref<AnalyticsManager>(this);
    platform::Node* root = &node();
    while (root->Parent()) root = root->Parent();
    platform::SceneManager::DontDestroyOnLoad(*root);
    VX_Data::AddChildList(platform::Ref<platform::Object>(root));
    ResettingLanguage();
  }
  CalculateTrackerID();
  // Starting from the current count keeps the load that brought this component in from being
  // measured.
  loadsSeen_ = platform::SceneManager::LoadCount();
}

void AnalyticsManager::Update() {
  if (Recorded().Get() != this) return;  // One measurement a load, whatever copies a scene carries.
  if (platform::SceneManager::LoadCount() == loadsSeen_) return;
  loadsSeen_ = platform::SceneManager::LoadCount();
  MeasureSceneLoad();
}

void AnalyticsManager::MeasureSceneLoad() {
  // With no scene left behind there is no transition to time.
  if (Global::previousSceneName.empty()) return;
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (auto scenario = LoadScenario(Global::previousSceneName, scene ? scene->name : "")) {
    Global::loadTimeScenario = std::string(*scenario);
  }
  // The scene-changing code left the moment the load began in loadTime.
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup()) - Global::loadTime;
  Global::loadTimeNetworkType = Global::NetworkType();
  SendAnalyticsEvent(Event::load_time_measurement);
}

void AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName event) {
  try {
    // The stored level is written back only when it lies outside 1 to 40: 0 becomes 1 and 55
    // becomes 40, while 12 causes no write.
    int level = Global::levelNoForAnalytics.Get();
    if (level != std::clamp(level, kFirstLevel, kLastLevel)) {
      Global::levelNoForAnalytics.Set(std::clamp(level, kFirstLevel, kLastLevel));
    }
    Global::levelNumber = std::clamp(Global::levelNumber, kFirstLevel, kLastLevel);
    if (!InAppPurchaseScript::productSKU) InAppPurchaseScript::productSKU = "null";
    Prepare(event);
    SendSwrveEvent(event);
    Settle(event);
  } catch (const std::exception& e) {
    // An exception from the send also skips Settle, so the milestone attempt counters keep their
    // values.
    platform::LogWarning("analytics: event {} lost: {}", static_cast<int>(event), e.what());
  }
}

std::string AnalyticsManager::GetCityNameBasedOnID(int cityId) {
  // Ids count from zero: 0 is "Pasta Street", 18 is "City 19", and 19 gives an empty string.
  if (cityId < 0 || cityId >= static_cast<int>(str_CityNames.size())) return {};
  return std::string(str_CityNames[cityId]);
}

void AnalyticsManager::CalculateTrackerID() {
  // A nonzero first part marks the id as already worked out. An identity without digits leaves it
  // zero, so a later call tries again.
  if (Global::udidForAmazonaPart1 != 0) return;
  std::string digits;
  for (char c : PluginHalvorn::MyAndroidId) {
    if (c >= '0' && c <= '9') digits += c;
  }
  double* parts[] = {&Global::udidForAmazonaPart1, &Global::udidForAmazonaPart2, &Global::udidForAmazonaPart3,
                     &Global::udidForAmazonaPart4};
  // Each part takes up to nine digits: "123456789012" gives 123456789 and then "012", stored as
  // 12. The start check stops before an empty group, on which std::stod would throw; digits after
  // the 36th are ignored.
  for (std::size_t i = 0; i < std::size(parts) && i * kTrackerGroupDigits < digits.size(); ++i) {
    *parts[i] = std::stod(digits.substr(i * kTrackerGroupDigits, kTrackerGroupDigits));
  }
}

}  // namespace kalvette
