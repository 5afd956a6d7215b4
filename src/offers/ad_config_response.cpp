#include "offers/ad_config_response.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "startup/server_data_handler.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

bool WriteWithLineEnd(const std::filesystem::path& path, std::string_view text) {
  std::string body(text);
  body += '\n';
  return platform::WriteFileAtomic(path, body).Ok();
}

}  // namespace

std::filesystem::path AdConfigResponse::FilePath() { return VX_Data::GetMyPath() / (std::string(kFileName) + ".txt"); }

bool AdConfigResponse::FileExists() {
  std::error_code error;
  return std::filesystem::is_regular_file(FilePath(), error);
}

void AdConfigResponse::WriteAdDataIntoText(std::string_view fileData) {
  WriteWithLineEnd(FilePath(), fileData);
  ReadDataFromText();
}

void AdConfigResponse::ReadDataFromText() {
  if (!FileExists()) {
    std::optional<std::string> shipped = platform::Resources::ReadText(kShippedCopy);
    if (!shipped) shipped = platform::Resources::ReadText(kShippedCopy);
    if (shipped) WriteWithLineEnd(FilePath(), *shipped);
  }
  // The content is read through and left: no setting of this edition comes from it.
  if (!platform::ReadFile(FilePath())) platform::LogWarning("Error: the advertisement configuration cannot be read");
}

void AdConfigResponse::OnException(std::string_view error) {
  result = error;
  // The offline road: the file the account has, or the shipped copy.
  if (ServerDataHandler* splash = ServerDataHandler::instance())
    splash->CallLoadOfflineAdConfig();
  else
    ReadDataFromText();
}

}  // namespace kalvette
