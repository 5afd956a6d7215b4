#pragma once
// Where each button round the city map's edges stands. Every one has a slot of its own, so none covers
// another whatever set of events and offers shows; a launcher that is off leaves its slot empty. The
// canvas is always 720 high and 960 wide at the narrowest (4:3), where the play button takes the bottom
// right corner from x 640 on, so the bottom left holds everything up to x 630:
//   the left column         the video offers and the gem TV, from the bottom up, and over them the
//                           partner's welfare icons, which end under the next level's reward;
//   the bottom row          the career and the daily quests, the two wide buttons;
//   the row above it        the goals, the store, the party bus, the wheel and the gift code;
//   the third row           the star haul's jar with its timer;
//   the bottom right        the play button and the cook-off's two buttons (lifted over it while
//                           it shows);
//   the top right           under the counters, over the upper cards' shops and clear of their name
//                           and level lines: the chef challenge's launcher, the celebrity chef's
//                           beside it and the seasonal event's badge, each with its timer under it.
// Bottom-left slots are from the screen's bottom left corner, top-right ones from its top right.

#include <glm/glm.hpp>

namespace kalvette::mapslots {

constexpr float kColumn = 20;  // the left column's x
constexpr glm::vec2 kCoinVideo{kColumn, 10};
constexpr glm::vec2 kGemVideo{kColumn, 100};
constexpr glm::vec2 kGemTv{kColumn, 190};    // 76 high
constexpr glm::vec2 kWelfare{kColumn, 268};  // four round icons 80 apart

constexpr float kRowLeft = 110;  // the rows start right of the column
constexpr glm::vec2 kCareer{kRowLeft, 12};
constexpr glm::vec2 kDailyQuest{kRowLeft + 230, 12};

constexpr float kRoundStep = 86;  // a round button and its gap
constexpr float kSecondRow = 110;
constexpr glm::vec2 Round(int at) { return {kRowLeft + kRoundStep * static_cast<float>(at), kSecondRow}; }
constexpr glm::vec2 kGoals = Round(0);
constexpr glm::vec2 kStore = Round(1);
constexpr glm::vec2 kPartyBus = Round(2);
constexpr glm::vec2 kLuckyDraw = Round(3);
constexpr glm::vec2 kGiftCode = Round(4);
constexpr float kRoundSize = 80;
constexpr float kRowsRight = kGiftCode.x + kRoundSize;  // where the bottom left's rows end

// Clear of the gem TV's count-down at its right and of the bus's over its top.
constexpr glm::vec2 kStarHaulJar{170, 240};

// The event launchers' buttons carry a timer under them, wider than the button: each takes a stretch
// of the timer's width, the first 10 from the edge and 8 apart. They hang from under the counters (which
// end 102 down) to 248 down, above where the upper cards' names begin (254), and at 4:3 the third still
// keeps right of the next level's reward line (which ends at x 478).
constexpr float kLauncherSize = 100;
constexpr float kLauncherTimerWidth = 150;
constexpr float kLaunchersTop = -106;
constexpr glm::vec2 Launcher(int at) {
  const float inset = (kLauncherTimerWidth - kLauncherSize) / 2;
  return {-(10 + inset + (kLauncherTimerWidth + 8) * static_cast<float>(at)), kLaunchersTop};
}
constexpr glm::vec2 kChefChallenge = Launcher(0);
constexpr glm::vec2 kCelebrityChef = Launcher(1);
constexpr glm::vec2 kSeasonalBadge = Launcher(2);

}  // namespace kalvette::mapslots
