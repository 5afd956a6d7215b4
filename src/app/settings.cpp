/*
 * Settles the values a run is configured with: built-in defaults, overlaid by the player's JSON
 * settings file. LoadSettings copies the defaults, then puts each entry of the file through Unfit,
 * which hands address settings on to AddressProblem, and stores it only if no reason against it
 * comes back. The first bad entry fails the whole load, so a caller gets complete settings or an
 * error text, not a half-applied file. Defaults also serves as the list of known names: a setting
 * missing there is refused in the file.
 */
#include "app/settings.h"

#include "analytics/live_ops_keys.h"
#include "channel/developer_panels.h"
#include "offers/gift_bag.h"
#include "sandbox/shared_secret.h"
#include "save/cipher_keys.h"

#include <arpa/inet.h>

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

// A name found in neither map reads as empty text, just like a setting left empty, so a misspelt
// name in a caller goes unnoticed here.
std::string Settings::Get(const std::string& name) const {
  auto it = values.find(name);
  if (it != values.end()) return it->second;
  auto d = Defaults().find(name);
  return d == Defaults().end() ? std::string() : d->second;
}

// A relative XDG_CONFIG_HOME is passed over in favour of HOME, since it would depend on the
// working directory. With neither variable set the path is empty, which LoadSettings takes as a
// file that isn't there.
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

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold for bytes above 127.
bool IsHostCharacter(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }

// A port is 1 to 65535, in digits.
bool IsPort(std::string_view port) {
  // Five digits at most keep n at 99999 or below, so the sum cannot overflow; "70000" gets through
  // the loop and fails the range test.
  if (port.empty() || port.size() > 5) return false;
  int n = 0;
  for (unsigned char c : port) {
    if (!std::isdigit(c)) return false;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 65535;
}

}  // namespace

// Returns the reason as text for the player, or empty when the address passes. Only the form is
// checked; nothing is looked up or connected to.
std::string AddressProblem(std::string_view address) {
  const auto quoted = "\"" + std::string(address) + "\"";
  std::string_view rest = address;
  if (rest.starts_with("http://")) {
    rest.remove_prefix(7);
  } else if (rest.starts_with("https://")) {
    rest.remove_prefix(8);
  } else {
    return quoted + " is no http:// or https:// address";
  }
  // The path is cut off before the search for "@", so an "@" in a path or query is not taken for
  // the end of a user name. From "me@localhost:8080/x" this leaves "me@localhost:8080", then
  // "localhost:8080".
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  std::string_view port;
  // An IPv6 host has colons of its own, so the brackets must be handled before any search for the
  // port's colon. In "[::1]:8080" the bracket closes at index 4, inside is "::1" and the port
  // "8080".
  if (host.starts_with("[")) {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return quoted + " opens a \"[\" around its host and never closes it";
    const std::string inside(host.substr(1, close - 1));
    in6_addr parsed{};
    if (inet_pton(AF_INET6, inside.c_str(), &parsed) != 1)
      return quoted + " has no IPv6 address between \"[\" and \"]\"";
    std::string_view after = host.substr(close + 1);
    if (!after.empty() && !after.starts_with(":")) return quoted + " has something after \"]\" that is no port";
    if (!after.empty()) port = after.substr(1);
    host = host.substr(0, close + 1);
  } else {
    if (const auto colon = host.find(':'); colon != std::string_view::npos) {
      port = host.substr(colon + 1);
      host = host.substr(0, colon);
      if (!IsPort(port)) return quoted + " has a port that is no number from 1 to 65535";
    }
    if (host.empty()) return quoted + " names no host";
    for (unsigned char c : host)
      if (!IsHostCharacter(c)) return quoted + " has a host with a character no host name holds";
  }
  // The bracketed branch leaves its port unchecked until here.
  if (!port.empty() && !IsPort(port)) return quoted + " has a port that is no number from 1 to 65535";
  return {};
}

namespace {

// No real host, path or key comes near this; a longer value is a mistake or an attack.
constexpr std::size_t kMostSettingBytes = 2048;
constexpr std::uintmax_t kMostFileBytes = 64 * 1024;

// Why a value cannot be used, or empty.
std::string Unfit(const std::string& name, const std::string& value) {
  if (value.size() > kMostSettingBytes) return "is longer than " + std::to_string(kMostSettingBytes) + " bytes";
  // Read as unsigned, the bytes of UTF-8 text are 0x80 and up and pass; as signed chars they could
  // be negative and count as below 0x20.
  for (unsigned char c : value)
    if (c < 0x20 || c == 0x7f) return "holds a control character";
  const bool address = name == "server" || name == "publisherSite" || name == "configService" ||
                       name == "testImageUrl" || name == "localImageUrl";
  // Empty is a valid choice for an address: an empty "server", for one, makes the runtime start
  // its local servers.
  if (address && !value.empty()) {
    if (std::string why = AddressProblem(value); !why.empty()) return "is no address the game can use: " + why;
  }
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
  // With the error code given, exists() answers false when the path cannot be examined, so that
  // case counts as a missing file too.
  if (file.empty() || !std::filesystem::exists(file, ec)) {
    if (mustExist) return fail("not found");
    return settings;
  }
  // On failure file_size returns the largest value there is, so ec is tested after the call to
  // keep that from being reported as an oversized file.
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
    // Refusing unknown names makes a typing error in the file show up at once instead of leaving
    // the default silently in force.
    if (!Settings::Defaults().count(it.key())) return fail("unknown setting \"" + it.key() + "\"");
    if (!it.value().is_string()) return fail("setting \"" + it.key() + "\" must be text");
    std::string value = it.value().get<std::string>();
    if (std::string why = Unfit(it.key(), value); !why.empty()) return fail("setting \"" + it.key() + "\" " + why);
    settings.values[it.key()] = std::move(value);
  }
  // The runtime reads the server's address from this member, not through Get, so it must be filled
  // once the file's entries are in.
  settings.server = settings.Get("server");
  return settings;
}

}  // namespace kalvette
