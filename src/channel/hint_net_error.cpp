/*
 * Switches the overlay's root and its two layers so that loading and error exclude each other, and
 * turns the spinner while the loading layer is visible.
 */
#include "channel/hint_net_error.h"

#include "platform/scene.h"
#include "platform/world.h"

namespace kalvette {
namespace {

platform::Ref<HintNetError>& Registered() {
  static platform::Ref<HintNetError> ref;
  return ref;
}

void Show(const platform::Ref<platform::Node>& n, bool show) {
  if (n) n->SetActive(show);
}

}  // namespace

HintNetError* HintNetError::Instance() { return Registered().Get(); }

void HintNetError::Awake() {
  // The first overlay to wake stays registered; a later one destroys its own node.
  if (Registered()) {
    platform::Destroy(node());
    return;
  }
  Registered() = this;
}

void HintNetError::OpenLoadingLayer() {
  Show(ErrorRoot, true);
  Show(LoadLayer, true);
  Show(ErrorLayer, false);
}

void HintNetError::OpenErrorLayer() {
  Show(ErrorRoot, true);
  Show(ErrorLayer, true);
  Show(LoadLayer, false);
}

void HintNetError::OnClickClose() {
  Show(LoadLayer, false);
  Show(ErrorLayer, false);
  Show(ErrorRoot, false);
}

void HintNetError::Update() {
  if (!LoadLayer || !LoadLayer->ActiveInHierarchy() || !LoadRota) return;
  // The step is per frame, not per second: at 2 a full turn takes 180 frames.
  LoadRota->SetLocalEulerZ(LoadRota->LocalEulerZ() - fSpeed);
}

}  // namespace kalvette
