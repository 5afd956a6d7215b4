#include "store/server_iap_handler.h"

#include "state/vx_data.h"

namespace kalvette {

void ServerIAPHandler::Awake() {
  platform::SceneManager::DontDestroyOnLoad(node());
  VX_Data::AddChildList(platform::Ref<platform::Object>(&node()));
  if (serverControlFileLiveVersion != serverControlFileLocalVersion.Get()) checkOfferInNextSession = true;
  // TODO(offers): the storage base of the configuration; no version is published in this edition.
  if (serverControlFileLiveVersion != kNoLiveVersion) {
    serverControlDataLivePath = DocumentAddress("", serverControlFileLiveVersion);
  }
}

void ServerIAPHandler::StartCustom() {
  if (serverControlFileLiveVersion == kNoLiveVersion) return;
  // TODO(offers): the download of the document, its texts and its art.
}

std::string ServerIAPHandler::DocumentAddress(std::string_view base, std::string_view version) {
  return std::string(base) + "/Kalvette/Game+Config+Sheets/IAP/Android_" + std::string(version) +
         "/ServerIAPConfigQA.txt";
}

}  // namespace kalvette
