#pragma once
// An appliance that cooks for its plates in batches (an oven, a fryer, a
// steamer): a tap starts one batch, which after the appliance's cooking time
// fills every empty plate in use. The automatic form starts the next batch by
// itself whenever a plate is empty. A batch already cooking ignores taps.

#include <functional>
#include <optional>

#include "appliances/still_cooking.h"
#include "kitchen/kitchen_records.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "shell/sound_id.h"

namespace kalvette {

class PlateBatchCooker : public platform::Component, public CooksUntilReady {
 public:
  NodeList plates;  // the dishes; each sits on a holder carrying its PlateDetails
  int ingredient = 0;
  int applianceRow = 0;
  int city = 0;  // the street whose appliance row it reads; the scene sets it from its street
  bool automatic = false;
  // The automatic form may cook more plates, or faster, than the row says.
  std::optional<int> automaticCapacity;
  std::optional<int> automaticSeconds;
  // Lit while a batch cooks; the idle light, when there is one, while none does.
  platform::Ref<platform::Node> busyLight;
  platform::Ref<platform::Node> idleLight;
  // The hand-worked form's door or lid shutting as a batch goes in, before its
  // start sound, and opening as its plates come out.
  std::optional<SoundState> closeSound, openSound;
  std::optional<SoundState> startSound;
  std::optional<SoundState> readySound;
  // Seconds from the ready sound, when the lights say ready, to the plates
  // filling; an automatic form with a moving part hands them out as it stops.
  double readyPause = 0;
  // An automatic form with a moving part starts quietly and plays this as the
  // part turns, for the batch's last second.
  std::optional<SoundState> automaticTurnSound;
  // An automatic form that starts with a sound of its own (a hum in place of
  // the hand-worked form's sizzle).
  std::optional<SoundState> automaticStartSound;
  std::function<void()> onStarted;
  std::function<void()> onReady;

  bool Busy() const { return busy_; }
  // A batch is in: its busy lamp, or the appliance, answers a touch.
  bool StillCooking() const override { return Busy(); }
  platform::Node& CookingSign() override { return busyLight ? *busyLight : node(); }
  // Starts a batch unless one is cooking or no plate in use is empty.
  void StartNow();
  // The plates in use, from the appliance row's capacity.
  int InUse() const;
  // How long a batch cooks.
  int Seconds() const;
  // Empties every plate and stops the batch (a level left or retried).
  void Clear();

 private:
  platform::Routine Cook();
  bool AnyEmpty() const;
  bool Turns() const;
  void Light(bool busy);
  bool busy_ = false;
};

}  // namespace kalvette
