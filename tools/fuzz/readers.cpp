/*
 * Hands the input to one of three parsers, chosen by the remainder of the reader number, so any
 * byte value is valid: 4 selects level records and 5 the text table.
 */
#include "fuzz/readers.h"

#include "save/save_document.h"
#include "shell/text_table.h"
#include "startup/level_data.h"

namespace fuzz {

void ReadWith(std::uint8_t reader, std::string_view input) {
  switch (reader % kReaders) {
    case 0:
      if (std::optional<kalvette::save::SaveDocument> copy = kalvette::save::SaveDocument::Read(input)) copy->Apply();
      break;
    case 1:
      kalvette::LevelData::ParseLevelDataLite(input);
      break;
    default: {
      kalvette::TextTable table(kalvette::TextTable::Rules{.logLookups = false});
      table.LoadCsv(input);
      break;
    }
  }
}

}  // namespace fuzz
