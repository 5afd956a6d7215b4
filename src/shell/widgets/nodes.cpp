/*
 * Creates the nodes that widgets are assembled from. AddRect and AddFill make a child node and
 * return its rect, fixed in size or stretched; AddImage puts a picture on the node it is given,
 * while AddLabel makes a stretched child for its text.
 */
#include "shell/widgets/nodes.h"

#include "shell/widgets/sprites.h"

namespace kalvette::kit {

platform::UiCanvas& AddCanvas(platform::Scene& scene, std::string name, int sortOrder) {
  auto& canvas = scene.CreateNode(std::move(name)).AddComponent<platform::UiCanvas>();
  canvas.sortOrder = sortOrder;
  canvas.matchWidthOrHeight = 1;  // the height is always 720: wider windows only add room at the sides
  return canvas;
}

// The position is an offset from the anchor with y upwards, so a node hung from the top edge takes
// a negative y to move down into its parent.
platform::UiRect& AddRect(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size) {
  auto& rect = platform::CreateNode(std::move(name), &parent).AddComponent<platform::UiRect>();
  rect.Place(anchor, position, size);
  return rect;
}

platform::UiRect& AddFill(platform::Node& parent, std::string name, Insets insets) {
  auto& rect = platform::CreateNode(std::move(name), &parent).AddComponent<platform::UiRect>();
  rect.Stretch(insets.left, insets.bottom, insets.right, insets.top);
  return rect;
}

platform::UiImage& AddImage(platform::Node& node, std::string_view sprite, bool takesTouches) {
  auto& image = node.AddComponent<platform::UiImage>();
  SetSprite(image, sprite);
  image.raycastTarget = takesTouches;
  return image;
}

platform::UiLabel& AddLabel(platform::Node& node, std::string name, std::string text, TextRole role, Insets insets,
                            bool overPicture) {
  // The text has a node of its own, so its insets leave the rect and picture of the given node
  // alone.
  platform::UiRect& rect = AddFill(node, std::move(name), insets);
  auto& label = rect.node().AddComponent<platform::UiLabel>();
  label.text = std::move(text);
  label.style = TextStyle(role, overPicture);
  return label;
}

// Hiding the parent also takes the node's siblings out of view.
void ShowWithParent(platform::Node& node, bool show) {
  node.SetActive(show);
  if (platform::Node* parent = node.Parent()) parent->SetActive(show);
}

}  // namespace kalvette::kit
