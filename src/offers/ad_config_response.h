#pragma once
// The advertisement configuration's file in the account's folder, filled
// from the copy the game ships. Nothing in this edition reads its content:
// the placements' settings are fixed (offers/ad_manager.h).

#include <filesystem>
#include <string>
#include <string_view>

namespace kalvette {

class AdConfigResponse {
 public:
  static constexpr std::string_view kFileName = "ServerDataForAd";
  static constexpr std::string_view kShippedCopy = "data/ServerDataForAd.json";

  static std::filesystem::path FilePath();
  static bool FileExists();

  // Writes the text and a line end over the file, then reads it back.
  void WriteAdDataIntoText(std::string_view fileData);
  // Fills a missing file from the shipped copy, then reads the file through.
  void ReadDataFromText();
  void ParseAdConfigData(std::string_view) {}
  // A request's answers; a failed one falls back to the shipped copy.
  void OnSuccess(std::string_view text) { result = text; }
  void OnException(std::string_view error);
  const std::string& getResult() const { return result; }

  std::string result;
};

}  // namespace kalvette
