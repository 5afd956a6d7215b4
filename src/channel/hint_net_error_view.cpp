/*
 * Builds the overlay's node tree, a dimmed root with a loading layer and an error popup under it,
 * hands the nodes to the component and returns it with root and layers hidden.
 */
#include "channel/hint_net_error.h"
#include "startup/startup_widgets.h"

namespace kalvette {

HintNetError& BuildHintNetError(platform::Scene& scene) {
  using namespace kit::at;
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_HintNetError", 95).node();
  platform::UiRect& root = kit::AddFill(canvas, "ErrorRoot");
  // Light: the error layer brings its own dimmer.
  kit::AddImage(root.node(), "Dimmer", /*takesTouches=*/true).color.a = 0.35f;
  // The component sits on the canvas, which stays active, and not on the root, which is switched
  // off whenever the overlay is closed.
  auto& hint = canvas.AddComponent<HintNetError>();
  hint.ErrorRoot = &root.node();

  platform::UiRect& load = kit::AddFill(root.node(), "LoadLayer");
  platform::UiRect& spinner = kit::AddRect(load.node(), "LoadRota", kCenter, {0, 30}, {120, 120});
  kit::AddImage(spinner.node(), "LoadingPan");  // turned by the overlay itself
  platform::UiRect& caption = kit::AddRect(load.node(), "Caption", kCenter, {0, -70}, {480, 56});
  startup_view::KeyedLabel(caption.node(), "Text", "netLoading", kit::TextRole::kHeading, {}, true);
  hint.LoadLayer = &load.node();
  hint.LoadRota = &spinner.node();

  kit::Popup error = kit::AddPopup(root.node(), "ErrorLayer", {.title = " ", .size = {560, 340}});
  startup_view::KeyLabel(error.title, "oops");
  startup_view::KeyedLabel(error.content, "Message", "netError", kit::TextRole::kBody, {30, 110, 30, 24});
  kit::Button ok =
      kit::AddButton(error.content, "Close", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 16});
  startup_view::KeyButton(ok, "ok");
  // The click handler keeps a Ref and tests it, so a click that comes after the overlay is gone
  // does nothing.
  platform::Ref<HintNetError> owner = &hint;
  auto close = [owner] {
    if (owner) owner->OnClickClose();
  };
  startup_view::OnClick(ok, hint, close);
  if (error.close) error.close->onClick.Add(hint, close);
  hint.ErrorLayer = &error.node;
  // Both layers start hidden as well as the root; opening the overlay later activates the root and
  // one of them.
  error.node.SetActive(false);
  load.node().SetActive(false);
  root.node().SetActive(false);
  return hint;
}

}  // namespace kalvette
