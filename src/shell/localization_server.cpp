/*
 * Owns a second text table, built on first use and separate from the main one, and reports whether
 * a server text was accepted.
 */
#include "shell/localization_server.h"

#include "platform/log.h"

namespace kalvette {

TextTable& ServerControlLocalization::Table() {
  static TextTable table({.logLookups = false, .languageFollowsStore = true});
  return table;
}

bool ServerControlLocalization::LoadCSV(std::string_view text) {
  if (Table().LoadCsv(text)) return true;
  platform::LogWarning("The store's server text is not a table; keeping the texts already loaded");
  return false;
}

}  // namespace kalvette
