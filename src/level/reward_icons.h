#pragma once
// One flying reward icon. It flies one of two ways, chosen when it is made:
// by the physics step, turning its nose toward the counter and speeding up
// once clear of where it started; or, while the game's time is slowed or
// stopped (a paused level) or over the daily-quest panel of a level map, by a
// real-time glide that gathers speed frame by frame. On landing it tells the
// spawner, which switches the counter's animation and pays what the icon
// carries, then removes itself.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/particle_system.h"
#include "shell/visual_helpers/unscaled_particles.h"

namespace kalvette {

class MoveCollectable : public platform::Component {
 public:
  static constexpr float kArrivedWithin = 0.75f;  // world units, in the x-y plane
  static constexpr float kSetOffDelay = 0.2f;     // real seconds before a glide sets off
  static constexpr float kGlideSpeed = 5;         // world units a frame, times lerpTime
  static constexpr float kGlideGathers = 0.002f;  // lerpTime grows by this each frame
  static constexpr float kBoostBeyond = 2;        // world units from the start, then three times the speed
  static constexpr float kMaxTurn = 150;

  glm::vec3 targetPos{0};
  glm::vec3 originalPos{0};
  glm::vec3 targetScale{0.35f, 0.35f, 0.45f};
  glm::vec3 originalScale{1};
  float speed = 4;         // world units a second in the physics step
  float lerpTime = 0.02f;  // the glide's growing step factor
  float turn = 2.5f;
  float lastTurn = 0;
  bool isFirstCoinAdded = false;
  bool isLastCoinAdded = false;
  bool isXP = false;
  bool isGold = false;                        // a gem: it lands on the gem counter
  bool isTicket = false;                      // an event's ticket: no counter of the HUD takes it
  platform::Ref<platform::Animator> landsOn;  // a ticket's, or a gem's, own counter, when it swells
  int achievementId = -1;
  int missionSetID = -1;
  int missionID = -1;
  int questId = -1;
  int coinsAdded = 0;
  int goldsAdded = 0;
  bool enableFixedUpdate = false;
  bool enableCoroutine = false;
  std::vector<platform::Ref<ParticleAnimatorUnscaleTime>> particleAnimatorUnscaleTime;
  std::vector<platform::Ref<platform::ParticleSystem>> particleSystemRenderer;

  // The held reward this icon pays (see rewards_in_flight.h); 0 for none.
  int heldReward = 0;

  // Puts an icon at a point of its holder.
  static void Place(platform::Node& icon, glm::vec3 at);

  // Switches the icon to the physics flight.
  void EnableMovement();
  // Picks the flight for where the icon is now; the spawner calls it as it makes the icon.
  void ChooseFlight();
  bool Landed() const { return landed_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Glide();
  void PhysicsStep();
  void Land();
  void SetRealTimeParticles(bool on);
  void KeepSparksWithIcon();

  bool chosen_ = false;
  bool landed_ = false;
  float waited_ = 0;
  glm::vec3 velocity_{0};  // the icon's body, world units a second
  bool kinematic_ = true;
};

}  // namespace kalvette
