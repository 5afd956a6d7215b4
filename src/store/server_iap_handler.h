#pragma once
// The store's configuration, kept for the whole run: a document, its texts
// and its art, fetched when a version other than the stored one is
// published. Nothing publishes one in this edition (the live version stays
// "-1"), so the configuration stays unloaded, no address is built, and the
// offer cascade waits for a next session. The splash waits for the
// component before it loads the menu scene.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene.h"
#include "state/stored.h"

namespace kalvette {

class ServerIAPHandler : public platform::Component {
 public:
  static ServerIAPHandler* Instance() { return platform::Instance<ServerIAPHandler>::Get(); }

  static constexpr std::string_view kNoLiveVersion = "-1";
  static inline std::string serverControlFileLiveVersion{kNoLiveVersion};
  static constexpr Stored<Text> serverControlFileLocalVersion{"ServerControlVersion", "1.0.0"};
  // The cascade does nothing in a run that found another live version than the stored one.
  static inline bool checkOfferInNextSession = false;
  static inline std::optional<std::string> serverControlJSONData;

  // Built only when a live version is known.
  std::optional<std::string> serverControlDataLivePath;
  std::map<std::string, float> originalPriceInUsd;
  std::map<std::string, std::string> popupIdsForMonetizationSwrve;

  void Awake() override;
  // Asks for the version check again; with no live version there is nothing to fetch.
  void StartCustom();
  void BuyConsumable(std::string_view) {}

  // The document's address for a live version, under the storage base.
  static std::string DocumentAddress(std::string_view base, std::string_view version);
};

}  // namespace kalvette
