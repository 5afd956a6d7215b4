#pragma once
// A street's level played in the game's own scene by touches: the driver
// started on a fresh profile, the customer who reaches the counter, taps, and
// drags onto named objects or points. A held item rides above the finger, so a
// drag lets go that far below its target.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/kitchen.h"
#include "kitchens/heard_sounds.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/stored.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {

// What a node's picture paints, in world units: its trimmed ink, not its frame.
struct Ink {
  float left, right, bottom, top;
};
inline Ink InkOf(const platform::Node& node) {
  const auto& sprite = *node.GetComponent<platform::SpriteRenderer>()->sprite;
  const float scale = node.LossyScale().y / platform::kReferencePixelsPerUnit;
  const glm::vec3 at = node.Position();
  const float left = at.x + (sprite.trimOffset.x - sprite.size.x * sprite.pivot.x) * scale;
  const float top = at.y + (sprite.size.y * (1 - sprite.pivot.y) - sprite.trimOffset.y) * scale;
  return {left, left + sprite.trimSize.x * scale, top - sprite.trimSize.y * scale, top};
}

// How a lesson is followed by the hand (StreetPlayTest::FollowTheHand).
struct HandRun {
  int turns = 200;
  bool waitAfterDrag = true;        // a second for what the drop starts
  bool stepsDuringDrags = false;    // a step met while a drag is under way counts too
  bool lookWhenDone = false;        // a step shown once the lesson is done counts too
  std::function<void(int)> onStep;  // looks at each step as it is first met
  std::function<void()> eachTurn;   // runs before the hand is followed on each turn
};

class StreetPlayTest : public OfflineGameTest {
 protected:
  // Opens a level of a street's scene and, once its goals have shown, lets
  // in only these customers; the level is running when it returns.
  void OpenLevel(const char* scene, int levelNumber, std::vector<LevelData::CustomerRow> customers) {
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::levelNumber = levelNumber;
    Global::isGamePlayState = true;
    platform::SceneManager::Load(scene);
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::maxCustomer = static_cast<int>(customers.size());
    LevelData::level = std::move(customers);
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  // The character playing a customer, once one stands at the counter.
  platform::Node* Customer() {
    CustomerHandler* handler = CustomerHandler::instance();
    for (int frame = 0; frame < 6 * 60; ++frame) {
      for (const auto& c : handler->Customers) {
        auto* move = c ? c->GetComponent<MoveCustomer>() : nullptr;
        if (c->ActiveSelf() && move && !move->isComing && !move->isGoing) return c.Get();
      }
      driver.Frames(1);
    }
    return nullptr;
  }

  // An empty dessert stand shows the level screen's plus, which opens the
  // refill offer; closing the offer brings the plus back.
  void ExpectTheEmptyStandsRefillOffer() {
    std::string error;
    ASSERT_TRUE(driver.Until("RefillSpecialItem2", 2, &error)) << error;
    ASSERT_TRUE(driver.Tap("RefillSpecialItem2", &error)) << error;
    driver.Wait(0.5);
    ASSERT_TRUE(driver.Find("RefillPopup/Window")) << "the plus opened no offer";
    EXPECT_TRUE(driver.Find("RefillButton"));
    EXPECT_FALSE(driver.Find("RefillSpecialItem2")) << "the plus stayed over the offer";
    ASSERT_TRUE(driver.Tap("RefillPopup/Window/CloseButton", &error)) << error;
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Find("RefillPopup/Window"));
    EXPECT_TRUE(driver.Find("RefillSpecialItem2")) << "the stand is still empty";
  }

  // Sets each flag, as a player who has seen those lessons (or owns those items) has them.
  static void SetFlags(std::initializer_list<const Stored<Flag>*> flags) {
    for (const Stored<Flag>* flag : flags) flag->Set(true);
  }

  void Tap(const std::string& node) {
    std::string error;
    ASSERT_TRUE(driver.Tap(node, &error)) << error;
    driver.Wait(0.3);
  }
  // Drags between two points of the 1280 x 720 layout and lets go at the
  // second; `eachFrame`, when given, looks on before every frame of it and after.
  void DragPoints(glm::vec2 start, glm::vec2 end, const std::function<void()>& eachFrame = {}) {
    driver.TouchAt(start, true);
    for (int i = 1; i <= 12; ++i) {
      if (eachFrame) eachFrame();
      platform::Input::FeedPointerMove(start + (end - start) * (static_cast<float>(i) / 12));
      driver.Frames(1);
    }
    driver.TouchAt(end, false);
    if (eachFrame) eachFrame();
  }
  // Carries what the finger picks up at `from` over the node `over` (as far
  // below it as the kitchen holds items) and on to the houses behind the
  // counter, where nothing takes it, and lets go; `eachFrame` looks on.
  void CarryPast(const std::string& from, const std::string& over, const std::function<void()>& eachFrame) {
    std::string error;
    auto start = driver.Centre(from, &error);
    auto middle = driver.Centre(over, &error);
    ASSERT_TRUE(start && middle) << error;
    const glm::vec2 path[] = {*start, *middle + glm::vec2{0, Kitchen::Current()->offsetY}, {640, 130}};
    driver.TouchAt(path[0], true);
    for (int leg = 0; leg < 2; ++leg) {
      for (int i = 1; i <= 12; ++i) {
        platform::Input::FeedPointerMove(path[leg] + (path[leg + 1] - path[leg]) * (static_cast<float>(i) / 12));
        driver.Frames(1);
        eachFrame();
      }
    }
    driver.TouchAt(path[2], false);
    driver.Wait(1);
  }
  // The one order icon of `customer` grows a little while what `from` holds is
  // carried over it, and is back at its bubble size once the item has gone on.
  void ExpectTheIconGrowsALittleAndGoesBack(const std::string& from, platform::Node& customer) {
    const int first = CustomerHandler::customerDefaultChildCount;
    ASSERT_EQ(customer.ChildCount(), first + 1);
    platform::Node& icon = *customer.Child(first);
    const float resting = icon.LocalScale().x;
    float biggest = 0;
    CarryPast(from, customer.name, [&] { biggest = std::max(biggest, icon.LocalScale().x); });
    EXPECT_GT(biggest, resting) << "the icon did not show the item would be taken";
    EXPECT_LE(biggest, resting * 1.2f) << "the icon jumped to another size";
    EXPECT_FLOAT_EQ(icon.LocalScale().x, resting);
    EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed);
  }
  // Lifts what lies at `from`, carries it to the houses behind the counter,
  // where nothing takes it, and lets go; `lifted` looks on once it is in hand
  // (before the carry), and a second and a half is left for it to settle home.
  void LetGoOverNothing(const std::string& from, const std::function<void()>& lifted) {
    std::string error;
    const auto start = driver.Centre(from, &error);
    ASSERT_TRUE(start) << error;
    driver.TouchAt(*start, true);
    lifted();
    const glm::vec2 end{640, 130};
    for (int i = 1; i <= 12; ++i) {
      platform::Input::FeedPointerMove(*start + (end - *start) * (static_cast<float>(i) / 12));
      driver.Frames(1);
    }
    driver.TouchAt(end, false);
    driver.Wait(1.5);
  }
  // What settling home plays for what `from` gives, first carried away and let
  // go over nothing, then only pressed and released: how often each of
  // `sounds` was heard after the pick-up, in their order, each way.
  struct Settled {
    std::vector<int> carried, tapped;
  };
  Settled SettleHome(HeardSounds& heard, const std::string& from, const std::vector<SoundState>& sounds) {
    Settled settled;
    auto count = [&](std::vector<int>& into) {
      for (SoundState sound : sounds) into.push_back(heard.Count(sound));
    };
    LetGoOverNothing(from, [&] { heard.Forget(); });
    EXPECT_FALSE(Kitchen::Current()->Holding()) << from << " carried back";
    count(settled.carried);
    std::string error;
    EXPECT_TRUE(driver.Press(from, &error)) << error;
    heard.Forget();
    EXPECT_TRUE(driver.Release(&error)) << error;
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen::Current()->Holding()) << from << " only tapped";
    count(settled.tapped);
    return settled;
  }
  // Drags from a node to a point of the layout and lets go there.
  void DragToPoint(const std::string& from, glm::vec2 end) {
    std::string error;
    auto start = driver.Centre(from, &error);
    ASSERT_TRUE(start) << error;
    DragPoints(*start, end);
  }
  // Drags a node onto a customer and lets go there; the largest x scale the
  // icon showed on the way (it may go with a serve at the end).
  float LargestIconOnTheWay(const std::string& from, platform::Node& customer, platform::Node& icon) {
    std::string error;
    const auto start = driver.Centre(from, &error);
    const auto over = driver.Centre(customer.Path(), &error);
    EXPECT_TRUE(start && over) << error;
    if (!start || !over) return 0;
    float largest = 0;
    DragPoints(*start, *over + glm::vec2{0, Kitchen::Current()->offsetY},
               [&, shown = platform::Ref<platform::Node>(&icon)] {
                 if (shown) largest = std::max(largest, shown->LocalScale().x);
               });
    return largest;
  }
  // Drags between two points, letting go as far below the second as the kitchen holds items.
  void DragAt(glm::vec2 start, glm::vec2 target) {
    DragPoints(start, target + glm::vec2{0, Kitchen::Current()->offsetY});
  }
  // Drags from one node onto another, the finger `lift` pixels below it.
  void DragOnto(const std::string& from, const std::string& to, float lift) {
    std::string error;
    auto target = driver.Centre(to, &error);
    ASSERT_TRUE(target) << error;
    DragToPoint(from, *target + glm::vec2{0, lift});
  }
  // Drags onto a node as far below it as the kitchen holds items, and waits a second.
  void Drag(const std::string& from, const std::string& to) {
    DragOnto(from, to, Kitchen::Current()->offsetY);
    driver.Wait(1);
  }

  // Plays a lesson by doing only what the guide shows: the hand's drag or tap, a tap anywhere
  // when the step asks for one, else a short wait; until `done` is set or the turns run out.
  // Gives the steps it acted or waited on, in order.
  std::vector<int> FollowTheHand(const Stored<Flag>& done, HandRun run = {}) {
    return FollowTheHandUntil([&done] { return done.Get(); }, std::move(run));
  }
  // The same, until `done` holds.
  std::vector<int> FollowTheHandUntil(const std::function<bool()>& done, HandRun run = {}) {
    std::vector<int> seen;
    auto note = [&] {
      const OnBoarding& guide = *OnBoarding::Instance();
      const int step = guide.currentBoardingID;
      if (!guide.onBoardingPlaying || step == defaultID || (!seen.empty() && seen.back() == step)) return;
      seen.push_back(step);
      if (run.onStep) run.onStep(step);
    };
    for (int turn = 0; turn < run.turns && !done(); ++turn) {
      note();
      if (run.eachTurn) run.eachTurn();
      GuideFigure& figure = *GuideFigure::Instance();
      if (auto hand = figure.Pointer(); hand && hand->kind == HandKind::drag) {
        DragPoints(hand->from, hand->to + glm::vec2{0, Kitchen::Current()->offsetY},
                   run.stepsDuringDrags ? std::function<void()>(note) : std::function<void()>());
        if (run.waitAfterDrag) driver.Wait(1);
      } else if (hand && hand->kind == HandKind::tap) {
        TapPoint(hand->from);
      } else if (figure.WantsAnyTap()) {
        TapPoint(figure.AnyTapPoint());
      } else {
        driver.Wait(0.5);
      }
    }
    if (run.lookWhenDone) note();
    return seen;
  }
  // A tap on a point of the screen, and a second for what it starts.
  void TapPoint(glm::vec2 at) {
    driver.TouchAt(at, true);
    driver.TouchAt(at, false);
    driver.Wait(1);
  }
};

}  // namespace kalvette::testing
