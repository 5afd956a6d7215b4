/*
 * Carries out the drop of a held item on a customer. CheckProduct lends the serve site to Serve,
 * which finds the order icon that fits and passes it to ServeItem or ServeDessert; both bill the
 * customer, report the serve and let Finish clear the hand. The last item of an order also goes
 * through Complete, which sets the tip and sends the customer off or starts the dessert. The steps
 * after CheckProduct use the site, so they must run inside that call.
 */
#include "kitchen/serving.h"

#include <algorithm>

#include "customers/customer_handler.h"
#include "customers/customer_id.h"
#include "customers/move_customer.h"
#include "kitchen/kitchen.h"
#include "kitchen/plate_details.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shell/sound_manager.h"
#include "state/run_context.h"
#include "state/stored_ftue.h"
#include "tutorial/lesson_flow.h"

namespace kalvette {

using What = ServeReport::What;

// One customer's two records. The live one counts down as items are served; the loaded one keeps
// the order size and full patience it is measured against.
struct Serving::Records {
  std::shared_ptr<CustomerDetail> live;
  std::shared_ptr<CustomerDetail> loaded;
};

namespace {

// Both records of customer c; none when the level does not know it.
bool FindRecords(int c, std::shared_ptr<CustomerDetail>& live, std::shared_ptr<CustomerDetail>& loaded) {
  // The two lists share one index, so it must lie within both. On success both pointers are set
  // and callers use them without a check.
  CustomerHandler* handler = CustomerHandler::instance();
  const auto at = static_cast<std::size_t>(c);
  if (!handler || c < 0 || at >= handler->customerDetails.size() || at >= handler->customerDetailsForTotal.size())
    return false;
  live = handler->customerDetails[at];
  loaded = handler->customerDetailsForTotal[at];
  return live && loaded;
}

// Both records take the same amounts, so their bills stay in step.
void Bill(CustomerDetail& live, CustomerDetail& loaded, int price, int xp) {
  for (CustomerDetail* d : {&live, &loaded}) {
    d->billAmount += price;
    d->xp += xp;
  }
}

void Sound(SoundState id) { ProductManager::Sound(id); }

// Without an animator no mood fits, so the answer is false whatever is asked.
bool MoodIs(const MoveCustomer& move, std::initializer_list<std::string_view> states) {
  if (!move.customerAnimator) return false;
  const std::string& now = move.customerAnimator->CurrentStateName(0);
  return std::find(states.begin(), states.end(), now) != states.end();
}

}  // namespace

// Empties the hand. The held object gets its x and y scale back before the stored values are
// cleared, and its pointer is kept aside because the hand's reference is reset before the object
// is destroyed.
void ReleaseHeld(HeldItem& hand, bool destroy) {
  platform::Node* held = hand.selectedObject.Get();
  if (held) held->SetLocalScale({hand.scaleX, hand.scaleY, held->LocalScale().z});
  hand.scaleX = hand.scaleY = 0;
  hand.doScale = true;
  hand.selectedObject.Reset();
  if (held && destroy) platform::Destroy(*held);
}

// The component is made on the first request and found again afterwards.
Serving& Serving::Of(platform::Node& kitchen) {
  if (auto* serving = kitchen.GetComponent<Serving>()) return *serving;
  return kitchen.AddComponent<Serving>();
}

void Serving::Awake() {
  reporter = node().GetComponent<PlayReporter>();
  if (!reporter) reporter = node().AddComponent<PlayReporter>();
}

void Serving::CheckProduct(platform::Node& customer, platform::Node& delivered, const ServeSite& serveSite) {
  site = &serveSite;
  Serve(customer, delivered);
  // The site belongs to the caller, so the pointer is dropped as soon as the serve is over,
  // whichever way Serve returned.
  site = nullptr;
}

void Serving::Serve(platform::Node& customer, platform::Node& delivered) {
  if (!profile) {
    platform::LogError("the kitchen at {} has no serve profile", node().Path());
    return;
  }
  // Handed over at each serve, so the reporter follows the same profile as the matching below.
  reporter->profile = profile;
  auto* dish = delivered.GetComponent<ProductManager>();
  auto* product = delivered.GetComponent<ProductDetails>();
  if (!dish && !product) return;
  // The street's rules may refuse a dish before any icon is looked at.
  if (dish && dish->rules && !dish->rules->Servable(*dish)) return;
  // One drop serves at most one item, the last matching icon.
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    auto* ordered = icon.GetComponent<ProductDetails>();
    if (!ordered) continue;
    const int deliveredId = dish ? dish->productID : product->ID;
    const ServeKindProfile* kind = profile->Match(ordered->ID, deliveredId, dish != nullptr);
    if (!kind) continue;
    if (kind->kind == ProductKind::dessert)
      ServeDessert(customer, delivered, *kind);
    else
      ServeItem(customer, delivered, icon, *kind);
    // Stopping here also matters because Finish may have destroyed the icon, which changes the
    // children being walked.
    break;
  }
  // Finish sets matched. The two rest calls are optional and are skipped when the site gives none.
  if (site->hand.matched) {
    if (site->restCustomers) site->restCustomers();
    if (site->restOrders) site->restOrders();
  }
}

void Serving::ServeItem(platform::Node& customer, platform::Node& delivered, platform::Node& icon,
                        const ServeKindProfile& kind) {
  auto* who = customer.GetComponent<CustomerID>();
  auto* move = customer.GetComponent<MoveCustomer>();
  Records rec;
  // Checked before anything changes: a customer without records leaves the bill, the plate and the
  // hand as they were.
  if (!who || !move || !FindRecords(who->ID, rec.live, rec.loaded)) {
    platform::LogError("customer {} has no record to serve", customer.Path());
    return;
  }
  DailyQuestManager::iCurrentCustomerServed = who->iCustomerDailyQuestID;
  auto* dish = delivered.GetComponent<ProductManager>();
  auto* product = delivered.GetComponent<ProductDetails>();
  const int id = dish ? dish->productID : product->ID;
  // The chef challenge pays in likes, not coins or experience.
  const int price = PlayMode::Current().ChefKitchen() ? 0 : (dish ? dish->productPrice : product->price);
  const int xp = PlayMode::Current().ChefKitchen() ? 0 : (dish ? dish->XP : product->XP);
  Bill(*rec.live, *rec.loaded, price, xp);
  // Kept beyond the reset, since the end of this method asks again whether the dish lay on a
  // plate.
  PlateDetails* plate = dish ? dish->Plate() : nullptr;
  if (plate) plate->ResetPlate();
  if (const std::optional<SoundState> sound = kind.SoundOf(id)) Sound(*sound);

  // The order: the item leaves the open list; patience comes back while
  // items remain, never above what the customer came in with.
  CustomerDetail& live = *rec.live;
  // The count of open items before this one is taken off. Only that many entries at the front of
  // itemID are searched, and one is erased: serving 4 from {4, 4, 7} leaves {4, 7}.
  const int open = live.numberOfItemOrdered;
  const auto last = live.itemID.begin() + std::clamp(open, 0, static_cast<int>(live.itemID.size()));
  if (auto it = std::find(live.itemID.begin(), last, id); it != last) live.itemID.erase(it);
  // With the default table, serving one of 3 open items gives back 15 seconds and one of 2 gives
  // 10; the last item gives none, and neither does an order with more open items than the table
  // has entries.
  if (open >= 2 && open <= static_cast<int>(profile->increaseWaitingTime.size())) {
    const float added = profile->increaseWaitingTime[static_cast<std::size_t>(open - 1)];
    // With 20 seconds left, 15 added and 30 at the start, the customer gets 30.
    live.waitingTime = std::min(live.waitingTime + added, rec.loaded->waitingTime);
    // The bar gives back one tick's loss per added second.
    move->increaseBy = added * move->decreamentAmount;
  }
  // Must come before the report and the test for completion, which both read the new count.
  live.numberOfItemOrdered = open - 1;

  ServeReport item;
  item.what = What::kItem;
  item.kind = &kind;
  item.productId = id;
  item.price = price;
  item.xp = xp;
  item.itemsOrdered = rec.loaded->numberOfItemOrdered;
  // Of 3 items ordered with 2 still open, 1 has been served.
  item.itemsServed = rec.loaded->numberOfItemOrdered - live.numberOfItemOrdered;
  item.orderedItems = live.itemName;
  reporter->Report(item);

  // The item's own report has gone out by now, so the report of the completed customer follows
  // that of the last item.
  if (live.numberOfItemOrdered == 0) Complete(customer, rec, kind, price, id);
  Finish(delivered, &icon, kind);
  if ((kind.kind == ProductKind::mainBeverage || kind.kind == ProductKind::sideBeverage) &&
      !Global::IsFTUECustomer02CoffeeDragSuccessEventRegistered.Get())
    Global::IsFTUECustomer02CoffeeDragSuccessEventRegistered.Set(true);
  // Comes after the reports and Finish. It sets the product id to -1 and the price and experience
  // to 0, so nothing may read them from the dish beyond this point.
  if (dish) dish->Reset();
  // A dish served from a holder that is no plate (an oven) is handed back to it.
  if (dish && !plate && kind.giveBack) kind.giveBack(delivered);
}

// Runs once the live record has no open item left. The customer's MoveCustomer was checked by
// ServeItem and is used here without a test.
void Serving::Complete(platform::Node& customer, const Records& rec, const ServeKindProfile& kind, int price,
                       int productId) {
  auto& move = *customer.GetComponent<MoveCustomer>();
  const float full = rec.loaded->waitingTime;
  const float left = rec.live->waitingTime;
  // Exactly half the patience left earns nothing.
  const int earned = profile->tipFor ? profile->tipFor(productId, rec.loaded->numberOfItemOrdered) : profile->tip;
  // Of 40 seconds of patience, 21 left earn the tip and 20 earn nothing.
  const int tip = left > full * 0.5f ? earned : 0;
  for (CustomerDetail* d : {rec.live.get(), rec.loaded.get()}) {
    d->isServed = true;
    d->tipAmount = tip;
  }
  if (GameManager::RandomBoolean()) {
    // A calm customer uses voice 4, one in another mood voice 5; a customer with fewer voices
    // stays silent.
    const std::size_t voice = MoodIs(move, {"Normal", "NoExpression"}) ? 4 : 5;
    SoundManager* sound = SoundManager::Instance();
    if (sound && voice < move.customerVoices.size()) sound->PlayCustomerVoice(move.customerVoices[voice]);
  }
  site->hand.wrongDelivery = false;
  lessons::Served();

  ServeReport done;
  done.what = What::kCustomerDone;
  done.kind = &kind;
  done.price = price;
  done.tip = tip;
  // Patience given back by earlier items is part of what is left, so it shortens this delay: 40 at
  // the start and 25 left report 15.
  done.delay = full - left;
  done.itemsOrdered = rec.loaded->numberOfItemOrdered;
  done.angry = MoodIs(move, {"Angry", "Furious"});
  auto* looks = customer.GetComponent<CustomerCharacterstics>();
  done.wearingGlasses = looks && looks->isWearingGlasses;
  done.kid = looks && looks->isKid;
  // This call acts as well as answers: the customer has already started to go, or the dessert is
  // on order, when the report is sent.
  done.leaves = LeaveOrStay(customer);
  reporter->Report(done);
  // Asked after the report, so that the counters it raises already include this customer.
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->CheckAllCoinsCollected();
}

// Returns true when the customer walks out now, false when a dessert keeps them.
bool Serving::LeaveOrStay(platform::Node& customer) {
  auto& move = *customer.GetComponent<MoveCustomer>();
  const bool wantsDessert = move.customerOrderedSpecialItem && !move.customerOrderedSpecialItem->empty();
  const ServeKindProfile* dessert =
      wantsDessert ? profile->For(move.customerOrderedSpecialItem->front().itemId) : nullptr;
  // A dessert this street cannot serve would keep the customer waiting for
  // good; such a customer leaves as if none was ordered.
  if (dessert && dessert->kind == ProductKind::dessert) {
    const SpecialItemDetail& d = move.customerOrderedSpecialItem->front();
    // A dessert already marked as ordered is not brought up a second time.
    if ((!d.isTimeOver || !d.isServed) && !d.isOrdered) move.InstantiateCheeseCake();
    return false;
  }
  const int way = platform::GameRandom().Range(0, 2);
  move.isGoing = true;
  move.BackToOwnLayer();
  // The target changes only when the customer has a way out at the drawn index.
  if (static_cast<std::size_t>(way) < move.customerGoingTarget.size())
    move.target = move.customerGoingTarget[static_cast<std::size_t>(way)];
  return true;
}

void Serving::ServeDessert(platform::Node& customer, platform::Node& delivered, const ServeKindProfile& kind) {
  auto* move = customer.GetComponent<MoveCustomer>();
  auto* who = customer.GetComponent<CustomerID>();
  auto& product = *delivered.GetComponent<ProductDetails>();
  ServeReport report;
  report.what = What::kDessert;
  report.kind = &kind;
  report.productId = product.ID;
  // The report starts as refused, with price and experience at 0, and is filled in only if the
  // dessert is taken.
  report.accepted = false;
  Records rec;
  auto* order = move && move->customerOrderedSpecialItem && !move->customerOrderedSpecialItem->empty()
                    ? &move->customerOrderedSpecialItem->front()
                    : nullptr;
  // The dessert must have been ordered and its time not run out, and both records must be found;
  // otherwise nothing is billed.
  if (order && order->isOrdered && !order->isTimeOver && FindRecords(move->customerID, rec.live, rec.loaded)) {
    order->isServed = true;
    rec.live->isServedSpecialItem = rec.loaded->isServedSpecialItem = true;
    if (who) DailyQuestManager::iCurrentCustomerServed = who->iCustomerDailyQuestID;
    report.price = PlayMode::Current().ChefKitchen() ? 0 : product.price;
    report.xp = PlayMode::Current().ChefKitchen() ? 0 : product.XP;
    Bill(*rec.live, *rec.loaded, report.price, report.xp);
    site->hand.wrongDelivery = false;
    if (kind.sound) Sound(*kind.sound);
    move->DestroySpecialItem();
    report.accepted = true;
    report.itemsOrdered = rec.loaded->numberOfItemOrdered;
    // A dessert leaves the count of open items alone, so these numbers still describe the meal.
    report.itemsServed = rec.loaded->numberOfItemOrdered - rec.live->numberOfItemOrdered;
    report.orderedItems = rec.live->itemName;
  }
  // Sent for a refused dessert too; accepted tells the two apart.
  reporter->Report(report);
  // Taken or not, the piece has left its stand.
  Finish(delivered, nullptr, kind);
}

// The common end of a serve. The icon is null for a dessert, whose order DestroySpecialItem has
// dealt with if it was taken.
void Serving::Finish(platform::Node& delivered, platform::Node* icon, const ServeKindProfile& kind) {
  if (kind.kind == ProductKind::dish) {
    if (platform::Node* plate = delivered.Parent())
      if (auto* picture = plate->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
  }
  delivered.SetActive(true);
  if (site->restOrders) site->restOrders();
  // A dish keeps its children, because they are the layers that Reset hides and the next dish
  // shows again.
  if (kind.kind != ProductKind::dish)
    for (const auto& child : delivered.Children()) platform::Destroy(*child);
  if (icon) platform::Destroy(*icon);
  site->hand.isItemSelected = false;
  // The source goes back to its appliance and is then forgotten, so it cannot be given back twice.
  // Dishes are left out: ServeItem hands back those that lay on no plate.
  if (kind.kind != ProductKind::dish && site->hand.itemSelected) {
    if (kind.giveBack) kind.giveBack(*site->hand.itemSelected);
    site->hand.itemSelected.Reset();
  }
  ReleaseHeld(site->hand, true);
  // Tells Serve that the drop was used up, which lets it run the site's rest calls.
  site->hand.matched = true;
}

}  // namespace kalvette
