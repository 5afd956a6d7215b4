#pragma once
// The four ice-cream makers of the counter. A cone set under a maker fills
// while the maker is switched on: the pour counter climbs 0.3 s a tick, and
// once it reaches the makers' preparation time the scoop is ready and may
// take toppings. A maker left on overflows the cone ten seconds later; a
// ready cone left standing melts twenty seconds after it was ready. Either
// ruins the cone, which then takes no more pouring.
//
// The ticks run on the game clock (a repeating call a maker, a routine a
// ready cone), so a paused level pauses them too.
//
// Scene shape, a maker: the cone holder on its slot (a ProductManager whose
// children are "IceCream", the scoop, and "WaffleCone", whose first child is
// the empty cone's picture), the mark that a cone stands there, the stream
// (its first child "ice drop" is the drip), the melt effect, the ready mark
// and the two lamps. Each maker's tap target carries an IcecreamMakerDetails.

#include <array>
#include <memory>

#include "kitchens/icecream/icecream_product_ids.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class ProductManager;

// Which maker a tap target belongs to.
class IcecreamMakerDetails : public platform::Component {
 public:
  int ID = 0;  // 0 lavender, 1 raspberry, 2 caramel, 3 matcha
  // A tap on the maker, where no kitchen takes the touch itself.
  void OnMouseDown() override;
};

// The kitchen's side of its makers: lessons and missions listen here.
class IcecreamMakerWatcher {
 public:
  virtual ~IcecreamMakerWatcher() = default;
  virtual void ScoopReady(int maker) {}
  virtual void ConeRuined(int maker) {}  // overflowed or melted
  virtual void MakerSwitched(int maker, bool on) {}
};

struct IcecreamMakerParts {
  platform::Ref<platform::Node> cone;        // the cone holder on the maker's slot
  platform::Ref<platform::Node> coneStands;  // shown while a cone stands under the maker
  platform::Ref<platform::Node> stream;      // the pour; its first child is the drip
  platform::Ref<platform::Node> melt;
  platform::Ref<platform::Node> readyMark;
  platform::Ref<platform::SpriteRenderer> lightOn, lightOff;
  std::shared_ptr<platform::Sprite> scoop, melted;
};

class IcecreamMakers : public platform::Component {
 public:
  static constexpr int kMakers = icecream::kMakers;
  static constexpr float kTick = 0.3f;
  static constexpr float kReadyWindow = 0.5f;
  static constexpr float kOverflowAfter = 10;  // seconds of pouring past ready
  static constexpr float kMeltingAt = 16;      // seconds a ready cone has stood
  static constexpr float kMeltedAt = 20;

  std::array<IcecreamMakerParts, kMakers> makers;
  std::array<bool, kMakers> isicecreamOnOff{};
  // Seconds of pouring to a ready scoop, the same for every maker.
  float icecreemMakerPreparationtime = 5;
  // Kept in 32-bit floats: ten ticks of 0.3 sum to just under 3.
  std::array<float, kMakers> currentPreparationsTimeIcecreams{};
  std::array<float, kMakers> timerForIcecreaMmelt{};
  // The maker reached ready in its current pour: Lavenderready, raspberry, caramelready, matchaReady.
  std::array<bool, kMakers> readyFlags{};
  // The first level's lesson holds the lavender maker's count at ready.
  bool isIceCreamPrepared = false;
  bool lessonHoldsLavender = false;
  // A lesson step shows: the lavender cone neither melts nor shows its overflow.
  bool lessonShowing = false;
  platform::Ref<platform::Component> watcher;  // an IcecreamMakerWatcher, when the kitchen listens

  static IcecreamMakers* instance();
  void Awake() override;

  // A tap on maker `index`: it switches, with its click.
  void TapMaker(int index);
  void StartIcecreamMake(int index, bool isStart);
  // A cone was set under maker `index`.
  void StartpouringIcecream(int index);
  // The cone left the maker's slot (served, moved to the fridge, thrown away).
  void ConeTaken(int index);
  // Empties the maker's cone and counters, and shows a clean scoop.
  void ResetIcecreamInIcecreamMaker(int index);
  // Every maker off and at nought, as a level starts.
  void SwitchAllOff();
  // The level ended: ticks, routines and pour sounds stop.
  void ResetIcecreamAudio();

  ProductManager* Cone(int index) const;
  bool Ready(int index) const { return readyFlags[static_cast<std::size_t>(index)]; }
  bool Ruined(int index) const;
  void IcecreamMakerOnOffLight(int index);

  // The repeating pour ticks, one a maker.
  void Preparelavender() { Pour(0); }
  void PrepareRaspberry() { Pour(1); }
  void PreparerCaramel() { Pour(2); }
  void PrepareMatcha() { Pour(3); }

 private:
  using Tick = void (IcecreamMakers::*)();
  static Tick TickOf(int index);
  void Pour(int index);
  void ScoopIsReady(int index, ProductManager& cone);
  void Overflow(int index, ProductManager& cone);
  void Ruin(int index, ProductManager& cone);
  // The counter is cleared and, with it, the pour's ready.
  void ClearPour(int index);
  platform::Routine ClaculateTimeAfterIcecreammade(int index);
  platform::Routine StartParticleIceDrop(int index);
  IcecreamMakerWatcher* Watcher() const;
  std::array<platform::RoutineId, kMakers> meltRoutine_{};
  std::array<platform::RoutineId, kMakers> dripRoutine_{};
};

}  // namespace kalvette
