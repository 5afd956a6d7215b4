#pragma once
// Where a guide panel goes: the first place, from the screen's edges inwards,
// that covers nothing the step points at and as little as it can of what else
// it keeps clear, then as little as it can of what tells the player where they
// are (a popup's title, a result's stars), and of those the one that covers
// least of the counters (the clock, the coins, the tickets), then of what the
// player may still want to press (a popup's buttons, the kitchen's stands),
// then of the room kept round what the step is about, then of what they read
// (a popup's words and pictures), then of the rest they work with (a kitchen's
// stations, held back or locked for now) before the scenery. Where every place
// for the panel covers what the step points at or keeps clear, it may stand
// beside what the hand points at, or shrink a little.

#include <glm/glm.hpp>

#include <vector>

namespace kalvette {

// A rectangle in canvas units (y up).
struct Box {
  glm::vec2 min, max;
  bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
  float OverlapArea(const Box& o) const;
};

struct PanelClearance {
  std::vector<Box> must;      // what the step points at, as drawn: a panel may take a corner of its box
  std::vector<Box> kept;      // what else the step keeps clear, as drawn: fewest covered
  std::vector<Box> keep;      // what names the screen the player faces
  std::vector<Box> rather;    // what else the player may touch
  std::vector<Box> room;      // the room round what the step points at or keeps clear: fewest covered
  std::vector<Box> counters;  // the counters the player reads at a glance
  std::vector<Box> read;      // what is there to read
  std::vector<Box> pieces;    // the rest of what the screen shows the player works with: least covered, last
};

// The centre of the panel in a canvas of the given size.
glm::vec2 ChoosePanelCentre(glm::vec2 canvasSize, glm::vec2 panelSize, const PanelClearance& clear);

// Where a panel that may also stand upright goes: the wide panel as above; when
// every place for it covers a popup's title or its words, the upright one
// (narrower, the guide under the words) in a margin beside the popup, where
// it covers none of them and no more of the rest.
// An empty upright size keeps the panel wide.
// A way to draw the wide panel: its size, and how small it may be drawn with
// its words still legible. The first form is the panel as it is meant; where
// no place for it leaves clear what the step points at and keeps clear, the
// others are tried in turn, and each of them a little smaller. A bare form
// (the bubble alone, without the guide beside it) is the last resort: it is
// tried only where no form with the guide, wide or upright, finds a place
// that leaves the step's things, the screen's title, its counters and its
// buttons clear, and taken only where it covers fewer of them.
struct PanelForm {
  glm::vec2 size{0};
  float smallest = 1;
  bool bare = false;
};
struct PanelPlace {
  glm::vec2 centre{0};
  bool upright = false;
  float scale = 1;       // how small the wide panel is drawn
  std::size_t form = 0;  // which of the forms it takes
};
PanelPlace ChoosePanelPlace(glm::vec2 canvasSize, const std::vector<PanelForm>& forms, glm::vec2 uprightSize,
                            const PanelClearance& clear);
inline PanelPlace ChoosePanelPlace(glm::vec2 canvasSize, glm::vec2 wideSize, glm::vec2 uprightSize,
                                   const PanelClearance& clear, float smallest = 1) {
  return ChoosePanelPlace(canvasSize, std::vector<PanelForm>{{wideSize, smallest}}, uprightSize, clear);
}

}  // namespace kalvette
