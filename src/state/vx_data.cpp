/*
 * Maps each caller's key to an account-specific key and passes reads and writes on to the device
 * preferences. One static account holds the id, the prefix built from it and a key buffer reused
 * by each access; SetAccount replaces id and prefix together, so stored keys and the folder from
 * GetMyPath change accounts in step. Int and float writes and deletions first call an optional
 * hook with the caller's own key, while text writes go straight to the store.
 */
#include "state/vx_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/services.h"
#include "state/state_hooks.h"

namespace kalvette {
namespace {

// The prefix is derived from userId and must be rebuilt whenever that changes. Before sign-in a
// caller's key "Coins" becomes "admin001ruvoCoins".
struct Account {
  std::string userId{VX_Data::kAnonymousUserID};
  std::string userOldId;
  std::string prefix = std::string(VX_Data::kAnonymousUserID) + std::string(VX_Data::GameOpen);
  std::string key;  // reused for every access: one save touches about a thousand keys
};

// Created on first use, so code that runs during another file's static initialisation already
// finds a valid account.
Account& Current() {
  static Account account;
  return account;
}

// The store's key for the caller's key; valid until the next call.
const std::string& Prefixed(std::string_view key) {
  Account& a = Current();
  a.key.assign(a.prefix);
  a.key.append(key);
  return a.key;
}

platform::Preferences& Store() { return platform::Services::Prefs(); }

// Rebuilds the prefix from the new id. A stale prefix would keep values going to the previous
// account's keys while GetMyPath already names the new folder.
void SetAccount(std::string userId, std::string userOldId) {
  Account& a = Current();
  a.userId = std::move(userId);
  a.userOldId = std::move(userOldId);
  a.prefix = a.userId + std::string(VX_Data::GameOpen);
}

// Taking an unsigned char makes bytes from 0x80 up, as in UTF-8 text, compare as large values, not
// as negative ones below 0x20.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

const std::string& VX_Data::UserID() { return Current().userId; }
const std::string& VX_Data::UserOldID() { return Current().userOldId; }

bool VX_Data::IsSafeAccountId(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return false;
  return std::none_of(id.begin(), id.end(),
                      [](char c) { return c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c)); });
}

bool VX_Data::SignIn(std::string_view accountId) {
  if (!IsSafeAccountId(accountId)) {
    platform::LogWarning("VX_Data: refused an account id that is no safe folder name ({} bytes)", accountId.size());
    return false;
  }
  // The account must switch before the folder is made, because GetMyPath reads the current id. For
  // "42" the user id becomes "42a" and the folder "42aruvo". A folder that can't be created is
  // logged, and the switch stands.
  SetAccount(std::string(accountId) + "a", std::string(accountId));
  std::error_code error;
  std::filesystem::create_directories(GetMyPath(), error);
  if (error)
    platform::LogError("VX_Data: cannot create the account folder {}: {}", GetMyPath().string(), error.message());
  return true;
}

void VX_Data::UseAnonymousAccount() { SetAccount(std::string(kAnonymousUserID), {}); }

void VX_Data::AddChildList(platform::Ref<platform::Object> object) { ChildList.push_back(object); }

void VX_Data::ResetChildList() {
  while (!ChildList.empty()) ChildList.erase(ChildList.begin());
}

int VX_Data::GetInt(std::string_view key, int fallback) { return Store().GetInt(Prefixed(key), fallback); }

float VX_Data::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(Prefixed(key), fallback); }

std::string VX_Data::GetString(std::string_view key, std::string_view fallback) {
  return Store().GetString(Prefixed(key), fallback);
}

std::optional<std::string> VX_Data::FindString(std::string_view key) {
  // The store answers a missing text with the fallback, so a text is there
  // exactly when two different fallbacks do not both come back.
  const std::string& k = Prefixed(key);
  // A stored "\x01" equals the first fallback, but the second read returns it again instead of
  // "\x02", so it is reported as present.
  static constexpr std::string_view kFirst = "\x01", kSecond = "\x02";
  std::string text = Store().GetString(k, kFirst);
  if (text != kFirst) return text;
  if (Store().GetString(k, kSecond) == kSecond) return std::nullopt;
  return text;
}

void VX_Data::SetInt(std::string_view key, int value) {
  // The hook runs before Prefixed fills the shared buffer, so a hook that reads other keys can't
  // change the key used for this write. The last argument is 0 here and 2 in SetFloat.
  if (StateHooks::accountValueStored) StateHooks::accountValueStored(key, fmt::format("{}", value), 0);
  Store().SetInt(Prefixed(key), value);
}

void VX_Data::SetFloat(std::string_view key, float value) {
  if (StateHooks::accountValueStored) StateHooks::accountValueStored(key, fmt::format("{}", value), 2);
  Store().SetFloat(Prefixed(key), value);
}

void VX_Data::SetString(std::string_view key, std::string_view value) { Store().SetString(Prefixed(key), value); }

bool VX_Data::HasKey(std::string_view key) { return Store().HasKey(Prefixed(key)); }

void VX_Data::DeleteKey(std::string_view key) {
  if (StateHooks::accountValueDeleted) StateHooks::accountValueDeleted(key);
  Store().DeleteKey(Prefixed(key));
}

void VX_Data::DeleteAll() {
  // The progress reset clears a profile key by key (the key catalogue), keeping
  // what it must carry; this only says it was asked.
  platform::LogInfo("删除全部");
}

void VX_Data::Save() { Store().Commit(); }

std::filesystem::path VX_Data::GetMyPath() {
  platform::LogDebug("查看ID{}", UserID());
  return platform::Services::DataFolder() / (UserID() + std::string(GameOpen));
}

std::string VX_Data::GetDataPlatformPath() { return platform::Services::DataFolder().string() + "/"; }

std::int64_t VX_Data::GetUnixTime() { return platform::Services::Clock().Now().ToUnixMilliseconds(); }

std::string VX_Data::GetMd5Hash(std::string_view text) { return platform::Md5Hex(text); }

// Reads the file's text whole; no hash is computed or compared here. A failed read gives nothing
// rather than an empty text.
std::optional<std::string> VX_Data::GetMd5Content(const std::filesystem::path& file) {
  std::optional<platform::Bytes> bytes = platform::ReadFile(file);
  if (!bytes) return std::nullopt;
  return platform::ToText(*bytes);
}

platform::Status VX_Data::SetMd5Content(const std::filesystem::path& file, std::string_view text) {
  return platform::WriteFileAtomic(file, text);
}

void VX_Data::xxx() { platform::LogDebug("{}", std::string(44, '!')); }

// Returns a copy, which stays valid after later accesses overwrite the shared buffer.
std::string VX_Data::StoreKey(std::string_view key) { return Prefixed(key); }

}  // namespace kalvette
