// The buttons round the city map's edges with every event and offer on at once: each stands whole on
// the screen and none covers another, from 4:3 to 21:9.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "shell/shot_plan.h"

namespace kalvette::testing {
namespace {

// What a player may see at once, the timers that hang off a launcher counted as its own.
const std::vector<std::string> kSideButtons = {
    "CoinOfferButton",
    "GemOfferButton",
    "GemTv",
    "GemTvGrey/Countdown",
    "CareerButton",
    "DailyQuestButton",
    "CityMapScreen/GoalsButton",
    "CityMapScreen/StoreButton",
    "WelfareIcons/EamilButton",
    "WelfareIcons/SignInButton",
    "WelfareIcons/BtnMonthAward",
    "WelfareIcons/BtnAward",
    "PartyBusButton",
    "PartyBusButton/Timer",
    "LuckyDrawButton",
    "GiftCodeButton",
    "StarHaulJarButton",
    "ChefChallengeButton",
    "ChefChallengeButton/TimerPill",
    "CelebrityChefButton",
    "CelebrityChefButton/TimerPill",
    "SeasonalPlayButton",
    "SeasonalPlayButton/TimerPill",
    "NavigationButton",
    "ChallengeShortcut",
};

platform::Node* AnyNode(const std::string& path) {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  platform::Node* found = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (n.name != head) return true;
        found = slash == std::string::npos ? &n : n.Find(path.substr(slash + 1));
        return found == nullptr;
      },
      true);
  return found;
}

bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// Opens the map as the picture `shot` shows it, at 4:3, 16:9 and 21:9, and runs `check` on each.
template <typename Check>
void AtEachShape(std::string_view shot, Check check) {
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    playtest::Driver driver;
    ASSERT_TRUE(ReachShot(driver, shot, size));
    if constexpr (std::is_invocable_v<Check, glm::ivec2, playtest::Driver&>) {
      check(size, driver);
    } else {
      check(size);
    }
  }
  ResetRun();
}

TEST(CityMapSideButtons, WithEveryEventOnNoneCoversAnotherOrLeavesTheScreen) {
  AtEachShape("map_city_every_launcher", [](glm::ivec2 size) {
    std::vector<platform::Node*> nodes;
    for (const std::string& name : kSideButtons) {
      platform::Node* node = AnyNode(name);
      ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
      nodes.push_back(node);
    }
    std::vector<glm::vec4> rects;
    for (platform::Node* node : nodes) rects.push_back(node->GetComponent<platform::UiRect>()->ScreenRect());
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const glm::vec4 r = rects[i];
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.z <= size.x && r.y + r.w <= size.y)
          << kSideButtons[i] << " leaves the screen";
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        // A launcher's timer belongs to it.
        if (nodes[j]->IsChildOf(*nodes[i])) continue;
        // The welfare icons' round frames stand 80 apart, their rims touching by design.
        if (nodes[i]->Parent() == nodes[j]->Parent() && nodes[i]->Parent()->name == "WelfareIcons") continue;
        EXPECT_FALSE(Overlap(r, rects[j])) << kSideButtons[i] << " covers " << kSideButtons[j];
      }
    }
    // The cook-off's announcement, shown before it opens, takes its shortcut's place.
    platform::Node* announcement = AnyNode("AnnouncementButton");
    ASSERT_TRUE(announcement);
    EXPECT_EQ(announcement->GetComponent<platform::UiRect>()->ScreenRect(),
              AnyNode("ChallengeShortcut")->GetComponent<platform::UiRect>()->ScreenRect());
  });
}

// At the map's first position the cards on the screen can be read: no button round the edges lies over a
// card's name or its level line, from 4:3 to 21:9, whatever the language's names; nor, with a cook-off on,
// do its two buttons lifted over the play button, nor the events' launchers under the counters.
TEST(CityMapSideButtons, AtTheStartNoneCoversACardsNameOrLevelLine) {
  struct Case {
    const char* shot;
    std::vector<std::string> buttons;
    std::size_t least;  // how many of them stand
  };
  const Case cases[] = {
      {"map_city", kSideButtons, 8},
      {"map_city_every_launcher",
       {"ChallengeShortcut", "AnnouncementButton", "NavigationButton", "ChefChallengeButton",
        "ChefChallengeButton/TimerPill", "CelebrityChefButton", "CelebrityChefButton/TimerPill", "SeasonalPlayButton",
        "SeasonalPlayButton/TimerPill"},
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    AtEachShape(c.shot, [&c](glm::ivec2 size) {
      std::vector<std::pair<std::string, glm::vec4>> buttons;
      for (const std::string& name : c.buttons) {
        platform::Node* node = AnyNode(name);
        if (node && node->ActiveInHierarchy())
          buttons.emplace_back(name, node->GetComponent<platform::UiRect>()->ScreenRect());
      }
      ASSERT_GE(buttons.size(), c.least) << "the start's buttons stand";
      int readable = 0;
      for (int city = 1; city <= 17; ++city) {
        platform::Node* card = AnyNode("City_" + std::to_string(city));
        ASSERT_TRUE(card);
        const glm::vec4 whole = card->GetComponent<platform::UiRect>()->ScreenRect();
        if (whole.x < 0 || whole.x + whole.z > static_cast<float>(size.x)) continue;  // scrolled to later
        ++readable;
        for (const char* line : {"Name", "Unlock", "Lock"}) {
          platform::Node* part = card->Find(line);
          if (!part || !part->ActiveInHierarchy()) continue;
          const glm::vec4 r = part->GetComponent<platform::UiRect>()->ScreenRect();
          for (const auto& [name, button] : buttons) {
            EXPECT_FALSE(Overlap(r, button)) << name << " covers City_" << city << "/" << line;
          }
        }
      }
      EXPECT_GE(readable, 3) << "the first cards are on the screen";
    });
  }
}

// All along the map, wherever it is scrolled to, each card's name and level line stay clear of every
// button and of the names under them, from 4:3 to 21:9.
TEST(CityMapSideButtons, WhereverTheMapIsScrolledNoButtonCoversACardsWords) {
  AtEachShape("map_city_every_launcher", [](glm::ivec2 size, playtest::Driver& driver) {
    std::vector<std::pair<std::string, glm::vec4>> buttons;
    for (const std::string& name : kSideButtons) {
      platform::Node* node = AnyNode(name);
      ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
      buttons.emplace_back(name, node->GetComponent<platform::UiRect>()->ScreenRect());
      if (platform::Node* caption = node->Find("Caption"))
        buttons.emplace_back(name + "/Caption", caption->GetComponent<platform::UiRect>()->ScreenRect());
    }
    platform::Node* grid = AnyNode("CityMapScreen/Grid");
    ASSERT_TRUE(grid);
    platform::UiRect& rect = *grid->GetComponent<platform::UiRect>();
    const float farthest = grid->Parent()->GetComponent<platform::UiRect>()->Size().x - rect.Size().x;
    for (float x = 0; x >= farthest - 39; x -= 40) {
      rect.anchoredPosition.x = std::max(x, farthest);
      driver.Frames(1);
      for (int city = 1; city <= 17; ++city) {
        platform::Node* card = AnyNode("City_" + std::to_string(city));
        const glm::vec4 whole = card->GetComponent<platform::UiRect>()->ScreenRect();
        if (whole.x + whole.z < 0 || whole.x > static_cast<float>(size.x)) continue;
        for (const char* line : {"Name", "Unlock", "Lock"}) {
          platform::Node* part = card->Find(line);
          if (!part || !part->ActiveInHierarchy()) continue;
          const glm::vec4 r = part->GetComponent<platform::UiRect>()->ScreenRect();
          for (const auto& [name, button] : buttons) {
            EXPECT_FALSE(Overlap(r, button)) << name << " covers City_" << city << "/" << line << " at " << x;
          }
        }
      }
    }
  });
}

// The map reaches far enough past its last street that, scrolled to its end, the last card stands whole
// and its name and level line clear of every button (the events' launchers hang over the upper cards'
// shops, as they do all along the map).
TEST(CityMapSideButtons, AtTheMapsEndTheLastCardIsClearOfEveryButton) {
  AtEachShape("map_city_every_launcher_end", [](glm::ivec2 size) {
    platform::Node* card = AnyNode("City_17");
    ASSERT_TRUE(card);
    const glm::vec4 whole = card->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_TRUE(whole.x >= 0 && whole.x + whole.z <= static_cast<float>(size.x)) << "the last card is on the screen";
    for (const char* line : {"Name", "Unlock", "Lock"}) {
      platform::Node* part = card->Find(line);
      if (!part || !part->ActiveInHierarchy()) continue;
      const glm::vec4 r = part->GetComponent<platform::UiRect>()->ScreenRect();
      for (const std::string& name : kSideButtons) {
        platform::Node* node = AnyNode(name);
        if (!node || !node->ActiveInHierarchy()) continue;
        EXPECT_FALSE(Overlap(r, node->GetComponent<platform::UiRect>()->ScreenRect()))
            << name << " covers City_17/" << line;
      }
    }
  });
}

}  // namespace
}  // namespace kalvette::testing
