// Who comes to the bubble tea shop in the night market: an officer on the
// market beat, a grandmother back from mahjong, a bamboo scaffolder, an office
// worker on her late shift, a kid on a scooter, a calligrapher, and four of
// the market's own: a lantern seller, a student gamer, a schoolgirl and a
// courier.
// How their orders show: a tea large in its cup, the rest a little smaller.

#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

constexpr CustomerLook kCast[10] = {
    {"Courier_Rider_", false, false, false, Age::young},
    {"Student_Gamer_", true, false, false, Age::young},
    {"Grand_Mother_Mahjong_", false, false, true, Age::old},
    {"Market_Lantern_Seller_", false, false, true, Age::young},
    {"Office_Late_Shift_", true, false, true, Age::young},
    {"Skating_Night_Scooter_", false, true, false, Age::child},
    {"Artist_Brush_Calligrapher_", false, false, false, Age::old},
    {"Construction_Bamboo_Scaffolder_", false, false, false, Age::young},
    {"School_Girl_", false, true, true, Age::child},
    {"Police_Market_Patrol_", false, false, false, Age::young},
};

}  // namespace

const CustomerStreet& BubbleTeaStreet::Customers() const {
  static const CustomerStreet customers = [] {
    CustomerStreet street;
    for (const CustomerLook& look : kCast) street.cast.push_back(look);
    street.dessertUnlocked = [] {
      return Global::BubbleTeaFortuneCookiesUnlock.Get() != 0 && Global::BubbleTeaFortuneCookiesCount.Get() > 0;
    };
    street.pickDessert = [] { return bubbletea_ids::kFortuneCookies; };
    street.lessonsDone = [] {
      return Global::Islevel_1_BubbleteaOnboardingDone.Get() && Global::Islevel_18_BubbleteaOnboardingDone.Get();
    };
    return street;
  }();
  return customers;
}

namespace {

// Upgrade rows the bubble's pictures follow.
constexpr int kGlassesRow = 1;  // appliance: the cups the teas are served in
constexpr int kPretzelRow = 3;  // product

// A tea in the cup the player has bought; its layers have one picture for
// every level.
void RepaintTea(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("cupFull", ChallengeLevel(UpgradeTable::kAppliance, kGlassesRow)));
}

void DressPretzel(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("pretzel", ChallengeLevel(UpgradeTable::kProduct, kPretzelRow)));
}

}  // namespace

const OrderIconLayout* BubbleTeaStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    using namespace bubbletea_ids;
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = kBubbleTeaBubbleY;
    l.rules = {
        {.firstId = kFirstProduct, .lastId = kLastTea, .scale = 0.6f, .dx = -0.2f, .repaint = true},
        {.firstId = kBalloon, .lastId = kPretzel - 1, .scale = 0.7f, .dx = -0.2f, .sortingOrder = 9},
        {.firstId = kPretzel, .lastId = kPretzel, .scale = 0.7f, .dx = -0.2f, .sortingOrder = 9, .dress = DressPretzel},
    };
    l.repaint = RepaintTea;
    l.desserts = {{.productId = kFortuneCookies,
                   .templateIndex = kFortuneCookies - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f}};
    // The first lime matcha tea ordered, on whichever level, is the street's lesson.
    l.lessons = {{.productId = kLimeBobaCream,
                  .done = &Global::Islevel_1_BubbleteaOnboardingDone,
                  .stepIndex = LetsmakeBubbleTea}};
    return l;
  }();
  return &layout;
}

}  // namespace kalvette
