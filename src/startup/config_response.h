#pragma once
// The balance document: the game's tuning data (upgrade tables, daily rewards,
// packs, invite reward, achievements, street missions, burn time) as one JSON
// text. It ships as a resource; each account keeps an enciphered copy,
// "ServerData.txt", which is read at every start and wins over the resource.
// The splash deletes the copy when the build's version code changes, so a
// shipped balance change takes effect with the next version; a missing or
// unreadable copy is made again from the resource, so a damaged file never
// leaves the splash waiting.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalvette {

class ConfigResponse {
 public:
  static constexpr std::string_view SaveFile = "ServerData.txt";
  // The shipped document, by resource name.
  static constexpr std::string_view ResourceName = "data/ServerData.json";

  // The key of every file the game enciphers with the file cipher: the
  // balance copy, the level copy and the offer and party-bus sheets. It is a
  // setting (CipherKeys), never a constant of the code.
  static const std::string& JsonEncryptionKey();

  // The splash's one call: reads and parses the account's copy, making it
  // from the shipped document first when there is none that reads. False
  // only when neither a readable copy nor the shipped document exists
  // (logged); then Global::gameData stays empty.
  static bool LoadBalanceDocument();

  // Enciphers the text into the account's copy, then reads the copy back.
  // False when the file cannot be written (logged; the old file stays).
  bool WriteDataIntoText(const std::string& text);
  // Reads, deciphers and parses the copy. False when it is missing or holds
  // no JSON object; nothing is parsed then.
  bool ReadDataFromText();
  // Keeps the text as Global::gameData and hands it to every catalogue in
  // order. A catalogue that fails is logged and ends the parse there: the
  // ones before it keep what they read.
  static void ParseGameDataResult(const std::string& text);

  std::filesystem::path filename;  // the copy's full path, last used

 private:
  static std::filesystem::path CopyPath();
  static std::optional<std::string> ReadCopy();
};

}  // namespace kalvette
