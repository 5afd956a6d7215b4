#include "startup/config_response.h"

#include <nlohmann/json.hpp>

#include "appliances/frying_pan_details.h"
#include "kitchen/products.h"
#include "missions/mission_system_manager.h"
#include "offers/daily_reward_system.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/resources.h"
#include "quests/custom_achievements_manager.h"
#include "save/cipher_keys.h"
#include "save/ciphers.h"
#include "startup/upgrade_manager.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {

namespace {

// The catalogues that own the document's sections, in the order they read it:
// the upgrade tables come first because later readers (missions, achievements)
// look rows up by position.
struct Catalogue {
  const char* section;
  void (*parse)(const std::string&);
};

const Catalogue kCatalogues[] = {
    {"upgrade tables", [](const std::string& text) { UpgradeManager::ParseUpgradeData(text); }},
    {"Daily reward", &DailyRewardSystem::ParseDailyRewardData},
    {"IAP", &InAppPurchaseScript::ParseIAPData},
    {"Invite", &Products::ParseProductDetails},
    {"Achievements", &CustomAchievementsManager::ParseAchievementData},
    {"missions", &MissionSystemManager::ParseMissionData},
    {"BurnTime", &FryingPanDetails::ParseDishBurnTime},
};

bool IsDocument(const std::string& text) {
  auto parsed = platform::ParseOutsideJson(text);
  return parsed.is_object();
}

// Text resources are read once more when the first read gives nothing.
std::optional<std::string> ShippedDocument() {
  auto text = platform::Resources::ReadText(ConfigResponse::ResourceName);
  if (!text || text->empty()) text = platform::Resources::ReadText(ConfigResponse::ResourceName);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

}  // namespace

const std::string& ConfigResponse::JsonEncryptionKey() { return CipherKeys::Current().fileKey; }

std::filesystem::path ConfigResponse::CopyPath() { return VX_Data::GetMyPath() / SaveFile; }

std::optional<std::string> ConfigResponse::ReadCopy() {
  auto bytes = platform::ReadFile(CopyPath());
  if (!bytes) return std::nullopt;
  std::string text = RijndaleEnc().Decrypt(*bytes, JsonEncryptionKey());
  if (!IsDocument(text)) return std::nullopt;
  return text;
}

namespace {

// Beside the copy lies the digest of the shipped document it was made from.
std::filesystem::path DigestPath() {
  return (VX_Data::GetMyPath() / ConfigResponse::SaveFile).replace_extension(".digest");
}

bool CopyMadeFrom(const std::string& digest) {
  const auto kept = platform::ReadFile(DigestPath());
  return kept && platform::ToText(*kept) == digest;
}

}  // namespace

bool ConfigResponse::LoadBalanceDocument() {
  // The stored copy stands until the build's version code changes (the
  // splash deletes it then) or the game ships a changed document: a game
  // update with new prices must not leave the player on the old ones. The
  // copy is only ever made from the shipped document, so nothing else is lost.
  auto shipped = ShippedDocument();
  const std::string digest = shipped ? VX_Data::GetMd5Hash(*shipped) : std::string();
  if (auto text = ReadCopy(); text && (!shipped || CopyMadeFrom(digest))) {
    ParseGameDataResult(*text);
    return true;
  }
  if (!shipped) {
    platform::LogError("The shipped balance document is missing and no stored copy can be read");
    return false;
  }
  if (std::filesystem::exists(CopyPath()) && !ReadCopy())
    platform::LogWarning("The stored balance document cannot be read; it is made again from the shipped one");
  ConfigResponse writer;
  // The digest goes last: a copy without its digest is made again next time.
  if (writer.WriteDataIntoText(*shipped)) {
    (void)platform::WriteFileAtomic(DigestPath(), digest);
    return true;
  }
  // The copy cannot be written: the game still starts, on the shipped text.
  ParseGameDataResult(*shipped);
  return true;
}

bool ConfigResponse::WriteDataIntoText(const std::string& text) {
  filename = CopyPath();
  auto bytes = RijndaleEnc().Encrypt(text, JsonEncryptionKey());
  if (!bytes) {
    platform::LogError("The balance document could not be enciphered");
    return false;
  }
  std::error_code ignored;
  std::filesystem::create_directories(filename.parent_path(), ignored);
  if (!platform::WriteFileAtomic(filename, *bytes)) return false;
  return ReadDataFromText();
}

bool ConfigResponse::ReadDataFromText() {
  filename = CopyPath();
  auto text = ReadCopy();
  if (!text) {
    platform::LogWarning("The stored balance document is missing or cannot be read");
    return false;
  }
  ParseGameDataResult(*text);
  return true;
}

void ConfigResponse::ParseGameDataResult(const std::string& text) {
  Global::gameData = text;
  if (!IsDocument(text)) {
    platform::LogError("The balance document is not a JSON object; none of its sections were read");
    return;
  }
  for (const Catalogue& catalogue : kCatalogues) {
    try {
      catalogue.parse(Global::gameData);
    } catch (const std::exception& failure) {
      platform::LogError("The balance document's {} did not parse ({}); the sections after it were not read",
                         catalogue.section, failure.what());
      return;
    }
  }
}

}  // namespace kalvette
