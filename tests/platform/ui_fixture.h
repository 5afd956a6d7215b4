#pragma once
// Interface tests: a fresh world (which dispatches touches every frame), a
// screen size to choose, and helpers that build rects and touch the screen
// through Input, the way a player does.

#include <glm/glm.hpp>

#include <string>

#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/input.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "platform/ui_text_input.h"

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Input::Reset();
    platform::TextInput::Reset();
    platform::Camera::SetScreenSize({1280, 720});
  }
  void TearDown() override {
    EngineTest::TearDown();
    platform::Input::Reset();
    platform::Camera::SetScreenSize({1280, 720});
  }

  // A root canvas node in scene s.
  static platform::UiCanvas& MakeCanvas(platform::Scene& s, const std::string& name, int sortOrder = 0) {
    auto& canvas = s.CreateNode(name).AddComponent<platform::UiCanvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
  }
  // A child rect anchored at one point of its parent, pivot at the same point.
  static platform::UiRect& MakeRect(platform::Node& parent, const std::string& name, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size) {
    auto& rect = parent.GetScene()->CreateNode(name, &parent).AddComponent<platform::UiRect>();
    rect.Place(anchor, position, size);
    return rect;
  }

  void Press(glm::vec2 p) {
    platform::Input::FeedPointerButton(true, p);
    Frames(1);
  }
  void MoveTo(glm::vec2 p) {
    platform::Input::FeedPointerMove(p);
    Frames(1);
  }
  void Release(glm::vec2 p) {
    platform::Input::FeedPointerButton(false, p);
    Frames(1);
  }
  void Tap(glm::vec2 p) {
    Press(p);
    Release(p);
  }
  // Presses at from, moves in equal steps one frame each, releases at to.
  void Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
  }
};
