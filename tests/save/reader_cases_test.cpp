#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/readers.h"
#include "kitchen/street_list_scope.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"

namespace kalvette::testing {
namespace {

// Inputs the fuzzer of the outside-text readers found or started from: the
// first byte picks the reader (0 save document, 1 level record, 2 text
// table). None may crash or throw past its reader; a reader may log that
// its input is damaged.
using ReaderCasesTest = EngineTest;

TEST_F(ReaderCasesTest, NoKeptInputCrashesAReader) {
  const StreetListScope streets;  // a save document's first street is stored under its own keys
  platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
  const std::filesystem::path folder = std::filesystem::path(KALVETTE_SOURCE_DIR) / "tests/save/reader_cases";
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string input = bytes.str();
    if (input.empty()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    fuzz::ReadWith(static_cast<std::uint8_t>(input[0]), std::string_view(input).substr(1));
    ++cases;
  }
  EXPECT_GT(cases, 0);
  expectedErrors = platform::LogErrorCount();
  platform::Services::Reset();
}

}  // namespace
}  // namespace kalvette::testing
