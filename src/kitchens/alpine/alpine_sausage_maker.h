#pragma once
// The Alpine kitchen's sausage maker: up to three units side by side, each
// with a switch and a red and a green lamp. A tap on a unit's switch starts
// it; after the maker's preparation time the unit holds one raw bratwurst,
// which a tap sends into a free pan. A unit makes one at a time and starts
// again only once its bratwurst was taken. The roller on top turns while any
// unit works. With the automatic cooker the maker stands idle.

#include <array>
#include <vector>

#include "kitchen/kitchen_records.h"
#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

struct SausageMakerUnit {
  bool isWorking = false;
  platform::Ref<platform::Node> sausageMaker;  // the unit's body, shown within the capacity
  platform::Ref<platform::Node> sausage;       // the finished raw bratwurst; shown = held
  platform::Ref<platform::Node> redLight, greenlight;
  platform::Ref<platform::Node> sausageMakerSwitchOFF, sausageMakerSwitchON;
  platform::Ref<platform::Node> sausageSwitchCollider;  // the switch's touch area; hidden while working
  platform::Ref<platform::Node> sausageMakerParticle;   // the mincing puffs while working
};

class SausageMaker : public platform::Component {
 public:
  static constexpr int kUnits = 3;
  // The switch's click before the unit starts to work.
  static constexpr double kSwitchClickSeconds = 0.3;

  static SausageMaker* instance();

  std::array<SausageMakerUnit, kUnits> sausageUnit;
  std::array<platform::Ref<platform::Node>, 2> roller;  // two pictures of the turning roller
  SpriteList sausageSprite;                             // the raw bratwurst by the sausage's level

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The units within the maker's capacity made ready, the others hidden.
  void ChangeSpriteAccordingToUpgrade();
  void InitIdleSausageUnit(int unitIndex);
  // Starts the unit of switch `unitIndex` (1 to 3); a unit still holding its
  // bratwurst, already working or beyond the capacity does nothing.
  void StartSausageUnit(int unitIndex);
  bool CheckForStartAnim() const;
  // The unit (0 to 2) holds a finished bratwurst.
  bool Holding(int unit) const;
  // The unit's bratwurst went into a pan: the unit is free again.
  void Take(int unit);
  // Every unit idle and empty, its routine stopped (a level left or retried).
  void ResetUnits();
  // The units in use at the maker's stored level.
  int InUse() const;

 private:
  platform::Routine StartSausageUnitWorking(int unit);
  platform::Routine AnimateRoller();
  std::array<platform::RoutineId, kUnits> working_{};
  bool automatic_ = false;
};

}  // namespace kalvette
