// The art bake: sheets in, one bundle out, checked through its atlas.json.

#include <cstdint>

#include "bake/bake_runner.h"

namespace bake_test {
namespace {

using Json = nlohmann::ordered_json;

// One sheet that covers the plain cases at once: an id inside defs that must not become a sprite,
// a pivot of its own, an empty rect that only sets a frame, and a group drawn in two finishes. The
// finish names act as classes: "big" switches .extra on, "small" leaves it hidden.
constexpr const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
<defs><linearGradient id="unused"/></defs>
<style>.extra { display: none } .big .extra { display: inline }</style>
<rect id="Box" x="10" y="10" width="20" height="10" fill="#f00" data-pivot="0.25 0"/>
<g id="Framed" data-slice="2 2 2 4">
  <rect x="40" y="10" width="40" height="40" fill="none"/>
  <rect x="50" y="30" width="10" height="10" fill="#0f0"/>
</g>
<g id="Lamp" data-finishes="small big">
  <rect x="100" y="10" width="10" height="10" fill="#00f"/>
  <rect class="extra" x="110" y="10" width="10" height="10" fill="#00f"/>
</g>
</svg>
)";

// Sized by width and height instead of a viewBox, and its circle gives no pivot, so it shows the
// default one.
constexpr const char* kSecondSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<circle id="Dot" cx="50" cy="50" r="10" fill="#000"/>
</svg>
)";

// Measured in pixels, like x, y, w and h in the atlas, so the two compare directly.
struct PageSize {
  int w, h;
};

// Width and height from a PNG's header.
PageSize PngSize(const std::string& png) {
  // The cast to uint8_t comes first because char may be signed: a byte of 0x80 or more would
  // otherwise turn negative and spoil the number. at() throws if the output is too short to be a
  // PNG header.
  auto at = [&](size_t i) { return static_cast<int>(static_cast<uint8_t>(png.at(i))); };
  // A PNG starts with 8 signature bytes, then the header chunk's length and type, 4 bytes each, so
  // the width begins at byte 16 and the height at 20, high byte first. Bytes 0 0 8 0 read as 8 <<
  // 8 = 2048.
  return {at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19), at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23)};
}

// Adds a check of page layout to the shared bake fixture. The check reads page pictures from
// out.kvb by name, so a test must bake to that file and pass in that bundle's atlas.
class ArtBake : public BakeTest {
 protected:
  // Every sprite lies on its page with its gutter, and any two keep their gutters and a clear pixel
  // between them: a sprite drawn small takes in a texel past its gutter, which must not be a neighbour's.
  void ExpectPacked(const Json& atlas) const {
    std::vector<PageSize> pages;
    // Pages are kept in the atlas's order, since a sprite names its page by index.
    for (const auto& name : atlas["pages"])
      pages.push_back(PngSize(Bake({"cat", At("out.kvb").string(), name}).output));
    std::vector<Json> sprites;
    for (const auto& [name, s] : atlas["sprites"].items()) sprites.push_back(s);
    for (size_t i = 0; i < sprites.size(); ++i) {
      const Json& a = sprites[i];
      const PageSize& page = pages.at(a["page"].get<size_t>());
      // x, y, w and h cover the picture without its gutter, so one pixel must be left on each of
      // the four sides: x starts at 1 or later, and x + w + 1 stays within the page.
      EXPECT_GE(a["x"].get<int>(), 1);
      EXPECT_GE(a["y"].get<int>(), 1);
      EXPECT_LE(a["x"].get<int>() + a["w"].get<int>() + 1, page.w);
      EXPECT_LE(a["y"].get<int>() + a["h"].get<int>() + 1, page.h);
      // Starting at i + 1 looks at each pair once and never holds a sprite against itself.
      for (size_t j = i + 1; j < sprites.size(); ++j) {
        const Json& b = sprites[j];
        if (a["page"] != b["page"]) continue;
        // Being clear along one axis is enough. The 3 is a gutter pixel for each sprite and a
        // clear one between: a sprite at x 1 with width 30 ends before 31, so its right-hand
        // neighbour starts at 34 or later.
        bool apart = a["x"].get<int>() + a["w"].get<int>() + 3 <= b["x"].get<int>() ||
                     b["x"].get<int>() + b["w"].get<int>() + 3 <= a["x"].get<int>() ||
                     a["y"].get<int>() + a["h"].get<int>() + 3 <= b["y"].get<int>() ||
                     b["y"].get<int>() + b["h"].get<int>() + 3 <= a["y"].get<int>();
        EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " overlap or share a gutter";
      }
    }
  }
};

TEST_F(ArtBake, SheetsGiveTrimmedSpritesWithPivotsSlicesAndFinishes) {
  // b.svg is passed before a.svg on purpose: the order of names checked below then comes from
  // sorting the sheets, not from the arguments.
  Outcome run =
      Bake({"bundle", At("out.kvb").string(), Write("b.svg", kSecondSheet).string(), Write("a.svg", kSheet).string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Json atlas = Atlas("out.kvb");
  // Pixels per sheet unit; the sizes expected below are the sheet's numbers times 1.5.
  EXPECT_EQ(atlas["density"], 1.5);
  EXPECT_EQ(atlas["pages"], Json::array({"page0.png"}));

  // Sheets in name order, sprites in drawing order; finishes become Lamp0, Lamp1.
  std::vector<std::string> names;
  for (const auto& [name, s] : atlas["sprites"].items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Box", "Framed", "Lamp0", "Lamp1", "Dot"}));

  const Json& sprites = atlas["sprites"];
  // w and h are the pixels kept after trimming, ox and oy their offset from the frame's top left
  // corner, sw and sh the untrimmed frame. Framed's square lies 10 right and 20 down in its frame,
  // which gives 15 and 30.
  auto expect = [&](const char* name, const std::vector<int>& rect) {  // w h ox oy sw sh
    const Json& s = sprites[name];
    EXPECT_EQ((std::vector<int>{s["w"], s["h"], s["ox"], s["oy"], s["sw"], s["sh"]}), rect) << name;
  };
  expect("Box", {30, 15, 0, 0, 30, 15});
  // The empty 40x40 frame rect sets the untrimmed size; only the 10x10 square is kept.
  expect("Framed", {15, 15, 15, 30, 60, 60});
  // Both finishes share the larger one's frame, so they line up.
  expect("Lamp0", {15, 15, 0, 0, 30, 15});
  expect("Lamp1", {30, 15, 0, 0, 30, 15});

  EXPECT_EQ(sprites["Box"]["px"], 0.25);
  EXPECT_EQ(sprites["Box"]["py"], 0.0);
  // Dot sets no pivot and gets the middle.
  EXPECT_EQ(sprites["Dot"]["px"], 0.5);
  // Slice borders stay in sheet units, unlike the sizes: 2 2 2 4 is not multiplied by 1.5.
  EXPECT_EQ(sprites["Framed"]["slice"], Json::array({2, 2, 2, 4}));
  EXPECT_FALSE(sprites["Box"].contains("slice"));
  ExpectPacked(atlas);
}

// A picture framed by its own rect keeps that size: what its strokes and shapes draw past the rect is cut,
// on each finish alike.
TEST_F(ArtBake, AFramedSpriteIsItsFrameAndCutsWhatSpillsOver) {
  // The literal needs its own delimiter, because the )" after translate(20 10) would end a plain
  // raw string.
  constexpr const char* kFramed = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
<g id="Street" data-frame="StreetBox" transform="translate(20 10)">
  <rect id="StreetBox" width="80" height="40" fill="#0af"/>
  <path d="M0 40l-10 20" stroke="#000" stroke-width="4"/>
  <circle cx="80" cy="0" r="8" fill="#f00"/>
</g>
<style>.glow { display: none } .lit .glow { display: inline }</style>
<g id="Sign" data-frame="SignBox" data-finishes="plain lit">
  <rect id="SignBox" x="120" y="10" width="20" height="20" fill="none"/>
  <rect x="124" y="14" width="10" height="10" fill="#0f0"/>
  <rect class="glow" x="130" y="0" width="30" height="40" fill="#ff0"/>
</g>
</svg>
)svg";
  Outcome run = Bake({"bundle", At("out.kvb").string(), Write("framed.svg", kFramed).string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Json atlas = Atlas("out.kvb");
  const Json& sprites = atlas["sprites"];
  auto expect = [&](const char* name, const std::vector<int>& rect) {  // w h ox oy sw sh
    const Json& s = sprites[name];
    EXPECT_EQ((std::vector<int>{s["w"], s["h"], s["ox"], s["oy"], s["sw"], s["sh"]}), rect) << name;
  };
  expect("Street", {120, 60, 0, 0, 120, 60});
  // The frame holds though the lit finish's glow reaches past it.
  expect("Sign0", {15, 15, 6, 6, 30, 30});
  // The glow spans 130 to 160 across and 0 to 40 down, but the frame cuts it to 140 and to 10
  // through 30. Joined with the green square from 124, that leaves 16 by 20 units, or 24 by 30
  // pixels, starting 4 units (6 pixels) in.
  expect("Sign1", {24, 30, 6, 0, 30, 30});

  Outcome missing = Bake({"bundle", At("out.kvb").string(),
                          Write("missing.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                                               "\n"
                                               R"(<rect id="A" width="5" height="5" data-frame="Nowhere"/></svg>)")
                              .string()});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_NE(missing.output.find("missing.svg:2"), std::string::npos) << missing.output;
  EXPECT_NE(missing.output.find("Nowhere"), std::string::npos) << missing.output;
}

TEST_F(ArtBake, SpritesThatFillAPageSpreadOverSeveral) {
  std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3000 1000">)";
  // Each square bakes to 1200 pixels a side, so two side by side would need over 2400, more than
  // the 2048 that the oversized sprite's message names further down.
  for (int i = 0; i < 3; ++i)
    sheet += fmt::format(R"(<rect id="Big{}" x="{}" y="0" width="800" height="800" fill="#fff"/>)", i, i * 1000);
  Outcome run = Bake({"bundle", At("out.kvb").string(), Write("big.svg", sheet + "</svg>").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Json atlas = Atlas("out.kvb");
  EXPECT_EQ(atlas["pages"].size(), 3u);
  ExpectPacked(atlas);
}

TEST_F(ArtBake, EachPackTakesPagesOfItsOwnInTheOrderPacksAppear) {
  // Drawn in turns, small enough that without packs all would share one page. The sheet's
  // pack is "b"; a sprite's own data-pack wins.
  std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 20" data-pack="b">)";
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    sheet += fmt::format(R"(<rect id="A{}" x="{}" y="0" width="10" height="10" data-pack="a"/>)", i, i * 40);
    sheet += fmt::format(R"(<rect id="B{}" x="{}" y="0" width="10" height="10"/>)", i, i * 40 + 20);
    // Drawing order alternates A0, B0, A1, B1, so an atlas listed pack by pack would not match it.
    order.insert(order.end(), {fmt::format("A{}", i), fmt::format("B{}", i)});
  }
  Outcome run = Bake({"bundle", At("out.kvb").string(), Write("packs.svg", sheet + "</svg>").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Json atlas = Atlas("out.kvb");
  EXPECT_EQ(atlas["pages"].size(), 2u);
  std::vector<std::string> names;
  for (const auto& [name, s] : atlas["sprites"].items()) {
    names.push_back(name);
    // Pack "a" takes page 0 because A0 is drawn first, even though "b" is the pack named on the
    // sheet itself.
    EXPECT_EQ(s["page"], name[0] == 'A' ? 0 : 1) << name;
  }
  EXPECT_EQ(names, order);  // the atlas keeps drawing order
  ExpectPacked(atlas);
}

TEST_F(ArtBake, CopiesOfADrawingGoOnAPageOfTheirOwnLeavingTheOtherPagesAsTheyWere) {
  std::string copied = kSheet;
  // 12 is the length of the text searched for, so the tag's start is swapped whole and its other
  // attributes stay. Were that text to change in kSheet, find would return npos and replace would
  // throw.
  copied.replace(copied.find("<g id=\"Lamp\""), 12, "<g id=\"Lamp\" data-copy=\"notice\"");
  // The same two sheets without the copy mark give the bundle to compare against.
  ASSERT_EQ(
      Bake({"bundle", At("plain.kvb").string(), Write("a.svg", kSheet).string(), Write("b.svg", kSecondSheet).string()})
          .exitCode,
      0);
  Json plain = Atlas("plain.kvb");
  Outcome run =
      Bake({"bundle", At("out.kvb").string(), Write("a.svg", copied).string(), Write("b.svg", kSecondSheet).string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Json atlas = Atlas("out.kvb");

  const size_t pages = plain["pages"].size();
  ASSERT_EQ(atlas["pages"].size(), pages + 1);
  for (size_t page = 0; page < pages; ++page) {
    const std::string name = plain["pages"][page];
    // Compares the page files' bytes, so a moved sprite or a changed pixel would show.
    EXPECT_EQ(Bake({"cat", At("out.kvb").string(), name}).output, Bake({"cat", At("plain.kvb").string(), name}).output)
        << name << " is laid out as without the copies";
  }
  std::vector<std::string> names;
  for (const auto& [name, s] : atlas["sprites"].items()) names.push_back(name);
  std::vector<std::string> expected;
  for (const auto& [name, s] : plain["sprites"].items()) {
    expected.push_back(name);
    // The whole entry must match, page and position included.
    EXPECT_EQ(atlas["sprites"][name], s) << name;
  }
  expected.insert(expected.end(), {"notice.Lamp0", "notice.Lamp1"});  // after every sprite of the bundle
  EXPECT_EQ(names, expected);
  for (const std::string finish : {"Lamp0", "Lamp1"}) {
    Json copy = atlas["sprites"]["notice." + finish], original = plain["sprites"][finish];
    // Pages count from 0, so the index equal to the plain bundle's page count is the one added
    // page.
    EXPECT_EQ(copy["page"], pages) << finish;
    // x, y and page are left out, since a copy lies elsewhere; size, trim and pivot must agree for
    // it to stand in the original's place.
    for (const char* key : {"w", "h", "ox", "oy", "sw", "sh", "px", "py"})
      EXPECT_EQ(copy[key], original[key]) << finish << " " << key;
  }
  ExpectPacked(atlas);
}

TEST_F(ArtBake, BadSheetsFailNamingTheFile) {
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                           "\n";
  // Each case holds one mistake. In twice.svg the copy of A in pack "c" would be called c.A, a
  // name already taken by a drawn sprite. In huge.svg, 1400 units bake to 2100 pixels, past 2048.
  struct Case {
    std::vector<std::pair<std::string, std::string>> sheets;
    std::vector<std::string> expected;  // pieces of the message
  } cases[] = {
      {{{"nameless.svg", head + "<rect id=\"A\" width=\"5\" height=\"5\"/>\n<rect width=\"5\" height=\"5\"/>\n</svg>"}},
       {"nameless.svg:3", "no id"}},
      {{{"same.svg", head + "<g id=\"A\"><rect id=\"A\" width=\"5\" height=\"5\"/></g>\n</svg>"}},
       {"same.svg:2", "'A'"}},
      {{{"one.svg", head + "<rect id=\"Box\" width=\"5\" height=\"5\"/></svg>"},
        {"two.svg", head + "<rect id=\"Box\" width=\"5\" height=\"5\"/></svg>"}},
       {"two.svg:2", "one.svg:2", "'Box'"}},
      {{{"broken.svg", head + "<rect id=\"A\" width=\"5\"\n height=\"5\">\n</svg>"}}, {"broken.svg:4", "bad SVG"}},
      {{{"slice.svg", head + "<rect id=\"A\" width=\"10\" height=\"10\" data-slice=\"6 0 6 0\"/></svg>"}},
       {"slice.svg:2", "data-slice"}},
      {{{"blank.svg", head + "<rect id=\"Ghost\" width=\"10\" height=\"10\" fill=\"none\"/></svg>"}},
       {"blank.svg:2", "'Ghost' draws nothing"}},
      {{{"pack.svg", head + "<rect id=\"A\" width=\"5\" height=\"5\" data-pack=\"two words\"/></svg>"}},
       {"pack.svg:2", "data-pack"}},
      {{{"copy.svg", head + "<rect id=\"A\" width=\"5\" height=\"5\" data-copy=\"two words\"/></svg>"}},
       {"copy.svg:2", "data-copy"}},
      {{{"own.svg", head + "<rect id=\"A\" width=\"5\" height=\"5\" data-pack=\"p\" data-copy=\"p\"/></svg>"}},
       {"own.svg:2", "its own pack"}},
      {{{"twice.svg", head + "<rect id=\"A\" width=\"5\" height=\"5\" data-copy=\"c\"/>\n"
                             "<rect id=\"c.A\" width=\"5\" height=\"5\"/></svg>"}},
       {"'c.A'"}},
      {{{"huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1500 10">)"
                     R"(<rect id="Huge" width="1400" height="10"/></svg>)"}},
       {"huge.svg:1", "'Huge'", "2048"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"bundle", At("out.kvb").string()};
    for (const auto& [name, text] : c.sheets) args.push_back(Write(name, text).string());
    Outcome run = Bake(args);
    EXPECT_NE(run.exitCode, 0) << c.sheets[0].first;
    for (const std::string& piece : c.expected) EXPECT_NE(run.output.find(piece), std::string::npos) << run.output;
    // A failed bake must leave no bundle behind. The cases share one output path, so a file left
    // by one would also fail those after it.
    EXPECT_FALSE(std::filesystem::exists(At("out.kvb"))) << c.sheets[0].first;
  }
}

}  // namespace
}  // namespace bake_test
