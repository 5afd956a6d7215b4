#pragma once
// What a customer character is: which customer it plays now, what kind of
// person it is for the daily quests, and the traits some missions count.

#include <string_view>

#include "platform/component.h"

namespace kalvette {

class CustomerID : public platform::Component {
 public:
  int ID = -1;                     // the customer played now
  int iCustomerDailyQuestID = -1;  // the kind of person, for the daily quests

  void Awake() override;
};

// The kind of person a character is, read from the name of its animated body.
int CustomerKindFromName(std::string_view name, int cityID);

class CustomerCharacterstics : public platform::Component {
 public:
  bool isWearingGlasses = false;
  bool isKid = false;
  bool isWoman = false;
};

}  // namespace kalvette
