#pragma once
// Kit tests: a fresh world with one scene, widgets built into a canvas there
// the way screens build them, and touches fed where a node is on screen.

#include <string>

#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/ui_fixture.h"
#include "platform/ui_rect.h"
#include "shell/widgets/nodes.h"

class WidgetTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    LoadScene("Kit", [](platform::Scene&) {});
  }
  platform::Scene& Scene() { return *platform::SceneManager::ActiveScene(); }
  platform::Node& Canvas(const std::string& name, int sortOrder = 0) {
    return kalvette::kit::AddCanvas(Scene(), name, sortOrder).node();
  }
  static glm::vec2 CentreOf(const platform::Node& n) { return n.GetComponent<platform::UiRect>()->ScreenCenter(); }
  void TapOn(const platform::Node& n) { Tap(CentreOf(n)); }
};
