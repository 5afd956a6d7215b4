#pragma once
// A test button for the downloader: fetches one bundle into the account's
// folder and says so in the log once the file is there.

#include <string>

#include "platform/component.h"

namespace kalvette {

class TestingDownload : public platform::Component {
 public:
  static constexpr std::string_view kSavedName = "/dataaaaaaaa";
  static constexpr std::string_view kDownloadedLine = "THE FILE IS DOWNLOADED";

  std::string URL;  // set in the scene

  // Queues `URL` as a bundle download; nothing without a downloader in the scene.
  void StartDownloading();
  static void ShowDownloaded();
};

}  // namespace kalvette
