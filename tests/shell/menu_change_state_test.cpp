// Switching screens, the per-frame event and the screen-ratio rule of the canvases.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "state/global.h"

namespace kalvette::testing {
namespace {

// A screen that writes down what happens to it.
struct ProbeScreen : MenuState {
  // Must be set before the first enter or exit, which use it unchecked.
  Journal* journal = nullptr;
  StateID id = StateID::NullStateID;
  // The id is assigned after the component has been added, so this copy relies on Awake running
  // only once the scene's builder is done.
  void Awake() override { stateID = id; }
  void OnEnter() override { journal->Add(std::string(StateIDName(stateID)) + " enter"); }
  void OnExit() override { journal->Add(std::string(StateIDName(stateID)) + " exit"); }
};

class MenuMachineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetRun();
    LoadScene("Probe", [this](platform::Scene& s) {
      platform::Node& object = s.CreateNode("MenuSystem");
      // InGameState comes first and is the screen the machine starts on, which is why the first
      // line the tests below see is its exit.
      for (StateID id : {StateID::InGameState, StateID::PauseMenuState, StateID::LevelSelectionState}) {
        auto& screen = object.AddComponent<ProbeScreen>();
        screen.journal = &journal;
        screen.id = id;
      }
      auto& menu = object.AddComponent<MenuSystem>();
      for (ProbeScreen* screen : object.GetComponents<ProbeScreen>()) menu.states.emplace_back(screen);
      // The machine moves this node on a change of screen, so it needs a rect whose position can
      // be read back.
      platform::Node& row = s.CreateNode("Gem", &object);
      row.AddComponent<platform::UiRect>();
      menu.nextRewardGemPosition = &row;
    });
    Frames(1);  // the scene starts
    menu = MenuSystem::instance();
    // Drops what the start of the scene wrote, so the tests see just their own changes.
    journal.lines.clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetRun();
  }
  MenuSystem* menu = nullptr;
};

TEST_F(MenuMachineTest, EveryChangeRunsExitThenEnterEvenToTheSameScreen) {
  menu->changeState(StateID::InGameState, false);
  menu->changeState(StateID::PauseMenuState, true);
  menu->changeState(StateID::PauseMenuState, false);
  // Three changes give three pairs. The first goes from InGameState to itself and still leaves and
  // enters it again; the last does the same for the pause screen.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"InGameState exit", "InGameState enter", "InGameState exit",
                                      "PauseMenuState enter", "PauseMenuState exit", "PauseMenuState enter"}));
  auto* pause = dynamic_cast<ProbeScreen*>(menu->CurrentState());
  // The second change, made with true, stored the level as the way back. The third went from pause
  // to pause with false and must not replace it, or the pause screen would return to itself.
  EXPECT_EQ(pause->backID, StateID::InGameState) << "the pause screen returns to the level";
  EXPECT_EQ(Global::invokedFromState, "PauseMenuScreen");
  // Three changes were made, yet the list holds two entries: a block that is already waiting is
  // not added again.
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, (std::vector<int>{-1, 0})) << "each block marked once";
}

TEST_F(MenuMachineTest, AnUnknownScreenChangesNothingButTheRewardRowIsStillPlaced) {
  menu->changeState(StateID::InGameState, false);
  journal.lines.clear();
  Global::oldLanguageSelected.Set("Arabic");
  // The store is not among the three screens listed in the fixture, so there is nothing to switch
  // to.
  menu->changeState(StateID::StoreMenuState, false);
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_EQ(menu->CurrentStateID(), StateID::InGameState);
  // Only x depends on the language, -6.2 for Arabic and 69 for English. Checking both shows that
  // the row was placed by these calls and did not merely keep its old position.
  EXPECT_EQ(menu->nextRewardGemPosition->GetComponent<platform::UiRect>()->anchoredPosition, glm::vec2(-6.2f, -16.5f));
  Global::oldLanguageSelected.Set("English");
  menu->changeState(StateID::StoreMenuState, false);
  EXPECT_EQ(menu->nextRewardGemPosition->GetComponent<platform::UiRect>()->anchoredPosition, glm::vec2(69, -16.5f));
}

TEST_F(MenuMachineTest, ScreensAreAddedOnceAndDeletedOnlyWhenListed) {
  // One error for the refused add and one for deleting a screen that is not listed.
  expectedErrors = 2;
  auto& extra = menu->node().AddComponent<ProbeScreen>();
  extra.id = StateID::InGameState;
  // Set directly, so AddState meets the duplicate id whether or not Awake has already copied it.
  extra.stateID = StateID::InGameState;
  menu->AddState(extra);
  EXPECT_NE(platform::LastLogError().find("Impossible to add state InGameState"), std::string::npos);
  menu->DeleteState(StateID::CasinoState);
  EXPECT_NE(platform::LastLogError().find("Impossible to delete state CasinoState"), std::string::npos);
  menu->DeleteState(StateID::NullStateID);
  // Still the three from the fixture: neither the refused add nor the two deletions touched the
  // list.
  EXPECT_EQ(menu->states.size(), 3u);
}

struct Subscriber : platform::Component {
  Journal* journal = nullptr;
  std::string name;
  Subscriber* leaver = nullptr;  // leaves the event when this one is called
  void Step() {
    journal->Add(name);
    // Removes a subscriber while the event is being called, the case in which a list changed in
    // mid-loop could skip or lose an entry.
    if (leaver) MenuSystem::OnUpdate.Remove(*leaver, &Subscriber::Step);
  }
};

TEST_F(MenuMachineTest, TheFrameEventCallsItsSubscribersInOrderAndDropsTheDead) {
  platform::Node& n = platform::CreateNode("Subscribers");
  auto& a = n.AddComponent<Subscriber>();
  auto& b = n.AddComponent<Subscriber>();
  auto& c = n.AddComponent<Subscriber>();
  for (auto [s, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
    s->journal = &journal;
    s->name = name;
    MenuSystem::OnUpdate.Add(*s, &Subscriber::Step);
  }
  a.leaver = &c;  // c leaves during the frame, yet is called in it
  Frames(1);
  // a runs first and removes c, but c is still called: a removal takes effect from the next frame.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b", "c"}));
  journal.lines.clear();
  a.leaver = nullptr;
  // b is destroyed without leaving the event, so the event itself has to notice that it is gone.
  platform::DestroyImmediate(b);
  Frames(1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a"}));
  // A count of 1 shows that the dead entry was taken out and not merely passed over.
  EXPECT_EQ(MenuSystem::OnUpdate.Count(), 1u);
}

// The rule looks at the digits of the ratio as text: "1.77" and "1.33" hold no 2 and keep 0.5,
// while "1.25" holds one and gets 0.35 although the screen is nearly square.
TEST(MenuCanvasScale, OnlyRatiosWhoseTextHoldsATwoMatchMoreByWidth) {
  platform::World::Reset();
  // A wide screen takes no more of the width match than leaves the windows 700 units of height.
  constexpr float kByHeight = -1;
  const std::pair<glm::vec2, float> cases[] = {
      {{1920, 1080}, 0.5f},       // 16:9, "1.77"
      {{2340, 1080}, kByHeight},  // 19.5:9, "2.16"
      {{2160, 1080}, kByHeight},  // 2:1, "2"
      {{1680, 720}, kByHeight},   // 21:9, "2.33"
      {{1280, 1024}, 0.35f},      // 5:4, "1.25" holds a 2 as well, and stays taller than 720
      {{2048, 1536}, 0.5f},       // 4:3, "1.33"
      {{2560, 1080}, kByHeight},  // 64:27, "2.37"
  };
  for (auto [screen, match] : cases) {
    // The scale is worked out from the current screen size, so this has to come before
    // ChangeCanvasScale.
    platform::Camera::SetScreenSize(screen);
    platform::Node node("Canvas");
    auto& canvas = node.AddComponent<platform::UiCanvas>();
    MenuSystem::ChangeCanvasScale(canvas);
    if (match != kByHeight) {
      EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, match) << screen.x << "x" << screen.y;
      continue;
    }
    // These ratios hold a 2 as well, but 0.35 would leave the canvas lower than 700 units. The
    // match is therefore raised above it, just far enough for the height to come out at 700.
    EXPECT_GT(canvas.matchWidthOrHeight, 0.35f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(canvas.Size().y, 700, 0.5f) << screen.x << "x" << screen.y;
  }
  // The screen size is shared by the whole process, so the tests that follow get the usual one
  // back.
  platform::Camera::SetScreenSize({1280, 720});
  platform::World::Reset();
}

}  // namespace
}  // namespace kalvette::testing
