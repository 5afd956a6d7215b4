#pragma once
// Where a guide panel goes: the first place, from the screen's edges inwards,
// that covers nothing the step points at and as little as it can of what else
// it keeps clear, then as little as it can of what
// tells the player where they are (a popup's title, a result's stars), and of
// those the one that covers least of what the player may still want to press
// or count on (a popup's buttons, the HUD's counters), then of what they read
// (a popup's words and pictures).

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
  std::vector<Box> must;    // what the step points at, as drawn: a panel may take a corner of its box
  std::vector<Box> kept;    // the room round it, and what else the step keeps clear: fewest covered
  std::vector<Box> keep;    // what names the screen the player faces
  std::vector<Box> rather;  // what else the screen shows that may be needed
  std::vector<Box> read;    // what is there to read
};

// The centre of the panel in a canvas of the given size.
glm::vec2 ChoosePanelCentre(glm::vec2 canvasSize, glm::vec2 panelSize, const PanelClearance& clear);

// Where a panel that may also stand upright goes: the wide panel as above; when
// every place for it covers a popup's title or its words, the upright one
// (narrower, the guide under the words) in a margin beside the popup, where
// it covers none of them and no more of the rest.
// An empty upright size keeps the panel wide.
struct PanelPlace {
  glm::vec2 centre{0};
  bool upright = false;
};
PanelPlace ChoosePanelPlace(glm::vec2 canvasSize, glm::vec2 wideSize, glm::vec2 uprightSize,
                            const PanelClearance& clear);

}  // namespace kalvette
