#pragma once
// The experience tables can be rebalanced without a new build: a versioned
// document on the game's file storage holds three variants of them, and live
// operations pick the variant and the version for the player. XpRebalancing
// takes the cached copy when its version matches, otherwise downloads that
// version, and writes the chosen variant over the built-in values (the
// ingredients' experience and the player level curve). A reply that is not a
// readable document changes nothing: the cache, its recorded version and the
// values in use all stay.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/http.h"
#include "platform/routine.h"
#include "state/stored.h"

namespace kalvette {

// A document whose three variants are the built-in tables (what the file storage starts with).
std::string BuiltInXpDocument();
// The document's place below the file storage's root, for a version.
std::string XpDocumentPath(int version);

class XpRebalancing : public platform::Component {
 public:
  static XpRebalancing* Instance();
  // Where the document lives on the file storage (set by the run's start-up); empty: no download.
  static inline std::string storageHost;
  static constexpr const char* kCacheFile = "XpRebalancingData.txt";
  static inline constexpr Stored<Int> XpRebalancingVersionSaved{"XpRebalancingVersionSaved", 1};

  int xpRebalancingVersion = 1;
  std::optional<nlohmann::json> xpRebalancingJson;  // the document last read
  std::string fileDownloadingPath;
  std::string xpRebalancingData;  // the cached text, when it was read from the cache

  // Cache or download, then apply; called each time the live-operations switches are read.
  void CheckVersion();
  platform::Routine DownloadXpRebalancingData();
  // Caches a downloaded text that reads as a document, records its version and applies it.
  bool WriteFilesToLocal(const std::string& text);
  // Applies the chosen variant of the document held; false (and nothing changed) when it cannot.
  bool SetXpData();

  void Awake() override;
  // The variant live operations chose for the player ("variant_a" when none).
  static const char* ChosenVariant();

 private:
  std::shared_ptr<platform::HttpReply> reply_;
};

}  // namespace kalvette
