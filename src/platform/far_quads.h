#pragma once
// Upright quads that reach far past the screen, cut to it.
//
// Mesa's software rasteriser clips a triangle that reaches more than half a
// screen past an edge (its guard band) into smaller ones, and once clipped the
// two halves of a quad are no longer the upright rectangle its fast path
// takes: every 64-pixel tile along the quad's diagonal is filled by the slow
// path instead. A backdrop strip made for the widest screens reaches that far
// on an ordinary one. Cut to the screen, a quad covers the same pixels with
// the same texture coordinates across them and stays a rectangle.

#include <glm/glm.hpp>

#include <span>

#include "platform/draw_list.h"

namespace platform {

// Quads reaching further than this share of the screen past an edge are cut;
// the driver's guard band lies at half a screen.
inline constexpr float kFarPastTheScreen = 0.25f;

// Cuts each quad of a command's triangles (six vertices in the list's order:
// top-left, top-right, bottom-right, top-left, bottom-right, bottom-left) that
// is an upright rectangle of one colour and reaches further past the screen
// (0,0 to size) than kFarPastTheScreen; every other triangle is left as it is.
// Returns whether any was cut.
bool CutFarQuadsToScreen(std::span<Vertex> triangles, glm::vec2 size);

}  // namespace platform
