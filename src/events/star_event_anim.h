#pragma once
// The stars a level adds to the star haul, flying from the result screen's
// stars into its jar. Each landed star adds one to the jar; the total they
// will reach is kept while they fly, so leaving the result screen early still
// counts them all on the next map screen.

#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace kalvette {

class StarEventAnim : public platform::Component {
 public:
  static StarEventAnim* Instance();

  std::array<platform::Ref<platform::Node>, 3> starObjects;    // templates; created where each stands
  platform::Ref<platform::Node> starDestinationPos;            // the result screen's jar
  std::vector<platform::Ref<platform::Node>> starsObjectList;  // in flight, in the order created

  // Flies `stars` (1 to 3) new stars into the jar.
  void InstantiateStarsForAnim(int stars);
  // Removes the stars still in flight (the result screen is left).
  void DestroyAllObjects();

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine MoveStars(platform::Ref<platform::Node> star, double delay, bool last);
  static StarEventAnim* live_;
};

}  // namespace kalvette
