// Touches through the player's door: the driver presses where a node is on
// screen, and whatever is on top there takes the touch.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "playtest/driver.h"

using namespace platform;

namespace {

// Writes every touch callback into one shared journal as the node's name plus the phase, so a test
// can compare the order of events across nodes. The name is read when the callback runs, so a node
// renamed mid-touch appears under its new name from then on.
struct Pad : Component {
  std::vector<std::string>* journal = nullptr;
  void OnMouseDown() override { journal->push_back(node().name + " down"); }
  void OnMouseDrag() override {
    // A run of drags on one node collapses into a single entry, so expected lists don't depend on
    // how many frames the finger was held.
    if (journal->empty() || journal->back() != node().name + " drag") journal->push_back(node().name + " drag");
  }
  void OnMouseUp() override { journal->push_back(node().name + " up"); }
};

struct Lid : Component {
  int entered = 0, left = 0;
  void OnTriggerEnter(Collider&) override { ++entered; }
  void OnTriggerExit(Collider&) override { ++left; }
};

// Pads keep a plain pointer to this journal. It outlives each test's scene, which is why SetUp
// empties it.
std::vector<std::string> gJournal;

Node& Box(Scene& s, const std::string& name, glm::vec3 at, glm::vec2 size) {
  Node& n = s.CreateNode(name);
  n.SetLocalPosition(at);
  n.AddComponent<BoxCollider>().size = size;
  n.AddComponent<Pad>().journal = &gJournal;
  return n;
}

// The camera stands at z -30, so a smaller z is nearer to it. The counter spans x -3 to 3 and the
// cover x -3 to -1, which leaves the counter's centre free for a press by name.
void BuildLab(Scene& s) {
  Node& cam = s.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<Camera>();
  Box(s, "Counter", {0, 0, 0}, {6, 4});
  Box(s, "Cover", {-2, 0, -5}, {2, 4});  // nearer the camera: covers the counter's left part
  Box(s, "Pan", {4, 3, -1}, {1, 1});
  Node& bin = s.CreateNode("DustBin");
  bin.SetLocalPosition({-7, -3, 0});
  bin.AddComponent<BoxCollider>().isTrigger = true;
  bin.AddComponent<Lid>();
  Node& held = Box(s, "Held", {-4, -3, -10}, {0.5f, 0.5f});
  held.AddComponent<Rigidbody>();
}

class TouchTest : public testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    playtest::DriverOptions o;
    o.firstScene = "Lab";
    o.registerMoreScenes = [] { SceneManager::Register("Lab", BuildLab); };
    std::string error;
    ASSERT_TRUE(driver.Start(o, &error)) << error;
  }
  // Any error the driver counted during a test fails it here, even when its own expectations held.
  void TearDown() override { EXPECT_EQ(driver.Errors(), 0); }
  playtest::Driver driver;
};

}  // namespace

TEST_F(TouchTest, ATapGoesToTheNearestColliderUnderTheFinger) {
  std::string error;
  ASSERT_TRUE(driver.Tap("Pan", &error)) << error;
  // The point lies inside both boxes; the cover, at z -5, is 25 units from the camera against the
  // counter's 30, so it alone gets the touch.
  driver.TouchAt(Camera::Main()->WorldToScreenPoint({-2, 0, 0}), true);  // where the cover lies over the counter
  driver.TouchAt(Camera::Main()->WorldToScreenPoint({-2, 0, 0}), false);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"Pan down", "Pan up", "Cover down", "Cover up"}));
}

TEST_F(TouchTest, DragAndReleaseGoToTheFirstTouchedNodeEvenWhenHiddenOrRenamed) {
  std::string error;
  ASSERT_TRUE(driver.Press("Pan", &error)) << error;
  Node* pan = FindNode("Pan");
  // Renaming, hiding and moving the pointer away each try to break the link to the pressed node.
  // The drag and the release must still reach it, so the target is fixed at the press.
  pan->name = "Pan (moved)";
  driver.Frames(2);
  pan->SetActive(false);
  Input::FeedPointerMove({10, 10});
  driver.Frames(1);
  ASSERT_TRUE(driver.Release(&error)) << error;
  EXPECT_EQ(gJournal, (std::vector<std::string>{"Pan down", "Pan (moved) drag", "Pan (moved) up"}));
}

TEST_F(TouchTest, LosingFocusMidDragEndsTheTouch) {
  std::string error;
  ASSERT_TRUE(driver.Press("Counter", &error)) << error;
  driver.Frames(2);
  // No release is sent: the loss of focus itself has to deliver the up and clear the held pointer.
  driver.Focus(false);
  EXPECT_EQ(gJournal.back(), "Counter up");
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(TouchTest, TriggersHearMovingBodiesEnterAndLeave) {
  Node* held = FindNode("Held");
  auto* lid = FindNode("DustBin")->GetComponent<Lid>();
  held->SetPosition({-7, -3, -10});  // over the bin, nearer the camera: overlap counts in x and y
  driver.Frames(1);
  EXPECT_EQ(lid->entered, 1);
  // Three more frames of unchanged overlap must not count as further entries.
  driver.Frames(3);
  EXPECT_EQ(lid->entered, 1);
  held->SetPosition({0, 4, -10});
  driver.Frames(1);
  EXPECT_EQ(lid->left, 1);
}

TEST_F(TouchTest, TreeListsVisibleNodesWithTheirScreenRectangles) {
  std::string tree = driver.Tree();
  // The two spaces and the bracket are part of the match, so a change to the tree's line format
  // breaks this test.
  EXPECT_NE(tree.find("Pan  ["), std::string::npos) << tree;
  EXPECT_NE(tree.find("touchable"), std::string::npos);
  std::string error;
  EXPECT_FALSE(driver.Tap("NoSuchThing", &error));
  EXPECT_NE(error.find("NoSuchThing"), std::string::npos);
}
