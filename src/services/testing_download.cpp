/*
 * Hands one download to the shared DownloadManager, which gets a static function to call back.
 */
#include "services/testing_download.h"

#include "platform/log.h"
#include "services/download_manager.h"
#include "state/vx_data.h"

namespace kalvette {

void TestingDownload::StartDownloading() {
  DownloadManager* downloads = DownloadManager::Instance();
  if (!downloads) return;
  // kSavedName begins with its own slash, so plain joining puts the file inside the folder.
  downloads->DownloadDataWithURL(URL, VX_Data::GetMyPath().string() + std::string(kSavedName),
                                 E_Download_FileType::AssetBundle, &TestingDownload::ShowDownloaded);
}

void TestingDownload::ShowDownloaded() { platform::LogInfo("{}", kDownloadedLine); }

}  // namespace kalvette
