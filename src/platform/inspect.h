#pragma once
// What the test driver asks of what is on screen: where a node is, what text
// it shows, and what is wrong with it (clipped text, a missing glyph, a
// missing sprite). Modules that draw register a provider for their kinds.

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/node.h"

namespace platform::inspect {

struct NodeView {
  bool visible = false;    // something of it is drawn
  bool touchable = false;  // a collider or a canvas raycast target
  glm::vec4 rect{0};       // screen pixels: x, y, width, height
  std::string text;        // what it shows, if it is text
  std::vector<std::string> problems;
};

// A provider fills in what it knows about the node; it returns true when it did.
using Provider = std::function<bool(const Node&, NodeView&)>;
void AddProvider(Provider provider);

NodeView Inspect(const Node& node);
// Every active node of the loaded scenes, depth first, with what it shows.
std::vector<std::pair<const Node*, NodeView>> VisibleNodes();

// Problems not tied to one node (a sprite or text key asked for and missing).
void ReportProblem(std::string problem);
std::vector<std::string> TakeProblems();

}  // namespace platform::inspect
