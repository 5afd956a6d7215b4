// The baked widget kit and title art keep their promises to the code: every
// sprite name the screens ask for is there, stretchable pieces carry their
// borders, a pressed face keeps its button's frame (so it sinks instead of
// jumping), and pieces meant to be laid side by side have matching sizes.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/sprite.h"
#include "platform/texture.h"

using namespace platform;

namespace {

const std::vector<std::string> kWideButtons = {"ButtonGreen", "ButtonTeal", "ButtonRed", "ButtonGrey"};
const std::vector<std::string> kRoundBases = {"RoundButtonGreen", "RoundButtonTeal", "RoundButtonRed",
                                              "RoundButtonGrey"};
const std::vector<std::string> kIconButtons = {"Close",    "Back",    "Pause",    "Play", "Settings", "SoundOn",
                                               "SoundOff", "MusicOn", "MusicOff", "Info", "Home",     "Retry"};
const std::vector<std::string> kSlicedPieces = {
    "Panel",        "PopupFrame",    "PopupRibbon",  "Dimmer",           "Card",
    "CardSelected", "TabSelected",   "TabChosen",    "TabUnselected",    "Toast",
    "PriceTag",     "ProgressFrame", "ProgressFill", "ProgressFillGold", "BadgePill"};
const std::vector<std::string> kIcons = {"IconCoin",  "IconGem",  "IconStarLit", "IconStarUnlit", "IconXp",
                                         "IconHeart", "IconLock", "IconClock",   "BadgeDot"};
const std::vector<std::string> kTitle = {
    "TitleBackdropLeft", "TitleBackdropRight", "TitleLogo",   "KitchenTruck0", "KitchenTruck1",
    "KitchenTruck2",     "KitchenTruck3",      "CurtainLeft", "CurtainRight",  "CurtainClosed",
    "LoadingTruck",      "LoadingPuff",        "SunDisc",     "SunRays",       "Sparkle",
    "SkyCloud"};

// Every name the kit promises, built from the tables above.
std::vector<std::string> UiNames() {
  std::vector<std::string> names = kSlicedPieces;
  names.insert(names.end(), kIcons.begin(), kIcons.end());
  for (const auto& b : kWideButtons) names.insert(names.end(), {b, b + "Pressed"});
  for (const auto& b : kRoundBases) names.insert(names.end(), {b, b + "Pressed"});
  for (const auto& i : kIconButtons) {
    names.insert(names.end(), {"RoundButton" + i, "RoundButton" + i + "Pressed", "Glyph" + i});
  }
  return names;
}

std::shared_ptr<SpriteSheet> LoadBundle(const char* name) {
  auto path = Resources::Find(std::string("bundles/") + name + ".kvb");
  if (!path) {
    ADD_FAILURE() << name << ".kvb is baked with the build";
    return nullptr;
  }
  std::string error;
  auto sheet = SpriteSheet::Load(path->string(), &error);
  EXPECT_TRUE(sheet) << error;
  return sheet;
}

void ExpectAllPresent(const SpriteSheet& sheet, const std::vector<std::string>& names) {
  std::string missing;
  for (const auto& n : names)
    if (!sheet.Find(n)) missing += " " + n;
  EXPECT_TRUE(missing.empty()) << "missing sprites:" << missing;
}

glm::vec2 SizeOf(const SpriteSheet& sheet, const std::string& name) {
  auto s = sheet.Find(name);
  return s ? s->size : glm::vec2(-1);
}

}  // namespace

TEST(ArtBundles, WidgetKitHasEverySpriteItPromises) {
  auto ui = LoadBundle("ui");
  ASSERT_TRUE(ui);
  ExpectAllPresent(*ui, UiNames());
}

TEST(ArtBundles, WidgetKitStretchesAndSinksInPlace) {
  auto ui = LoadBundle("ui");
  ASSERT_TRUE(ui);
  std::vector<std::string> sliced = kSlicedPieces;
  for (const auto& b : kWideButtons) sliced.insert(sliced.end(), {b, b + "Pressed"});
  for (const auto& n : sliced) {
    auto s = ui->Find(n);
    ASSERT_TRUE(s) << n;
    EXPECT_TRUE(s->Sliced()) << n << " must carry nine-slice borders";
  }
  std::vector<std::string> pressable = kWideButtons;
  pressable.insert(pressable.end(), kRoundBases.begin(), kRoundBases.end());
  for (const auto& i : kIconButtons) pressable.push_back("RoundButton" + i);
  for (const auto& n : pressable) {
    auto up = ui->Find(n), down = ui->Find(n + "Pressed");
    ASSERT_TRUE(up && down) << n;
    EXPECT_EQ(up->size, down->size) << n << " and its pressed face differ in frame";
    EXPECT_EQ(up->pivot, down->pivot) << n << " and its pressed face differ in pivot";
    EXPECT_EQ(up->border, down->border) << n;
  }
  // Glyphs share one box, so any of them centres on any base.
  for (const auto& i : kIconButtons) EXPECT_EQ(SizeOf(*ui, "Glyph" + i), glm::vec2(48)) << i;
}

TEST(ArtBundles, TitleArtIsCompleteAndItsPiecesFit) {
  auto title = LoadBundle("title");
  ASSERT_TRUE(title);
  ExpectAllPresent(*title, kTitle);
  // The backdrop's halves join into one 1680 x 720 street.
  EXPECT_EQ(SizeOf(*title, "TitleBackdropLeft"), glm::vec2(840, 720));
  EXPECT_EQ(SizeOf(*title, "TitleBackdropRight"), glm::vec2(840, 720));
  // Every paint of the truck stands on the same spot.
  for (int k = 1; k < 4; ++k) {
    auto first = title->Find("KitchenTruck0"), other = title->Find("KitchenTruck" + std::to_string(k));
    ASSERT_TRUE(first && other);
    EXPECT_EQ(first->size, other->size) << k;
    EXPECT_EQ(first->pivot, other->pivot) << k;
  }
  // The curtain's masses mirror each other and the closed picture spans the 16:9 screen.
  EXPECT_EQ(SizeOf(*title, "CurtainLeft"), SizeOf(*title, "CurtainRight"));
  EXPECT_EQ(SizeOf(*title, "CurtainClosed").x, 1280.f);
}

// The level lays a street's backdrop and its wings edge to edge by the width they are drawn to; a
// picture that spills past it is centred on its whole frame and leaves a sliver at one seam.
TEST(ArtBundles, EveryStreetsBackdropAndWingAreTheSizeTheyAreLaidOutBy) {
  const char* streets[] = {"pasta",
                           "pizza",
                           "streets/alpine",
                           "streets/asian",
                           "streets/bakery",
                           "streets/breakfast",
                           "streets/bubble_tea",
                           "streets/fish_and_chips",
                           "streets/ice_cream",
                           "streets/ramen",
                           "streets/sandwich",
                           "streets/space",
                           "streets/taco",
                           "streets/tapas",
                           "streets/tex_mex",
                           "streets/waffle"};
  for (const char* street : streets) {
    auto sheet = LoadBundle(street);
    ASSERT_TRUE(sheet) << street;
    EXPECT_EQ(SizeOf(*sheet, "backdrop"), glm::vec2(1360, 360)) << street;
    EXPECT_EQ(SizeOf(*sheet, "backdropWing"), glm::vec2(340, 360)) << street;
  }
}

// The yard's wings are laid 400 out from its edges and drawn beneath it. Each reaches 4 further,
// under the yard's edge, so the yard's filtered rim blends over the wing rather than over the town
// behind; each is as tall as the piece it carries on, so the lines across them meet.
TEST(ArtBundles, BarbecueWingsReachUnderTheYardsEdges) {
  auto bbq = LoadBundle("barbecue");
  ASSERT_TRUE(bbq);
  EXPECT_EQ(SizeOf(*bbq, "yardWing"), glm::vec2(408, SizeOf(*bbq, "yard").y));
  EXPECT_EQ(SizeOf(*bbq, "counterTopWing"), glm::vec2(408, SizeOf(*bbq, "counterTop").y));
}

// The level map lays its ground tile end to end along the road. Where one tile meets the next, the hills'
// skyline goes on as it came: no step, and no notch where both edges fell away into the sky.
TEST(ArtBundles, TheLevelMapsGroundTileMeetsItselfWithoutASeam) {
  auto path = Resources::Find("bundles/map.kvb");
  ASSERT_TRUE(path) << "map.kvb is baked with the build";
  std::string error;
  auto sheet = SpriteSheet::LoadForWorker(path->string(), &error);
  ASSERT_TRUE(sheet) << error;
  auto tile = sheet->Find("LevelMapTile");
  ASSERT_TRUE(tile && tile->texture && tile->texture->Pixels());
  const std::uint8_t* pixels = tile->texture->Pixels();
  const int pitch = tile->texture->Width();
  const int left = static_cast<int>(tile->texturePosition.x), top = static_cast<int>(tile->texturePosition.y);
  const int width = static_cast<int>(tile->textureSize.x), height = static_cast<int>(tile->textureSize.y);
  // The first row from the top where the sky's blue gives way to the hills' green, in a column of the tile.
  auto skyline = [&](int x) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* p = pixels + (static_cast<std::size_t>(top + y) * pitch + left + x) * 4;
      if (p[2] < p[1] * 0.8) return y;
    }
    return height;
  };
  // Seen across the seam: a few columns before it at the tile's right end, the edge, a few after it at the left.
  const int step = 8;
  const int before = skyline(width - 1 - step), atEdge = skyline(width - 1), edgeAfter = skyline(0),
            after = skyline(step);
  EXPECT_LE(std::abs(atEdge - edgeAfter), 1) << "the skyline steps at the seam";
  EXPECT_LE(std::abs((after - edgeAfter) - (atEdge - before)), 1)
      << "the skyline bends at the seam: " << before << ", " << atEdge << " | " << edgeAfter << ", " << after;
}
