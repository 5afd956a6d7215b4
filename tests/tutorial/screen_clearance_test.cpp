// What a guide panel keeps off in a kitchen: the things a touch reaches, not
// the catch for stray touches that lies under the whole kitchen.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/world.h"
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

}  // namespace
}  // namespace kalvette
