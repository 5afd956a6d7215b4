// Where a guide panel goes on a 1280 x 720 canvas: clear of what the step is
// about first, then of a popup's title and a result's stars, then off the
// HUD's counters and a popup's buttons, then off the popup's words.

#include <gtest/gtest.h>

#include "tutorial/panel_place.h"

namespace kalvette {
namespace {

constexpr glm::vec2 kCanvas{1280, 720};
constexpr glm::vec2 kPanel{700, 190};

// The level's HUD along the top edge: the clock, the coin bar, the pause button.
const std::vector<Box> kHud = {{{20, 646}, {210, 706}}, {{390, 650}, {890, 702}}, {{1172, 620}, {1260, 708}}};
// A plate on the counter at the bottom middle, with the room kept round it.
const Box kPlate{{464, 4}, {816, 196}};

const Box kTopTarget{{500, 600}, {780, 700}};

// A tall popup in the middle: its title along the top, its button at the foot.
const Box kPopupTitle{{380, 544}, {900, 602}};
const Box kPopupButton{{505, 170}, {775, 235}};

struct Case {
  const char* what;
  PanelClearance clear;
  glm::vec2 centre;
  bool free = true;  // a place clear of everything exists
};

TEST(PanelPlace, TakesTheFirstFreePlaceFromTheEdgesInwards) {
  const std::vector<Case> cases = {
      {"nothing in the way: the top middle", {}, {640, 613}},
      {"the target at the top: the bottom middle", {.must = {kTopTarget}}, {640, 107}},
      {"the HUD along the top: the bottom middle", {.rather = kHud}, {640, 107}},
      {"the HUD above and the plate below: just under the HUD", {.must = {kPlate}, .rather = kHud}, {640, 533}},
      {"a popup's buttons below the target: the band between",
       {.must = {kTopTarget}, .rather = {{{0, 0}, {1280, 360}}}},
       {640, 493}},
      {"buttons everywhere: clear of the target all the same",
       {.must = {kTopTarget}, .rather = {{{0, 0}, {1280, 720}}}},
       {640, 107},
       false},
      {"a popup's title at the top: below it, off the popup's button",
       {.keep = {kPopupTitle}, .rather = {kPopupButton}},
       {640, 413}},
      {"a popup's words give way to its buttons",
       {.rather = {{{0, 0}, {1280, 240}}}, .read = {{{0, 400}, {1280, 720}}}},
       {640, 347},
       false},
      {"the title gives way to what the step points at",
       {.must = {{{0, 240}, {1280, 480}}, kPlate}, .keep = {kPopupTitle}},
       {640, 613},
       false},
      {"what else the step keeps clear gives way to what it points at",
       {.must = {kPlate}, .kept = {{{0, 300}, {1280, 720}}}},
       {640, 613},
       false},
      {"what it keeps clear goes before a popup's title",
       {.kept = {{{0, 400}, {1280, 720}}}, .keep = {{{0, 0}, {1280, 120}}}},
       {640, 227},
       false},
  };
  for (const Case& c : cases) {
    const glm::vec2 at = ChoosePanelCentre(kCanvas, kPanel, c.clear);
    EXPECT_EQ(at, c.centre) << c.what;
    const Box panel{at - kPanel / 2.f, at + kPanel / 2.f};
    for (const Box& b : c.clear.must) EXPECT_FALSE(panel.Overlaps(b)) << c.what;
    for (const Box& b : c.clear.keep) EXPECT_TRUE(!c.free || !panel.Overlaps(b)) << c.what;
    for (const Box& b : c.clear.rather) EXPECT_TRUE(!c.free || !panel.Overlaps(b)) << c.what;
  }
}

// A panel may take a corner of the box of what the step points at (a picture seldom fills its box), no more.
TEST(PanelPlace, ACornerOfTheTargetsBoxIsNoCover) {
  const Box corner{{984, 702}, {1100, 720}};  // 6 units into the top middle place, each way
  EXPECT_EQ(ChoosePanelCentre(kCanvas, kPanel, {.must = {corner}}), glm::vec2(640, 613));
  const Box deeper{{970, 690}, {1100, 720}};
  EXPECT_EQ(ChoosePanelCentre(kCanvas, kPanel, {.must = {deeper}}), glm::vec2(640, 107));
}

// The counters along the top and the kitchen's stands filling the lower part of the screen, with no room
// between them: the panel takes a little of the stands, just under the counters, not the counters.
TEST(PanelPlace, ItCoversWhatMayBeTouchedBeforeACounter) {
  const PanelClearance clear{.rather = {{{0, 0}, {1280, 500}}}, .counters = kHud};
  const glm::vec2 at = ChoosePanelCentre(kCanvas, kPanel, clear);
  const Box panel{at - kPanel / 2.f, at + kPanel / 2.f};
  for (const Box& counter : kHud) EXPECT_FALSE(panel.Overlaps(counter));
  EXPECT_EQ(at, glm::vec2(572, 547)) << "close under the counters, over as little of the stands as it can";
}

// Where no place at the full size leaves the step's things in view, on a squarer, a wide and a very wide
// screen: a road of stops across the middle with a counter above it, the button the hand points at below.
// The panel stands close against the button, between the stops, shrunk no more than it must and never
// under what keeps its words legible; the room round a stop gives way to the stops themselves.
TEST(PanelPlace, WithNoFreePlaceItStandsBesideTheHandOrShrinks) {
  struct Shape {
    const char* what;
    glm::vec2 canvas;
    float smallest;
    float scale;  // as small as the panel is drawn
  };
  const std::vector<Shape> shapes = {
      {"4:3", {960, 720}, 0.7f, 0.9f},
      {"4:3, words already small", {960, 720}, 0.95f, 1},
      {"16:9", {1280, 720}, 0.7f, 1},
      {"21:9", {1680, 720}, 0.7f, 1},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    const float w = shape.canvas.x;
    const Box button{{w / 2 + 20, 30}, {w / 2 + 230, 100}};
    const Box counter{{w - 420, 640}, {w - 20, 700}};
    std::vector<Box> stops;
    for (float x = 150; x + 80 < w; x += 170) stops.push_back({{x, 270}, {x + 80, 450}});
    PanelClearance clear{.must = {button}, .kept = stops, .counters = {counter}};
    clear.kept.push_back(counter);
    for (const Box& b : clear.kept) clear.room.push_back({b.min - 36.f, b.max + 36.f});
    const PanelPlace place = ChoosePanelPlace(shape.canvas, kPanel, {}, clear, shape.smallest);
    const glm::vec2 size = kPanel * place.scale;
    const Box panel{place.centre - size / 2.f, place.centre + size / 2.f};
    const glm::vec2 depth = glm::min(panel.max, button.max) - glm::max(panel.min, button.min);
    EXPECT_TRUE(depth.x <= 8 || depth.y <= 8) << "what the hand points at, past a corner of its box";
    EXPECT_GE(place.scale, shape.smallest) << "legible";
    if (shape.scale < 1) {
      EXPECT_EQ(place.scale, shape.scale);
      for (const Box& b : clear.kept) EXPECT_FALSE(panel.Overlaps(b)) << "a stop or the counter";
    } else {
      EXPECT_EQ(place.scale, 1) << "no smaller than it must";
    }
  }
}

// A popup as wide as half the screen and nearly as tall: the wide panel covers its
// title or its words wherever it goes; the upright one stands in the margin beside it.
TEST(PanelPlace, StandsUprightBesideAPopupTheWidePanelWouldCover) {
  constexpr glm::vec2 kUpright{300, 388};
  const Box title{{460, 560}, {820, 600}};
  const std::vector<Box> words = {{{560, 300}, {720, 480}}, {{440, 260}, {520, 300}}, {{740, 200}, {800, 240}}};
  const Box collect{{505, 150}, {775, 205}};
  const Box closeButton{{905, 560}, {970, 630}};
  const PanelClearance clear{.keep = {title}, .rather = {collect, closeButton}, .read = words};

  const PanelPlace place = ChoosePanelPlace(kCanvas, kPanel, kUpright, clear);
  EXPECT_TRUE(place.upright);
  EXPECT_EQ(place.centre, glm::vec2(162, 360)) << "the left margin, at the middle height";

  EXPECT_FALSE(ChoosePanelPlace(kCanvas, kPanel, {}, clear).upright) << "no upright size: always wide";
  EXPECT_EQ(ChoosePanelPlace(kCanvas, kPanel, {}, clear).centre, ChoosePanelCentre(kCanvas, kPanel, clear));
  // Nothing of a popup in the wide panel's way: it stays wide, at its first place.
  const PanelPlace free = ChoosePanelPlace(kCanvas, kPanel, kUpright, {.rather = kHud});
  EXPECT_FALSE(free.upright);
  EXPECT_EQ(free.centre, glm::vec2(640, 107));
  // A popup as wide as the screen leaves no margin: the wide panel, over the fewest words.
  const PanelClearance narrow{.keep = {title}, .read = {{{20, 100}, {1260, 540}}}};
  EXPECT_FALSE(ChoosePanelPlace(kCanvas, kPanel, kUpright, narrow).upright);
}

// A popup as wide as the screen, its title along the top: no panel with the guide, wide or upright, stands
// clear of the title and the buttons; the bare bubble, narrower, fits between them. Where the panel with the
// guide finds a free place, or the bubble alone would cover as much, the guide stays.
TEST(PanelPlace, TheBareBubbleTakesOverOnlyWhereThePanelWithTheGuideFindsNoPlace) {
  constexpr glm::vec2 kUpright{300, 388};
  const std::vector<PanelForm> forms = {{kPanel, 0.75f}, {{440, 170}, 0.75f, true}};
  // Title at the top, cards across the middle, a button at the bottom left with free room beside it.
  const Box title{{60, 560}, {1220, 620}};
  const std::vector<Box> cards = {{{60, 260}, {1220, 540}}, {{60, 20}, {800, 220}}};
  const PanelClearance crowded{.keep = {title}, .rather = cards};
  const PanelPlace bare = ChoosePanelPlace(kCanvas, forms, kUpright, crowded);
  EXPECT_EQ(bare.form, 1u) << "the bubble alone";
  const Box drawn{bare.centre - forms[1].size * bare.scale / 2.f, bare.centre + forms[1].size * bare.scale / 2.f};
  EXPECT_FALSE(drawn.Overlaps(title));
  for (const Box& card : cards) EXPECT_FALSE(drawn.Overlaps(card));

  const PanelPlace free = ChoosePanelPlace(kCanvas, forms, kUpright, {.rather = kHud});
  EXPECT_EQ(free.form, 0u) << "room for the guide: she stays";
  // Nothing free for the bubble either: the guide stays, over as little as she can.
  const PanelClearance full{.keep = {title}, .rather = {{{0, 0}, {1280, 560}}}};
  EXPECT_FALSE(forms[ChoosePanelPlace(kCanvas, forms, kUpright, full).form].bare);
}

}  // namespace
}  // namespace kalvette
