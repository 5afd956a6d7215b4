#pragma once
// Where the level map's board stands when it opens on a level. The board is
// laid out in pages: a level is shown by the page it falls on, nudged for the
// levels that sit at a page's edge. The page positions are the designer's
// table, in the units of a board that runs from +2377 (its start) to -2393
// (its end), the space street's from +1807 to -1807; ours is longer, so the
// position is carried over by its share of that run.

namespace kalvette::level_map_scroll {

// The designed position of the board for a level index (0-based) of a street.
float DesignedX(int city, int levelIndex);
// The same position on our board: `boardWidth` is the part of it that holds the
// street's levels, shown on a screen `screenWidth` wide.
float BoardX(int city, int levelIndex, float boardWidth, float screenWidth);

}  // namespace kalvette::level_map_scroll
