// The city level file's encrypted copy in the account's folder. The copy is
// what city levels are read from; beside it lies the digest of the shipped
// file it was made from, so that a game update with new levels replaces it
// instead of leaving the player on the old ones.

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "save/ciphers.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

std::filesystem::path CopyPath(std::string_view name) { return VX_Data::GetMyPath() / (std::string(name) + ".txt"); }
std::filesystem::path DigestPath(std::string_view name) {
  return VX_Data::GetMyPath() / (std::string(name) + ".digest");
}

bool CopyIsCurrent(std::string_view name, const std::string& digest) {
  if (!std::filesystem::exists(CopyPath(name))) return false;
  const auto kept = platform::ReadFile(DigestPath(name));
  return kept && platform::ToText(*kept) == digest;
}

void WriteCopy(std::string_view name, const std::string& text, const std::string& digest) {
  std::error_code ignored;  // a missing folder shows as the write's own error
  std::filesystem::create_directories(VX_Data::GetMyPath(), ignored);
  auto bytes = RijndaleEnc().Encrypt(text, ConfigResponse::JsonEncryptionKey());
  if (!bytes) {
    platform::LogError("Levels: cannot encrypt the copy of {}", name);
    return;
  }
  // The digest goes last: a copy without its digest is made again next time.
  if (platform::WriteFileAtomic(CopyPath(name), *bytes)) (void)platform::WriteFileAtomic(DigestPath(name), digest);
}

bool IsLevelFile(const std::string& text) {
  const auto document = platform::ParseOutsideJson(text);
  return !document.is_discarded() && document.is_object();
}

}  // namespace

void ServerDataHandler::LoadOfflineLevelData() {
  const std::string_view name = CityLevelFileName();
  const std::string shipped = LoadLevelResource(name);
  if (shipped.empty()) return;  // logged; nothing to copy, and the old copy may still serve
  const std::string digest = VX_Data::GetMd5Hash(shipped);
  if (!CopyIsCurrent(name, digest)) {
    Global::levelDataFromServer = shipped;
    WriteCopy(name, shipped, digest);
  }
  const auto bytes = platform::ReadFile(CopyPath(name));
  std::string text = bytes ? RijndaleEnc().Decrypt(*bytes, ConfigResponse::JsonEncryptionKey()) : std::string();
  if (!IsLevelFile(text)) {
    platform::LogError("Levels: the kept copy of {} cannot be read; making it again from the game's file", name);
    WriteCopy(name, shipped, digest);
    text = shipped;
  }
  Global::levelDataFromServer = std::move(text);
}

}  // namespace kalvette
