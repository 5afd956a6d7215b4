#pragma once
// The customers of the level being played. It turns the level definition into
// the level's customers when the level begins, lets those who are due walk in
// to free counter places on the level clock, and answers what the customers
// still owe. Each customer's live record is shared with the character playing
// it, so a change made by a kitchen is seen everywhere at once.

#include <array>
#include <memory>
#include <vector>

#include "customers/customer_records.h"
#include "customers/order_icon_layout.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

using CustomerRecord = std::shared_ptr<CustomerDetail>;

class CustomerHandler : public platform::Component {
 public:
  static CustomerHandler* instance() { return platform::Instance<CustomerHandler>::Get(); }
  // Parts of a character before its order icons; set for the street when the handler is made.
  static inline int customerDefaultChildCount = 8;

  std::vector<CustomerRecord> customerDetails;           // live
  std::vector<CustomerRecord> customerDetailsForTotal;   // as loaded
  std::vector<CustomerRecord> cDetails;                  // those who came in, in arrival order
  std::vector<int> customerDemandingSpecialItem;         // scratch of the dessert draw
  std::vector<platform::Ref<platform::Node>> Customers;  // the scene's characters, at most ten
  std::vector<platform::Ref<platform::Node>> item;       // the street's dish templates by product offset
  float startTime = 0;                                   // game seconds at which the level clock read 0
  float time = 0;                                        // the level clock
  int timeCount = 0;                                     // whole seconds of the spawn clock, moved on by the level loop

  // Where order icons stand in the bubble (a street's layout gives its own).
  static constexpr std::array<float, 3> offsetY = {0.764f, -0.025f, -0.775f};

  void Awake() override;
  void Start() override;

  // The level begins: its customers from the level definition.
  void StartLevel() { LoadLevel(); }
  void LoadLevel();
  // A lesson lets the level clock run again from `start`, but never so that it shows more time left
  // than it did while the lesson held it, nor more than 2 s less: lessons mark their beginning in two
  // ways (the game second or the lesson customer's second), and a mark left by another lesson once gave
  // most of a minute back, or could take the whole level away.
  static constexpr float kMostAResumeTakes = 2;
  void ResumeClock(float start);
  // The guests and the seconds the street's exterior items add to every level, which the level
  // start adds to the level's own; the goal card shows them before it.
  static int ExtraCustomers();
  static int ExtraSeconds();
  // Lets in every due customer while places are free; none when a due one found no place.
  std::vector<CustomerRecord>* GetCustomerToBeCome();
  // Coins lying in, or still to come out of, the piles of billed customers.
  int CoinAmountForServedCustomerWhoDidNotPaid() const;
  // Sends away every character whose customer ran out of patience.
  void WaitTimeOver();
  // Builds the arriving customer's order icons (hidden) and its dessert order, and marks the order made.
  void GetOrder(int customerToCome, int availableCustomer);
  // The street's art the order icons are painted from; the street's kitchen scene binds it.
  OrderPictures orderPictures;

  // In the event modes everyone who leaves makes room for a copy of a listed customer, due 3 s after the last.
  void AppendReplacementCustomer();

  // The character now playing that customer, or null.
  platform::Node* CharacterOf(int customerId) const;

 private:
  void ResetLevelCounters();
  void ReadRows();
  void DrawDesserts();
  void ApplyInteriorBonuses();
  void DeriveStarTargets();
  bool LetIn(int customer, int character, int place);
  int DrawCharacter() const;
};

}  // namespace kalvette
