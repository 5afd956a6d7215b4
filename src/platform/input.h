#pragma once
// Touch and keys as the game sees them, one state per frame. Mouse and
// finger are the same touch, told apart only where a finger would hide what
// it carries; Escape (or the phone's back key) is the back key. The window
// and the test driver feed events in; each frame takes at most one press or
// release, so a quick tap still spans two frames.

#include <glm/glm.hpp>

namespace platform {

// What moves the pointer: a finger covers what lies under it, a mouse does not.
enum class PointerKind { kTouch, kMouse };

class Input {
 public:
  // --- this frame ---
  static glm::vec2 PointerPosition();  // screen pixels, y down
  static bool PointerDown();           // pressed this frame
  static bool PointerHeld();           // pressed now
  static bool PointerUp();             // released this frame
  static PointerKind Pointer();        // what fed the pointer's last event
  static bool BackPressed();           // the back key went down this frame
  // Hides this frame's back key from whoever reads it later in the frame: a press that
  // already moved the player on must not also act on what it opened.
  static void UseUpBack();
  static float Wheel();  // scroll steps this frame, up positive
  static bool Focused();
  static inline bool multiTouchEnabled = true;

  // --- feeding, between frames ---
  static void FeedPointerMove(glm::vec2 position, PointerKind kind = PointerKind::kTouch);
  static void FeedPointerButton(bool pressed, glm::vec2 position, PointerKind kind = PointerKind::kTouch);
  static void FeedBack();
  static void FeedWheel(float steps);
  // Losing focus ends a touch in progress.
  static void FeedFocus(bool focused);

  // Latches fed events into this frame's state (the world calls it first thing).
  static void BeginFrame();
  static void Reset();
  static bool HasQueuedEvents();
};

}  // namespace platform
