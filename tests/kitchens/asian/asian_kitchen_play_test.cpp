// A noodle-house level played in the game's own "City6" scene by touches: a
// plate laid from the stack, tofu stir-fried and dragged onto it with its
// noodles, the plate and a glass of tea handed over; the woks of each main,
// the warmer that only shows, nine busy woks, the list of dishes made and
// the customers served in the order they came.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_records.h"
#include "kitchens/asian/asian_sounds.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "missions/new_mission_manager.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using K = AsianKitchenManager;
using Ids = AsianProductIds;
constexpr int kCity = 5;

class AsianPlayTest : public PanPlatePlayTest<K, kCity> {
 protected:
  // Level `number` with customers who come at once and order `orders`.
  void PlayLevel(int number, const std::vector<std::string>& orders) { PlayIn("City6", number, orders); }
  void PlayLevel(int number, int order) { PlayLevel(number, std::vector<std::string>{std::to_string(order)}); }

  // A plate of tofu with noodles on plate 0.
  void MakeTofuWithNoodles() {
    Tap(Kitchen().PlateStack());
    Cook(0);
    Drag("Tofu", "Plate0");
    Drag(Kitchen().SideTray(2), "Plate0");
  }
};

TEST_F(AsianPlayTest, ATofuPlateWithNoodlesIsServedAndCountsOneCustomerAndOneMainDish) {
  HeardSounds sounds;
  PlayLevel(3, Ids::TN);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";

  Tap(Kitchen().PlateStack());
  EXPECT_TRUE(Dish(0).canPutIngredients) << "no plate was laid";
  EXPECT_TRUE(sounds.Heard(AsianSound::SFX_ASIAN_PLATE_DROP));
  const auto& rows = UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade;
  const auto& food = UpgradeManager::ingredientUpgardePerCity[kCity].ingredientUpgrade;
  EXPECT_EQ(Dish(0).productPrice, rows[K::plates].capacity[0]) << "a laid plate shows its row's price";
  sounds.Forget();
  Cook(0);
  EXPECT_TRUE(sounds.Heard(AsianSound::SFX_ASIAN_FRY));
  ASSERT_TRUE(driver.Find("Tofu")) << "the tofu did not cook";
  sounds.Forget();
  Drag("Tofu", "Plate0");
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ASIAN_ADD_ON)) << "the tofu was picked up in silence";
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_PICK2));
  EXPECT_EQ(Dish(0).productID, Ids::T);
  EXPECT_TRUE(Pan(0).isEmpty) << "the wok did not let go of the tofu";
  sounds.Forget();
  Drag(Kitchen().SideTray(2), "Plate0");
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ASIAN_ADD_ON)) << "the noodles were picked up in silence";
  EXPECT_TRUE(sounds.Heard(AsianSound::SFX_ASIAN_FOOD_ON_PLATE));
  EXPECT_EQ(Dish(0).productID, Ids::TN) << Dish(0).spriteName;
  // Food on the plate prices the dish from seven coins.
  EXPECT_EQ(Dish(0).productPrice, 7 + food[K::tofuRow].price[0] + food[K::noodlesRow].price[0]);

  sounds.Forget();
  Drag("Plate0", customer->name);
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ASIAN_PLATE_PICK)) << "the plate left its slab in silence";
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  // The two counts are kept apart: one customer, one main dish.
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat.Get(), 1);
  EXPECT_EQ(Global::NoOfMainDishesServedInAsianStreat.Get(), 1);
  EXPECT_NE(Global::NoOfCustomersServedInAsiaStreat.Key(), Global::NoOfMainDishesServedInAsianStreat.Key());
  EXPECT_EQ(Global::noOfTofuServedIn7Seconds, 1) << "a tofu dish opens the tofu rush";
  EXPECT_EQ(Global::NoOfAsianFishServed.Get(), 0);
  EXPECT_EQ(Global::NoOfAsianSoyGravyServed.Get(), 0);
}

// A lifted dish draws over the counter, its tofu over the noodles.
TEST_F(AsianPlayTest, ALiftedDishDrawsItsMainOverItsNoodles) {
  PlayLevel(3, Ids::TN);
  ASSERT_TRUE(Customer());
  MakeTofuWithNoodles();
  ASSERT_EQ(Dish(0).productID, Ids::TN);
  const auto order = [](const platform::Node& node) {
    return node.GetComponent<platform::SpriteRenderer>()->sortingOrder;
  };
  int dish = -1, tofu = -1, noodles = -1;
  std::string error;
  const auto plate = driver.Centre("Plate0", &error);
  ASSERT_TRUE(plate) << error;
  DragPoints(*plate, {640, 130}, [&] {
    platform::Node* held = Kitchen().selectedObject.Get();
    if (!held || !held->Find("T") || !held->Find("N")) return;
    dish = order(*held);
    tofu = order(*held->Find("T"));
    noodles = order(*held->Find("N"));
  });
  EXPECT_EQ(dish, 14);
  EXPECT_EQ(tofu, 18);
  EXPECT_EQ(noodles, 16);
}

// A rush still open when its level is left starts the next level at nought.
TEST_F(AsianPlayTest, ARushLeftOpenStartsTheNextLevelAtNought) {
  PlayLevel(3, Ids::T);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Tofu", "Plate0");
  Drag("Plate0", customer->name);
  ASSERT_EQ(Global::noOfTofuServedIn7Seconds, 1);
  PlayLevel(3, Ids::T);
  EXPECT_EQ(Global::noOfTofuServedIn7Seconds, 0);
  EXPECT_EQ(Global::noOfGreenTeaServedIn8Seconds, 0);
  EXPECT_EQ(Global::noOfPuddingServedIn2Seconds, 0);
}

// A glass of tea completes its customer, counted on this street, and the
// pot pours again.
TEST_F(AsianPlayTest, GreenTeaServesItsCustomerAndOpensTheTeaRush) {
  PlayLevel(3, Ids::greenTea);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  driver.Wait(7);
  const platform::Node* glass = driver.Find("Main Beverage");
  ASSERT_TRUE(glass) << "no tea was poured";
  // A full glass steams, and its pot's spout with it, until the glass is served.
  const platform::Node* steam = glass->Parent()->Find("Frost");
  const platform::Node* potSteam = glass->Parent()->Find("Pot Steam");
  ASSERT_TRUE(steam && potSteam);
  EXPECT_TRUE(steam->ActiveSelf()) << "the full glass does not steam";
  EXPECT_TRUE(potSteam->ActiveInHierarchy()) << "the pot does not steam";
  Drag(glass->Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_FALSE(steam->ActiveSelf()) << "the glass being filled again still steams";
  EXPECT_FALSE(potSteam->ActiveSelf()) << "the pot over the glass being filled still steams";
  EXPECT_EQ(Global::noOfGreenTeaServedIn8Seconds, 1);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat.Get(), 1);
  EXPECT_EQ(Global::NoOfMainDishesServedInAsianStreat.Get(), 0) << "tea is no main dish";
}

// A served glass's pot warms over its flame, is lifted and tipped while the
// tea runs, and sets back down exactly where it stood once the glass is
// full, steam curling from its spout. The glass is full a breath over the
// fill time, and never sooner than the lift and the pour take.
TEST_F(AsianPlayTest, TheTeaPotLiftsTipsAndPoursThenSetsBackDown) {
  PlayLevel(3, Ids::greenTea);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  driver.Wait(7);
  const platform::Node* glass = driver.Find("Main Beverage");
  ASSERT_TRUE(glass) << "no tea was poured";
  auto& pots = *glass->Parent()->Parent()->GetComponent<BeverageManager>();
  const int spout = glass->GetComponent<BeverageDispenser>()->ID;
  const auto at = static_cast<std::size_t>(spout);
  ASSERT_LT(at, pots.teaPotParents.size()) << "the spout pours from no pot";
  platform::Node& pot = *pots.teaPotParents[at];
  platform::ParticleSystem& stream = *pots.colaDrop[at];
  const glm::vec3 rest = pot.Position();
  EXPECT_LT(pots.teaPotRot_Z, 0) << "the pot does not tip towards its glass";
  EXPECT_GT(pots.teaPotLift_Y, 0);

  DragOnto(glass->Path(), customer->name, Kitchen().offsetY);
  ASSERT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_TRUE(pots.teaPotFlames[at]->node().ActiveSelf()) << "the pot heats over no flame";
  bool pouredUntipped = false, steamBeforeFull = false;
  float tilt = 0, rise = 0;
  int frames = 0, fullAt = -1, backAt = -1;
  for (; frames < 60 * 12 && backAt < 0; ++frames) {
    driver.Frames(1);
    const bool tipped = pot.LocalEulerZ() < -1 && pot.Position().y > rest.y;  // on its way over
    if (stream.IsEmitting() && !tipped && fullAt < 0) pouredUntipped = true;
    tilt = std::min(tilt, pot.LocalEulerZ());
    rise = std::max(rise, pot.Position().y - rest.y);
    if (pots.teaPotSteamParticle[at]->node().ActiveSelf() && !pots.IsReady(spout)) steamBeforeFull = true;
    if (fullAt < 0 && pots.IsReady(spout)) fullAt = frames;
    const bool home = glm::length(pot.Position() - rest) < 1e-5f && std::abs(pot.LocalEulerZ()) < 0.01f;
    if (fullAt >= 0 && frames > fullAt + 2 && home) backAt = frames;
  }
  ASSERT_GE(fullAt, 0) << "the glass did not fill again";
  EXPECT_FALSE(pouredUntipped) << "tea ran from a pot still standing";
  EXPECT_FALSE(steamBeforeFull) << "the pot steamed before the glass was full";
  EXPECT_NEAR(tilt, pots.teaPotRot_Z, 0.5f);
  EXPECT_NEAR(rise, pots.teaPotLift_Y, 0.01f);
  const ApplianceUpgrade& row = UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[K::teaPots];
  const double fill = std::max(3.0, static_cast<double>(row.preprationTime[row.upgradeLevel])) + 0.02;
  EXPECT_NEAR(fullAt / 60.0, fill, 3 / 60.0) << "the glass filled at the wrong moment";
  ASSERT_GE(backAt, 0) << "the pot never came back to where it stood";
  EXPECT_NEAR((backAt - fullAt) / 60.0, 1.32, 3 / 60.0);
  platform::Node& potSteam = pots.teaPotSteamParticle[at]->node();
  EXPECT_TRUE(potSteam.ActiveSelf()) << "the pot does not steam over its full glass";
  EXPECT_EQ(potSteam.LocalPosition(), pots.colaDropPos[static_cast<std::size_t>(row.upgradeLevel)]);
  EXPECT_EQ(stream.node().LocalPosition(), potSteam.LocalPosition()) << "the steam is not at the spout";
}

// A glass binned while its pot is still setting down pours again at once;
// the pot lifts from where it is, and still comes home to where it stood.
// The finest pots pour in three seconds, so the next lift comes at once.
TEST_F(AsianPlayTest, APotThatPoursAgainWhileSettingDownStillComesHome) {
  SetStoredLevel(K::teaPots, 3);
  PlayLevel(3, Ids::greenTea);
  driver.Wait(7);
  const platform::Node* glass = driver.Find("Main Beverage");
  ASSERT_TRUE(glass) << "no tea was poured";
  auto& pots = *glass->Parent()->Parent()->GetComponent<BeverageManager>();
  const int spout = glass->GetComponent<BeverageDispenser>()->ID;
  platform::Node& pot = *pots.teaPotParents[static_cast<std::size_t>(spout)];
  const glm::vec3 rest = pot.Position();
  const std::string bin = Kitchen().dustbin->Path();
  DragOnto(glass->Path(), bin, Kitchen().offsetY);
  for (int frame = 0; frame < 60 * 8 && !pots.IsReady(spout); ++frame) driver.Frames(1);
  ASSERT_TRUE(pots.IsReady(spout)) << "the binned glass did not fill again";
  driver.Wait(0.3);  // the pot is on its way down
  ASSERT_GT(glm::length(pot.Position() - rest), 1e-4f) << "the pot was already home";
  DragOnto(pots.colaDispencer[static_cast<std::size_t>(spout)]->node().Path(), bin, Kitchen().offsetY);
  ASSERT_FALSE(pots.IsReady(spout)) << "the glass was not binned";
  driver.Wait(8);
  ASSERT_TRUE(pots.IsReady(spout));
  EXPECT_LT(glm::length(pot.Position() - rest), 1e-5f) << "the pot stands somewhere else after its pour";
  EXPECT_NEAR(pot.LocalEulerZ(), 0, 0.01f);
}

// Fish and steak cook on their own woks, counted from their first slot; with
// eight woks busy nothing is noted, the ninth completes the nine-woks mission.
TEST_F(AsianPlayTest, NineBusyWoksCompleteTheirMission) {
  Global::FishUnlocked.Set(1);
  Global::SteakUnlocked.Set(1);
  for (int row : {K::tofuPans, K::fishPans, K::steakPans}) SetStoredLevel(row, 3);
  PlayLevel(30, Ids::T);
  for (int main = 0; main < 3; ++main) {
    const auto [begin, end] = Kitchen().PansOf(main);
    EXPECT_EQ(begin, 4 * main);
    EXPECT_EQ(end, 4 * main + 4) << "main " << main;
  }
  for (int i = 0; i < 4; ++i) Tap(Kitchen().RawTray(0));
  for (int i = 0; i < 4; ++i) Tap(Kitchen().RawTray(1));
  EXPECT_EQ(Kitchen().HowManyPansAreFilled(), 8);
  EXPECT_FALSE(Global::IsAsianNinePanAreUsedOnce.Get());
  EXPECT_EQ(Kitchen().fryingPan[4]->Child(0)->ActiveSelf(), true) << "the fish did not go to its own wok";
  Tap(Kitchen().RawTray(2));
  EXPECT_EQ(Kitchen().HowManyPansAreFilled(), 9);
  EXPECT_TRUE(Global::IsAsianNinePanAreUsedOnce.Get());
  EXPECT_TRUE(NewMissionManager::Find(kCity, 14)->isUnlocked);
}

// A second main refused by a plate goes home, from a wok or from the cooker's
// belt alike, and nothing is left held or set to glide.
TEST_F(AsianPlayTest, AMainAPlateRefusesGoesHome) {
  for (bool cooker : {false, true}) {
    SCOPED_TRACE(cooker ? "from the cooker" : "from a wok");
    Global::FishUnlocked.Set(1);
    Global::isAutoCookerEnabledForAsian.Set(cooker);
    PlayLevel(30, Ids::T);
    Tap(Kitchen().PlateStack());
    if (!cooker) {
      Tap(Kitchen().RawTray(0));
      Tap(Kitchen().RawTray(1));
    }
    driver.Wait(9);
    ASSERT_TRUE(driver.Find("Tofu") && driver.Find("Fish")) << "the mains did not cook";
    Drag("Tofu", "Plate0");
    ASSERT_EQ(Dish(0).productID, Ids::T);
    const platform::Node& fish = *driver.Find("Fish");
    const platform::Node* home = fish.Parent();
    const glm::vec3 at = fish.Position();
    Drag("Fish", "Plate0");
    driver.Wait(1);
    EXPECT_EQ(Dish(0).productID, Ids::T) << "the plate took a second main";
    EXPECT_FALSE(Kitchen().Holding());
    EXPECT_FALSE(Kitchen().shouldMove);
    EXPECT_EQ(fish.Parent(), home);
    EXPECT_TRUE(fish.ActiveInHierarchy()) << "the fish was lost";
    EXPECT_NEAR(fish.Position().x, at.x, 0.01f) << "the fish stayed where it was dropped";
    EXPECT_NEAR(fish.Position().y, at.y, 0.01f) << "the fish stayed where it was dropped";
  }
  Global::isAutoCookerEnabledForAsian.Set(false);
}

// The warmer shows as many places as the fish woks' row gives it, and keeps
// nothing: a cooked main dropped on it goes back to its wok.
TEST_F(AsianPlayTest, TheWarmerOnlyShows) {
  SetStoredLevel(K::fishPans, 2);
  PlayLevel(30, Ids::T);
  const int slots = UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[K::fishPans].capacity[2];
  for (int i = 0; i < static_cast<int>(Kitchen().storage.size()); ++i)
    EXPECT_EQ(Kitchen().storage[static_cast<std::size_t>(i)]->ActiveSelf(), i < slots) << "slot " << i;
  Cook(0);
  Drag("Tofu", Kitchen().storage[0]->Path());
  driver.Wait(1);
  EXPECT_FALSE(Kitchen().storage[0]->Child(0)->ActiveSelf()) << "the warmer kept the tofu";
  EXPECT_FALSE(Pan(0).isEmpty) << "the tofu did not go back to its wok";
  EXPECT_FALSE(Kitchen().Holding());
}

// The list of dishes made holds each dish once, after a comma, and its count
// is the number of dishes listed: the fifteenth completes its mission.
TEST_F(AsianPlayTest, EveryDishMadeIsListedOnceAndCounted) {
  struct Case {
    std::string before;
    std::string after;
    int count;
  };
  // The tofu alone is a dish too, made on the way to tofu with noodles.
  const std::string thirteen = "190,191,193,194,195,196,197,198,199,200,201,203,204,";
  const Case cases[] = {
      {"", "189,192,", 2},
      {"194,", "194,189,192,", 3},
      {"192,189,", "192,189,", 2},    // made before
      {"1192,", "1192,189,192,", 3},  // a whole entry, not part of one
      {thirteen, thirteen + "189,192,", 15},
  };
  for (const Case& c : cases) {
    Global::itemIDAsiaStreat.Set(c.before);
    NewMissionManager::Find(kCity, 9)->isUnlocked = false;
    PlayLevel(3, Ids::TN);
    MakeTofuWithNoodles();
    EXPECT_EQ(Global::itemIDAsiaStreat.Get(), c.after) << c.before;
    EXPECT_EQ(Global::MakeEverySingleAsianDish.Get(), c.count) << c.before;
    EXPECT_EQ(NewMissionManager::Find(kCity, 9)->isUnlocked, c.count >= 15) << c.before;
  }
}

// Customers who leave served in the order they came complete the level's
// run; one served out of turn breaks it.
TEST_F(AsianPlayTest, CustomersServedInTheOrderTheyCameCompleteTheRun) {
  struct Case {
    std::vector<int> leave;  // ids in the order they leave, all served
    bool inOrder;
  };
  const Case cases[] = {{{0, 1, 2}, true}, {{0, 2, 1}, false}, {{1, 0, 2}, false}};
  for (const Case& c : cases) {
    Global::IsAllCustermerServedInComingOrder.Set(false);
    PlayLevel(3, {"189", "189", "189"});
    for (int id : c.leave) Kitchen().OnCustomerLeft(id, true);
    EXPECT_EQ(Global::IsAllCustermerServedInComingOrder.Get(), c.inOrder) << ::testing::PrintToString(c.leave);
  }
  // Through the counter: the one customer of a level served, the level's run is complete once she walks out.
  Global::IsAllCustermerServedInComingOrder.Set(false);
  PlayLevel(3, Ids::T);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Tofu", "Plate0");
  Drag("Plate0", customer->name);
  driver.Wait(8);
  EXPECT_FALSE(customer->ActiveSelf()) << "the customer did not leave";
  EXPECT_TRUE(Global::IsAllCustermerServedInComingOrder.Get());
  // A customer who leaves unserved starts the run over.
  Global::IsAllCustermerServedInComingOrder.Set(false);
  PlayLevel(3, {"189", "189", "189"});
  Kitchen().OnCustomerLeft(0, false);
  Kitchen().OnCustomerLeft(1, true);
  Kitchen().OnCustomerLeft(2, true);
  EXPECT_FALSE(Global::IsAllCustermerServedInComingOrder.Get());
}

}  // namespace
}  // namespace kalvette::testing
