// A tap on an event's tip beside the level map's heading says where the event is played: the words
// rest below the heading and the tips, so the street's name stays readable at every screen shape.

#include <gtest/gtest.h>

#include <string>

#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "shell/shot_plan.h"

namespace kalvette::testing {
namespace {

platform::Node* Named(const std::string& name) {
  platform::Node* found = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (n.name == name) found = &n;
        return found == nullptr;
      },
      true);
  return found;
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

TEST(LevelMapEventToast, TheWordsRestClearOfTheHeadingAndTheTips) {
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    playtest::Driver driver;
    ASSERT_TRUE(ReachShot(driver, "level_map_tip_tapped", size));
    driver.Wait(0.4);  // slid in, not yet fading
    platform::Node* toast = Named("EventTipToast");
    ASSERT_TRUE(toast && toast->ActiveInHierarchy()) << "the tap said nothing";
    const glm::vec4 words = toast->GetComponent<platform::UiRect>()->ScreenRect();
    // The tip naming both events is the tallest: it is measured where it stands when shown.
    for (const char* other : {"Heading", "SuperChefToolTip", "QuilloEvent_SuperChefToolTip"}) {
      platform::Node* node = Named(other);
      ASSERT_TRUE(node) << other;
      node->SetActive(true);
      EXPECT_FALSE(Overlap(words, node->GetComponent<platform::UiRect>()->ScreenRect())) << "over " << other;
    }
  }
  ResetRun();
}

// Tapped while a lesson speaks beside the tips, the words find room clear of the guide's bubble and
// figure, and neither hides the other.
TEST(LevelMapEventToast, TheWordsRestClearOfALessonSpeakingThere) {
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    playtest::Driver driver;
    ASSERT_TRUE(ReachShot(driver, "level_map_tip_tapped_lesson", size));
    driver.Wait(0.4);
    platform::Node* toast = Named("EventTipToast");
    platform::Node* guide = Named("Canvas_OnBoarding");
    ASSERT_TRUE(toast && toast->ActiveInHierarchy()) << "the tap said nothing";
    ASSERT_TRUE(guide);
    const glm::vec4 words = toast->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_TRUE(words.y >= 0 && words.y + words.w <= size.y) << "the words left the screen";
    int seen = 0;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      if (!view.visible || !node->IsChildOf(*guide) || view.rect.z * view.rect.w > size.x * size.y / 2) continue;
      ++seen;
      EXPECT_FALSE(Overlap(words, view.rect)) << "the words and the guide's " << node->name << " overlap";
    }
    EXPECT_GT(seen, 0) << "no lesson showed";
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
