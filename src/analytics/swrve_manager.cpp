/*
 * Turns game events into JSON records for a live-operations client and reads experiment switches
 * from the resources it fetches. Awake makes the first component the recorded instance and starts
 * the fetch. Update then ticks the client and, once a read is wanted and the fetch is no longer
 * waiting, reads the switches. The logging calls end in Send, which only queues; pausing, quitting
 * and destroying the recorded instance flush the queue.
 */
#include "analytics/swrve_manager.h"

#include <nlohmann/json.hpp>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_constants.h"
#include "analytics/swrve_utility.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "startup/game_data_download_handler.h"
#include "startup/session_handler.h"
#include "state/stored_account.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

using nlohmann::ordered_json;
namespace Id = SwrveConstants::AbTest::Id;
namespace Attr = SwrveConstants::AbTest::ResourceAttribute;
namespace AbEvent = SwrveConstants::AbTest::EventName;

platform::Ref<SwrveManager>& Recorded() {
  static platform::Ref<SwrveManager> recorded;
  return recorded;
}

ordered_json ToJson(const LiveOpsPayload& payload) {
  // Starting from an explicit object makes an empty payload come out as {} and not as null.
  ordered_json object = ordered_json::object();
  // A key without a value is kept and written as null.
  for (const auto& [key, value] : payload) object[key] = value ? ordered_json(*value) : ordered_json(nullptr);
  return object;
}

}  // namespace

SwrveManager* SwrveManager::Existing() { return Recorded().Get(); }

// Returns null while no scene is active, so callers must check. The new component is recorded by
// its Awake, not here.
SwrveManager* SwrveManager::GetInstance() {
  if (SwrveManager* live = Existing()) return live;
  if (!platform::SceneManager::ActiveScene()) return nullptr;
  platform::Node& holder = platform::CreateNode("SwrveManager");
  holder.AddComponent<GameDataDownloadHandler>();  // the live-operations object carries the upgrade data check
  return &holder.AddComponent<SwrveManager>();
}

bool SwrveManager::SwitchesRead() {
  SwrveManager* live = Existing();
  return live && live->isABTestingValuesAssigned;
}

void SwrveManager::Awake() {
  // Returning here keeps the copy from replacing the record or starting a second fetch; Update and
  // OnDestroy test the record for the same reason.
  if (Recorded() && Recorded().Get() != this) {
    platform::Destroy(node());  // A second copy: the first one stays in charge.
    return;
  }
  Recorded() = platform::Ref<SwrveManager>(this);
  platform::Node* root = &node();
  while (root->Parent()) root = root->Parent();
  platform::SceneManager::DontDestroyOnLoad(*root);
  VX_Data::AddChildList(platform::Ref<platform::Object>(root));
  client_.FetchResources();
  // The message layer is hidden shortly after start, as after a dismissal.
  iamClosedTime = static_cast<float>(platform::Time::realtimeSinceStartup());
}

void SwrveManager::OnDestroy() {
  if (Recorded().Get() == this) client_.Flush();
}

void SwrveManager::OnApplicationQuit() { client_.Flush(); }

void SwrveManager::OnApplicationPause(bool paused) {
  if (paused) client_.Flush();
}

// True when the menu exists without a session handler; Update then asks for the switches itself.
bool SwrveManager::NoClockWillAsk() const { return !SessionHandler::instance() && MenuSystem::instance(); }

void SwrveManager::Update() {
  if (Recorded().Get() != this) return;
  client_.Tick(platform::Time::realtimeSinceStartup());
  MessageStep();
  if (isABTestingValuesAssigned) return;
  if (!readWanted_ && NoClockWillAsk()) readWanted_ = true;
  // Any state other than waiting will do, so the read does not depend on how the fetch ended.
  if (readWanted_ && client_.ResourceState() != LiveOpsClient::Resources::kWaiting) ReadSwitches();
}

// A request made during the fetch is only remembered in readWanted_, and a later Update carries it
// out.
void SwrveManager::CheckAnyABTestingEnabled() {
  if (isABTestingValuesAssigned) return;
  readWanted_ = true;
  if (client_.ResourceState() != LiveOpsClient::Resources::kWaiting) ReadSwitches();
}

void SwrveManager::Send(std::string record) { client_.Queue(std::move(record)); }

// The record becomes text at once, so it keeps the user id of this moment. Without a payload the
// field is left out. dump() throws on text that is not valid UTF-8.
void SwrveManager::LogEvent(std::string_view name, const std::optional<LiveOpsPayload>& payload) {
  ordered_json record{{"type", "event"}, {"user", VX_Data::UserID()}, {"name", name}};
  if (payload) record["payload"] = ToJson(*payload);
  Send(record.dump());
}

void SwrveManager::SetUserProperties(const LiveOpsPayload& properties) {
  Send(ordered_json{{"type", "user_update"}, {"user", VX_Data::UserID()}, {"attributes", ToJson(properties)}}.dump());
}

void SwrveManager::LogPurchase(std::string_view item, SwrveCurrency currency, int cost, int quantity) {
  Send(ordered_json{{"type", "purchase"},
                    {"user", VX_Data::UserID()},
                    {"item", item},
                    {"currency", CurrencyName(currency)},
                    {"cost", cost},
                    {"quantity", quantity}}
           .dump());
}

// The amount is a double, so 5 is written as 5.0.
void SwrveManager::LogCurrencyGiven(SwrveCurrency currency, double amount) {
  Send(ordered_json{{"type", "currency_given"},
                    {"user", VX_Data::UserID()},
                    {"given_currency", CurrencyName(currency)},
                    {"given_amount", amount}}
           .dump());
}

std::string SwrveManager::GetResource(std::string_view resourceId, std::string_view attribute,
                                      std::string_view fallback) const {
  return client_.Attribute(resourceId, attribute, fallback);
}

// Returns the value whether or not the player is registered. Suppose a resource has Event_Key
// "exp_a" and Variant "v2", and the main resource has exp_a set to "TRUE": a value of "3"
// registers bucket "v2", while "DEFAULT" registers "var_default". No earlier call is remembered,
// so each lookup that qualifies registers again.
std::string SwrveManager::GetResourceForABTesting(std::string_view resourceId, std::string_view attribute,
                                                  std::string_view fallback, std::string_view eventName) {
  std::string value = GetResource(resourceId, attribute, fallback);
  std::string eventKey = GetResource(resourceId, Attr::EventKey, "");
  std::string variant = GetResource(resourceId, Attr::Variant, "");
  // The party bus experiments are registered under their own names.
  bool partyBus = eventName == AbEvent::PartyBusCap || eventName == AbEvent::PartyBusCapValues;
  std::string registered = GetResource(Id::MainEventResource, partyBus ? eventName : eventKey, "FALSE");
  if (SwrveUtility::EqualsIgnoringCase(registered, "true") && !eventKey.empty()) {
    // The comparison is case-sensitive, and a fallback of "DEFAULT" counts like a fetched one.
    std::string bucket = value == "DEFAULT" ? "var_default" : variant;
    if (!bucket.empty()) SendEventOnABTesting(eventKey, bucket);
  }
  return value;
}

void SwrveManager::SendEventOnABTesting(std::string_view experimentId, std::string_view bucketId) {
  // Both ids are stored before the event is sent, so code that reads them during the send sees
  // this pair. SessionBooks::QuestAssignment writes the same two fields, and the last writer wins.
  Global::experimentID.Set(experimentId);
  Global::bucketID.Set(bucketId);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::exp_register_player);
}

}  // namespace kalvette
