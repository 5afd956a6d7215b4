// The pasta street's characters carry the parts the customers' code and the
// kitchens look up by name, come as ten different people with every face, and
// stand in states named like the triggers that call them.

#include <gtest/gtest.h>

#include <set>

#include "customer_fixture.h"
#include "customers/customer_id.h"

namespace kalvette::testing {
namespace {

class Characters : public CounterTest {
 protected:
  Characters() { BuildCounter(); }
};

TEST_F(Characters, EachHasItsEightPartsByName) {
  ASSERT_EQ(handler->Customers.size(), 10u);
  const std::set<std::string> parts = {
      "ItemPlace", "Item Pos", "Special Item Pos", "WaitingBar", "SpecialItemWaitingBar", "LikeMarker", "Hearts"};
  std::set<std::string> bodies;
  for (auto& c : handler->Customers) {
    ASSERT_EQ(c->ChildCount(), 8) << c->name;
    EXPECT_EQ(CustomerHandler::customerDefaultChildCount, 8);
    std::set<std::string> named;
    for (int i = 1; i < 8; ++i) named.insert(c->Child(i)->name);
    EXPECT_EQ(named, parts) << c->name;
    EXPECT_NE(c->name.find("Customer"), std::string::npos) << "the kitchens know a customer by its name";
    bodies.insert(c->Child(0)->name);
    EXPECT_EQ(c->Find("Item Pos")->ChildCount(), 3);
    EXPECT_EQ(c->Find("WaitingBar")->ChildCount(), 1) << "the bar is the first child of its frame";
  }
  EXPECT_EQ(bodies.size(), 10u) << "ten different people";
  std::set<int> kinds;
  for (auto& c : handler->Customers) {
    c->SetActive(true);  // a character knows its kind once it first comes on
    kinds.insert(c->GetComponent<CustomerID>()->iCustomerDailyQuestID);
  }
  EXPECT_EQ(kinds, (std::set<int>{-1, 1, 2, 3, 4, 5, 6})) << "every kind of person the quests count";
}

TEST_F(Characters, EveryMoodHasItsFaceAndItsStateAndEveryoneAVoice) {
  const auto art = CustomerArt();
  for (const auto& look : PastaCustomerLooks())
    for (int face = 0; face < 6; ++face)
      EXPECT_TRUE(art(std::string(look.kind) + std::to_string(face))) << look.kind << face;
  for (auto& c : handler->Customers) {
    c->SetActive(true);
    auto* move = c->GetComponent<MoveCustomer>();
    auto* animator = move->customerAnimator.Get();
    ASSERT_TRUE(animator);
    for (const char* trigger : {"NoExpression", "Disappointed", "Angry", "Furious", "Normal", "Walk",
                                "NoExpressionWalk", "DisappointedWalk", "AngryWalk"}) {
      move->ResetAnimatorTriggerValues();
      animator->SetTrigger(trigger);
      Frames(1);
      EXPECT_EQ(animator->CurrentStateName(), trigger) << c->name;
    }
    EXPECT_EQ(c->GetComponent<MoveCustomer>()->customerVoices.size(), 6u);
    c->SetActive(false);
  }
}

TEST_F(Characters, WalkingBobsAndSwaysTheBody) {
  platform::Node& c = *handler->Customers[0];
  c.SetActive(true);
  auto* animator = c.GetComponent<MoveCustomer>()->customerAnimator.Get();
  animator->SetTrigger("Walk");
  float highest = 0, widest = 0;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    highest = std::max(highest, c.Child(0)->LocalPosition().y);
    widest = std::max(widest, std::abs(c.Child(0)->LocalEulerZ() > 180 ? c.Child(0)->LocalEulerZ() - 360
                                                                       : c.Child(0)->LocalEulerZ()));
  }
  EXPECT_GT(highest, 0.1f);
  EXPECT_GT(widest, 3.0f);
}

}  // namespace
}  // namespace kalvette::testing
