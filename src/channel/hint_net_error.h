#pragma once
// The overlay the reward screens of the channel build put up while they wait
// for the partner's server: a loading layer with a turning spinner, and an
// error layer saying the request failed. One per scene.

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class HintNetError : public platform::Component {
 public:
  // The registered overlay, or none.
  static HintNetError* Instance();

  platform::Ref<platform::Node> ErrorRoot, LoadLayer, ErrorLayer, LoadRota;
  float fSpeed = 2;  // degrees per frame

  void OpenLoadingLayer();
  void OpenErrorLayer();
  void OnClickClose();

  void Awake() override;
  void Update() override;
};

// The overlay's nodes on a canvas of their own, hidden, with the component set up.
HintNetError& BuildHintNetError(platform::Scene& scene);

}  // namespace kalvette
