/*
 * Runs the makers from the tap to the ruined cone. A tap flips a maker's switch and
 * StartIcecreamMake starts a repeating tick, which adds to that maker's pour count in Pour. At the
 * preparation time ScoopIsReady gives the cone its flavour and starts the melt routine; too long a
 * pour or too long a wait both end in Ruin. The arrays share one maker index, and the pour count
 * also keeps the melt routine alive, so clearing it ends both. The kitchen has to report a cone
 * set down or taken away, or the counts of one cone pass to the next.
 */
#include "kitchens/icecream/icecream_makers.h"

#include <algorithm>

#include "kitchen/kitchen.h"
#include "kitchen/product_manager.h"
#include "kitchens/icecream/icecream_menu.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"

namespace kalvette {

namespace {

struct ScoopPose {
  glm::vec3 scale, position;
};
constexpr ScoopPose kPartial{{0.63f, 0.3f, 1}, {0.063f, 0.572f, 1}};
constexpr ScoopPose kReady{{0.583f, 0.593f, 1}, {0.0545f, 0.7f, 1}};
constexpr ScoopPose kRuined{{0.95f, 0.85f, 1}, {0.081f, 0.414f, 1}};
constexpr ScoopPose kClean{{0.583f, 0.593f, 1}, {0.0546f, 0.699f, -1.194f}};
constexpr int kReadyOrder = 10;
constexpr int kRuinedOrder = 14;

void Pose(platform::Node& scoop, const ScoopPose& pose) {
  scoop.SetLocalScale(pose.scale);
  scoop.SetLocalPosition(pose.position);
}

platform::SpriteRenderer* Picture(platform::Node* node) {
  return node ? node->GetComponent<platform::SpriteRenderer>() : nullptr;
}

// The node is made active before its particles play and stopped before it is hidden, since
// particles on an inactive node would not run.
void Effect(platform::Node* node, bool on) {
  if (!node) return;
  if (on) node->SetActive(true);
  if (auto* particles = node->GetComponent<platform::ParticleSystem>()) {
    if (on)
      particles->Play();
    else
      particles->Stop();
  }
  if (!on) node->SetActive(false);
}

void Sfx(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void PourSound(int index, bool on) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (on)
    sound->PlayIcecreamPouring(index);
  else
    sound->StopIcecreamPouring(index);
}

}  // namespace

void IcecreamMakerDetails::OnMouseDown() {
  if (Kitchen::Current()) return;  // the kitchen's own touch rules take it
  if (IcecreamMakers* makers = IcecreamMakers::instance()) makers->TapMaker(ID);
}

IcecreamMakers* IcecreamMakers::instance() { return platform::Instance<IcecreamMakers>::Get(); }

// The first instance to wake keeps the place; a later one does not replace it.
void IcecreamMakers::Awake() {
  if (!platform::Instance<IcecreamMakers>::Get()) platform::Instance<IcecreamMakers>::Set(this);
}

// Null when nothing is set or when the component does not implement the watcher interface, so
// callers test it before each call.
IcecreamMakerWatcher* IcecreamMakers::Watcher() const { return dynamic_cast<IcecreamMakerWatcher*>(watcher.Get()); }

// The repeating calls are told apart by member function and carry no index, so each maker has its
// own. Cancelling one maker's tick leaves the others running.
IcecreamMakers::Tick IcecreamMakers::TickOf(int index) {
  static constexpr Tick kTicks[kMakers] = {&IcecreamMakers::Preparelavender, &IcecreamMakers::PrepareRaspberry,
                                           &IcecreamMakers::PreparerCaramel, &IcecreamMakers::PrepareMatcha};
  return kTicks[index];
}

ProductManager* IcecreamMakers::Cone(int index) const {
  platform::Node* cone = makers[static_cast<std::size_t>(index)].cone.Get();
  return cone ? cone->GetComponent<ProductManager>() : nullptr;
}

bool IcecreamMakers::Ruined(int index) const {
  ProductManager* cone = Cone(index);
  return cone && cone->didOverflowicecream;
}

// The range check is made here; the other methods use the index as it comes and need 0 to 3.
void IcecreamMakers::TapMaker(int index) {
  if (index < 0 || index >= kMakers) return;
  const auto at = static_cast<std::size_t>(index);
  isicecreamOnOff[at] = !isicecreamOnOff[at];
  Sfx(SoundState::SFX_ICECREAM_MAKER_TAP);
  StartIcecreamMake(index, isicecreamOnOff[at]);
}

void IcecreamMakers::StartIcecreamMake(int index, bool isStart) {
  const auto at = static_cast<std::size_t>(index);
  IcecreamMakerParts& maker = makers[at];
  // Set here as well as in TapMaker, so a direct call keeps the switch in step.
  isicecreamOnOff[at] = isStart;
  platform::Node* stream = maker.stream.Get();
  platform::Node* drip = stream && stream->ChildCount() > 0 ? stream->Child(0) : nullptr;
  const bool coneStands = maker.coneStands && maker.coneStands->ActiveSelf();
  if (isStart) {
    PourSound(index, true);
    // The drip is for an empty slot: it follows a second later, when no cone stands under the
    // stream.
    if (!coneStands) dripRoutine_[at] = StartRoutine(StartParticleIceDrop(index));
    if (maker.readyMark)
      maker.readyMark->SetActive(currentPreparationsTimeIcecreams[at] >= icecreemMakerPreparationtime);
    Effect(stream, true);
    // A ruined cone takes no more: the stream shows, nothing counts. Ready stays
    // as it is: a maker switched off and on again at ready is not ready twice.
    if (coneStands && !Ruined(index)) {
      // Cancelled first, so that two ticks never run for one maker and fill the cone at double
      // speed.
      CancelInvoke(TickOf(index));
      InvokeRepeating(TickOf(index), 0, kTick);
    }
  } else {
    if (maker.readyMark) maker.readyMark->SetActive(false);
    if (drip && drip->ActiveSelf()) Effect(drip, false);
    Effect(stream, false);
    // Stops a drip still waiting out its second, which would otherwise start on a maker that is
    // off.
    if (dripRoutine_[at]) StopRoutine(dripRoutine_[at]);
    dripRoutine_[at] = {};
    PourSound(index, false);
    CancelInvoke(TickOf(index));
    // Lets go of the lavender count that the lesson held at ready.
    if (index == 0 && lessonHoldsLavender) isIceCreamPrepared = false;
  }
  // Comes after the stream has changed, because the lamps are read from it.
  IcecreamMakerOnOffLight(index);
  if (IcecreamMakerWatcher* w = Watcher()) w->MakerSwitched(index, isStart);
}

void IcecreamMakers::Pour(int index) {
  const auto at = static_cast<std::size_t>(index);
  IcecreamMakerParts& maker = makers[at];
  ProductManager* cone = Cone(index);
  if (!node().ActiveInHierarchy() || !cone || !cone->node().ActiveSelf() || !maker.coneStands ||
      !maker.coneStands->ActiveSelf()) {
    // The tick is left running, so a maker that stays on counts again once a cone stands there.
    return;
  }
  float& poured = currentPreparationsTimeIcecreams[at];
  const float p = icecreemMakerPreparationtime;
  platform::Node* scoop = cone->node().Find("IceCream");
  // Reads the count before this tick is added: 0, 0.3, 0.6, then 0.9, so the small scoop first
  // shows on the fourth tick.
  if (scoop && poured > 0.7f && poured < p) {
    scoop->SetActive(true);
    Pose(*scoop, kPartial);
  }
  if (!(index == 0 && isIceCreamPrepared)) poured += kTick;
  const float c = poured;
  // The window is wider than a tick, so no pour can step over it. With 5 seconds to prepare, 4.8
  // is too early and 5.1 is ready; 5.4 lies in the window too, and the ready flag keeps it from
  // counting twice.
  if (p <= c && c <= p + kReadyWindow && !readyFlags[at]) {
    ScoopIsReady(index, *cone);
  } else if (c >= p + kOverflowAfter) {
    if (!(index == 0 && lessonShowing)) Overflow(index, *cone);
    // Stops the count even when the lesson spares the cone its overflow.
    CancelInvoke(TickOf(index));
  }
}

void IcecreamMakers::ScoopIsReady(int index, ProductManager& cone) {
  const auto at = static_cast<std::size_t>(index);
  readyFlags[at] = true;
  cone.canPutIngredients = true;
  platform::Node* scoop = cone.node().Find("IceCream");
  if (scoop) {
    // Also undoes the order a ruined scoop left behind, which the reset does not touch.
    if (auto* r = Picture(scoop)) r->sortingOrder = kReadyOrder;
  }
  cone.Add(icecream::kMakerFlavour[at]);
  if (cone.rules) {
    cone.Recompute();
  } else {
    // Without rules the cone is looked up in the menu: candy-floss cone and lavender give L, and a
    // mix that is not on the menu gives -1.
    std::sort(cone.ingredientIDs.begin(), cone.ingredientIDs.end());
    cone.productID = icecream::ConeFor(cone.ingredientIDs).value_or(-1);
  }
  Sfx(SoundState::SFX_ITEM_READY);
  if (scoop) {
    scoop->SetActive(true);
    Pose(*scoop, kReady);
  }
  if (makers[at].readyMark) makers[at].readyMark->SetActive(true);
  if (!(index == 0 && lessonShowing)) {
    // An earlier routine is stopped first, or two would age the same cone.
    if (meltRoutine_[at]) StopRoutine(meltRoutine_[at]);
    meltRoutine_[at] = StartRoutine(ClaculateTimeAfterIcecreammade(index));
  }
  if (index == 0 && lessonHoldsLavender) isIceCreamPrepared = true;
  if (IcecreamMakerWatcher* w = Watcher()) w->ScoopReady(index);
}

void IcecreamMakers::Ruin(int index, ProductManager& cone) {
  const auto at = static_cast<std::size_t>(index);
  if (platform::Node* scoop = cone.node().Find("IceCream")) {
    Pose(*scoop, kRuined);
    if (auto* r = Picture(scoop)) {
      if (makers[at].melted) r->sprite = makers[at].melted;
      r->sortingOrder = kRuinedOrder;
    }
  }
  Effect(makers[at].melt.Get(), true);
  // Set for melted cones as well as overflowed ones. Ruined() reads it, and StartIcecreamMake then
  // starts no tick.
  cone.didOverflowicecream = true;
  cone.canPutIngredients = false;
  Sfx(SoundState::SFX_ICECREAM_OVERFLOW);
  if (IcecreamMakerWatcher* w = Watcher()) w->ConeRuined(index);
}

// The stream, the pour sound and the lamp stay on until the player switches the maker off.
void IcecreamMakers::Overflow(int index, ProductManager& cone) { Ruin(index, cone); }

platform::Routine IcecreamMakers::ClaculateTimeAfterIcecreammade(int index) {
  const auto at = static_cast<std::size_t>(index);
  // Each step is due 0.3 s after the last one was due, not after the frame it
  // ran in, so the steps keep the game clock's pace.
  double due = platform::Time::time();
  // Ends by itself once the pour count is cleared, since that means the cone has gone or a new one
  // began.
  while (currentPreparationsTimeIcecreams[at] >= icecreemMakerPreparationtime) {
    due += kTick;
    co_await platform::Until([due] { return platform::Time::time() >= due - 1e-6; });
    // Looked up again after every wait, because the cone may have changed meanwhile.
    ProductManager* cone = Cone(index);
    if (!cone) break;
    if (cone->didOverflowicecream) {
      timerForIcecreaMmelt[at] = 0;
      break;
    }
    // A hidden cone does not age, and the time it was hidden is not made up later.
    if (!cone->node().ActiveSelf()) continue;
    float& stood = timerForIcecreaMmelt[at];
    stood += kTick;
    // In ticks of 0.3 the melt effect starts at 16.2 and the cone is ruined at 20.1. The next
    // round then sees the ruined flag, clears the timer and ends.
    if (stood >= kMeltedAt) {
      Ruin(index, *cone);
    } else if (stood >= kMeltingAt) {
      platform::Node* melt = makers[at].melt.Get();
      if (melt) {
        melt->SetActive(true);
        if (auto* particles = melt->GetComponent<platform::ParticleSystem>()) {
          const bool shown = cone->node().ChildCount() > 0 && cone->node().Child(0)->ActiveSelf();
          if (shown && !particles->IsPlaying()) particles->Play();
          if (!shown && particles->IsPlaying()) particles->Stop();
        }
      }
    }
  }
  meltRoutine_[at] = {};
}

platform::Routine IcecreamMakers::StartParticleIceDrop(int index) {
  co_await platform::Seconds(1);
  const auto at = static_cast<std::size_t>(index);
  dripRoutine_[at] = {};
  platform::Node* stream = makers[at].stream.Get();
  if (platform::Node* drip = stream ? stream->Find("ice drop") : nullptr) Effect(drip, true);
}

// A new cone under a running stream starts from nought, without what the last one had gathered.
// The ticks themselves come from StartIcecreamMake.
void IcecreamMakers::StartpouringIcecream(int index) {
  const auto at = static_cast<std::size_t>(index);
  Effect(makers[at].melt.Get(), false);
  if (makers[at].stream && makers[at].stream->ActiveSelf()) ClearPour(index);
}

void IcecreamMakers::ClearPour(int index) {
  const auto at = static_cast<std::size_t>(index);
  currentPreparationsTimeIcecreams[at] = 0;
  readyFlags[at] = false;
}

// Ends the cone's pour and melt but leaves the switch and the stream alone, so the maker can go on
// running over an empty slot.
void IcecreamMakers::ConeTaken(int index) {
  const auto at = static_cast<std::size_t>(index);
  ClearPour(index);
  timerForIcecreaMmelt[at] = 0;
  if (meltRoutine_[at]) StopRoutine(meltRoutine_[at]);
  meltRoutine_[at] = {};
  Effect(makers[at].melt.Get(), false);
  if (makers[at].readyMark) makers[at].readyMark->SetActive(false);
  if (makers[at].coneStands) makers[at].coneStands->SetActive(false);
}

void IcecreamMakers::ResetIcecreamInIcecreamMaker(int index) {
  const auto at = static_cast<std::size_t>(index);
  ProductManager* cone = Cone(index);
  // Runs before the null check, so the counters are cleared even when there is no cone holder.
  ConeTaken(index);
  if (!cone) return;
  for (const auto& child : cone->node().Children()) child->SetActive(false);
  // The holder's children were all hidden above; this readies the empty cone's picture for when
  // the waffle is shown again.
  if (platform::Node* waffle = cone->node().Find("WaffleCone"); waffle && waffle->ChildCount() > 0)
    waffle->Child(0)->SetActive(true);
  if (platform::Node* scoop = cone->node().Find("IceCream")) {
    if (auto* r = Picture(scoop); r && makers[at].scoop) r->sprite = makers[at].scoop;
    Pose(*scoop, kClean);
  }
  cone->didOverflowicecream = false;
  cone->canPutIngredients = false;
  cone->Reset();
}

// Clears switches, counts and lamps. Ticks, routines and sounds are stopped by ResetIcecreamAudio
// instead.
void IcecreamMakers::SwitchAllOff() {
  for (int i = 0; i < kMakers; ++i) {
    const auto at = static_cast<std::size_t>(i);
    isicecreamOnOff[at] = false;
    IcecreamMakerOnOffLight(i);
    ClearPour(i);
    timerForIcecreaMmelt[at] = 0;
  }
  isIceCreamPrepared = false;
}

void IcecreamMakers::ResetIcecreamAudio() {
  StopAllRoutines();
  // The ids are dropped with their routines, so a later stop does not act on an old one.
  meltRoutine_ = {};
  dripRoutine_ = {};
  for (int i = 0; i < kMakers; ++i) {
    CancelInvoke(TickOf(i));
    PourSound(i, false);
  }
}

void IcecreamMakers::IcecreamMakerOnOffLight(int index) {
  const auto at = static_cast<std::size_t>(index);
  const IcecreamMakerParts& maker = makers[at];
  const bool on = maker.stream && maker.stream->ActiveSelf() && isicecreamOnOff[at];
  if (maker.lightOn) maker.lightOn->SetEnabled(on);
  if (maker.lightOff) maker.lightOff->SetEnabled(!on);
}

}  // namespace kalvette
