#pragma once
// Where each button round the city map's edges stands. Every one has a slot of its own, so none covers
// another whatever set of events and offers shows; a launcher that is off leaves its slot empty. The
// canvas is always 720 high and 960 wide at the narrowest (4:3).
//
// The buttons keep to places no card ever reaches: the map's cards scroll in a view between a bar at the
// left and a bar at the right, over a strip along the bottom that the cards stop short of.
//   the left bar      the offers and panels in three columns, four rows of round buttons with their
//                     names under them; under them, in the corner, the cook-off's button;
//   the bottom strip  the career and the daily quests, the two wide buttons, and at the right the way
//                     back to the street played last;
//   the right bar     under the counters the chef challenge's launcher, the celebrity chef's and the
//                     seasonal event's badge one under another, each with its timer under it, and under
//                     them the star haul's jar.
// Bottom-left slots are from the screen's bottom left corner, top-right ones from its top right.

#include <glm/glm.hpp>

namespace kalvette::mapslots {

// The bars the cards' view leaves free; at 4:3 three whole cards still show between them.
constexpr float kLeftBarWidth = 268;
constexpr float kRightBarWidth = 150;

constexpr float kRoundSize = 80;
constexpr float kRoundStep = 86;       // a round button and its gap, as wide as its name
constexpr float kCaptionHeight = 26;   // a round button's name, over the foot of its frame
constexpr float kCaptionOverlap = 10;  // of the frame's 88, the shadow the name stands on
constexpr float kCaptionBelow = kCaptionHeight - kCaptionOverlap;

// The left bar's slots, read row by row from its top left. The top row's frames end under the HUD's
// next reward, on two lines in the bar (down to 573 up), with a timer pill over them that reaches 12 above
// their box; a row is a frame, its name and a gap.
constexpr int kLeftColumns = 3;
constexpr float kLeftTopRow = 468;
constexpr float kLeftRowStep = 106;
constexpr glm::vec2 LeftSlot(int at) {
  return {8 + kRoundStep * static_cast<float>(at % kLeftColumns),
          kLeftTopRow - kLeftRowStep * static_cast<float>(at / kLeftColumns)};
}
// The buttons with a timer over them take the top row, where no name stands above them.
constexpr glm::vec2 kCoinVideo = LeftSlot(0);
constexpr glm::vec2 kGemTv = LeftSlot(1);
constexpr glm::vec2 kPartyBus = LeftSlot(2);
constexpr glm::vec2 kGemVideo = LeftSlot(3);
constexpr glm::vec2 kGoals = LeftSlot(4);
constexpr glm::vec2 kStore = LeftSlot(5);
constexpr glm::vec2 kLuckyDraw = LeftSlot(6);
constexpr glm::vec2 kGiftCode = LeftSlot(7);
// The partner's welfare icons, by their order in their row: the top-up gift, the month card, the sign-in
// and the mail, the mail beside the gift code and the other three under them.
constexpr int kWelfareSlots[] = {9, 10, 11, 8};
constexpr glm::vec2 kWelfareRow = {0, 0};  // the icons' group spans the bar; each icon takes its slot
constexpr glm::vec2 WelfareSlot(int at) { return LeftSlot(kWelfareSlots[at]); }
constexpr float kLeftRowsBottom = kLeftTopRow - kLeftRowStep * 3 - kCaptionBelow;  // 134, over the cook-off's button

// The cook-off's button (its announcement, or its shortcut once it is open) in the corner under the left
// bar's rows, its timer under it; the wide buttons start right of it.
constexpr glm::vec2 kCookOffSize{170, 88};
constexpr glm::vec2 kCookOff{10, 40};
constexpr float kRowLeft = kCookOff.x + kCookOffSize.x + 10;
constexpr glm::vec2 kWideSize{210, 88};
constexpr glm::vec2 kCareer{kRowLeft, 10};
constexpr glm::vec2 kDailyQuest{kRowLeft + kWideSize.x + 10, 10};

// The event launchers' buttons carry a timer under them, wider than the button: each is centred on its
// timer's width, 10 from the edge, one under another from under the counters (which end 102 down).
constexpr float kLauncherSize = 100;
constexpr float kLauncherTimerWidth = 130;
constexpr float kLauncherTimerBelow = 22;
constexpr float kLaunchersTop = -104;
constexpr float kLauncherStep = kLauncherSize + kLauncherTimerBelow + 6;
constexpr glm::vec2 Launcher(int at) {
  const float inset = (kLauncherTimerWidth - kLauncherSize) / 2;
  return {-(10 + inset), kLaunchersTop - kLauncherStep * static_cast<float>(at)};
}
constexpr glm::vec2 kChefChallenge = Launcher(0);
constexpr glm::vec2 kCelebrityChef = Launcher(1);
constexpr glm::vec2 kSeasonalBadge = Launcher(2);

// The jar stands at the right bar's foot, over the way back to the last street (102 up), its timer
// under it; from the bottom right corner.
constexpr glm::vec2 kStarHaulJarSize{112, 124};
constexpr glm::vec2 kStarHaulJar{-(kRightBarWidth - kStarHaulJarSize.x) / 2, 104};

}  // namespace kalvette::mapslots
