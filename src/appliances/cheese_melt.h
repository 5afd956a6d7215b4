#pragma once
// Cheese laid over the food in a pan: it shows on top of the food at once and
// melts into it a moment later, when the street renames and repaints the food.
// A second slice starts the wait again; emptying the pan or burning its food
// stops a melt under way, and nothing follows it.
//
// The melt sits on the pan's node beside its FryingPanDetails; its cheese is a
// child drawn over the pan's item.

#include <functional>
#include <memory>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace kalvette {

class CheeseMelt : public platform::Component {
 public:
  // Seconds of game time the cheese takes to melt.
  static constexpr double kMeltSeconds = 1.5;

  platform::Ref<platform::Node> cheese;
  // What the melted food becomes; called once a melt completes.
  std::function<void()> melted;

  // Lays the cheese on, drawn just above the pan's item, with this picture
  // (none: the one it has), and starts the wait (cancelling one under way).
  void MeltCheese(std::shared_ptr<platform::Sprite> picture, int itemOrder);
  // Hides the cheese and forgets a melt under way; safe without cheese.
  void StopMeltingCheese();
  bool Melting() const { return IsInvoking(&CheeseMelt::WaitForCheeseMelting); }

 private:
  void WaitForCheeseMelting();
};

}  // namespace kalvette
