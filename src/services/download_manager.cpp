/*
 * Works through a queue of downloads with a coroutine. DownloadDataWithURL appends to two queues
 * that must stay equally long, CheckForDownloadData takes the front of both and starts Download,
 * and Download waits for the reply, stores the body by file type, runs the callback and asks for
 * the next entry. running_ and reply_ describe the request in flight.
 */
#include "services/download_manager.h"

#include <filesystem>
#include <system_error>

#include "platform/bundle.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "save/cipher_keys.h"
#include "save/ciphers.h"

namespace kalvette {
namespace {

// A bundle is written beside its place first, and only moved there once it opens.
bool StoreBundle(const std::filesystem::path& path, const std::string& body) {
  // For city.bundle this is city.bundle.part in the same folder, so the rename stays within one
  // file system and an older bundle remains in place until the new one has opened.
  std::filesystem::path part = path;
  part += ".part";
  if (!platform::WriteFileAtomic(part, body)) return false;
  std::error_code ec;
  auto opened = platform::Bundle::Open(part);
  if (!opened) {
    platform::LogWarning("{} is not a bundle ({}); nothing kept", path.string(), opened.Error());
    std::filesystem::remove(part, ec);
    return false;
  }
  std::filesystem::rename(part, path, ec);
  if (ec) {
    platform::LogWarning("cannot keep {}: {}", path.string(), ec.message());
    std::filesystem::remove(part, ec);
    return false;
  }
  return true;
}

}  // namespace

DownloadManager* DownloadManager::Instance() { return platform::Instance<DownloadManager>::Get(); }

void DownloadManager::DownloadDataWithURL(std::string url, std::string pathToSave, E_Download_FileType type,
                                          OnDownloadComplete callback) {
  queue_URLToDownload.push_back({std::move(url), std::move(pathToSave), type});
  queue_EventToDownload.push_back(std::move(callback));
  if (!running_) CheckForDownloadData();
}

void DownloadManager::CheckForDownloadData() {
  if (queue_URLToDownload.empty()) return;
  downloadAttributes = std::move(queue_URLToDownload.front());
  queue_URLToDownload.pop_front();
  onDownloadComplete = std::move(queue_EventToDownload.front());
  queue_EventToDownload.pop_front();
  // Called during a download with another one queued, this gives up the running one: its routine
  // is stopped, its request cancelled and its callback not run.
  if (running_) StopRoutine(routine_);
  if (reply_) platform::Services::Http().Cancel(std::exchange(reply_, nullptr));
  running_ = true;
  routine_ = StartRoutine(Download(downloadAttributes, onDownloadComplete));
}

// True lets the callback run, even for kinds that write nothing; a failed encryption or write
// gives false.
bool DownloadManager::Store(const DownloadAttributes& a, const std::string& body) const {
  switch (a.download_FileType) {
    case E_Download_FileType::Text: {
      if (body.empty()) return true;  // an empty reply keeps the older file
      std::optional<platform::Bytes> enciphered = RijndaleEnc().Encrypt(body, CipherKeys::Current().fileKey);
      return enciphered && platform::WriteFileAtomic(a.pathToSave, *enciphered);
    }
    case E_Download_FileType::AssetBundle:
      return StoreBundle(a.pathToSave, body);
    default:
      return true;  // the other kinds keep nothing
  }
}

// The parameters are taken by value so that the suspended coroutine owns them, whatever happens to
// the members they were copied from.
platform::Routine DownloadManager::Download(DownloadAttributes attributes, OnDownloadComplete callback) {
  platform::HttpRequest request = platform::HttpRequest::Get(attributes.url);
  request.maxRedirects = 0;  // a reply that points elsewhere counts as failed
  auto reply = reply_ = platform::Services::Http().Send(std::move(request));
  co_await platform::Until([reply] { return reply->done; });
  reply_ = nullptr;
  // Must be cleared before the closing CheckForDownloadData, which would otherwise stop the very
  // routine that is calling it.
  running_ = false;
  if (!reply->ok) {
    platform::LogWarning("download of {} failed: {}", attributes.url,
                         reply->status ? "status " + std::to_string(reply->status) : reply->error);
  } else if (Store(attributes, reply->body) && callback) {
    callback();
  }
  CheckForDownloadData();
}

}  // namespace kalvette
