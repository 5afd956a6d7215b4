#pragma once
// The store's configuration, kept for the whole run: a document, its texts
// and its art, fetched from the file storage when a version other than the
// stored one is published. Nothing publishes one in this edition (the live
// version stays "-1"), so the configuration stays unloaded, no address is
// built, and the offer cascade waits for a next session. The splash waits
// for the component before it loads the menu scene.
//
// A complete download is kept in the account's folder under its version, and
// a later run that finds that version still live loads those copies instead.
// A document or texts that do not download leave the run on the device copies
// (or the ones shipped with the game): a failed fetch never blanks the store.
//
// Once a document is loaded, a localisation pass writes a copy of it in the
// player's language, and after every later scene load the copy is handed to
// the store's readers (GetData). The component also hosts the routines of
// the offer cascade that must outlive a scene.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "state/stored.h"

namespace kalvette {

class ServerIAPHandler : public platform::Component {
 public:
  using Json = nlohmann::json;
  static ServerIAPHandler* Instance() { return platform::Instance<ServerIAPHandler>::Get(); }

  static constexpr std::string_view kNoLiveVersion = "-1";
  // The file storage's address the live paths start with.
  static inline std::string storageHost;
  static inline std::string serverControlFileLiveVersion{kNoLiveVersion};
  static constexpr Stored<Text> serverControlFileLocalVersion{"ServerControlVersion", "1.0.0"};
  // The cascade does nothing in a run that found another live version than the stored one.
  static inline bool checkOfferInNextSession = false;
  // The document as loaded (its text fields hold keys of the store texts), as read from the
  // device, and in the player's language.
  static inline std::optional<std::string> serverControlJSONData;
  static inline std::optional<std::string> serverControlFullJSON;
  static inline std::optional<std::string> serverControlLocalizedJSON;
  // A localisation pass has been started; the settings screen clears it before asking again.
  static inline bool isRunning = false;
  static inline bool callOnce = true;
  // The sprites of the configuration's art, gathered by each load; none in this edition.
  static inline std::vector<std::shared_ptr<platform::Sprite>> AssetBundleSprites;

  // The document's sections and the texts its localisation replaces.
  static constexpr std::string_view kSections[] = {"iapMSData",       "miniStoreTitle", "iapCoinsData", "iapGemsData",
                                                   "iapSlotTextData", "offerData",      "autoPopupData"};

  // The three device copies, and the download addresses (built only when a live version is known).
  std::string serverControlDataLocalPath;
  std::string serverControlAssetBundleLocalPath;
  std::string serverControlLocalizationLocalPath;
  std::optional<std::string> serverControlDataLivePath;
  std::optional<std::string> serverControlAssetBundleLivePath;
  std::optional<std::string> serverControlLocalizationLivePath;
  std::map<std::string, float> originalPriceInUsd;
  std::map<std::string, std::string> popupIdsForMonetizationSwrve;
  std::vector<std::string> skus;
  bool isDownloadDone = false;
  bool isDownloadingFromServer = false;
  // The bytes of the art downloaded in this run, if any.
  std::optional<std::string> AssetBundleData;

  // The localised document, handed over after each scene load once a pass has completed.
  platform::Event<const Json&> GetData;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // Asks for the version check again; with no live version there is nothing to fetch.
  void StartCustom();
  // The load: the device copies when `path` is the device document's path, the live ones otherwise.
  platform::Routine DownloadData(std::string path);
  void BuyConsumable(std::string_view) {}
  // Starts a localisation pass unless one was started.
  void LocalizeData();
  // The store texts as loaded.
  std::string serverControlLocalizationData;
  // Keeps a downloaded configuration on the device: the document, the art and the texts, with
  // the live version as the stored one; the summer offer's purchases start again from 0.
  bool WriteFilesToLocal(const std::string& val, const std::vector<std::uint8_t>& data);
  // Loads the device copies, or the copies shipped with the game where the device has none;
  // false when the texts file is there but cannot be read. Without a readable art file the
  // store's readers go without its sprites.
  bool LoadFromDevice();
  // The splash screen's loading line, while a download runs (when the splash is there).
  static void ChangeProgressText();
  // Product names of the sections `keys` of the document's first two members.
  std::vector<std::string> GetSKUs(const Json& node, const std::vector<std::string>& keys);

  // The document as loaded and as localised, parsed anew; none while absent or unreadable.
  static std::optional<Json> RawDocument();
  static std::optional<Json> LocalizedDocument();
  // The localised copy of a raw document: the texts its sections name, in the store texts' language.
  static Json Localized(Json document);

  // The cascade's periodic check lives here, across scene loads; a new one replaces the old.
  void StartCascadeCheck(platform::Routine check);
  void StopCascadeCheck();

  // The addresses of a live version, under the storage base.
  static std::string DocumentAddress(std::string_view base, std::string_view version);
  static std::string ArtAddress(std::string_view base, std::string_view version);
  static std::string TextsAddress(std::string_view base, std::string_view version);

 private:
  platform::Routine StartProcess();
  platform::Routine DownloadFromServer();
  // Adds the sprites of the art bundle in that file, when it reads as one.
  static void TakeArt(const std::string& path);
  // A finished load lets the splash screen lay out its sign-in buttons (when it is there).
  static void TellSplash();
  platform::Routine StartLocalize();
  platform::Routine InvokeGetDataMethod();
  std::optional<platform::RoutineId> cascadeCheck_;
  std::optional<platform::RoutineId> delivery_;
  bool localized_ = false;
  int loadsSeen_ = 0;
};

}  // namespace kalvette
