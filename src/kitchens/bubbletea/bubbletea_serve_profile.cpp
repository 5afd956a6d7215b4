// How the bubble tea street serves and throws away. A tea is a dish of its
// cup; merchandise and pretzels are handed over whole and earn the larger
// tip; fortune cookies are the street's dessert. The bin takes a jug of juice
// (its flavour's price; the blender is free again), a boba portion (three
// coins; the steamer makes it again), a spoon of cream or garnish, a cup (an
// empty one at a cup's price), merchandise, a pretzel and a cookie.

#include "kitchens/bubbletea/bubbletea_serve_profile.h"

#include <string>

#include "appliances/dessert_stand.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/plate_rules.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_lessons.h"
#include "kitchens/bubbletea/bubbletea_plate_rules.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/juice_maker.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

using namespace bubbletea_ids;

// RowPrice passes this one number both to the price table and to the stored level lookup. The two
// must name the same city, or a price would be read at another street's level.
constexpr int kCity = 10;
constexpr int kBobaPrice = 3;
constexpr int kMerchandiseTip = 10;

// Reads the counter, adds to it and writes it back as separate calls, so nothing else may change
// the counter in between. Both uses below rely on the default step of one.
template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// Matches the part anywhere in the name and minds upper and lower case, so one name can pass more
// than one of the tests below.
bool Contains(const platform::Node& n, const char* part) { return n.name.find(part) != std::string::npos; }

void PictureOn(platform::Node* node) {
  if (!node) return;
  if (auto* picture = node->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
}

// The blender a jug stands in, by the body it sits on.
int BlenderOfJug(const platform::Node& jug) {
  // Gives -1 when the jug has no parent or the parent carries no JuiceDetails.
  const platform::Node* body = jug.Parent();
  const auto* details = body ? body->GetComponent<JuiceDetails>() : nullptr;
  return details ? details->ID : -1;
}

// The second parameter is unused; it is there so the function fits the price slot of a
// DiscardRule. A piece without ProductDetails costs 0.
int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

// The level is looked up on each call, so the price follows an upgrade made after the profile was
// built.
int RowPrice(int ingredientRow) {
  const Row row = IngredientRow(ingredientRow);
  return street_rows::PriceAt(kCity, row, street_rows::StoredLevel(kCity, row));
}

// A pretzel served or thrown away leaves its oven slot free for the next batch.
void PretzelBack(platform::Node& pretzel) {
  // The slot is the pretzel's parent, not the node passed in. Its picture is enabled again
  // although the slot has just been made inactive, so it is ready when the slot is next activated.
  platform::Node* slot = pretzel.Parent();
  if (!slot) return;
  slot->SetActive(false);
  PictureOn(slot);
}

// Unlike a pretzel, the piece itself is hidden and gets its picture back, not its parent. Without
// a stand only the reset is skipped.
void CookieBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

// Each rule gives, in order, its kind, a name test on the node, a price and what to do with the
// source once the item goes. A null last entry means nothing has to be given back.
std::vector<DiscardRule> Discards() {
  DiscardRule jug{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "_Juice"); },
                  [](const platform::Node&, const platform::Node* source) {
                    const int blender = source ? BlenderOfJug(*source) : -1;
                    // This check must stay ahead of the cast: -1 turned into a size_t would be a
                    // huge index. Blender 2, for example, is priced by the ingredient row of
                    // kFlavours[2].
                    if (blender < 0) return 0;
                    return RowPrice(JuiceMaker::kFlavours[static_cast<std::size_t>(blender)].ingredientRow);
                  },
                  [](platform::Node& source) {
                    if (JuiceMaker* blenders = JuiceMaker::instance()) blenders->JuiceUsed(BlenderOfJug(source));
                    if (auto* kitchen = BubbleTeaKitchenManager::instance()) kitchen->ingredientobject = {};
                  }};
  DiscardRule boba{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Boba_"); },
                   [](const platform::Node&, const platform::Node*) { return kBobaPrice; },
                   [](platform::Node& source) {
                     // The portion is worked out from the source node's name, so renaming those
                     // nodes changes which portion is reported as used.
                     if (auto* kitchen = BubbleTeaKitchenManager::instance())
                       kitchen->BobaPortionUsed(BubbleTeaKitchenManager::PortionOf(source.name));
                   }};
  DiscardRule garnish{
      DiscardKind::topping, [](const platform::Node& n) { return Contains(n, "Fruit_Garnish_"); },
      [](const platform::Node&, const platform::Node*) { return RowPrice(BubbleTeaKitchenManager::fruitGarnishRow); },
      nullptr};
  DiscardRule cream{
      DiscardKind::topping, [](const platform::Node& n) { return Contains(n, "WhippedCream_"); },
      [](const platform::Node&, const platform::Node*) { return RowPrice(BubbleTeaKitchenManager::whippedCreamRow); },
      nullptr};
  DiscardRule cookie{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "SpecialItem2"); }, OwnPrice,
                     CookieBack};
  DiscardRule pretzel{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Pretzel"); },
                      [](const platform::Node& held, const platform::Node*) {
                        // The price sits on the pretzel's first child, which is why OwnPrice does
                        // not serve here. No child, or a child without ProductDetails, costs 0.
                        const auto* product =
                            held.ChildCount() > 0 ? held.Child(0)->GetComponent<ProductDetails>() : nullptr;
                        return product ? product->price : 0;
                      },
                      PretzelBack};
  DiscardRule merchandise{DiscardKind::ready,
                          [](const platform::Node& n) {
                            // These spellings are compared with the node names exactly as written,
                            // so a change here has to go along with the names.
                            return Contains(n, "Baloon_") || Contains(n, "Popcorn_") || Contains(n, "Lolipop_") ||
                                   Contains(n, "Cup_");
                          },
                          OwnPrice, nullptr};
  // A cup with nothing in it still cost a cup.
  DiscardRule cup{DiscardKind::dish, [](const platform::Node& n) { return Contains(n, "Item"); },
                  [](const platform::Node&, const platform::Node* source) {
                    auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
                    if (!made) return 0;
                    // A filled cup costs the productPrice held by its ProductManager. That
                    // component is read from the source, not from the held node.
                    return made->IsBare() ? BubbleTeaPlateRules::EmptyCupPrice() : made->productPrice;
                  },
                  [](platform::Node&) {}};
  // A name with "SpecialItem2" in it also passes the cup's "Item" test. The two rules differ in
  // kind, ready against dish, and the cookie stands earlier in the list.
  return {jug, boba, garnish, cream, cookie, pretzel, merchandise, cup};
}

bool TakesTea(int id) { return IsTea(id); }

void TeaRush() { MissionSystemManager::CheckTimedServe("Serve3BubbleTeasOfAnyFlavourIn5Seconds"); }

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile tea;
  tea.kind = ProductKind::dish;
  tea.quest = QuestType::Beverages;
  tea.sound = SoundState::SFX_FOOD_DELIVERY;
  tea.checksTipAchievements = false;
  // Only ids that IsTea accepts raise the counter, but the lessons hear of each report that comes
  // here.
  tea.counted = [](const ServeReport& r) {
    if (IsTea(r.productId)) Raise(Global::NoOfBubbleTeaServed);
    bubbletea_lessons::TeaServed(r.productId);
  };
  // The length of 5 is repeated in the counter's name and in the mission key TeaRush sends, so the
  // three belong together. TakesTea limits the window to teas.
  tea.windows = {{&Global::noOfServe3BubbleTeasIn5Seconds, 5, TeaRush, TakesTea}};

  ServeKindProfile goods;
  goods.kind = ProductKind::merchandise;
  goods.ids = {kBalloon, kCups, kLollipop, kPopcorn};
  goods.quest = QuestType::none;
  goods.sound = SoundState::SFX_MILKSHAKE_SERVED;
  goods.countsQuickServe = false;

  ServeKindProfile pretzel;
  pretzel.kind = ProductKind::appetizer;
  pretzel.ids = {kPretzel};
  pretzel.quest = QuestType::Dishes;
  pretzel.sound = SoundState::SFX_MILKSHAKE_SERVED;
  pretzel.countsQuickServe = false;
  pretzel.giveBack = PretzelBack;

  ServeKindProfile cookies;
  cookies.kind = ProductKind::dessert;
  cookies.ids = {kFortuneCookies};
  cookies.quest = QuestType::SpecialItems;
  cookies.sound = SoundState::SFX_SELECT_APPETIZER;
  // The bin rule uses the same function, so a cookie resets the stand whether it is served or
  // thrown away.
  cookies.giveBack = CookieBack;
  cookies.counted = [](const ServeReport&) { Raise(Global::NoOfBubbleTeaFortuneCookiesServed); };

  // The list copies the four profiles, so a change made to one of them after this line would not
  // reach p.
  p.kinds = {tea, goods, pretzel, cookies};
  p.discards = Discards();
  // Merchandise or a pretzel handed over last earns the larger tip.
  p.tipFor = [](int last, int) { return IsMerchandise(last) || last == kPretzel ? kMerchandiseTip : 4; };
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  return p;
}

}  // namespace

const ServeProfile& BubbleTeaServeProfile() {
  // Built once, on the first call, and shared by all callers afterwards. Prices that depend on
  // levels still stay current, because the rules hold functions that look them up when asked, not
  // stored amounts.
  static const ServeProfile kProfile = Build();
  return kProfile;
}

}  // namespace kalvette
