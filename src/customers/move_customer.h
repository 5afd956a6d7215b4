#pragma once
// A customer character: who it plays, how it walks and waits, and its dessert
// order. TODO(customers): the walk, the patience bar and the dessert bubble;
// the fields serving writes and the calls it makes.

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "customers/customer_detail.h"
#include "platform/animator.h"
#include "platform/audio_clip.h"
#include "platform/component.h"

namespace kalvette {

class MoveCustomer : public platform::Component {
 public:
  int customerID = 0;
  int customerNumber = 0;      // the character's index among the counter's characters
  float increaseBy = 0;        // bar height to give back on the next tick
  float decreamentAmount = 0;  // bar height lost per tick
  bool isGoing = false;
  glm::vec3 target{0};
  std::vector<glm::vec3> customerGoingTarget;
  std::optional<std::vector<SpecialItemDetail>> customerOrderedSpecialItem;
  std::vector<std::shared_ptr<CustomerDetail>> customerDetail;
  platform::Ref<platform::Animator> customerAnimator;
  std::vector<std::shared_ptr<const platform::AudioClip>> customerVoices;

  void InstantiateCheeseCake() {}
  void InstantiateBruschetta() {}
  void DestroySpecialItem() {}
};

// Which customer a character plays now, and its kind for the daily quests.
class CustomerID : public platform::Component {
 public:
  int ID = 0;
  int iCustomerDailyQuestID = -1;
};

class CustomerCharacterstics : public platform::Component {
 public:
  bool isWearingGlasses = false;
  bool isKid = false;
  bool isWoman = false;
};

}  // namespace kalvette
