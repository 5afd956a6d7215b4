/*
 * Moves a node toward its target once a frame, then plays the burst belonging to the current play
 * mode and removes the node. Start launches the routine, which ends by scheduling DestroyTrail.
 */
#include "events/trail_movement.h"

#include <glm/glm.hpp>

#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "level/play_mode.h"
#include "platform/tween_move_towards.h"
#include "platform/world.h"
#include "state/run_context.h"

namespace kalvette {

namespace {
constexpr float kStepPerFrame = 1.5f;
constexpr double kLingerSeconds = 0.5;
}  // namespace

void TrailMovement::Start() {
  StartRoutine(Movement());
  rb = node().GetComponent<platform::Rigidbody>();
  // A kinematic body is not pushed by forces or gravity, so only the routine moves the trail.
  if (rb) rb->isKinematic = true;
}

platform::Routine TrailMovement::Movement() {
  auto apart = [this] {
    return glm::distance(glm::vec2(node().Position()), glm::vec2(targetTransform->Position())) > 0;
  };
  // The target is tested first on every pass because apart dereferences it. The last step is
  // shortened to land on the target: 4 units take steps of 1.5, 1.5 and 1.
  while (targetTransform && apart()) {
    node().SetLocalPosition(platform::MoveTowards(node().Position(), targetTransform->Position(), kStepPerFrame));
    co_await platform::EndOfFrame();
  }
  // A customer who left before the trail arrived gets no burst.
  if (targetTransform) {
    if (PlayMode::Current().Is(PlayModeKind::kCelebrityChef)) {
      if (QuilloEventMaster* event = QuilloEventMaster::Instance()) {
        event->quilloEventparticlehandler.PlayCustomerBlastParticle(*targetTransform);
      }
    } else if (SuperChefMaster* event = SuperChefMaster::Instance()) {
      event->superchefparticlehandler.PlayCustomerBlastParticle(*targetTransform);
    }
  }
  Invoke(&TrailMovement::DestroyTrail, kLingerSeconds);
}

void TrailMovement::DestroyTrail() { platform::Destroy(node()); }

}  // namespace kalvette
