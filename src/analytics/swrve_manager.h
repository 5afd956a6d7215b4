#pragma once
// The game's one door to the live-operations service. It forwards the game's
// events, user properties and currency records, and once a run reads the
// remote switches and A/B variants into its own fields, into Global and into
// a few other features, which then decide what they offer. Until the switches
// have been read every one keeps its built-in default, and the city map keeps
// its cards and shortcuts hidden (see SwitchesRead).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/deeplink_host.h"
#include "analytics/live_ops_client.h"
#include "analytics/swrve_variants.h"
#include "analytics/user_properties.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "state/records.h"

namespace kalvette {

// Keys and values of a report, in the order they were filled.
// A value with no text travels as JSON null, apart from the empty text.
using LiveOpsPayload = std::vector<std::pair<std::string, std::optional<std::string>>>;

class SwrveManager : public platform::Component {
 public:
  // The one instance; made on an object of its own that outlives scene loads
  // when there is none yet.
  static SwrveManager* GetInstance();
  // The instance if there is one, without making it.
  static SwrveManager* Existing();
  // Whether this run's switches have been read (the map waits for it).
  static bool SwitchesRead();

  // The analytics properties record carried in the save document.
  static inline PropertiesData propertiesData;

  bool RedirectToLastPlayedCity() const { return _redirectToLastPlayedCity; }
  bool RamenEnabled() const { return _ramenEnabled; }
  bool TacoEnabled() const { return _tacoEnabled; }
  bool IsStarCollectEventOn() const { return _isStarCollectEventOn; }
  // The level slots of the streets the service keeps closed: no stars to earn there.
  int LevelsSwitchedOff() const;

  // --- reports; none of them fails toward the caller ---
  void LogEvent(std::string_view name, const std::optional<LiveOpsPayload>& payload = std::nullopt);
  void SetUserProperties(const LiveOpsPayload& properties);
  void LogPurchase(std::string_view item, SwrveCurrency currency, int cost, int quantity);
  void LogCurrencyGiven(SwrveCurrency currency, double amount);

  // --- assigned resources ---
  std::string GetResource(std::string_view resourceId, std::string_view attribute, std::string_view fallback) const;
  // The same lookup; also registers the player's experiment when the main
  // event resource says it runs.
  std::string GetResourceForABTesting(std::string_view resourceId, std::string_view attribute,
                                      std::string_view fallback, std::string_view eventName);
  void SendEventOnABTesting(std::string_view experimentId, std::string_view bucketId);

  // Reads every switch once a run. Called when the game clock has been taken;
  // when the service has not answered yet, the reading waits for its answer
  // (or its failure, which leaves the defaults).
  void CheckAnyABTestingEnabled();
  void LoadABTestingDetailsForLevelData();
  void DownloadABTestingRebalancingDataAfterSessionHandlerFinishes();

  bool isABTestingValuesAssigned = false;
  bool isABTestingValuesAssignedForLevelData = false;

  bool _redirectToLastPlayedCity = false;
  bool _ramenEnabled = false;
  bool _tacoEnabled = false;
  bool _demoLevelEnabled = false;
  bool _cms_StoreActive = false;
  bool _offerWall = false;
  bool _carnivalChallenge = false;
  bool _isStarCollectEventOn = false;
  bool _isPnpFeatureActive = false;
  int _pnpMonnetFirstTimeValue = 1;
  int _pnpMonnetRepeatedValue = 3;
  IAP_type iAP_Type = IAP_type::case_Only_1_D;
  PartyBus_Variant_Type partyBus_Variant_Type = PartyBus_Variant_Type::oldPartyBus;
  LevelCompleteAdBoosterType levelCompleteAdBoosterType = LevelCompleteAdBoosterType::var_zbk_50percentcoin_ad_onforall;
  StarterPackType starterPackType = StarterPackType::var_new_starter_pack;
  StarterPackSkuSet starterPackSkuSet = StarterPackSkuSet::var_escalating_combo_pack;
  StarCollectEventNumbers starCollectEventNumbers = StarCollectEventNumbers::variant_a;
  RateUsVariantNew rateUsVariant = RateUsVariantNew::var_rate_us_old_flow;
  XpRebalancingVariant xpRebalancingVariant = XpRebalancingVariant::variant_a;

  // --- in-app messages, pushes and links (swrve_push.cpp) ---
  // The push data of a message: key to value, in the order it came.
  using PushData = std::vector<std::pair<std::string, std::string>>;
  // A link's query: name and value, in order.
  using LinkQuery = std::vector<std::pair<std::string, std::string>>;
  // The layer that keeps touches off the game while a message shows.
  platform::Ref<platform::Node> colliderObjectForIAM;
  float iamClosedTime = -1;
  int doubleVerificationStatus = -1;
  static inline bool pushOnce = true;

  void OnShow();
  void OnShowing() {}
  void OnAction(std::string_view) {}
  void OnDismiss();
  void OnNotificationReceived(const PushData& push);
  void OnOpenedFromPushNotification(const PushData& push);
  bool IsIamEnabled() const;
  void DisableIamCollider();
  void EnableIamCollider();
  // Parses a link; the game's own scheme only logs its query (returned),
  // any other link goes to the platform's opener.
  LinkQuery HandleDeeplink(std::string_view link);
  void OpenScreen(DeeplinkHost target, const LinkQuery& query);
  // Asks the service which in-app messages are due and shows the first one
  // not shown in this run (in_app_messages.cpp).
  void CheckInAppMessages();
  void ShowInAppMessage(const LiveOpsClient::InAppMessage& message);
  // The message's close button: the message goes, its layer a moment later.
  void CloseInAppMessage();
  bool InAppMessageShown() const;
  static void HandleCsPush(std::string_view payload);
  static void HandleCarnivalChallengeCsPush(std::string_view payload);
  // The store's double verification said `failed`; reported on the next frame.
  void OnDoubleVerification(bool failed) { doubleVerificationStatus = failed ? 0 : 1; }

  // The client, for tests that look at what is queued.
  LiveOpsClient& Client() { return client_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Send(std::string record);
  void MessageStep();
  void HandlePush(const PushData& push);
  void ReadSwitches();
  // Without a game clock in the scene nobody asks for the switches, so they
  // are read once the screens are up (after sign-in).
  bool NoClockWillAsk() const;

  LiveOpsClient client_;
  bool readWanted_ = false;
  int lastScreen_ = -1;
  platform::Ref<platform::Node> iamPopup_;
  platform::Ref<platform::UiLabel> iamTitle_, iamBody_;
  std::vector<std::string>
      shownMessages_;  // this run's  // the menu's screen at the last frame, for waiting support messages
};

}  // namespace kalvette
