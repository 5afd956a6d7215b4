#pragma once
// The per-account store. Every stored player value goes through here: the key
// the caller gives is prefixed with the account id and the game tag, so that
// several accounts (and the anonymous one used before sign-in) share one device
// without seeing each other's values. It also owns the account's folder for
// files and the list of objects that live across scene loads.
//
// Reads come from the device's preferences in memory; writes are committed
// with the frame, and a write that changes nothing costs nothing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/result.h"

namespace kalvette {

class VX_Data {
 public:
  // The fixed tag that follows the account id in every key and folder name.
  static constexpr std::string_view GameOpen = "ruvo";
  // The account used before sign-in.
  static constexpr std::string_view kAnonymousUserID = "admin001";

  // The account part of every key: "admin001" before sign-in, then the
  // channel's account id followed by "a".
  static const std::string& UserID();
  // The account id exactly as the channel sign-in delivered it.
  static const std::string& UserOldID();

  // The channel sign-in: keys and the folder move to the given account, whose
  // folder is created when missing. An id that could name a place outside the
  // data folder (empty, ".", "..", a path separator, NUL or another control
  // character) is refused with a warning and nothing changes.
  static bool SignIn(std::string_view accountId);
  static bool IsSafeAccountId(std::string_view accountId);
  // Back to the anonymous account (a fresh run, or tests).
  static void UseAnonymousAccount();

  // Whether the channel server holds the same save as the device in this run.
  static inline bool IsPlayerDataTheSame = false;

  // Objects that live across scene loads; only the channel logout walks it.
  static inline std::vector<platform::Ref<platform::Object>> ChildList;
  static void AddChildList(platform::Ref<platform::Object> object);
  static void ResetChildList();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // The text under the key, or nothing when the key is absent or holds no text.
  static std::optional<std::string> FindString(std::string_view key);

  // The int and float writes tell the channel plug-in first, then store.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  // Tells the channel plug-in first, then deletes.
  static void DeleteKey(std::string_view key);
  // Only logs: a profile is deleted key by key (see key_catalogue.h).
  static void DeleteAll();
  // Writes what is pending to disk now.
  static void Save();

  // The account's folder: the data folder, then UserID + GameOpen (no
  // trailing separator).
  static std::filesystem::path GetMyPath();
  // The data folder followed by "/".
  static std::string GetDataPlatformPath();

  // Milliseconds since 1970-01-01 00:00:00 UTC by the device clock.
  static std::int64_t GetUnixTime();
  // MD5 of the text as 32 lower-case hexadecimal digits.
  static std::string GetMd5Hash(std::string_view text);
  static std::optional<std::string> GetMd5Content(const std::filesystem::path& file);
  static platform::Status SetMd5Content(const std::filesystem::path& file, std::string_view text);

  // A marker line in the log (a purchase routine writes it).
  static void xxx();

  // The store's own key for a caller's key (what the device store holds).
  static std::string StoreKey(std::string_view key);
};

}  // namespace kalvette
