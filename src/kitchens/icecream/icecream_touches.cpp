// What each object of the ice cream kitchen does when touched, and where a
// held item may land. Rules are tried in order and the first whose name fits
// wins.

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/icecream/candy_floss_maker.h"
#include "kitchens/icecream/icecream_kitchen_manager.h"
#include "kitchens/icecream/icecream_lessons.h"
#include "kitchens/icecream/icecream_plate_rules.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_step_ids.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

using namespace icecream;

namespace {

// A plain, case-sensitive search anywhere in the name, so a short part also fits longer names that
// contain it.
bool NameHas(const platform::Node& n, const char* part) { return n.name.find(part) != std::string::npos; }

// "SpecialItem" contains "Item", so the second name test is needed to keep such pieces from
// passing as cones. A true result also proves that the node has a ProductManager, which the drop
// methods rely on.
bool IsConeCopy(const platform::Node& held) {
  return held.GetComponent<ProductManager>() && NameHas(held, "Item") && !NameHas(held, "SpecialItem");
}

// Judged by name alone. HoldFlossCone builds the copy's name from its source's name, so the number
// after the underscore is still there for FlossConeUsed to read.
bool IsFlossCopy(const platform::Node& held) { return NameHas(held, "CandyFlawsCone_"); }

// A scoop still pouring is smaller than a ready one: only an empty cone or a
// ready scoop goes into the fridge.
bool ScoopFitsFridge(const ProductManager& cone) {
  // A missing or hidden scoop counts as an empty cone and fits. The test is strict: a height scale
  // of 0.6 fits, while 0.58 itself does not.
  const platform::Node* scoop = cone.node().Find("IceCream");
  return !scoop || !scoop->ActiveSelf() || scoop->LocalScale().y > 0.58f;
}

// Looks at the picture only, not at the cone's ingredient list; OntoSlot asks about both before it
// moves a cone.
bool ScoopShows(const ProductManager& cone) {
  const platform::Node* scoop = cone.node().Find("IceCream");
  return scoop && scoop->ActiveSelf();
}

// Switches the renderers of the node and its first child, and leaves the node itself active. A
// cone hidden this way can be shown again without being rebuilt.
void Pictures(platform::Node& node, bool on) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->SetEnabled(on);
  if (node.ChildCount() > 0)
    if (auto* r = node.Child(0)->GetComponent<platform::SpriteRenderer>()) r->SetEnabled(on);
}

}  // namespace

// The actions capture this manager by pointer, so the returned rules must not be used after it is
// gone. Because the first fitting name wins, a new rule with a broad Containing name can swallow
// touches meant for a rule further down.
TapRules IcecreamKitchenManager::Taps() {
  TapRules rules = {
      // A smoothie machine's lever answers during every lesson step; it pours
      // only while in use, and never beside another pour.
      {.name = Containing("Main Bevrage Dispenser"),
       .during = AnyLesson(),
       .action =
           [this](platform::Node& lever) {
             // A lever without details, a machine that is not ready, or a pour already under way
             // ends the touch before any sound plays.
             auto* details = lever.GetComponent<DispenserDetails>();
             if (!details || !details->isready || SmoothiePouring()) return;
             Kitchen::Play(SoundState::SFX_SMOOTGHI_TAP);
             StartIcecreamSmoothiNow(details->ID);
           },
       .anyInput = true},
      {.name = Named("CandyFlossMaker"),
       .during = During({TapOnTheCandyFlossIceCreamMaker, WaitForCandyFloss}),
       .when = [] { return !Global::isAutoCookerEnabledForIceCream.Get(); },
       .action = [this](platform::Node&) { TapFlossMaker(); },
       .lesson = [](platform::Node&) { icecream_lessons::FlossMakerTouched(); },
       .anyInput = true},
      // During the first cone's lesson only the first maker answers.
      {.name = Named("IceCreamMaker"),
       .during = During({TapOnTheIceCreamMakerButtonStart, TapOnTheIceCreamMakerButtonStop}),
       .action =
           [this](platform::Node& head) {
             // In a lesson a touch on any maker but number 0 is dropped here, so the step cannot
             // be passed at the wrong machine.
             auto* details = head.GetComponent<IcecreamMakerDetails>();
             if (!details || (InLesson() && details->ID != 0)) return;
             if (IcecreamMakers* m = makers.Get()) m->TapMaker(details->ID);
           },
       .lesson =
           [this](platform::Node& head) {
             // Only maker 0 moves the lesson on, and its on/off flag decides whether the start or
             // the stop is reported.
             auto* details = head.GetComponent<IcecreamMakerDetails>();
             IcecreamMakers* m = makers.Get();
             if (!details || details->ID != 0 || !m) return;
             if (m->isicecreamOnOff[0])
               icecream_lessons::MakerOn();
             else
               icecream_lessons::MakerOff();
           },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = NoLesson(),
       .action = [this](platform::Node& pile) { CollectCoinPile(pile); },
       .anyInput = true},
      // A cone under a maker is taken only while its maker is off.
      {.name = Containing("Slot"),
       .during = During({ServeIceCreamToCustomer}),
       .action =
           [this](platform::Node& slot) {
             // MakerOf can give a negative number for a slot without a maker. It must be ruled out
             // before the cast below, where -1 would become a huge index.
             ProductManager* cone = ConeIn(slot);
             IcecreamMakers* m = makers.Get();
             const int maker = MakerOf(slot);
             if (!cone || !HasCone(*cone) || !m || maker < 0) return;
             // A running maker keeps its cone: the touch does nothing until the maker has been
             // switched off.
             if (m->isicecreamOnOff[static_cast<std::size_t>(maker)]) return;
             HoldCone(slot);
             if (platform::Node* melt = slot.Find("Melt"); melt && melt->ActiveSelf())
               if (auto* particles = melt->GetComponent<platform::ParticleSystem>()) particles->Stop();
           }},
      {.name = Containing("Fridge"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& slot) {
             // An empty fridge place ignores the touch; without the HasCone test an empty holder
             // could be picked up.
             ProductManager* cone = ConeIn(slot);
             if (cone && HasCone(*cone)) HoldCone(slot);
           }},
      {.name = Containing("CandyFlawsCone_"),
       .during = During({TapOnCandyFlossWafer}),
       .action = [this](platform::Node& touched) { HoldFlossCone(touched); },
       .lesson = [](platform::Node&) { icecream_lessons::ConeTaken(); }},
  };
  // One rule is added per tray. The tray number is captured by value, since a reference to the
  // loop variable would dangle once the loop ends.
  for (int t = 0; t < kTrays; ++t) {
    // The sour patch tray is the only one that answers during a lesson, and only in the step that
    // asks for it. The other trays wait until no lesson runs.
    const bool sourPatch = t == sourPatchTray;
    rules.push_back({.name = Named(TrayName(t)),
                     .during = sourPatch ? During({PickTheSourPatch}) : NoLesson(),
                     .when = [this, t] { return TrayOpen(t); },
                     .action = [this, t](platform::Node&) { HoldTopping(t); },
                     .lesson =
                         [sourPatch](platform::Node&) {
                           if (sourPatch) icecream_lessons::SourPatchTaken();
                         }});
  }
  // The bin answers in every lesson step, unlike most of the rules around it.
  rules.push_back(
      {.name = Containing("DustBin"), .during = AnyLesson(), .action = [this](platform::Node&) { HandleDustBin(); }});
  // The cup is spelt "Beverage" and the lever "Bevrage", so the lever's rule at the top does not
  // catch a touch on the cup. Keep the two spellings apart.
  rules.push_back({.name = Named("Main Beverage"), .during = NoLesson(), .action = [this](platform::Node& cup) {
                     HoldSmoothie(cup);
                   }});
  rules.push_back(CustomerTap());
  // With a stored count of 0 the rule does not apply, so HoldCakePop is not reached from here with
  // an empty stock.
  rules.push_back({.name = Named("CakePop Parent"),
                   .during = NoLesson(),
                   .when = [] { return Global::CakePopCount.Get() != 0; },
                   .action = [this](platform::Node& stand) { HoldCakePop(stand); }});
  return rules;
}

// The static flag is raised before StartNow runs, so StartNow already finds it set.
void IcecreamKitchenManager::TapFlossMaker() {
  CandyFlossMaker* maker = flossMaker.Get();
  if (!maker) return;
  CandyFlossMaker::startCandyFlossMaker = true;
  maker->StartNow();
}

// The cone holder is the slot's first child. Selecting it should leave a held object, which is
// then drawn at 0.85 of full size on all three axes; if nothing was selected, the scaling is
// skipped.
void IcecreamKitchenManager::HoldCone(platform::Node& slot) {
  platform::Node* holder = slot.ChildCount() > 0 ? slot.Child(0) : nullptr;
  if (!holder) return;
  Play(SoundState::SFX_PICK1);
  SelectItemFromSlab(*holder);
  if (platform::Node* held = selectedObject.Get()) held->SetLocalScale(glm::vec3(0.85f));
}

// The touched node is a part of the cone, so the cone itself is its parent. The source is made
// invisible but stays active: FlossConeUsed switches it off once the copy has landed, and
// OnSourceReturned shows it again if the copy comes back.
void IcecreamKitchenManager::HoldFlossCone(platform::Node& touched) {
  platform::Node* cone = touched.Parent();
  if (!cone || !cone->ActiveSelf()) return;
  platform::Node& copy = HoldCopy(*cone, cone->name + "(Clone)", false, true);
  Pictures(copy, true);
  Pictures(*cone, false);
  // A candy-floss cone is served only once it holds a scoop.
  canMatchWithCustomers = false;
  Play(SoundState::SFX_TOPPING_PICK);
}

// Picks up a copy of the portion that belongs to the tray's current level. A level without a list
// entry, or an entry without a "Portion" child, picks up nothing and plays no sound.
void IcecreamKitchenManager::HoldTopping(int tray) {
  const NodeList& list = trays[static_cast<std::size_t>(tray)];
  // The cast also covers a negative level: -1 becomes the largest size_t and fails the range test
  // on the next line.
  const auto level = static_cast<std::size_t>(EffectiveLevel(IngredientRow(TrayRow(tray))));
  platform::Node* piece = level < list.size() && list[level] ? list[level]->Find("Portion") : nullptr;
  if (!piece) return;
  // The copy's name must begin with the tray's name, because HeldTopping later recognises the
  // topping by that prefix.
  platform::Node& copy = HoldCopy(*piece, TrayName(tray) + "(Clone)", false, false);
  copy.SetActive(true);
  Play(SoundState::SFX_TOPPING_PICK);
}

// The held cup is tilted by 10 degrees. Its stand's third child and its shadow are hidden, so the
// stand looks empty while the cup is away; a stand with fewer than three children is left as it
// is.
void IcecreamKitchenManager::HoldSmoothie(platform::Node& cup) {
  platform::Node& copy = HoldCopy(cup, "Main Beverage", true, true);
  copy.SetLocalEulerZ(-10);
  if (platform::Node* stand = cup.Parent()) {
    if (stand->ChildCount() > 2) stand->Child(2)->SetActive(false);
    if (platform::Node* shadow = stand->Find("Shadow")) shadow->SetActive(false);
  }
  Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
}

void IcecreamKitchenManager::HoldCakePop(platform::Node& stand) {
  if (stand.ChildCount() == 0) return;
  // Pieces are taken from the front as the stock falls. With 5 children and a count of 3 the index
  // is 2, and with a count of 1 it is 4. A count of 7 would give -2, which the clamp raises to 0.
  const int index = std::clamp(stand.ChildCount() - Global::CakePopCount.Get(), 0, stand.ChildCount() - 1);
  // Without a stand instance the place is passed as -1.
  SpecialItem2* pops = SpecialItem2::instance();
  HoldStandPiece(*stand.Child(index), pops, pops ? pops->NextPlace() : -1);
  if (platform::Node* held = selectedObject.Get()) {
    // Only width and height change; the depth scale is kept as it was.
    const glm::vec3 s = held->LocalScale();
    held->SetLocalScale({0.8f, 0.8f, s.z});
  }
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// --- drops ---

DropTargets IcecreamKitchenManager::Drops() {
  // The shared customer target is kept and only its drop is wrapped. The original function is
  // copied out first, because the wrapper replaces it and would otherwise have nothing left to
  // call.
  DropTarget customer = CustomerTarget();
  auto serve = customer.drop;
  // A cone that overflowed or melted is nobody's order.
  customer.drop = [this, serve](platform::Node& target, platform::Node& held) {
    // The selection is cleared here, so the result is "stays" and the customer's own drop is not
    // run.
    if (auto* cone = held.GetComponent<ProductManager>(); cone && cone->didOverflowicecream) {
      canMatchWithCustomers = false;
      resetSelected();
      return DropResult::stays;
    }
    return serve(target, held);
  };
  // The fridge places come first and the bin last. "Fridge_" with its underscore is narrower than
  // the "Fridge" used for touches.
  return {{.name = Containing("Fridge_"),
           .drop = [this](platform::Node& slot, platform::Node& held) { return OntoFridge(slot, held); }},
          {.name = Containing("Slot"),
           .drop = [this](platform::Node& slot, platform::Node& held) { return OntoSlot(slot, held); }},
          customer,
          DustBinTarget()};
}

// Turns the held name into an ingredient number, not a tray number. The name must start with the
// tray's name; anything else, a cone for instance, gives -1.
int IcecreamKitchenManager::HeldTopping(const platform::Node& held) const {
  for (int t = 0; t < kTrays; ++t)
    if (held.name.rfind(TrayName(t), 0) == 0) return TrayIngredient(t);
  return -1;
}

// Makes a holder show either a bare candy-floss cone, when from is null, or a full copy of another
// cone. The holder is reset before from is read, so the two must not be the same object.
void IcecreamKitchenManager::SetCone(ProductManager& into, const ProductManager* from) {
  platform::Node& node = into.node();
  node.SetActive(true);
  into.Reset();
  into.didOverflowicecream = false;
  if (platform::Node* cone = node.Find("WaffleCone")) {
    cone->SetActive(true);
    // The parts under the cone are switched on as well, since activating the parent does not
    // change a child's own active flag.
    for (const auto& part : cone->Children()) part->SetActive(true);
  }
  if (!from) {
    into.Add(kCandyFlossCone);
    into.Recompute();
    return;
  }
  // Each ingredient is both recorded and shown. Recompute comes after the loop so that it sees the
  // whole list rather than a half-built cone.
  for (int id : from->ingredientIDs) {
    into.Add(id);
    into.ShowLayer(id);
  }
  into.Recompute();
  // A mix that matches no product carries -1, so no product number from earlier work is left on
  // the cone.
  if (!into.matched) into.productID = -1;
  into.canPutIngredients = from->canPutIngredients;
  // The scoop shows as it stood, ready.
  if (IcecreamConeRules::HasScoop(*from)) {
    // The scoop's size, place, picture and sorting order are copied from the old cone, since the
    // ingredient list alone does not tell how the scoop looked.
    const platform::Node* was = from->node().Find("IceCream");
    platform::Node* scoop = node.Find("IceCream");
    if (was && scoop) {
      scoop->SetActive(true);
      scoop->SetLocalScale(was->LocalScale());
      scoop->SetLocalPosition(was->LocalPosition());
      auto* a = was->GetComponent<platform::SpriteRenderer>();
      auto* b = scoop->GetComponent<platform::SpriteRenderer>();
      if (a && b) {
        b->sprite = a->sprite;
        b->sortingOrder = a->sortingOrder;
      }
    }
  }
}

// Returns false before anything has changed if the held item is no topping or the cone refuses it,
// so the caller can send it back. On true the held copy has been given up for destruction, and
// callers must not use it again.
bool IcecreamKitchenManager::AddTopping(ProductManager& cone, platform::Node& held) {
  const int id = HeldTopping(held);
  if (id < 0 || !IcecreamConeRules::TakesTopping(cone, id)) return false;
  // The flag is static and therefore shared by all cones. It is cleared on both sides of
  // SetPlateItems so that neither an old value nor this topping's value leaks into other work.
  ProductManager::added = false;
  cone.SetPlateItems(id);
  ProductManager::added = false;
  if (!cone.matched) cone.productID = -1;
  Play(SoundState::SFX_TOPPING_ON_PLATE);
  DestroySelected();
  shouldMove = false;
  return true;
}

// Finds the source cone by the number in the copy's name. "CandyFlawsCone_1(Clone)" fits digit 1,
// so entry 1 of the maker's cones is switched off. The selection is then dropped even if no number
// fitted or there is no maker.
void IcecreamKitchenManager::FlossConeUsed(platform::Node& held) {
  CandyFlossMaker* maker = flossMaker.Get();
  for (char digit : {'0', '1', '2'}) {
    if (held.name.find(std::string("CandyFlawsCone_") + digit) == std::string::npos) continue;
    const auto at = static_cast<std::size_t>(digit - '0');
    if (maker && at < maker->candyFlossCone.size())
      if (platform::Node* cone = maker->candyFlossCone[at].Get()) {
        cone->SetActive(false);
        // HoldFlossCone hid these pictures. They are restored while the cone is off, so that it is
        // visible the next time it is activated.
        Pictures(*cone, true);
      }
    break;
  }
  itemSelected = {};
  isItemSelected = false;
  DestroySelected();
}

// A candy-floss cone sent back shows its floss again.
void IcecreamKitchenManager::OnSourceReturned(platform::Node& source) {
  if (source.name.find("CandyFlawsCone_") != std::string::npos) Pictures(source, true);
}

// The cone left its old holder: under a maker, the maker's counters start over.
void IcecreamKitchenManager::ConeMoved() {
  // The source is read before the selection is cleared, because the rest of the method still needs
  // it.
  platform::Node* source = itemSelected.Get();
  DestroySelected();
  itemSelected = {};
  isItemSelected = false;
  if (!source) return;
  source->SetActive(true);
  auto* holder = source->GetComponent<ProductManager>();
  platform::Node* slot = source->Parent();
  // A source that has no parent, or does not sit under a maker, gives -1 and takes the second
  // branch, which only empties the holder.
  const int maker = slot ? MakerOf(*slot) : -1;
  if (IcecreamMakers* m = makers.Get(); m && maker >= 0) {
    m->ResetIcecreamInIcecreamMaker(maker);
  } else if (holder) {
    EmptyConeHolder(*holder);
  }
}

// Tries the three kinds of held item in turn: a cone, a topping, a candy-floss cone. A cone needs
// an empty place, while a topping needs one that already holds a cone. Whatever fits none of these
// goes back.
DropResult IcecreamKitchenManager::OntoFridge(platform::Node& slot, platform::Node& held) {
  ProductManager* into = ConeIn(slot);
  if (!into) return DropResult::back;
  if (IsConeCopy(held)) {
    // IsConeCopy has already shown that this component exists, so it is used without a null test.
    auto* cone = held.GetComponent<ProductManager>();
    if (HasCone(*into) || cone->didOverflowicecream || !ScoopFitsFridge(*cone) || !itemSelected)
      return DropResult::back;
    SetCone(*into, cone);
    Play(SoundState::SFX_ICECREAM_PLACEMENT);
    ConeMoved();
    return DropResult::taken;
  }
  if (HeldTopping(held) >= 0) {
    if (!HasCone(*into) || !AddTopping(*into, held)) return DropResult::back;
    return DropResult::taken;
  }
  if (IsFlossCopy(held)) {
    if (HasCone(*into)) return DropResult::back;
    SetCone(*into, nullptr);
    Play(SoundState::SFX_ICECREAM_PLACEMENT);
    FlossConeUsed(held);
    RestartAutoFloss();
    return DropResult::taken;
  }
  return DropResult::back;
}

// The maker's counterpart of OntoFridge, with stricter rules: no cone lands under a running
// stream, and a cone that holds a scoop is refused.
DropResult IcecreamKitchenManager::OntoSlot(platform::Node& slot, platform::Node& held) {
  ProductManager* into = ConeIn(slot);
  IcecreamMakers* m = makers.Get();
  const int maker = MakerOf(slot);
  if (!into || !m || maker < 0) return DropResult::back;
  const auto& parts = m->makers[static_cast<std::size_t>(maker)];
  // An active stream node is what counts as pouring here, not the maker's on/off flag.
  const bool pouring = parts.stream && parts.stream->ActiveSelf();
  if (IsConeCopy(held)) {
    // Only an empty cone, with or without toppings, moves to another maker.
    auto* cone = held.GetComponent<ProductManager>();
    // The scoop is looked for both in the picture and in the ingredient list; either one is enough
    // to refuse the cone.
    if (HasCone(*into) || ScoopShows(*cone) || IcecreamConeRules::HasScoop(*cone) || pouring || !itemSelected)
      return DropResult::back;
    m->StartpouringIcecream(maker);
    SetCone(*into, cone);
    if (parts.coneStands) parts.coneStands->SetActive(true);
    Play(SoundState::SFX_ICECREAM_PLACEMENT);
    ConeMoved();
    return DropResult::taken;
  }
  // During the first cone's lesson only the first maker's slot takes the cone and the topping.
  const bool lessonSlot = !InLesson() || slot.name == "Slot1";
  if (HeldTopping(held) >= 0) {
    if (!HasCone(*into) || !lessonSlot || !AddTopping(*into, held)) return DropResult::back;
    // The lesson hears of any topping that lands here, but while a lesson runs only the sour patch
    // can be picked up, so no other topping can complete the step.
    icecream_lessons::SourPatchOn();
    return DropResult::taken;
  }
  if (IsFlossCopy(held)) {
    // A refused cone also calls RestartAutoFloss, just as an accepted one does further down.
    if (HasCone(*into) || pouring || !lessonSlot) {
      RestartAutoFloss();
      return DropResult::back;
    }
    m->StartpouringIcecream(maker);
    SetCone(*into, nullptr);
    if (parts.coneStands) parts.coneStands->SetActive(true);
    Play(SoundState::SFX_ICECREAM_PLACEMENT);
    FlossConeUsed(held);
    icecream_lessons::ConeSet();
    RestartAutoFloss();
    return DropResult::taken;
  }
  return DropResult::back;
}

// With no guide in the scene this is false, so the kitchen then plays by its ordinary rules.
bool IcecreamKitchenManager::InLesson() {
  OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying;
}

}  // namespace kalvette
