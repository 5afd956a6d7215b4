// What a guide panel keeps off in a kitchen: the things a touch reaches, not
// the catch for stray touches that lies under the whole kitchen.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "shell/widgets/kit.h"
#include "tutorial/screen_clearance.h"

namespace kalvette {
namespace {

TEST(ScreenClearance, AKitchenWideCatchIsNoThingToKeepInView) {
  platform::World::Reset();
  platform::Camera::SetScreenSize({960, 720});
  platform::SceneManager::Register("Clearance", [](platform::Scene& s) {
    platform::Node& camera = s.CreateNode("Main Camera");
    camera.SetLocalPosition({0, 0, -30});
    camera.AddComponent<platform::Camera>();
    s.CreateNode("Backdrop Catch").AddComponent<platform::BoxCollider>().size = {60, 14};
    platform::Node& pan = s.CreateNode("Pan");
    pan.SetLocalPosition({2, -2, 0});
    pan.AddComponent<platform::BoxCollider>().size = {1, 1};
    s.CreateNode("Guide");
  });
  platform::SceneManager::Load("Clearance");
  platform::World::Get().Step();
  const std::vector<glm::vec4> wanted = StillWantedOnScreen(*platform::FindNode("Guide"));
  ASSERT_EQ(wanted.size(), 1u) << "only the pan";
  EXPECT_LT(wanted[0].z, 200);
  platform::World::Reset();
  platform::Camera::SetScreenSize({1280, 720});
}

// The goals beside the level map are a panel whose tabs stand in its title's band: its words are read
// as a popup's are, so a lesson that comes up over it keeps off them where it can.
TEST(ScreenClearance, APanelWithTabsForItsTitleHasItsWordsRead) {
  for (bool titled : {true, false}) {
    SCOPED_TRACE(titled ? "titled" : "tabs in the title's band");
    platform::World::Reset();
    platform::Camera::SetScreenSize({1280, 720});
    platform::SceneManager::Register("Clearance", [titled](platform::Scene& s) {
      platform::UiCanvas& canvas = kit::AddCanvas(s, "Canvas_Goals", 40);
      kit::Panel panel = kit::AddPanel(canvas.node(), "Goals", "Missions", {600, 560}, kit::at::kLeft, {20, 0});
      panel.title.node().SetActive(titled);
      kit::AddLabel(kit::AddRect(panel.content, "Row", kit::at::kTop, {0, -40}, {500, 60}).node(), "Text",
                    "Serve 30 pastas", kit::TextRole::kBody);
      s.CreateNode("Guide");
    });
    platform::SceneManager::Load("Clearance");
    platform::World::Get().Step();
    const std::vector<glm::vec4> read = ReadOnScreen(*platform::FindNode("Guide"));
    ASSERT_EQ(read.size(), 1u) << "the mission's line";
    EXPECT_NEAR(read[0].z, 500, 1);
  }
  platform::World::Reset();
}

}  // namespace
}  // namespace kalvette
