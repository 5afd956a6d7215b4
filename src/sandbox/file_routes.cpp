// The file storage's one route: a GET under the storage prefix answers with
// the file of the same path below the storage folder.

#include <map>

#include "platform/files.h"
#include "sandbox/file_storage.h"
#include "sandbox/routes.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {
namespace {

std::string ContentType(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".txt", "text/plain;charset=UTF-8"},
      {".json", "application/json"},
      {".html", "text/html;charset=UTF-8"},
  };
  // The extension is compared as written, so "a.json" is sent as JSON but "a.JSON" as plain bytes.
  auto it = kTypes.find(file.extension().string());
  return it == kTypes.end() ? "application/octet-stream" : it->second;
}

}  // namespace

void AddFileRoutes(httplib::Server& http, ServerParts& parts) {
  // The handler keeps its own copy of the root but only a pointer to the gate, so `parts` must
  // outlive the server's handlers.
  std::filesystem::path root = parts.settings.filesDir;
  StorageGate* gate = &parts.storage;
  http.Get(std::string(kStoragePrefix) + ".*", [root, gate](const httplib::Request& req, httplib::Response& res) {
    gate->Wait();
    // The decoded path picks the file; the raw target still shows the percent codes that decoding
    // removes.
    StorageFile found = FindStorageFile(root, req.path, req.target);
    if (found.result == StorageLookup::kRefused) {
      SandboxWarning("refused the storage path {}", req.target);
      res.status = 400;
      res.set_content("400 refused path\n", "text/plain");
      return;
    }
    std::optional<platform::Bytes> bytes;
    // A file that was found but then yields no bytes ends in the same 404 as a missing one.
    if (found.result == StorageLookup::kFound) bytes = platform::ReadFile(found.path);
    if (!bytes) {
      res.status = 404;
      return;
    }
    res.set_content(std::string(bytes->begin(), bytes->end()), ContentType(found.path));
  });
}

}  // namespace sandbox
