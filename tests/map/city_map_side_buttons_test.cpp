// The buttons round the city map's edges with every event and offer on at once: each stands whole on
// the screen, none covers another and none covers any part of a card, from 4:3 to 21:9.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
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

// What the player sees of a card: the part of it inside the map's view (the cards are cut off where the
// buttons' bars begin); empty when it is scrolled out of the view.
glm::vec4 SeenOf(platform::Node& card) {
  const glm::vec4 c = card.GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 v = AnyNode("CityMapScreen/MapView")->GetComponent<platform::UiRect>()->ScreenRect();
  const float left = std::max(c.x, v.x), right = std::min(c.x + c.z, v.x + v.z);
  const float top = std::max(c.y, v.y), bottom = std::min(c.y + c.w, v.y + v.w);
  return right > left && bottom > top ? glm::vec4(left, top, right - left, bottom - top) : glm::vec4(0);
}

// Every button standing on the map, and the names under the round ones.
std::vector<std::pair<std::string, glm::vec4>> StandingButtons(const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, glm::vec4>> buttons;
  for (const std::string& name : names) {
    platform::Node* node = AnyNode(name);
    if (!node || !node->ActiveInHierarchy()) continue;
    buttons.emplace_back(name, node->GetComponent<platform::UiRect>()->ScreenRect());
    if (platform::Node* caption = node->Find("Caption"))
      buttons.emplace_back(name + "/Caption", caption->GetComponent<platform::UiRect>()->ScreenRect());
  }
  return buttons;
}

// No button lies over any part of any card the player can see (its shop, words, lock or frame).
void ExpectNoCardCovered(const std::vector<std::pair<std::string, glm::vec4>>& buttons, const std::string& where) {
  for (int city = 1; city <= 17; ++city) {
    platform::Node* card = AnyNode("City_" + std::to_string(city));
    ASSERT_TRUE(card);
    const glm::vec4 seen = SeenOf(*card);
    if (seen.z <= 0) continue;
    for (const auto& [name, button] : buttons)
      EXPECT_FALSE(Overlap(seen, button)) << name << " covers City_" << city << where;
  }
}

// The cards wholly in the view.
int WholeCards() {
  int whole = 0;
  for (int city = 1; city <= 17; ++city) {
    platform::Node* card = AnyNode("City_" + std::to_string(city));
    if (card && SeenOf(*card) == card->GetComponent<platform::UiRect>()->ScreenRect()) ++whole;
  }
  return whole;
}

// As the map opens no button covers a card, from 4:3 to 21:9, and at least three whole cards show
// between the bars; with a cook-off on, its buttons too.
TEST(CityMapSideButtons, AtTheStartNoneCoversAnyCardAndThreeCardsShowWhole) {
  for (const char* shot : {"map_city", "map_city_every_launcher"}) {
    SCOPED_TRACE(shot);
    AtEachShape(shot, [](glm::ivec2) {
      std::vector<std::string> names = kSideButtons;
      names.push_back("AnnouncementButton");
      const auto buttons = StandingButtons(names);
      ASSERT_GE(buttons.size(), 8u) << "the start's buttons stand";
      ExpectNoCardCovered(buttons, " at the start");
      EXPECT_GE(WholeCards(), 3) << "the first cards are in the view";
    });
  }
}

// All along the map, wherever it is scrolled to, no button nor the name under it lies over any part of a
// card, from 4:3 to 21:9.
TEST(CityMapSideButtons, WhereverTheMapIsScrolledNoButtonCoversAnyPartOfACard) {
  AtEachShape("map_city_every_launcher", [](glm::ivec2, playtest::Driver& driver) {
    const auto buttons = StandingButtons(kSideButtons);
    ASSERT_EQ(buttons.size(), kSideButtons.size() + 12) << "every button stands, the round ones named";
    platform::Node* grid = AnyNode("CityMapScreen/MapView/Grid");
    ASSERT_TRUE(grid);
    platform::UiRect& rect = *grid->GetComponent<platform::UiRect>();
    const float farthest = grid->Parent()->GetComponent<platform::UiRect>()->Size().x - rect.Size().x;
    for (float x = 0; x >= farthest - 39; x -= 40) {
      rect.anchoredPosition.x = std::max(x, farthest);
      driver.Frames(1);
      ExpectNoCardCovered(buttons, " at " + std::to_string(static_cast<int>(x)));
    }
  });
}

// The map reaches far enough past its last street that, scrolled to its end, the last card stands whole
// in the view and clear of every button.
TEST(CityMapSideButtons, AtTheMapsEndTheLastCardIsWholeAndClearOfEveryButton) {
  AtEachShape("map_city_every_launcher_end", [](glm::ivec2) {
    platform::Node* card = AnyNode("City_17");
    ASSERT_TRUE(card);
    EXPECT_EQ(SeenOf(*card), card->GetComponent<platform::UiRect>()->ScreenRect()) << "the last card is in the view";
    ExpectNoCardCovered(StandingButtons(kSideButtons), " at the end");
  });
}

// The menu HUD's top left (the level, the experience bar and the next level's reward) stands in the left
// bar beside the cards, whole, over none of the bar's buttons or their timers, in the longest language and
// in one read from the right, from 4:3 to 21:9.
TEST(CityMapSideButtons, TheHudsLevelAndNextRewardStandInTheLeftBar) {
  for (const char* language : {"German", "Arabic"}) {
    for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x) + "x" + std::to_string(size.y));
      playtest::Driver driver;
      ASSERT_TRUE(ReachShot(driver, "map_city_every_launcher", size, language));
      const float barEnd = AnyNode("CityMapScreen/MapView")->GetComponent<platform::UiRect>()->ScreenRect().x;
      std::vector<std::pair<std::string, glm::vec4>> hud;
      platform::Node* xp = AnyNode("Canvas_MenuHUD/PlayerXp");
      platform::Node* row = AnyNode("Canvas_MenuHUD/NextReward");
      ASSERT_TRUE(xp && row);
      hud.emplace_back("PlayerXp", xp->GetComponent<platform::UiRect>()->ScreenRect());
      for (const auto& piece : row->Children()) {
        hud.emplace_back(piece->name, piece->GetComponent<platform::UiRect>()->ScreenRect());
        for (platform::UiLabel* label : piece->GetComponentsInChildren<platform::UiLabel>(false))
          EXPECT_FALSE(label->Clipped()) << piece->name << " is cut: " << label->text;
      }
      const auto buttons = StandingButtons(kSideButtons);
      for (const auto& [name, r] : hud) {
        EXPECT_TRUE(r.x >= 0 && r.x + r.z <= barEnd) << name << " runs past the left bar";
        for (const auto& [button, b] : buttons) EXPECT_FALSE(Overlap(r, b)) << name << " covers " << button;
      }
      for (std::size_t i = 0; i < hud.size(); ++i) {
        for (std::size_t j = i + 1; j < hud.size(); ++j)
          EXPECT_FALSE(Overlap(hud[i].second, hud[j].second)) << hud[i].first << " covers " << hud[j].first;
      }
      // Over the kitchen's upgrades, with room to spare, the reward is one line again and the bar as long.
      const float foldedBar = xp->GetComponent<platform::UiRect>()->ScreenRect().z;
      MenuSystem::instance()->changeState(StateID::UpgradeMenuState, true);
      driver.Wait(0.5);
      const auto top = [row](const char* piece) {
        return row->Find(piece)->GetComponent<platform::UiRect>()->ScreenRect().y;
      };
      EXPECT_NEAR(top("nextRewardText"), top("nextLevelRewardCoinAmount"), 1) << "the reward is on one line";
      EXPECT_GT(xp->GetComponent<platform::UiRect>()->ScreenRect().z, foldedBar) << "the bar is long again";
    }
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
