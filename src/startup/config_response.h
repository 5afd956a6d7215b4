#pragma once
// The balance document: prices, upgrade tables, catalogues.
// TODO(data): the parser and the encrypted file. Until it lands the document
// text is kept as it is and nothing is parsed or written, so the splash reads
// the shipped resource at every start.

#include <string>
#include <string_view>

#include "state/remote_switches.h"

namespace kalvette {

class ConfigResponse {
 public:
  // Writes the document to the account's encrypted file and parses it.
  static void WriteDataIntoText(std::string_view text) { Global::gameData = std::string(text); }
  // Reads, decrypts and parses the account's file.
  static void ReadDataFromText() {}
};

}  // namespace kalvette
