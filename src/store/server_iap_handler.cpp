/*
 * Loads the store configuration from the device or the file storage, translates it, and hands it
 * to subscribers through GetData. Awake prepares the paths and starts StartProcess, which compares
 * the live version with the stored one and picks the source. LocalizeData starts a pass that waits
 * for a document, builds the translated copy from the raw text and raises GetData; Update raises
 * it again after later scene loads. The document strings, sprites and run flags are static, while
 * paths and routine handles belong to the component.
 */
#include "store/server_iap_handler.h"

#include <filesystem>
#include "offers/persistent_starter_pack_system.h"

#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/localization_server.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "startup/server_data_handler.h"
#include "state/vx_data.h"
#include "store/purchaser.h"

namespace kalvette {
namespace {

using Json = nlohmann::json;

// Absent, empty, the word null and broken JSON all come out as no document, so callers have one
// case to test.
std::optional<Json> Parse(const std::optional<std::string>& text) {
  if (!text || text->empty() || *text == "null") return std::nullopt;
  Json document = Json::parse(*text, nullptr, false);
  if (document.is_discarded()) return std::nullopt;
  return document;
}

// One file from the storage; the reply is complete once `done`.
std::shared_ptr<platform::HttpReply> Fetch(const std::string& address) {
  platform::HttpRequest request = platform::HttpRequest::Get(address);
  request.maxRedirects = 0;
  return platform::Services::Http().Send(std::move(request));
}

bool Arrived(const platform::HttpReply& reply, std::string_view what) {
  if (reply.ok) return true;
  platform::LogWarning("The store configuration's {} did not download ({})", what, reply.error);
  return false;
}

// Replaces the named text fields of every entry (or of entry 0 only) by their store texts.
void LocalizeSection(Json& document, std::string_view section, std::initializer_list<const char*> fields,
                     bool firstOnly = false) {
  // find on a value that is not an object gives end(), so a document of another shape passes
  // through unchanged.
  auto it = document.find(section);
  if (it == document.end() || !it->is_array()) return;
  for (std::size_t i = 0; i < it->size() && (!firstOnly || i == 0); ++i) {
    Json& entry = (*it)[i];
    if (!entry.is_object()) continue;
    // The field's present value is the lookup key, so a second run over the same document would
    // look up translated words as if they were keys. StartLocalize therefore begins from the raw
    // document on each pass.
    for (const char* field : fields) {
      auto value = entry.find(field);
      if (value != entry.end() && value->is_string())
        *value = ServerControlLocalization::Get(value->get<std::string>());
    }
  }
}

}  // namespace

void ServerIAPHandler::Awake() {
  platform::SceneManager::DontDestroyOnLoad(node());
  VX_Data::AddChildList(platform::Ref<platform::Object>(&node()));
  // The first component takes the slot and later ones leave it alone; OnDestroy clears it only
  // when it still points at the component being destroyed.
  if (!platform::Instance<ServerIAPHandler>::Get()) platform::Instance<ServerIAPHandler>::Set(this);
  // With the defaults, "-1" live and "1.0.0" stored, the two differ, so the flag is set even when
  // no version is published.
  if (serverControlFileLiveVersion != serverControlFileLocalVersion.Get()) checkOfferInNextSession = true;
  const std::string folder = VX_Data::GetMyPath().string();
  serverControlDataLocalPath = folder + "/ServerControlData.txt";
  serverControlAssetBundleLocalPath = folder + "/servercontrolassetbundle";
  serverControlLocalizationLocalPath = folder + "/ServerControlLocalizedData.txt";
  if (serverControlFileLiveVersion != kNoLiveVersion) {
    serverControlDataLivePath = DocumentAddress(storageHost, serverControlFileLiveVersion);
    serverControlAssetBundleLivePath = ArtAddress(storageHost, serverControlFileLiveVersion);
    serverControlLocalizationLivePath = TextsAddress(storageHost, serverControlFileLiveVersion);
  }
  // Takes the present count as the baseline, so Update reacts to loads after this point and not to
  // those already made.
  loadsSeen_ = platform::SceneManager::LoadCount();
  // The store's back end turns each delivery into the packs and the store's words and art.
  GetData.Add(*this, [](const Json& document) { Purchaser::GetDataForLocalisedStrings(document, AssetBundleSprites); });
  // Comes after the paths are built and the subscriber is added, because the routine reads those
  // paths.
  StartRoutine(StartProcess());
}

void ServerIAPHandler::OnDestroy() {
  if (Instance() == this) platform::Instance<ServerIAPHandler>::Set(nullptr);
}

// callOnce is static, so the forced reload happens once unless other code sets it again: the first
// call clears isDownloadDone and starts over, while later calls go on only if no load has
// finished.
void ServerIAPHandler::StartCustom() {
  if (callOnce) {
    callOnce = false;
    isDownloadDone = false;
  } else if (isDownloadDone) {
    return;
  }
  StartRoutine(StartProcess());
}

// A new live version is fetched when online; the version already kept is read from the device.
platform::Routine ServerIAPHandler::StartProcess() {
  // Equal versions read the device copy, a different version is downloaded when online, and a
  // different version while offline loads nothing here. With "1.2.0" live and "1.0.0" stored, an
  // online run downloads; once WriteFilesToLocal has stored "1.2.0", the next run reads the
  // device.
  if (serverControlFileLiveVersion != kNoLiveVersion && serverControlDataLivePath) {
    if (serverControlFileLiveVersion == serverControlFileLocalVersion.Get()) {
      if (!isDownloadDone) StartRoutine(DownloadData(serverControlDataLocalPath));
    } else if (MenuSystem::CheckInternetConnection()) {
      StartRoutine(DownloadData(*serverControlDataLivePath));
    }
  }
  co_await platform::NextFrame();
}

// The path is taken by value because the coroutine can outlive the caller's string.
platform::Routine ServerIAPHandler::DownloadData(std::string path) {
  if (path == serverControlDataLocalPath) {
    LoadFromDevice();
    co_await platform::NextFrame();
  } else {
    co_await DownloadFromServer();
  }
}

// The document, then its texts, then its art, one after the other.
platform::Routine ServerIAPHandler::DownloadFromServer() {
  isDownloadingFromServer = true;
  std::shared_ptr<platform::HttpReply> document = Fetch(*serverControlDataLivePath);
  // The splash screen's loading line stays up while the document comes.
  while (!document->done) {
    ChangeProgressText();
    co_await platform::NextFrame();
  }
  std::shared_ptr<platform::HttpReply> texts = Fetch(*serverControlLocalizationLivePath);
  // The lambda holds its own copy of the shared pointer, keeping the reply alive while the routine
  // is suspended.
  co_await platform::Until([texts] { return texts->done; });
  // Both replies are judged together, so a new document is not paired with texts of another
  // version: if either fails, both come from the device load.
  if (!Arrived(*document, "document") || !Arrived(*texts, "texts")) {
    LoadFromDevice();
    co_return;
  }
  // No suspension lies between storing the document and loading its texts, so a waiting
  // StartLocalize cannot resume with the document but without its words.
  serverControlJSONData = document->body;
  serverControlLocalizationData = texts->body;
  ServerControlLocalization::LoadCSV(serverControlLocalizationData);
  std::shared_ptr<platform::HttpReply> art = Fetch(*serverControlAssetBundleLivePath);
  co_await platform::Until([art] { return art->done; });
  isDownloadDone = true;
  TellSplash();
  // Art is optional: without it the new document and texts still serve this run. They are not
  // written to the device then, so the stored version stays old and a later run tries the download
  // again.
  if (Arrived(*art, "art") && !art->body.empty()) {
    AssetBundleData = art->body;
    const auto& bytes = *AssetBundleData;
    // Kept with the document and the texts, under the live version: the next run reads them here.
    if (WriteFilesToLocal(document->body, std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
      TakeArt(serverControlAssetBundleLocalPath);
  } else if (std::filesystem::exists(serverControlAssetBundleLocalPath)) {
    TakeArt(serverControlAssetBundleLocalPath);
  }
}

void ServerIAPHandler::TakeArt(const std::string& path) {
  std::string error;
  std::shared_ptr<platform::SpriteSheet> sheet = platform::SpriteSheet::Load(path, &error);
  if (!sheet) {
    platform::LogWarning("The store configuration's art does not read: {}", error);
    return;
  }
  // Appends without clearing. The purchaser's lookup by name takes the first match, so when two
  // loads bring the same name the sprite loaded earlier is used.
  for (const auto& [name, sprite] : sheet->All()) AssetBundleSprites.push_back(sprite);
}

void ServerIAPHandler::Update() {
  // Each scene load after a completed localisation hands the document over once more.
  const int loads = platform::SceneManager::LoadCount();
  if (loads == loadsSeen_) return;
  // Recorded before the localized_ test, so loads seen before the pass has finished are not
  // delivered later; StartLocalize raises GetData itself when it completes.
  loadsSeen_ = loads;
  if (!localized_) return;
  // A second load during the two-frame wait stops the older delivery, so readers get the document
  // once, for the newest scene.
  if (delivery_) StopRoutine(*delivery_);
  delivery_ = StartRoutine(InvokeGetDataMethod());
}

platform::Routine ServerIAPHandler::InvokeGetDataMethod() {
  // The new scene's components have started by the frame after the load.
  co_await platform::NextFrame();
  co_await platform::NextFrame();
  if (!GetData.Empty()) {
    if (std::optional<Json> document = LocalizedDocument()) GetData.Raise(*document);
  }
}

void ServerIAPHandler::LocalizeData() {
  // The flag stays set after the pass has ended, so it bars repeats as well as overlaps until
  // other code clears it.
  if (isRunning) return;
  isRunning = true;
  StartRoutine(StartLocalize());
}

platform::Routine ServerIAPHandler::StartLocalize() {
  if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance()) pack->SetLocalizedPrices();
  co_await platform::Until([] { return serverControlJSONData && *serverControlJSONData != "null"; });
  // LoadFromDevice stores an empty string when it finds no document; the pass keeps waiting then
  // instead of parsing nothing.
  co_await platform::Until([] { return serverControlJSONData && !serverControlJSONData->empty(); });
  // Must precede Localized, whose texts are looked up in the language chosen here.
  ServerControlLocalization::SetLanguage(Localization::language());
  if (std::optional<Json> document = RawDocument()) {
    Json localized = Localized(std::move(*document));
    serverControlLocalizedJSON = localized.dump(3);
    if (!GetData.Empty()) GetData.Raise(localized);
  }
  // Set even when the document did not parse. A later delivery then finds no localised copy, or
  // one from an earlier pass, and InvokeGetDataMethod copes with both.
  localized_ = true;
}

Json ServerIAPHandler::Localized(Json document) {
  // These two sections are translated as a pair: with one missing, the other keeps its keys.
  if (document.contains("iapMSData") && document.contains("miniStoreTitle")) {
    LocalizeSection(document, "iapMSData", {"titleKey"});
    LocalizeSection(document, "miniStoreTitle", {"Title", "Description", "OfferInfo"}, true);
  }
  LocalizeSection(document, "iapSlotTextData", {"Title", "SubTitle", "ButtonText"});
  LocalizeSection(document, "autoPopupData", {"Title", "SubTitle", "ButtonText", "EndingInText"});
  LocalizeSection(document, "offerData", {"offerEndPopup"});
  return document;
}

bool ServerIAPHandler::WriteFilesToLocal(const std::string& val, const std::vector<std::uint8_t>& data) {
  // All three writes have run before the loop looks at the results, so one failure does not
  // prevent the others. The texts come from the member, which has to hold the new download before
  // this is called.
  const std::pair<const std::string*, platform::Status> writes[] = {
      {&serverControlDataLocalPath, platform::WriteFileAtomic(serverControlDataLocalPath, std::string_view(val))},
      {&serverControlAssetBundleLocalPath,
       platform::WriteFileAtomic(serverControlAssetBundleLocalPath, platform::ByteView(data.data(), data.size()))},
      {&serverControlLocalizationLocalPath,
       platform::WriteFileAtomic(serverControlLocalizationLocalPath, std::string_view(serverControlLocalizationData))},
  };
  for (const auto& [path, written] : writes) {
    if (!written.Ok()) {
      platform::LogError("WriteFilesToLocal=====================+{}: {}", *path, written.Error());
      return false;
    }
  }
  // The version is stored last, after three successes. After a partial write it still names the
  // old version, so StartProcess sees a difference and downloads again.
  serverControlFileLocalVersion.Set(serverControlFileLiveVersion);
  save::pending::OfferBuyCount.Set(0);
  return true;
}

bool ServerIAPHandler::LoadFromDevice() {
  // The device file when there is one (nothing when it does not read), else the shipped copy.
  auto text = [](const std::string& path, std::string_view shipped) -> std::optional<std::string> {
    if (!std::filesystem::exists(path)) return platform::Resources::ReadText(shipped).value_or("");
    std::optional<platform::Bytes> bytes = platform::ReadFile(path);
    // A file that exists but cannot be read gives nothing, and the shipped copy is not tried: the
    // document then becomes an empty string, while unreadable texts end the load with false.
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  };
  serverControlJSONData = text(serverControlDataLocalPath, "ServerControlData_Android").value_or("");
  serverControlFullJSON = serverControlJSONData;
  std::optional<std::string> texts = text(serverControlLocalizationLocalPath, "ServerControlLocalizedData");
  if (!texts) {
    platform::LogWarning("The store configuration's texts do not read: {}", serverControlLocalizationLocalPath);
    return false;
  }
  serverControlLocalizationData = std::move(*texts);
  if (!serverControlLocalizationData.empty()) ServerControlLocalization::LoadCSV(serverControlLocalizationData);
  if (std::filesystem::exists(serverControlAssetBundleLocalPath)) TakeArt(serverControlAssetBundleLocalPath);
  // Not reached when the texts fail, so a failed load does not count as done and StartCustom may
  // start another.
  isDownloadDone = true;
  TellSplash();
  return true;
}

void ServerIAPHandler::ChangeProgressText() {
  ServerDataHandler* splash = ServerDataHandler::instance();
  if (!splash || !splash->loadingText) return;
  PresentText(*splash->loadingText, Localization::Get("loading"));
}

void ServerIAPHandler::TellSplash() {
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
}

// skus belongs to the component and grows over repeated calls. A name is added once, so entries A,
// B, A leave A and B, and the returned list includes names gathered earlier.
std::vector<std::string> ServerIAPHandler::GetSKUs(const Json& node, const std::vector<std::string>& keys) {
  if (!node.is_object() && !node.is_array()) return skus;
  int position = 0;
  for (auto member = node.begin(); member != node.end() && position < 2; ++member, ++position) {
    for (const std::string& key : keys) {
      if (!member->is_object()) continue;
      auto section = member->find(key);
      if (section == member->end() || !section->is_array()) continue;
      for (const Json& entry : *section) {
        if (!entry.is_object() || !entry.contains("skuName") || !entry["skuName"].is_string()) continue;
        const std::string name = entry["skuName"].get<std::string>();
        if (std::find(skus.begin(), skus.end(), name) == skus.end()) skus.push_back(name);
      }
    }
  }
  return skus;
}

std::optional<Json> ServerIAPHandler::RawDocument() { return Parse(serverControlJSONData); }
std::optional<Json> ServerIAPHandler::LocalizedDocument() { return Parse(serverControlLocalizedJSON); }

void ServerIAPHandler::StartCascadeCheck(platform::Routine check) { cascadeCheck_ = StartRoutine(std::move(check)); }

// Resetting the handle makes a second stop do nothing.
void ServerIAPHandler::StopCascadeCheck() {
  if (cascadeCheck_) StopRoutine(*cascadeCheck_);
  cascadeCheck_.reset();
}

// The version is part of the folder name, so published versions do not overwrite each other:
// "1.2.0" gives Android_1.2.0 here and V1.2.0 in TextsAddress.
std::string ServerIAPHandler::DocumentAddress(std::string_view base, std::string_view version) {
  return std::string(base) + "/Kalvette/Game+Config+Sheets/IAP/Android_" + std::string(version) +
         "/ServerIAPConfigQA.txt";
}

std::string ServerIAPHandler::ArtAddress(std::string_view base, std::string_view version) {
  return std::string(base) + "/Kalvette/Game+Config+Sheets/IAPAssets/Android_" + std::string(version) +
         "/servercontrolassetbundleQA";
}

std::string ServerIAPHandler::TextsAddress(std::string_view base, std::string_view version) {
  return std::string(base) + "/Kalvette/Game+Config+Sheets/Localisation/V" + std::string(version) +
         "/ServerControlLocalizedDataQA.txt";
}

}  // namespace kalvette
