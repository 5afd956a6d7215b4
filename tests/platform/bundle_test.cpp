/*
 * Writes zip archives into a temporary folder and opens them again, to pin down what the bundle
 * reader and writer accept. Ordinary archives go from BundleWriter to disk and back through
 * Bundle::Open. Damaged ones are cut from the bytes of a good one, and hostile ones are put
 * together from raw entries. A failure comes back as a false Result with an error text.
 */
#include "platform/bundle.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "raw_zip.h"
#include "temp_folder.h"

namespace platform {
namespace {

using testing::MakeRawZip;
using testing::RawEntry;
using testing::TempFolder;

class BundleTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const Bytes& bytes) {
    const auto path = folder / fmt::format("bundle{}.zip", ++count);
    EXPECT_TRUE(WriteFileAtomic(path, bytes));
    return path;
  }
  std::filesystem::path Written(const BundleWriter& writer) {
    const auto path = folder / fmt::format("bundle{}.zip", ++count);
    EXPECT_TRUE(writer.Write(path));
    return path;
  }
  TempFolder folder;
  // Raised before use, so the first archive of a test is bundle1.zip and a second one does not
  // overwrite it. GoogleTest builds a new fixture for each test, so the count and the folder start
  // afresh.
  int count = 0;
};

TEST_F(BundleTest, WrittenEntriesReadBack) {
  BundleWriter writer;
  Bytes binary(100'000);
  // 251 is prime, so the pattern runs through the values 0 to 250 before it repeats; a shifted or
  // lost block would show in the comparison.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<std::uint8_t>(i * 31 % 251);
  writer.Add("pasta/atlas.png", binary);
  writer.Add("empty.txt", {});
  writer.Add("data/levels.json", ToBytes("{\"levels\": []}"));
  // Adding a name a second time replaces the earlier data, so Names() below lists it once, and in
  // sorted order rather than the order of adding.
  writer.Add("empty.txt", ToBytes("replaced"));
  Result<Bundle> bundle = Bundle::Open(Written(writer));
  ASSERT_TRUE(bundle) << bundle.Error();
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"data/levels.json", "empty.txt", "pasta/atlas.png"}));
  EXPECT_TRUE(bundle->Has("empty.txt"));
  EXPECT_FALSE(bundle->Has("pasta"));
  EXPECT_EQ(*bundle->Read("pasta/atlas.png"), binary);
  EXPECT_EQ(ToText(*bundle->Read("empty.txt")), "replaced");
  const Result<Bytes> missing = bundle->Read("nothing.png");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("nothing.png"), std::string::npos);
}

TEST_F(BundleTest, TheSameInputMakesTheSameBytesAndEmptyWorks) {
  BundleWriter writer;
  writer.Add("b", ToBytes("two"));
  writer.Add("a", ToBytes("one"));
  const auto first = Written(writer);
  const auto second = Written(writer);
  // Compares whole files, so anything that varies between two writes, such as the current time in
  // an entry's record, would break this.
  EXPECT_EQ(ReadFile(first), ReadFile(second));

  Result<Bundle> empty = Bundle::Open(Written(BundleWriter()));
  ASSERT_TRUE(empty) << empty.Error();
  EXPECT_TRUE(empty->Names().empty());
}

TEST_F(BundleTest, TheWriterRefusesWhatTheReaderWould) {
  for (const char* name : {"", "/etc/passwd", "../up", "a/../../b", "a\\b", "a//b", "./a", "dir/"}) {
    BundleWriter writer;
    writer.Add(name, ToBytes("x"));
    const auto path = folder / "refused.zip";
    EXPECT_FALSE(writer.Write(path)) << '"' << name << '"';
    // A refused write must leave nothing at the target path. The loop reuses one path, so a file
    // left by one name would fail the later rounds too.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  BundleWriter small({.maxEntrySize = 4});
  small.Add("big", ToBytes("12345"));
  EXPECT_FALSE(small.Write(folder / "refused.zip"));
}

TEST_F(BundleTest, DamagedFilesAreRefused) {
  BundleWriter writer;
  writer.Add("a.txt", Bytes(5000, 'a'));
  writer.Add("b.txt", Bytes(5000, 'b'));
  const Bytes good = *ReadFile(Written(writer));
  const std::pair<const char*, Bytes> cases[] = {
      {"not a zip", ToBytes("just some text that is long enough to look like something")},
      {"truncated", Bytes(good.begin(), good.begin() + good.size() / 2)},
      {"cut at the end", Bytes(good.begin(), good.end() - 10)},
  };
  for (const auto& [what, bytes] : cases) {
    const Result<Bundle> bundle = Bundle::Open(Write(bytes));
    EXPECT_FALSE(bundle) << what;
    EXPECT_NE(bundle.Error().find("refused"), std::string::npos) << bundle.Error();
  }
  EXPECT_FALSE(Bundle::Open(folder / "missing.zip"));
}

TEST_F(BundleTest, HostileEntriesAreRefused) {
  const std::pair<const char*, std::vector<RawEntry>> cases[] = {
      {"absolute name", {{"/etc/passwd", "x"}}},
      {"climbs out", {{"ok.txt", "x"}, {"art/../../secret", "x"}}},
      {"only dots", {{"..", "x"}}},
      {"backslash", {{"art\\..\\x", "x"}}},
      {"twice the same name", {{"a", "1"}, {"a", "2"}}},
      {"entry over the limit", {{"big", std::string(101, 'x')}}},
      {"total over the limit", {{"a", std::string(90, 'x')}, {"b", std::string(90, 'x')}, {"c", std::string(90, 'x')}}},
      {"too many entries", {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}}},
  };
  // Small limits keep the cases short. Three entries of 90 bytes each pass the limit of 100, but
  // their sum of 270 passes the total of 200; five empty entries break only the count of four.
  const BundleLimits limits{.maxEntrySize = 100, .maxTotalSize = 200, .maxEntries = 4};
  // An entry of exactly 100 bytes is still allowed, while the 101 bytes above are not.
  const Result<Bundle> fine = Bundle::Open(Write(MakeRawZip({{"a", std::string(100, 'x')}, {"dir/", ""}})), limits);
  ASSERT_TRUE(fine) << fine.Error() << ": the hand-made zips themselves must be readable";
  EXPECT_EQ(fine->Names(), std::vector<std::string>{"a"}) << "folder entries are not files";
  for (const auto& [what, entries] : cases) {
    const Result<Bundle> bundle = Bundle::Open(Write(MakeRawZip(entries)), limits);
    EXPECT_FALSE(bundle) << what;
  }
}

// An entry whose data is shorter or longer than its record says must not read
// as if it were whole.
TEST_F(BundleTest, AReadOfTheWrongSizeIsAnError) {
  // The text has five bytes, so 6 declares one too many and 3 two too few. Open still succeeds,
  // and the mismatch comes out when the entry is read.
  for (std::uint32_t declared : {6u, 3u}) {
    const auto path = Write(MakeRawZip({{"a.txt", "hello", declared}}));
    const Result<Bundle> bundle = Bundle::Open(path);
    ASSERT_TRUE(bundle) << bundle.Error();
    EXPECT_FALSE(bundle->Read("a.txt")) << declared;
  }
}

}  // namespace
}  // namespace platform
