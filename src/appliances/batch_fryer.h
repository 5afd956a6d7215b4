#pragma once
// A fryer or griddle that cooks its portions in batches. A tap starts one
// batch and further taps are ignored until it is done; when it is done the
// ready portions fill the appliance's empty slots and the appliance is free
// again.
//
// A slot is in one of three states:
//   - empty: the slot is hidden; a batch fills it;
//   - ready: shown with its picture on; the player may take its portion;
//   - taken: shown with its picture off while its portion rides in the hand.
// A taken slot is not empty: a batch ending while the portion is carried
// leaves it alone, so the portion is never replaced under the player's
// finger. The portion either comes back (`PutBack`, ready again) or is used
// on a dish or served (`UseUp`, empty for the next batch).
//
// Capacity and batch time come from one appliance row of the current
// street's upgrade catalogue; the chef challenge cooks at the top level for
// its own fixed time. What the appliance looks like while it cooks and what a
// filled slot holds are the street's: it gives them as hooks.

#include <functional>
#include <optional>
#include <vector>

#include "appliances/still_cooking.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "shell/sound_state.h"

namespace kalvette {

class BatchFryer : public platform::Component, public CooksUntilReady {
 public:
  // Which empty slots a batch fills.
  enum class Fill {
    kWithinCapacity,  // the empty ones among the first `capacity` slots
    kFirstEmpty,      // the first `capacity` empty slots, wherever they lie
  };

  struct Rules {
    int applianceRow = 0;
    Fill fill = Fill::kWithinCapacity;
    std::optional<SoundState> tapSound;                                 // every accepted tap, on any screen
    std::optional<SoundState> makingSound;                              // as the batch goes in, on the level screen
    std::optional<SoundState> readySound = SoundState::SFX_ITEM_READY;  // on the level screen
  };

  Rules rules;
  std::vector<platform::Ref<platform::Node>> slots;

  // The street's look, each given the batch's capacity: as a tap is accepted,
  // as the batch starts cooking, and after the ready pause just before the
  // slots fill.
  std::function<void(int capacity)> onTap;
  std::function<void(int capacity)> onCooking;
  std::function<void(int capacity)> onDone;
  // Fills one empty slot (already shown again, its picture on): its record,
  // picture and collider.
  std::function<void(platform::Node& slot, int index)> fillSlot;

  // Seconds between the ready sound and the slots filling.
  static constexpr double kReadyPause = 0.35;

  bool Busy() const { return busy_; }
  // A batch is in: the appliance answers a touch.
  bool StillCooking() const override { return Busy(); }
  platform::Node& CookingSign() override { return node(); }
  // The slots a batch fills, from the appliance row at its effective level.
  int Capacity() const;
  // How long a batch cooks.
  double Seconds() const;
  // Starts a batch unless one is cooking; says whether it did. A batch with
  // every slot full still runs its course and fills nothing.
  bool StartNow();

  bool IsEmpty(int slot) const;
  bool IsReady(int slot) const;
  bool IsTaken(int slot) const;
  // The portion of a ready slot goes into the hand; false when it holds none.
  bool Take(int slot);
  // A taken portion comes back to its slot.
  void PutBack(int slot);
  // A taken or ready portion is gone (on a dish, served, binned): the slot is empty.
  void UseUp(int slot);
  // Every slot empty, for a level left or retried. A batch that is cooking
  // still fills them when it is done.
  void EmptyAll();

 private:
  platform::Routine Cook();
  platform::Node* Slot(int i) const;
  bool busy_ = false;
};

}  // namespace kalvette
