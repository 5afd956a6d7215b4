#pragma once
// Downloads files one at a time from a queue into the account's folder: text
// files enciphered with the file cipher, bundles as they came (once they
// prove to open as bundles). A download that fails writes nothing and skips
// its callback; the queue moves on. The queue belongs to the scene.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/http.h"
#include "platform/routine.h"

namespace kalvette {

enum class E_Download_FileType { none, Text, Image, AssetBundle, AudioClip, MovieTexture };

struct DownloadAttributes {
  std::string url;
  std::string pathToSave;
  E_Download_FileType download_FileType = E_Download_FileType::none;
};

using OnDownloadComplete = std::function<void()>;

class DownloadManager : public platform::Component {
 public:
  static DownloadManager* Instance();

  std::deque<DownloadAttributes> queue_URLToDownload;
  std::deque<OnDownloadComplete> queue_EventToDownload;  // in step with the first queue
  DownloadAttributes downloadAttributes;                 // the download in progress
  OnDownloadComplete onDownloadComplete;

  // Queues a download; it starts at once when nothing else is downloading.
  void DownloadDataWithURL(std::string url, std::string pathToSave, E_Download_FileType type,
                           OnDownloadComplete callback = {});
  // Starts the next queued download, if any.
  void CheckForDownloadData();
  void OnDownloadCompleteHandler(bool) { CheckForDownloadData(); }

  bool IsDownloading() const { return running_; }

 private:
  platform::Routine Download(DownloadAttributes attributes, OnDownloadComplete callback);
  bool Store(const DownloadAttributes& attributes, const std::string& body) const;

  platform::RoutineId routine_{};
  bool running_ = false;
  std::shared_ptr<platform::HttpReply> reply_;
};

}  // namespace kalvette
