#pragma once
// The store's texts, which the server may replace without a new build. It
// starts from the game's own table and is replaced whole by each server text
// the store's loader hands over; the current language survives a reload.
// Unlike the main table it logs nothing on lookups and never corrects Hindi,
// and reading its language takes the stored name again every time.

#include <string>
#include <string_view>

#include "shell/text_table.h"

namespace kalvette {

class ServerControlLocalization {
 public:
  static std::string Get(std::string_view key) { return Table().Get(key); }
  static std::string language() { return Table().Language(); }
  static void SetLanguage(std::string_view name) { Table().SetLanguage(name); }
  // Replaces the table by a server text; a text that is no table is logged
  // and the earlier texts stay.
  static bool LoadCSV(std::string_view text);

  static TextTable& Table();
};

}  // namespace kalvette
