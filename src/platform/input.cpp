#include "platform/input.h"

#include <deque>

namespace platform {
namespace {

struct Event {
  enum Kind { kMove, kButton, kBack, kWheel, kFocus } kind;
  glm::vec2 position{0};
  bool flag = false;
  float steps = 0;
  PointerKind pointer = PointerKind::kTouch;
};

struct State {
  std::deque<Event> queue;
  glm::vec2 position{0};
  bool held = false;
  bool down = false;
  bool up = false;
  bool back = false;
  float wheel = 0;
  bool focused = true;
  PointerKind pointer = PointerKind::kTouch;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

glm::vec2 Input::PointerPosition() { return S().position; }
bool Input::PointerDown() { return S().down; }
bool Input::PointerHeld() { return S().held; }
bool Input::PointerUp() { return S().up; }
PointerKind Input::Pointer() { return S().pointer; }
bool Input::BackPressed() { return S().back; }

void Input::UseUpBack() { S().back = false; }
float Input::Wheel() { return S().wheel; }
bool Input::Focused() { return S().focused; }

void Input::FeedPointerMove(glm::vec2 position, PointerKind kind) {
  S().queue.push_back({Event::kMove, position, false, 0, kind});
}
void Input::FeedPointerButton(bool pressed, glm::vec2 position, PointerKind kind) {
  S().queue.push_back({Event::kButton, position, pressed, 0, kind});
}
void Input::FeedBack() { S().queue.push_back({Event::kBack}); }
void Input::FeedWheel(float steps) { S().queue.push_back({Event::kWheel, {}, false, steps}); }
void Input::FeedFocus(bool focused) { S().queue.push_back({Event::kFocus, {}, focused}); }
bool Input::HasQueuedEvents() { return !S().queue.empty(); }

void Input::BeginFrame() {
  State& s = S();
  s.down = s.up = s.back = false;
  s.wheel = 0;
  // Take events up to and including the first change of the button, so that
  // a press and a release fed together still reach the game on two frames.
  // A release waits a frame behind moves of a held pointer: on a slow frame
  // the drag must still see where it went before the drop is judged there.
  bool draggedThisFrame = false;
  while (!s.queue.empty()) {
    Event e = s.queue.front();
    if (e.kind == Event::kButton && !e.flag && s.held && draggedThisFrame) break;
    s.queue.pop_front();
    bool stop = false;
    switch (e.kind) {
      case Event::kMove:
        draggedThisFrame = draggedThisFrame || (s.held && e.position != s.position);
        s.position = e.position;
        s.pointer = e.pointer;
        break;
      case Event::kButton:
        s.position = e.position;
        s.pointer = e.pointer;
        if (e.flag != s.held) {
          s.held = e.flag;
          (e.flag ? s.down : s.up) = true;
          stop = true;
        }
        break;
      case Event::kBack:
        s.back = true;
        break;
      case Event::kWheel:
        s.wheel += e.steps;
        break;
      case Event::kFocus:
        s.focused = e.flag;
        if (!e.flag && s.held) {  // losing focus mid-drag ends the touch
          s.held = false;
          s.up = true;
          stop = true;
        }
        break;
    }
    if (stop) break;
  }
}

void Input::Reset() { S() = State(); }

}  // namespace platform
