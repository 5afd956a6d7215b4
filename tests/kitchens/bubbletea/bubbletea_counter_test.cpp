// The bubble tea counter played by touches. The blenders: a tap on a
// flavour's tray makes one jug of that juice, and the blender waits for it to
// be used before it starts again. The boba steamer, played by presses: held, it steams and makes a portion each
// time its steaming time is reached; however the press ends (lifted on the
// steamer, dragged off it and lifted, the window losing focus) it stops and
// the progress toward the next portion is lost. The automatic steamer fills
// itself, restarts once when a portion is used, and stays out of the chef
// challenge.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/product_details.h"
#include "kitchen/product_mover.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/bubbletea/boba_steamer.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "kitchens/bubbletea/juice_maker.h"
#include "kitchens/bubbletea/pretzel_oven_maker.h"
#include "platform/app_events.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine_fixture.h"
#include "platform/input.h"
#include "platform/services.h"
#include "platform/sprite_renderer.h"
#include "platform/temp_folder.h"
#include "platform/ui_label.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

// Plays the counter through simulated touches and reads the results back from active nodes, lamps
// and public fields. SetUp replaces the global upgrade tables with made-up rows whose numbers show
// which row and level they came from, and TearDown puts the real tables back. Open builds the
// scene, wires its nodes into the steamer, the blenders and the oven, then prepares the level and
// starts play. A test that needs another level or switch sets it before calling Open. From there
// on Press, MoveTo, Release and Wait move the game forward frame by frame, since nothing happens
// between frames.
constexpr int kCity = 10;
// World positions. kAway has to miss every station: it lies in the gap between the jugs of
// blenders 4 and 5, whose boxes end at x 3.5 and begin at x 4.5.
const glm::vec2 kSteamer{0, 0}, kAway{4, -2}, kBin{5, 3};
// The flavour trays along the bottom, in blender order; their ingredient ids.
constexpr int kTrayIds[JuiceMaker::kBlenders] = {82, 79, 83, 78, 77, 80};
// Named for their rows' levels: lime and matcha stands at level 2, the others at 0.
constexpr const char* kTrayNames[JuiceMaker::kBlenders] = {"Blueberry_Blackberry_0", "Coconut_Vanila_0",
                                                           "Strawberry_Raspberry_0", "Taro_Lavender_0",
                                                           "Lime_Matcha_2",          "Mango_PassionFruit_0"};
// The street as its counter plays while its doors on the map are still shut:
// its kitchen takes the touches.
class CounterStreet : public BubbleTeaStreet {
 public:
  bool HasKitchen() const override { return true; }
};

// Same blender order as kTrayIds, so index 4 is the jug of tray 77. A change of order has to be
// made in all three tables.
constexpr const char* kJugNames[JuiceMaker::kBlenders] = {"Blueberry_blackberry_Juice", "Coconut_Vanila_Juice",
                                                          "Strawberry_Raspberry_Juice", "Taro_Lavender_Juice",
                                                          "Lime_Matcha_Juice",          "Mango_PassionFruit_Juice"};
// The trays stand two units apart with boxes one unit wide, so a tap reaches a single tray.
// Blender 4, for example, has its tray at (3, -3).
glm::vec2 Tray(int blender) { return {-5.f + 2 * blender, -3}; }
// Ingredient row r of the street costs 10 r + level + 1 coins.
int JuicePrice(int row, int level) { return 10 * row + level + 1; }

// The fixture keeps raw pointers into the scene that Open builds, so the helpers that use kitchen,
// steamer, blenders or oven work only after Open.
class BubbleTeaCounter : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = std::make_unique<platform::testing::TempFolder>();
    platform::Services::SetDataFolder(folder->Path());
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder->Path() / "prefs.db"));
    platform::Input::Reset();
    platform::Camera::SetScreenSize({1280, 720});
    Global::cityID = kCity;
    Global::isSuperChefGameMode = false;
    Global::Islevel_1_BubbleteaOnboardingDone.Set(true);
    // Copies of the global tables, taken before anything is overwritten, because other tests in
    // the same process read them too.
    saved = UpgradeManager::applianceUpgradePerCity;
    savedIngredients = UpgradeManager::ingredientUpgardePerCity;
    // One empty entry per city keeps the index kCity valid, while a lookup for any other city
    // finds no rows.
    UpgradeManager::applianceUpgradePerCity.assign(UpgradeManager::kCityCount, {});
    UpgradeManager::ingredientUpgardePerCity.assign(UpgradeManager::kCityCount, {});
    IngredientUpgardePerCity flavours;
    for (int row = 0; row < 8; ++row) {
      IngredientUpgrade i;
      // Row r holds ingredient 76 + r, so tray id 77 is row 1, the one row at level 2. Its price
      // is 10 * 1 + 2 + 1 = 13, which differs from every other row and level, so a price read from
      // the wrong place shows.
      i.ingredientID = 76 + row;
      i.upgradeLevel = row == 1 ? 2 : 0;
      for (int level = 0; level < 4; ++level) i.price.push_back(JuicePrice(row, level));
      flavours.ingredientUpgrade.push_back(i);
    }
    UpgradeManager::ingredientUpgardePerCity[kCity] = flavours;
    savedProducts = UpgradeManager::productUpgradePerCity;
    UpgradeManager::productUpgradePerCity.assign(UpgradeManager::kCityCount, {});
    ProductUpgradePerCity goods;
    for (int row = 0; row < 6; ++row) {
      ProductUpgrade p;
      // Row 3 is the only product above level 0, and its price there is 100 * 3 + 1 = 301, the
      // figure the pretzel test expects.
      p.upgradeLevel = row == 3 ? 1 : 0;
      for (int level = 0; level < 4; ++level) p.price.push_back(100 * row + level);
      goods.productUpgrade.push_back(p);
    }
    UpgradeManager::productUpgradePerCity[kCity] = goods;
    ApplianceUpgradePerCity rows;
    for (int row = 0; row < 5; ++row) {
      ApplianceUpgrade a;
      a.applianceID = row;
      // Both lists are indexed by level. The times are deliberately out of order: 5 seconds can
      // only be index 2 and 4 seconds only index 3, so a wrong index cannot pass as a nearby one.
      a.preprationTime = {2, 3, 5, 4};  // the steamer's seconds a portion, by level
      a.capacity = {1, 2, 3, 4};
      rows.applianceUpgrade.push_back(a);
    }
    UpgradeManager::applianceUpgradePerCity[kCity] = rows;
    Street::Add(std::make_unique<CounterStreet>());
    // These two are static and outlive the scene, so a press left over from an earlier test would
    // otherwise carry into this one.
    BubbleTeaKitchenManager::bobaSteamerTimer = 0;
    BubbleTeaKitchenManager::istapOnBobaSteamer = false;
  }
  void TearDown() override {
    UpgradeManager::applianceUpgradePerCity = saved;
    UpgradeManager::ingredientUpgardePerCity = savedIngredients;
    UpgradeManager::productUpgradePerCity = savedProducts;
    Street::RemoveAll();
    Global::isSuperChefGameMode = false;
    EngineTest::TearDown();
    platform::Input::Reset();
    // The services go before the folder, because the preferences set in SetUp keep their database
    // file inside it.
    platform::Services::Reset();
    folder.reset();
  }

  // Makes something a finger can hit and a hand can carry: a sprite, a box to touch and a
  // ProductMover. The box is one unit square unless a size is given.
  static platform::Node& Touchable(platform::Scene& s, const std::string& name, glm::vec3 at,
                                   platform::Node* parent = nullptr, glm::vec2 size = {1, 1}) {
    platform::Node& n = s.CreateNode(name, parent);
    n.SetPosition(at);
    n.AddComponent<platform::SpriteRenderer>();
    n.AddComponent<platform::BoxCollider>().size = size;
    n.AddComponent<ProductMover>();
    return n;
  }

  // The counter with its steamer, set up for a level and, past the goals, in play.
  void Open() {
    LoadScene("City11", [this](platform::Scene& s) {
      platform::Node& camera = s.CreateNode("Main Camera");
      camera.SetPosition({0, 0, -30});
      camera.AddComponent<platform::Camera>();
      // Lies behind the stations as seen from the camera at z -30, since they stand at z -2. Its
      // 12 by 8 box also covers kAway, so a finger let go there is still over something that is
      // not a station.
      Touchable(s, "Backdrop", {0, 0, -0.1f}, nullptr, {12, 8});
      platform::Node& kitchenNode = s.CreateNode("Kitchen");
      kitchen = &kitchenNode.AddComponent<BubbleTeaKitchenManager>(*Street::Current());
      platform::Node& unit = s.CreateNode("Steamer");
      steamer = &unit.AddComponent<BobaSteamer>();
      steamer->bobaSteamer = Touchable(s, "BobaSteamer", {kSteamer, -2}, &unit, {2, 2});
      for (int i = 0; i < BobaSteamer::kPortions; ++i) {
        // Portion i stands at (i - 3, 2), above the steamer's box, which ends at y 1. A press on a
        // portion therefore does not also press the steamer. Portion() repeats this position and
        // has to change with it.
        steamer->boba[static_cast<std::size_t>(i)] =
            Touchable(s, "Boba_" + std::to_string(i + 1), {-3.f + i, 2, -2}, &unit);
      }
      platform::Node& reds = s.CreateNode("RedLamps", &unit);
      platform::Node& greens = s.CreateNode("GreenLamps", &unit);
      for (int i = 0; i < BobaSteamer::kLamps; ++i) {
        steamer->redLight[static_cast<std::size_t>(i)] = s.CreateNode("Red" + std::to_string(i), &reds);
        steamer->greenlight[static_cast<std::size_t>(i)] = s.CreateNode("Green" + std::to_string(i), &greens);
      }
      steamer->bobaSteamerSwitchOFF = s.CreateNode("SwitchOff", &unit);
      steamer->bobasteamparticle = s.CreateNode("Steam", &unit);

      platform::Node& bar = s.CreateNode("Blenders");
      blenders = &bar.AddComponent<JuiceMaker>();
      for (int b = 0; b < JuiceMaker::kBlenders; ++b) {
        const std::string n = std::to_string(b);
        Touchable(s, kTrayNames[b], {Tray(b), -2}).AddComponent<IngredientDetails>().ID = kTrayIds[b];
        JuiceMakerClass& blender = blenders->juiceMakers[static_cast<std::size_t>(b)];
        platform::Node& body = s.CreateNode("Blender" + n, &bar);
        // This ID is the blender's index, while the ID on the tray is the flavour's ingredient id.
        // For the lime blender they are 4 and 77.
        body.AddComponent<JuiceDetails>().ID = b;
        blender.juiceMaker = body;
        platform::Node& jug = Touchable(s, kJugNames[b], {Tray(b) + glm::vec2{0, 1.2f}, -2}, &body);
        // Left blank on purpose: the id, price and XP that the tests read from the jug must have
        // been filled in by the blender's own run.
        jug.AddComponent<IngredientDetails>();
        // Has to stay the jug's first child, because JuiceShown looks at Child(0) to tell a full
        // jug from an empty one.
        s.CreateNode("Juice", &jug).AddComponent<platform::SpriteRenderer>();
        jug.SetActive(false);
        blender.juiceMakerJuice = jug;
        blender.juiceMakerJuiceEmpty = s.CreateNode("Empty" + n, &body);
        blender.paritclemaking = s.CreateNode("Whirl" + n, &body);
        blender.paritclemaking->SetActive(false);
        blender.paritcledrag = s.CreateNode("Picker" + n, &body);
        blender.paritcledrag->SetActive(false);
        blender.redLight = s.CreateNode("Busy" + n, &body);
        blender.greenLight = s.CreateNode("Idle" + n, &body);
      }

      platform::Node& bin = Touchable(s, "DustBin", {kBin, -2});
      s.CreateNode("open", &bin);
      s.CreateNode("close", &bin);
      kitchen->dustbin = bin;
      kitchen->scoreDeduction = s.CreateNode("Deduction").AddComponent<platform::UiLabel>();
      kitchen->offsetY = 0;  // the held item rides under the finger

      platform::Node& ovenNode = Touchable(s, "Pretzel Oven Maker", {-4, 0, -2});
      oven = &ovenNode.AddComponent<PretzelOvenMaker>();
      for (int look = 0; look < 3; ++look) {
        platform::Node& l = s.CreateNode("Look" + std::to_string(look), &ovenNode);
        // Each look gets two raw pretzels, whatever the batch size, so RawShown gives 2 while that
        // look bakes and 0 when it is not in use.
        for (int r = 0; r < 2; ++r) s.CreateNode("Raw_Pretzel", &l);
        oven->pretzelOvenMakerUpgrade.emplace_back(&l);
      }
      oven->pretzelOvenOpen = s.CreateNode("Open", &ovenNode);
      oven->pretzelOvenClose = s.CreateNode("Closed", &ovenNode);
      platform::Node& glow = s.CreateNode("Glow", &ovenNode);
      glow.AddComponent<platform::SpriteRenderer>();
      oven->ovenGlow = glow;
      for (int i = 0; i < 3; ++i) {
        platform::Node& slot = s.CreateNode("Slot" + std::to_string(i), &ovenNode);
        slot.AddComponent<platform::SpriteRenderer>();
        // The pretzel is the slot's first child and the slot starts hidden. SlotReady needs both
        // of them active, so a slot switched on without its pretzel does not count as filled.
        platform::Node& item = Touchable(s, "Pretzel_" + std::to_string(i), {-5.f + i, 3, -2}, &slot);
        item.AddComponent<ProductDetails>();
        slot.SetActive(false);
        oven->pretzel.emplace_back(&slot);
      }
    });
    // The stations are prepared a step before play starts. The automatic steamer begins on the
    // second call, and by then the steaming time and the switches must be in place.
    InFrame([this] { kitchen->PrepareStations(); });
    InFrame([this] { kitchen->OnPlayStarted(); });
  }

  // Lets the tests name places in world units. It needs the main camera, so it cannot be used
  // before Open.
  static glm::vec2 Screen(glm::vec2 world) { return platform::Camera::Main()->WorldToScreenPoint({world, 0}); }
  void Press(glm::vec2 world) {
    // Feeding the button only queues the input, and the frame that follows lets the game act on
    // it. A Press without a Release leaves the finger down, which is how the steamer is held.
    platform::Input::FeedPointerButton(true, Screen(world));
    Frames(1);
  }
  void MoveTo(glm::vec2 world) {
    platform::Input::FeedPointerMove(Screen(world));
    Frames(1);
  }
  void Release(glm::vec2 world) {
    platform::Input::FeedPointerButton(false, Screen(world));
    Frames(1);
  }
  // Game seconds go by (the press's frame counts as the first).
  void Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds / platform::FrameClock::kStep))); }
  // Waits for a condition, at most a generous number of game seconds.
  bool Until(const std::function<bool()>& done, double seconds = 10) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // frame limit makes a condition that never comes true end as a failed check and not as a hang.
    for (int i = 0; i < static_cast<int>(seconds / platform::FrameClock::kStep) && !done(); ++i) Frames(1);
    return done();
  }
  bool Steaming() const { return steamer->bobasteamparticle->ActiveSelf(); }
  bool CoverShown() const { return steamer->bobaSteamerSwitchOFF->ActiveSelf(); }
  int Portions() const { return steamer->PortionsShown(); }

  std::vector<ApplianceUpgradePerCity> saved;
  std::vector<IngredientUpgardePerCity> savedIngredients;
  std::vector<ProductUpgradePerCity> savedProducts;
  PretzelOvenMaker* oven = nullptr;
  // A reference into the live table, so assigning to it sets the oven's level. Row 4 is the
  // oven's, and TearDown undoes the change by restoring the whole table.
  int& OvenLevel() { return UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[4].upgradeLevel; }
  bool SlotReady(int i) {
    platform::Node* slot = oven->pretzel[static_cast<std::size_t>(i)].Get();
    return slot->ActiveSelf() && slot->Child(0)->ActiveSelf();
  }
  int RawShown(int look) {
    int n = 0;
    for (const auto& c : oven->pretzelOvenMakerUpgrade[static_cast<std::size_t>(look)]->Children())
      n += c->ActiveSelf();
    return n;
  }
  JuiceMaker* blenders = nullptr;
  // Drags from one point to another in a few frames and lets go there.
  void Drag(glm::vec2 from, glm::vec2 to) {
    // The path is cut into quarters so that the item is seen moving over several frames. The
    // fourth move already ends on the target, so the release happens where the finger is.
    Press(from);
    for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 4));
    Release(to);
  }
  glm::vec2 Jug(int b) { return Tray(b) + glm::vec2{0, 1.2f}; }
  glm::vec2 Portion(int i) { return {-3.f + i, 2}; }
  std::string Charged() const { return kitchen->scoreDeduction->text; }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }
  JuiceMakerClass& Blender(int b) { return blenders->juiceMakers[static_cast<std::size_t>(b)]; }
  // Separate from JuiceShown on purpose: a jug in the hand hides its juice on the counter although
  // its blender is not yet free.
  bool JugReady(int b) { return Blender(b).juiceMaker->GetComponent<JuiceDetails>()->isItemReady; }
  bool JuiceShown(int b) {
    platform::Node* jug = Blender(b).juiceMakerJuice.Get();
    return jug->ActiveSelf() && jug->Child(0)->ActiveSelf();
  }
  std::unique_ptr<platform::testing::TempFolder> folder;
  BubbleTeaKitchenManager* kitchen = nullptr;
  BobaSteamer* steamer = nullptr;
};

TEST_F(BubbleTeaCounter, HeldItMakesAPortionAtItsTimeAndLightsItsLampsOnTheWay) {
  Open();
  EXPECT_TRUE(CoverShown());
  EXPECT_FALSE(Steaming());
  EXPECT_EQ(Portions(), 0);
  EXPECT_FLOAT_EQ(BubbleTeaKitchenManager::targetBobaSteamer, 2) << "the steamer row's time at its stored level";

  Press(kSteamer);
  EXPECT_TRUE(BubbleTeaKitchenManager::istapOnBobaSteamer);
  EXPECT_TRUE(Steaming());
  EXPECT_FALSE(CoverShown());
  // Steps at 0, 0.5 and 1 s: the portion comes with the fourth, 1.5 s in.
  Wait(1.2);
  EXPECT_EQ(Portions(), 0);
  EXPECT_GT(steamer->GreenLit(), 0) << "lamps light while it steams";
  // Brings the press to about 1.7 seconds, past the portion at 1.5 and less than half a second
  // after it, so the lamps are read before the next portion has lit any.
  Wait(0.5);
  EXPECT_EQ(Portions(), 1);
  EXPECT_EQ(steamer->GreenLit(), 0) << "the lamps start again with the next portion";
  EXPECT_TRUE(Steaming());
  Release(kSteamer);
  EXPECT_FALSE(Steaming());
  EXPECT_TRUE(CoverShown());
  EXPECT_EQ(Portions(), 1) << "what it made stays";
}

TEST_F(BubbleTeaCounter, EveryEndOfThePressStopsItAndLosesTheProgress) {
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  // The last case sends only the broadcast, so the pointer is still down when the steamer has to
  // stop. The third also tells the input layer, as a real loss of focus would.
  const Case cases[] = {
      {"lifted on the steamer", [this] { Release(kSteamer); }},
      {"dragged off and lifted",
       [this] {
         MoveTo(kAway);
         Release(kAway);
       }},
      {"the window loses focus",
       [this] {
         platform::Input::FeedFocus(false);
         platform::BroadcastFocus(false);
         Frames(1);
       }},
      {"a focus loss the touch never hears of", [] { platform::BroadcastFocus(false); }},
  };
  // One scene serves all the cases, so a portion that slipped out in an earlier case would also
  // fail the later ones.
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(kSteamer);
    ASSERT_TRUE(Steaming());
    Wait(1.2);  // one step short of a portion
    c.end();
    EXPECT_FALSE(BubbleTeaKitchenManager::istapOnBobaSteamer);
    EXPECT_FALSE(Steaming());
    EXPECT_TRUE(CoverShown());
    EXPECT_FLOAT_EQ(BubbleTeaKitchenManager::bobaSteamerTimer, 0);
    EXPECT_EQ(steamer->GreenLit(), 0);
    // Three seconds is twice what a portion needs from a fresh press, so a step still running
    // would have shown itself.
    Wait(3);
    EXPECT_EQ(Portions(), 0) << "no step runs on with no finger on it";
    platform::Input::FeedFocus(true);
    platform::BroadcastFocus(true);
    Release(kSteamer);  // whatever is left of the touch
  }
  // The progress starts from nothing at the next press.
  Press(kSteamer);
  // Had any of the four broken presses left progress behind, a portion would already be out by
  // now.
  Wait(1.2);
  EXPECT_EQ(Portions(), 0);
  Wait(0.5);
  EXPECT_EQ(Portions(), 1);
  Release(kSteamer);
}

TEST_F(BubbleTeaCounter, ThreePortionsInOnePressAndNoMore) {
  Open();
  Press(kSteamer);
  ASSERT_TRUE(Until([this] { return Portions() == 2; }));
  // The counter holds the portions made in this one press, not the portions on show. The two only
  // agree here because the steamer started empty.
  EXPECT_FLOAT_EQ(kitchen->bobaTimerCounter, 2);
  ASSERT_TRUE(Until([this] { return Portions() == 3; }));
  EXPECT_FLOAT_EQ(kitchen->bobaTimerCounter, 0) << "reported at the third and counted afresh";
  Wait(5);
  EXPECT_EQ(Portions(), 3);
  EXPECT_FLOAT_EQ(kitchen->bobaTimerCounter, 0) << "a full steamer makes nothing more to count";
  EXPECT_TRUE(Steaming()) << "the steam runs on while the finger stays";
  Release(kAway);
  EXPECT_EQ(Portions(), 3);

  // Lifting between portions counts again from the start.
  InFrame([this] { kitchen->BobaPortionUsed(0); });
  // Two portions are still there and one is made, so the steamer shows three while the counter for
  // this press stands at 1. The release then clears it without a third portion.
  Press(kSteamer);
  ASSERT_TRUE(Until([this] { return Portions() == 3; }));
  EXPECT_FLOAT_EQ(kitchen->bobaTimerCounter, 1);
  Release(kSteamer);
  EXPECT_FLOAT_EQ(kitchen->bobaTimerCounter, 0);
}

TEST_F(BubbleTeaCounter, TheAutomaticSteamerFillsItselfAndRestartsOnceAPortionIsUsed) {
  Global::isAutoCookerEnabledForBubbleTea.Set(true);
  Open();
  EXPECT_FALSE(CoverShown());
  ASSERT_TRUE(kitchen->AutoSteaming()) << "it starts as play starts";
  Press(kSteamer);
  EXPECT_FALSE(BubbleTeaKitchenManager::istapOnBobaSteamer) << "it cannot be pressed";
  Release(kSteamer);

  ASSERT_TRUE(Until([this] { return Portions() == 3; }));
  // The portion appears first and the steaming is allowed one more frame to stop.
  Frames(1);
  EXPECT_FALSE(kitchen->AutoSteaming()) << "full, it stops";
  EXPECT_FALSE(Steaming());

  // Two portions used at once: it starts once, and makes one a second.
  InFrame([this] {
    // Both uses fall in the same frame, and each of them could start the steamer. Two runs side by
    // side would fill both slots within the first second, so 2 portions after 0.8 seconds and 3
    // after 1.8 prove a single run.
    kitchen->BobaPortionUsed(0);
    kitchen->BobaPortionUsed(1);
  });
  EXPECT_TRUE(kitchen->AutoSteaming());
  EXPECT_EQ(Portions(), 1);
  Wait(0.8);
  EXPECT_EQ(Portions(), 2) << "one portion a second, not two";
  Wait(1.0);
  EXPECT_EQ(Portions(), 3);
  Frames(1);
  EXPECT_FALSE(kitchen->AutoSteaming());
  Global::isAutoCookerEnabledForBubbleTea.Set(false);
}

TEST_F(BubbleTeaCounter, TheChefChallengePlaysTheHandSteamerEvenWithTheAutomaticOneOwned) {
  Global::isAutoCookerEnabledForBubbleTea.Set(true);
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  // Used as an index into the row's times: {2, 3, 5, 4} at 2 gives 5 seconds. The stored level 0
  // would give 2, so the check tells the two sources apart.
  Global::superChefModeCookingTime = 2;
  Open();
  EXPECT_FALSE(kitchen->AutoSteaming());
  EXPECT_TRUE(CoverShown());
  EXPECT_FLOAT_EQ(BubbleTeaKitchenManager::targetBobaSteamer, 5) << "the row's time at the mode's position";
  Press(kSteamer);
  EXPECT_TRUE(Steaming());
  ASSERT_TRUE(Until([this] { return Portions() == 1; }));
  Release(kSteamer);
  EXPECT_FALSE(Steaming());
  EXPECT_TRUE(Global::isAutoCookerEnabledForBubbleTea.Get()) << "the stored switch is left as it is";
  Global::isAutoCookerEnabledForBubbleTea.Set(false);
}

TEST_F(BubbleTeaCounter, ATrayTapBlendsOneJugOfItsFlavourAndTheBlenderWaitsForItToBeUsed) {
  Open();
  const int lime = 4;
  Tap(Tray(lime));
  // A blender has two separate signs. isjuiceMakersReady means idle and drops with the tap itself,
  // while Blending turns true only a little later, hence the wait below. Between the two a second
  // tap must already be refused.
  EXPECT_FALSE(blenders->isjuiceMakersReady[lime]) << "taken at once, so a second tap does nothing";
  ASSERT_TRUE(Until([&] { return blenders->Blending(lime); }, 2));
  EXPECT_TRUE(Blender(lime).redLight->ActiveSelf());
  EXPECT_FALSE(Blender(lime).greenLight->ActiveSelf());
  EXPECT_FALSE(Blender(lime).juiceMakerJuiceEmpty->ActiveSelf());
  EXPECT_FALSE(JuiceShown(lime)) << "the jug fills as it blends";
  Tap(Tray(lime));  // mid-blend: no second run
  ASSERT_TRUE(Until([&] { return JugReady(lime); }, 4));
  EXPECT_TRUE(JuiceShown(lime));
  EXPECT_FALSE(blenders->Blending(lime));
  EXPECT_TRUE(Blender(lime).greenLight->ActiveSelf());
  const auto& juice = *Blender(lime).juiceMakerJuice->GetComponent<IngredientDetails>();
  EXPECT_EQ(juice.ID, 77);
  // Tray 77 is row 1 at level 2, so the price is 13.
  EXPECT_EQ(juice.price, JuicePrice(1, 2)) << "the flavour row's price at its stored level";
  EXPECT_EQ(juice.XP, Ingredients::IngredientXP[77]);
  EXPECT_FALSE(blenders->isjuiceMakersReady[lime]) << "holding a jug, it does not start again";
  for (int b = 0; b < JuiceMaker::kBlenders; ++b) {
    if (b != lime) EXPECT_FALSE(blenders->Blending(b) || JugReady(b)) << "blender " << b;
  }

  Tap(Tray(lime));
  // As long as the limit given to a whole blend above, so a run wrongly started by this tap would
  // have had time to show.
  Wait(4);
  EXPECT_TRUE(JugReady(lime));
  EXPECT_FALSE(blenders->Blending(lime)) << "a tap while it holds a jug does nothing";

  // Stands in for pouring the jug. This call is what makes the blender idle again; an emptied jug
  // alone would leave it waiting.
  InFrame([&] { blenders->JuiceUsed(lime); });
  EXPECT_TRUE(blenders->isjuiceMakersReady[lime]);
  EXPECT_TRUE(Blender(lime).juiceMakerJuiceEmpty->ActiveSelf());
  Tap(Tray(lime));
  EXPECT_TRUE(Until([&] { return blenders->Blending(lime); }, 2)) << "idle again, it starts";
}

TEST_F(BubbleTeaCounter, AJugCarriedOffGoesHomeWithItsJuiceAndTheBinFreesItsBlender) {
  Open();
  const int taro = 3;
  Tap(Tray(taro));
  ASSERT_TRUE(Until([&] { return JugReady(taro); }, 5));
  Press(Jug(taro));
  ASSERT_TRUE(kitchen->Holding());
  EXPECT_FALSE(JuiceShown(taro)) << "one juice: the one in the hand";
  for (int i = 1; i <= 4; ++i) MoveTo(Jug(taro) + (kAway - Jug(taro)) * (i / 4.f));
  Release(kAway);
  // Let go over nothing, the jug needs some frames to get home and counts as held until then. Over
  // the bin it is gone at once, so the later check does not wait.
  ASSERT_TRUE(Until([&] { return !kitchen->Holding(); }));
  EXPECT_TRUE(JuiceShown(taro)) << "back home, the jug shows its juice";
  EXPECT_TRUE(JugReady(taro));

  Press(Jug(taro));
  ASSERT_TRUE(kitchen->Holding());
  EXPECT_FALSE(kitchen->canMatchWithCustomers) << "a juice is poured, not served";
  EXPECT_LT(kitchen->selectedObject->LocalScale().x, 0) << "the taro jug pours the other way";
  for (int i = 1; i <= 4; ++i) MoveTo(Jug(taro) + (kBin - Jug(taro)) * (i / 4.f));
  Release(kBin);
  EXPECT_FALSE(kitchen->Holding());
  // Tray 78 is row 2 at level 0, so binning it costs 10 * 2 + 0 + 1 = 21 and the label reads -21.
  EXPECT_EQ(Charged(), "-" + std::to_string(JuicePrice(2, 0))) << "the flavour's price";
  EXPECT_TRUE(blenders->isjuiceMakersReady[taro]);
  EXPECT_FALSE(JugReady(taro));
  EXPECT_TRUE(Blender(taro).juiceMakerJuiceEmpty->ActiveSelf());
  Tap(Tray(taro));
  EXPECT_TRUE(Until([&] { return blenders->Blending(taro); }, 2)) << "the blender is free again";
}

TEST_F(BubbleTeaCounter, ABinnedPortionIsMadeAgainAndRestartsAStoppedAutomaticSteamer) {
  Global::isAutoCookerEnabledForBubbleTea.Set(true);
  Open();
  // Waits for the stop as well as for the third portion. Otherwise the steaming seen after the bin
  // could be the old run and would not prove a restart.
  ASSERT_TRUE(Until([this] { return Portions() == 3 && !kitchen->AutoSteaming(); }));
  Drag(Portion(1), kBin);
  EXPECT_FALSE(kitchen->Holding());
  EXPECT_EQ(Charged(), "-3");
  EXPECT_EQ(Portions(), 2);
  EXPECT_TRUE(kitchen->AutoSteaming());
  ASSERT_TRUE(Until([this] { return Portions() == 3; }, 3));
  // A count of three alone would not show which slot was filled. The gap was in the middle, so the
  // refill must look for the empty slot and not simply add after the last one.
  EXPECT_TRUE(steamer->PortionShown(1)) << "the steamer fills the slot it emptied";
  // Carried off and let go over nothing, the portion goes home.
  Press(Portion(0));
  ASSERT_TRUE(kitchen->Holding());
  EXPECT_FALSE(kitchen->canMatchWithCustomers) << "boba goes into a glass, not to a customer";
  for (int i = 1; i <= 4; ++i) MoveTo(Portion(0) + (kAway - Portion(0)) * (i / 4.f));
  Release(kAway);
  ASSERT_TRUE(Until([&] { return !kitchen->Holding(); }));
  EXPECT_EQ(Portions(), 3);
  EXPECT_TRUE(steamer->boba[0]->GetComponent<platform::SpriteRenderer>()->Enabled());
  Global::isAutoCookerEnabledForBubbleTea.Set(false);
}

TEST_F(BubbleTeaCounter, TheLevelsResetLeavesEveryBlenderIdleAndItsJugEmpty) {
  Open();
  Tap(Tray(0));
  ASSERT_TRUE(Until([&] { return JugReady(0); }, 5));
  Tap(Tray(3));
  ASSERT_TRUE(Until([&] { return blenders->Blending(3); }, 2));
  // Catches the two blenders in different states, one holding a finished jug and one in mid-blend,
  // since a reset has to clear both.
  InFrame([&] { kitchen->ResetProgress(); });
  Wait(4);
  for (int b : {0, 3}) {
    SCOPED_TRACE(b);
    EXPECT_TRUE(blenders->isjuiceMakersReady[static_cast<std::size_t>(b)]);
    EXPECT_FALSE(JugReady(b)) << "the cut blend did not finish later";
    EXPECT_FALSE(Blender(b).juiceMakerJuice->ActiveSelf());
    EXPECT_TRUE(Blender(b).juiceMakerJuiceEmpty->ActiveSelf());
    EXPECT_FALSE(blenders->Blending(b));
  }
  Tap(Tray(0));
  EXPECT_TRUE(Until([&] { return blenders->Blending(0); }, 2));
}

TEST_F(BubbleTeaCounter, ATapBakesABatchIntoTheEmptySlotsOnly) {
  // Index 1 of the row gives 3 seconds and a capacity of 2.
  OvenLevel() = 1;  // batches of two, three seconds, the first look
  Open();
  const glm::vec2 ovenAt{-4, 0};
  Tap(ovenAt);
  EXPECT_TRUE(oven->ismaking);
  EXPECT_TRUE(oven->pretzelOvenClose->ActiveSelf());
  EXPECT_FALSE(oven->pretzelOvenOpen->ActiveSelf());
  EXPECT_EQ(RawShown(0), 2) << "levels 0 and 1 share the first look";
  float low = 1, high = 0;
  const auto& glow = *oven->ovenGlow->GetComponent<platform::SpriteRenderer>();
  // Samples the glow for about 2.4 seconds, which stays inside the 3 second bake. A longer watch
  // would run past the end, where the glow is switched off.
  for (int i = 0; i < 24; ++i) {
    Wait(0.1);
    low = std::min(low, glow.color.a);
    high = std::max(high, glow.color.a);
  }
  EXPECT_NEAR(low, 0.3f, 0.06f);
  EXPECT_NEAR(high, 0.8f, 0.06f) << "it pulses while it bakes";
  Tap(ovenAt);  // busy: ignored
  ASSERT_TRUE(Until([this] { return !oven->ismaking; }, 5));
  EXPECT_EQ(oven->ReadyPretzels(), 2);
  EXPECT_FALSE(oven->ovenGlow->ActiveSelf());
  EXPECT_EQ(RawShown(0), 0);
  EXPECT_TRUE(oven->pretzelOvenOpen->ActiveSelf());
  const auto& first = *oven->pretzel[0]->Child(0)->GetComponent<ProductDetails>();
  EXPECT_EQ(first.ID, PretzelOvenMaker::kPretzel);
  EXPECT_TRUE(first.isPreparedItem);
  EXPECT_EQ(first.price, 301) << "the pretzel row's price at its stored level";
  EXPECT_EQ(first.XP, Products::PretzelXP);
  EXPECT_FALSE(SlotReady(2));
  // Longer than a whole batch, so a tap that had been queued while the oven was busy would have
  // put a third pretzel out by now.
  Wait(4);
  EXPECT_EQ(oven->ReadyPretzels(), 2) << "the tap while it baked started nothing";

  // Slot 1 served; slot 0 still full: the next batch fills slot 1 alone.
  oven->pretzel[1]->SetActive(false);
  Tap(ovenAt);
  ASSERT_TRUE(Until([this] { return oven->ReadyPretzels() == 2 && !oven->ismaking; }, 6));
  EXPECT_TRUE(SlotReady(0) && SlotReady(1));
  EXPECT_FALSE(SlotReady(2));
}

TEST_F(BubbleTeaCounter, ABatchLargerThanTheOvenFillsWhatItHasAndAResetDropsTheBatch) {
  // Index 3 of the row gives 4 seconds and a capacity of 4, one more than the oven has slots, so
  // filling must stop at the last slot and not at the batch size.
  OvenLevel() = 3;  // a batch of four for three slots
  Open();
  const glm::vec2 ovenAt{-4, 0};
  Tap(ovenAt);
  EXPECT_EQ(RawShown(2), 2) << "level 3 shows the third look";
  ASSERT_TRUE(Until([this] { return !oven->ismaking; }, 8));
  EXPECT_EQ(oven->ReadyPretzels(), 3);

  Tap(ovenAt);  // every slot full: it bakes and adds nothing
  ASSERT_TRUE(oven->ismaking);
  InFrame([this] { kitchen->ResetProgress(); });
  EXPECT_EQ(oven->ReadyPretzels(), 0);
  EXPECT_TRUE(oven->canStartpretzelOven);
  EXPECT_TRUE(oven->pretzelOvenOpen->ActiveSelf());
  // Longer than the 4 second bake. The slots were emptied by the reset, so a batch that had
  // survived it would find room and show up here.
  Wait(6);
  EXPECT_EQ(oven->ReadyPretzels(), 0) << "the dropped batch never comes out in the next level";
  EXPECT_FALSE(oven->ovenGlow->ActiveSelf());
}

}  // namespace
}  // namespace kalvette::testing
