#include "app/settings.h"

#include "analytics/live_ops_keys.h"
#include "channel/developer_panels.h"
#include "offers/gift_bag.h"
#include "sandbox/shared_secret.h"
#include "save/cipher_keys.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace kalvette {

const std::map<std::string, std::string>& Settings::Defaults() {
  // Hosts the game talks to and the keys it needs; each can be replaced in
  // the settings file. New entries come with the features that read them.
  static const std::map<std::string, std::string> defaults = {
      {"server", ""},
      {"connectivityPath", "/services/index.php"},
      {"publisherSite", ""},  // empty: the game server's own pages
      // The save file's key and the signing text of the partner's server stay two
      // values: the save files already on players' devices are enciphered with the
      // first, and the partner's server checks requests against the second.
      {"saveFileKey", std::string(kDefaultSaveFileKey)},
      {"fileKey", std::string(kDefaultFileKey)},
      {"fileIv", std::string(kDefaultFileIv)},
      {"serverSecret", std::string(sandbox::kDefaultSharedSecret)},
      {"liveOpsAppId", std::string(kDefaultLiveOpsAppId)},
      {"liveOpsApiKey", std::string(kDefaultLiveOpsApiKey)},
      {"giftCode", std::string(GiftBag::kDefaultGiftCode)},
      // The partner's test panels: "on" lets a player's build show them (a
      // developer build always does); the account and outside service they probe.
      {"developerPanels", "off"},
      {"testAccount", std::string(DeveloperPanels::kDefaultTestAccount)},
      {"configService", ""},
      {"configAppId", ""},
      {"configSecret", ""},
      {"configKey", ""},
      {"testImageUrl", ""},
      {"localImageUrl", ""},
      {"testBundleUrl", ""},
  };
  return defaults;
}

std::string Settings::Get(const std::string& name) const {
  auto it = values.find(name);
  if (it != values.end()) return it->second;
  auto d = Defaults().find(name);
  return d == Defaults().end() ? std::string() : d->second;
}

std::filesystem::path DefaultSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (config && *config && std::filesystem::path(config).is_absolute()) {
    base = config;
  } else if (const char* home = std::getenv("HOME")) {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return base / "kalvette" / "settings.json";
}

namespace {

// No real host, path or key comes near this; a longer value is a mistake or an attack.
constexpr std::size_t kMostSettingBytes = 2048;
constexpr std::uintmax_t kMostFileBytes = 64 * 1024;

// Why a value cannot be used, or empty.
std::string Unfit(const std::string& name, const std::string& value) {
  if (value.size() > kMostSettingBytes) return "is longer than " + std::to_string(kMostSettingBytes) + " bytes";
  for (unsigned char c : value)
    if (c < 0x20 || c == 0x7f) return "holds a control character";
  const bool address = name == "server" || name == "publisherSite" || name == "configService" ||
                       name == "testImageUrl" || name == "localImageUrl";
  if (address && !value.empty() && !value.starts_with("http://") && !value.starts_with("https://"))
    return "must be an http:// or https:// address";
  if (name == "connectivityPath" && !value.starts_with("/")) return "must be a path starting with /";
  if (name == "developerPanels" && value != "on" && value != "off") return "must be \"on\" or \"off\"";
  return {};
}

}  // namespace

std::optional<Settings> LoadSettings(const std::filesystem::path& file, bool mustExist, std::string* error) {
  Settings settings;
  settings.values = Settings::Defaults();
  auto fail = [&](const std::string& why) -> std::optional<Settings> {
    if (error) *error = "settings file " + file.string() + ": " + why;
    return std::nullopt;
  };
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) {
    if (mustExist) return fail("not found");
    return settings;
  }
  if (std::filesystem::file_size(file, ec) > kMostFileBytes && !ec)
    return fail("is larger than " + std::to_string(kMostFileBytes) + " bytes");
  std::ifstream in(file);
  if (!in) return fail("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    return fail(std::string("not valid JSON (") + e.what() + ")");
  }
  if (!j.is_object()) return fail("must hold one JSON object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!Settings::Defaults().count(it.key())) return fail("unknown setting \"" + it.key() + "\"");
    if (!it.value().is_string()) return fail("setting \"" + it.key() + "\" must be text");
    std::string value = it.value().get<std::string>();
    if (std::string why = Unfit(it.key(), value); !why.empty()) return fail("setting \"" + it.key() + "\" " + why);
    settings.values[it.key()] = std::move(value);
  }
  settings.server = settings.Get("server");
  return settings;
}

}  // namespace kalvette
