// The text and data bakes: tables joined, data files checked and copied.

#include "bake/bake_runner.h"

namespace bake_test {
namespace {

const std::string kHeader =
    "KEY|English|Chinese|German|Spanish|French|Indonesian|Italian|Japanese|Korean|"
    "Portuguese|Russian|Arabic|Hindi\n";

// A row with the key and 13 cells made from `text`.
std::string Row(const std::string& key, const std::string& text) {
  std::string row = key;
  for (int i = 0; i < 13; ++i) row += "|" + text + std::to_string(i);
  return row + "\n";
}

using TextBake = BakeTest;

TEST_F(TextBake, QuotedCellsRoundTrip) {
  // Quotes hold a bar, doubled quotes and a real line break; \n stays as written;
  // CRLF line ends and a blank line are read like LF ones.
  std::string tricky = "Tricky|\"a|b\"|\"say \"\"hi\"\"\"|\"two\r\nlines\"|one\\ntwo|plain \"mid\" quotes";
  for (int i = 6; i < 14; ++i) tricky += "|c" + std::to_string(i);
  Write("b.txt", kHeader + Row("Second", "s"));
  Write("a.txt", kHeader + "\r\n" + tricky + "\r\n" + Row("First", "f"));
  Outcome run = Bake({"text", At("joined.txt").string(), At("b.txt").string(), At("a.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::string expectedTricky =
      "Tricky|\"a|b\"|\"say \"\"hi\"\"\"|\"two\nlines\"|one\\ntwo|\"plain \"\"mid\"\" quotes\"";
  for (int i = 6; i < 14; ++i) expectedTricky += "|c" + std::to_string(i);
  std::string joined = Read("joined.txt");
  EXPECT_EQ(joined, kHeader + expectedTricky + "\n" + Row("First", "f") + Row("Second", "s"));

  // The joined table is itself a valid table and bakes to the same bytes.
  run = Bake({"text", At("again.txt").string(), At("joined.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Read("again.txt"), joined);
}

TEST_F(TextBake, BrokenTablesFailNamingFileAndLine) {
  struct Case {
    std::string first, second;  // two tables, the second may be empty
    std::vector<std::string> expected;
  } cases[] = {
      {kHeader + Row("A", "a") + "B|too|few\n", "", {"one.txt:3", "3 cells"}},
      {kHeader + Row("A", "a") + "\"C\"|\"never closed\n" + Row("D", "d"), "", {"one.txt:3", "never closed"}},
      {"KEY|English|Chinese\n" + Row("A", "a"), "", {"one.txt:1", "first row"}},
      {kHeader + Row("A", "a"), kHeader + "\n" + Row("A", "again"), {"two.txt:3", "'A'", "one.txt:2"}},
      {kHeader + Row("", "a"), "", {"one.txt:2", "no key"}},
      {kHeader + Row("A", "\xC3("), "", {"one.txt:2", "UTF-8"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"text", At("joined.txt").string(), Write("one.txt", c.first).string()};
    if (!c.second.empty()) args.push_back(Write("two.txt", c.second).string());
    Outcome run = Bake(args);
    EXPECT_NE(run.exitCode, 0) << c.first;
    for (const std::string& piece : c.expected) EXPECT_NE(run.output.find(piece), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(At("joined.txt")));
  }
}

using DataBake = BakeTest;

TEST_F(DataBake, JsonIsCheckedAndOtherFilesCopiedAsWritten) {
  const std::string good = "{\n  \"price\": 12,\n  \"name\": \"Pasta\"\n}\n";
  ASSERT_EQ(Bake({"data", Write("good.json", good).string(), At("out/good.json").string()}).exitCode, 0);
  EXPECT_EQ(Read("out/good.json"), good);
  ASSERT_EQ(Bake({"data", Write("plan.csv", "a,b\n{").string(), At("out/plan.csv").string()}).exitCode, 0);
  EXPECT_EQ(Read("out/plan.csv"), "a,b\n{");

  struct Case {
    std::string text;
    std::vector<std::string> expected;
  } cases[] = {
      {"{\n  \"price\": 12,\n  \"name\": Pasta\n}\n", {"bad.json:3"}},
      {"{\n  \"a\": {\"price\": 1},\n  \"b\": {\n    \"price\": 2,\n    \"price\": 3\n  }\n}\n",
       {"bad.json:5", "\"price\" appears twice"}},
  };
  for (const Case& c : cases) {
    Outcome run = Bake({"data", Write("bad.json", c.text).string(), At("out/bad.json").string()});
    EXPECT_NE(run.exitCode, 0);
    for (const std::string& piece : c.expected) EXPECT_NE(run.output.find(piece), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(At("out/bad.json")));
  }
}

}  // namespace
}  // namespace bake_test
