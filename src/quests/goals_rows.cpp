/*
 * Builds the rows of the achievement and mission lists once, then refills the same rows on each
 * redraw. A redraw turns every goal's record into Figures, writes those into the row's labels,
 * bar, tick and claim button, and stacks the shown rows in the order GoalOrder gives. A row keeps
 * its index for life, so its place on screen changes neither the record it reads nor the id its
 * claim button passes on. Nothing here watches the records: a change of progress, claim, language
 * or street shows at the next redraw.
 */
#include "quests/goals_rows.h"

#include "level/generate_collectable_coins.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/generate_collectable_coins.h"
#include "missions/new_mission_manager.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "quests/custom_achievements_manager.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/text_presentation.h"
#include "shell/widgets/kit.h"
#include "state/run_context.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

using namespace kit::at;

constexpr float kRowWidth = 996;
// The list's rows at their least height; at rest they stretch to fill the list with whole rows.
constexpr float kRowHeight = 116;
constexpr float kGap = 6;
constexpr int kMostMissions = 24;  // a street has at most this many

// What a row shows, whichever list it is in.
struct Figures {
  std::string title, description;
  int xp = 0, coins = 0, progress = 0, target = 0;
  // From 0 to 1. Kept apart from progress because the Asian street's row draws its bar from a
  // different count than its text.
  float fill = 0;
  // At most one of the two is true; both are false while the goal is in progress.
  bool claimable = false, claimed = false;
};

// The label sits in a rect of its own, which gives shrinkToFit a fixed box to work in. A textSize
// of 0 keeps the size that comes with the role.
platform::UiLabel& Text(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                        kit::TextRole role, float textSize = 0) {
  platform::UiLabel& label =
      kit::AddLabel(kit::AddRect(parent, std::move(name), anchor, at, size).node(), "Label", " ", role);
  label.style.shrinkToFit = true;
  if (textSize > 0) label.style.size = textSize;
  label.style.alignment = platform::UiAlign::kLeft;
  return label;
}

glm::vec3 IconPosition(const platform::Ref<platform::Node>& icon) {
  return GenerateCollectableCoins::HolderPosition(icon.Get());
}

// Places every part by the layout and leaves the texts blank for Draw. The slot's position and
// height here are provisional, as Stack sets both. Parts hang from the slot's edges and corners,
// so they keep their distance to them when the slot is stretched.
GoalRow AddRow(const GoalClaim& onClaim, platform::UiRect& content, GoalKind kind, int id, const GoalRowLayout& l) {
  GoalRow row;
  row.kind = kind;
  row.id = id;
  // FilledHeight starts from this and not from the slot's current height, or one stretch would
  // feed the next: fitted to a view of 600 a row of 116 becomes 144, and from 144 a view of 500
  // would hold three rows instead of four.
  row.height = l.size.y;
  const std::string name = (kind == GoalKind::kAchievement ? "Achievement_" : "Mission_") + std::to_string(id);
  platform::UiRect& slot = kit::AddRect(content.node(), name, kTop, {0, 0}, l.size);
  platform::Node& n = slot.node();
  kit::AddImage(n, "Card", true);  // a drag on a row scrolls its list
  kit::AddImage(kit::AddRect(n, "Icon", kLeft, {16, 2}, {68, 68}).node(),
                kind == GoalKind::kAchievement ? "GoalsTrophy" : "GoalsFlag");
  row.slot = &slot;
  // The layout is compared by address, so only the object WideGoalRow() returns counts; a copy
  // with the same numbers would not.
  row.arabicSizes = kind == GoalKind::kAchievement && &l == &WideGoalRow();
  row.titleText = l.titleText;
  row.descriptionText = l.descriptionText;
  row.title = &Text(n, "Title", kTopLeft, l.titleAt, l.titleSize, kit::TextRole::kHeading, l.titleText);
  row.description =
      &Text(n, "Description", kTopLeft, l.descriptionAt, l.descriptionSize, kit::TextRole::kSmall, l.descriptionText);
  row.description->style.wrap = true;
  if (l.descriptionMin > 0) row.description->style.minSize = l.descriptionMin;
  // Read after the layout's own minimum has been applied, so that SizeForLanguage goes back to the
  // minimum really in use, 14 for the wide rows' descriptions.
  row.titleMin = row.title->style.minSize;
  row.descriptionMin = row.description->style.minSize;
  kit::ProgressBar bar = kit::AddProgressBar(n, "Progress", kBottomLeft, l.barAt, l.barSize);
  bar.label.style.shrinkToFit = true;
  bar.label.style.size = kit::kMinTextSize;
  row.fill = &bar.fill;
  row.progress = &bar.label;
  row.status = &Text(n, "Status", kTopLeft, l.statusAt, l.statusSize, kit::TextRole::kSmall);
  const glm::vec2 at = l.rewardAnchor;
  row.coinIcon = &kit::AddIcon(n, "CoinIcon", kit::Icon::kCoin, l.rewardIcon, at, l.coinIconAt).node();
  row.coins = &Text(n, "Coins", at, l.coinsAt, l.coinsSize, kit::TextRole::kCounter, 22);
  row.xpIcon = &kit::AddIcon(n, "XpIcon", kit::Icon::kXp, l.rewardIcon, at, l.xpIconAt).node();
  row.xp = &Text(n, "Xp", at, l.xpAt, l.xpSize, kit::TextRole::kCounter, 22);
  kit::Button claim = kit::AddButton(n, "Claim", {.kind = kit::ButtonKind::kGo, .text = " ", .size = l.claimSize},
                                     l.claimAnchor, l.claimAt);
  claim.label->style.shrinkToFit = true;
  TitleLinks::LocalizeLabel(*claim.label, "goalsClaim");
  row.claim = &claim.node;
  row.tick =
      &kit::AddImage(kit::AddRect(n, "Tick", l.tickAnchor, l.tickAt, {l.tick, l.tick}).node(), "GoalsTick").node();
  // The icons' positions are taken at the tap, since scrolling and restacking move the row after
  // it is built. The captures are copies and Refs, not the local row, which is moved into its list
  // once this function returns.
  claim.button.onClick.Add(claim.button, [onClaim, kind, id, coin = row.coinIcon, xp = row.xpIcon] {
    onClaim(kind, id, IconPosition(coin), IconPosition(xp));
  });
  return row;
}

// The two star achievements count three-star levels as they stand, not a stored figure.
int StarProgress(CustomAchievements& a) {
  using Id = CustomAchievementsIDs;
  const int id = static_cast<int>(a.achievementsIDs);
  if (id == static_cast<int>(Id::Complete250LevelsWith3Stars)) {
    // Once unlocked, the target stands in for the count, so the row reads as full whatever the
    // levels' stars add up to. This branch leaves the record alone.
    return a.isUnlocked ? a.targetProgress : CustomAchievementsManager::CalculateStarsPerCity(-1);
  }
  // The record gets the count cut to the target, the caller the raw one: with 70 counted and a
  // target of 60, currentProgress becomes 60 and 70 is returned. AchievementRow reads
  // currentProgress for the text, so it must call this first.
  const int p = a.isUnlocked ? a.targetProgress : CustomAchievementsManager::CalculateStarsPerCity(5);
  a.currentProgress = std::min(p, a.targetProgress);
  return p;
}

// Guards StarProgress, which takes every id but the 250-level one for the Asian street's: any
// other achievement passed to it would have its stored progress overwritten.
bool CountsStars(int id) {
  using Id = CustomAchievementsIDs;
  return id == static_cast<int>(Id::CompleteAllLevelsInAsianStreetWith3Stars) ||
         id == static_cast<int>(Id::Complete250LevelsWith3Stars);
}

// 15 of 60 gives 0.25 and 70 of 60 gives 1. A target of 0 gives an empty bar instead of a division
// by zero.
float Fraction(int progress, int target) {
  return target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.f, 1.f) : 0.f;
}

// The record is not const because StarProgress may write to it. Text keys count from 1, so id 0
// reads "ach1" and "achDesc1".
Figures AchievementRow(CustomAchievements& a) {
  const int id = static_cast<int>(a.achievementsIDs);
  const std::string n = std::to_string(id + 1);
  Figures f;
  f.title = Localization::Get("ach" + n);
  f.description = Localization::Format("achDesc" + n, {std::to_string(a.targetProgress)});
  f.xp = a.xp;
  f.coins = a.coins;
  f.target = a.targetProgress;
  // The Asian street's row shows its stored figure (kept within the target), the bar the raw count.
  const int counted = CountsStars(id) ? StarProgress(a) : a.currentProgress;
  const bool asian = id == static_cast<int>(CustomAchievementsIDs::CompleteAllLevelsInAsianStreetWith3Stars);
  f.progress = asian ? a.currentProgress : counted;
  f.fill = Fraction(counted, a.targetProgress);
  f.claimed = a.isClaimed;
  // The unlocked flag decides, not the figures: a full bar alone brings no claim button.
  f.claimable = a.isUnlocked && !a.isClaimed;
  return f;
}

// A mission's texts come from the street's own table when it has them, else from its record.
std::string MissionText(const std::string& key, const std::string& fallback) {
  return Localization::Exists(key) ? Localization::Get(key) : fallback;
}

// City and mission both count from 1 in the keys: with cityID 2 and index 0 they are
// "city3mission1" and "city3missionDesc1". Title and description fall back to the record
// separately, so a street's table may hold just one of them.
Figures MissionRow(const NewMissionManager::MissionUI& m, int index) {
  const std::string stem = "city" + std::to_string(Global::cityID + 1) + "mission";
  const std::string n = std::to_string(index + 1);
  Figures f;
  f.title = MissionText(stem + n, m.title);
  f.description = MissionText(stem + "Desc" + n, m.description);
  f.xp = m.xp;
  f.coins = m.coins;
  f.progress = m.currentProgress;
  f.target = m.targetProgress;
  f.fill = Fraction(m.currentProgress, m.targetProgress);
  f.claimed = m.isClaimed;
  f.claimable = m.isUnlocked && !m.isClaimed;
  return f;
}

// Arabic script needs room above and below its letters: the achievement rows
// set a smaller title and description with double spacing.
constexpr float kArabicTitle = 20, kArabicDescription = 15, kArabicSpacing = 2;

// Runs at every draw and sets the values for both cases, so leaving Arabic brings back the built
// sizes and single spacing.
void SizeForLanguage(GoalRow& row) {
  if (!row.arabicSizes) return;
  const bool arabic = Global::oldLanguageSelected.Get() == "Arabic";
  row.title->style.size = arabic ? kArabicTitle : row.titleText;
  row.description->style.size = arabic ? kArabicDescription : row.descriptionText;
  // The minimum may not stand above the size itself, which Arabic can make smaller than the built
  // minimum.
  row.title->style.minSize = std::min(row.titleMin, row.title->style.size);
  row.description->style.minSize = std::min(row.descriptionMin, row.description->style.size);
  for (platform::UiLabel* label : {row.title.Get(), row.description.Get()})
    label->style.lineSpacing = arabic ? kArabicSpacing : 1;
}

// Sets every part each time, so nothing of the row's earlier state lingers. A claimable row has
// the button, a claimed one the tick, and one in progress neither.
void Draw(GoalRow& row, const Figures& f) {
  SizeForLanguage(row);
  PresentText(*row.title, f.title);
  PresentText(*row.description, f.description);
  row.coins->text = std::to_string(f.coins);
  row.xp->text = std::to_string(f.xp);
  row.progress->text = std::to_string(f.progress) + "/" + std::to_string(f.target);
  row.fill->fillAmount = f.fill;
  PresentText(*row.status, Localization::Get(f.claimed ? "completed" : "reward"));
  row.tick->SetActive(f.claimed);
  row.claim->SetActive(f.claimable);
}

// How tall a row stands so that the list shows whole rows at rest, none cut off by its edge: as
// many as fit at their built height, each stretched a little to fill the list.
float FilledHeight(const GoalRow& row, const platform::UiRect& content) {
  // The content's parent is taken as the visible window of the list; without a rect there the
  // height counts as 0 and the row keeps its built height.
  const platform::Node* view = content.node().Parent();
  const auto* rect = view ? view->GetComponent<platform::UiRect>() : nullptr;
  const float height = rect ? rect->Size().y : 0;
  const float pitch = row.height + kGap;
  // This also keeps the floor below at 1 or more, so the division cannot be by zero.
  if (height < pitch) return row.height;
  // With a view of 500 and rows of 116 the pitch is 122, four rows fit, and each becomes 500 / 4 -
  // 6 = 119.
  return height / std::floor(height / pitch) - kGap;
}

// Stacks the shown rows in their order and sizes the list to them.
void Stack(std::vector<GoalRow>& rows, const std::vector<int>& order, platform::UiRect& content) {
  // Half a gap above the first row leaves the other half below the last one that fits: four rows
  // of 119 in a view of 500 run from 3 to 497.
  float y = -kGap / 2;
  for (int index : order) {
    // The order's ids serve as indexes into rows, so each GoalState must carry its row's position
    // in the list.
    const GoalRow& row = rows[static_cast<std::size_t>(index)];
    platform::UiRect& slot = *row.slot;
    slot.sizeDelta.y = FilledHeight(row, content);
    slot.anchoredPosition = {0, y};
    // Done for each row in turn, this makes the sibling order match the order on screen, with the
    // rows left out standing ahead.
    slot.node().SetAsLastSibling();
    y -= slot.sizeDelta.y + kGap;
  }
  // y is negative and already past the last row's gap: three rows of 119 give 3 + 3 * 125 = 378.
  // An empty order leaves a height of 3.
  content.sizeDelta.y = -y;
}

}  // namespace

// Expects the goals in ascending id, as the first pass gets highest first merely by walking
// backwards. With 0 claimed, 1 and 3 claimable and 2 in progress the result is 3, 1, 2, 0. A goal
// marked both claimable and claimed would be listed twice.
std::vector<int> GoalOrder(const std::vector<GoalState>& goals) {
  std::vector<int> order;
  for (auto it = goals.rbegin(); it != goals.rend(); ++it) {
    if (it->claimable) order.push_back(it->id);
  }
  for (const GoalState& g : goals) {
    if (!g.claimable && !g.claimed) order.push_back(g.id);
  }
  for (const GoalState& g : goals) {
    if (g.claimed) order.push_back(g.id);
  }
  return order;
}

// The offsets are worked out by hand and depend on each other: the coin figure's 642 is the icon's
// 604 plus its width of 34 plus 4, and the XP figure's 760 is 722 + 34 + 4. A new icon size means
// moving its neighbours too.
const GoalRowLayout& WideGoalRow() {
  static const GoalRowLayout layout{
      .size = {kRowWidth, kRowHeight},
      .titleAt = {96, -2},
      .titleSize = {490, 40},
      .descriptionAt = {96, -40},
      .descriptionSize = {490, 45},
      .titleText = 22,
      .descriptionText = 20,
      .barAt = {96, 6},
      .barSize = {480, 28},
      .statusAt = {604, -8},
      .statusSize = {200, 40},
      .rewardAnchor = kBottomLeft,
      .rewardIcon = 34,
      .coinIconAt = {604, 16},
      .coinsAt = {642, 14},
      .coinsSize = {76, 38},
      .xpIconAt = {722, 16},
      .xpAt = {760, 14},
      .xpSize = {60, 38},
      .claimAnchor = kRight,
      .claimAt = {-14, 0},
      .claimSize = {160, 64},
      .tickAnchor = kRight,
      .tickAt = {-62, 0},
      .tick = 64,
      // Two lines of a long description share the height left between the title and the bar.
      .descriptionMin = 14,
  };
  return layout;
}

// The panel's rows: the rewards sit beside the progress bar, clear of the claim button.
const GoalRowLayout& NarrowGoalRow() {
  // The bar ends at 96 + 182 = 278, just short of the coin icon at 286, so neither can grow
  // towards the other without a shift.
  static const GoalRowLayout layout{
      .size = {580, 178},
      .titleAt = {96, -4},
      .titleSize = {310, 52},
      .descriptionAt = {96, -56},
      .descriptionSize = {310, 80},
      .titleText = 20,
      .descriptionText = 17,
      .barAt = {96, 8},
      .barSize = {182, 28},
      .statusAt = {410, -2},
      .statusSize = {160, 44},
      .rewardAnchor = kBottomLeft,
      .rewardIcon = 28,
      .coinIconAt = {286, 10},
      .coinsAt = {316, 8},
      .coinsSize = {58, 32},
      .xpIconAt = {372, 10},
      .xpAt = {402, 8},
      .xpSize = {44, 32},
      .claimAnchor = kBottomRight,
      .claimAt = {-10, 4},
      .claimSize = {140, 48},
      .tickAnchor = kBottomRight,
      .tickAt = {-54, 4},
      .tick = 52,
  };
  return layout;
}

// Makes all the rows up front, more than may be needed; RedrawGoalRows fills them and hides the
// spare ones, so it has to run before the lists are shown.
GoalLists BuildGoalRows(const GoalClaim& claim, platform::UiRect& achievementContent, platform::UiRect& missionContent,
                        const GoalRowLayout& layout) {
  GoalLists lists;
  lists.achievementContent = &achievementContent;
  lists.missionContent = &missionContent;
  for (int i = 0; i < CustomAchievementsManager::kAchievements; ++i)
    lists.achievements.push_back(AddRow(claim, achievementContent, GoalKind::kAchievement, i, layout));
  for (int i = 0; i < kMostMissions; ++i)
    lists.missions.push_back(AddRow(claim, missionContent, GoalKind::kMission, i, layout));
  return lists;
}

GoalLists BuildGoalRows(AchievementsState& screen, platform::UiRect& achievementContent,
                        platform::UiRect& missionContent) {
  // The claim callback lives on in the rows' buttons, so it holds a Ref and tests it: a tap that
  // finds the screen gone does nothing.
  platform::Ref<AchievementsState> owner = &screen;
  const GoalClaim claim = [owner](GoalKind kind, int id, glm::vec3 coin, glm::vec3 xp) {
    if (owner) owner->Claim(kind, id, coin, xp);
  };
  return BuildGoalRows(claim, achievementContent, missionContent, WideGoalRow());
}

void RedrawGoalRows(GoalLists& lists) {
  auto& table = CustomAchievementsManager::customAchievements;
  std::vector<GoalState> states;
  for (std::size_t i = 0; i < lists.achievements.size(); ++i) {
    GoalRow& row = lists.achievements[i];
    // A table shorter than the built rows hides the rest, which also stay out of the order and
    // take no room.
    const bool exists = i < table.size();
    row.slot->node().SetActive(exists);
    if (!exists) continue;
    const Figures f = AchievementRow(table[i]);
    Draw(row, f);
    states.push_back({static_cast<int>(i), f.claimable, f.claimed});
  }
  Stack(lists.achievements, GoalOrder(states), *lists.achievementContent);

  // The vector is used again for the missions; achievement entries left in it would put wrong
  // indexes into the mission order.
  states.clear();
  // Cut to the rows that were built, so missions beyond them are not shown.
  const int count = std::min(AchievementsState::MissionCount(), static_cast<int>(lists.missions.size()));
  for (int i = 0; i < static_cast<int>(lists.missions.size()); ++i) {
    GoalRow& row = lists.missions[static_cast<std::size_t>(i)];
    row.slot->node().SetActive(i < count);
    if (i >= count) continue;
    // Reached only for rows below the count, so with no missions cityID is not used as an index.
    // The street's record must hold at least as many missions as MissionCount() reports.
    const auto& record = NewMissionManager::_newMissionLIst[static_cast<std::size_t>(Global::cityID)];
    const Figures f = MissionRow(record[static_cast<std::size_t>(i)], i);
    Draw(row, f);
    states.push_back({i, f.claimable, f.claimed});
  }
  Stack(lists.missions, GoalOrder(states), *lists.missionContent);
}

// Brings both lists back to their top. A redraw changes the content's height but not its position,
// so this is a separate call for when the lists should start afresh.
void ResetGoalScroll(GoalLists& lists) {
  for (platform::UiRect* content : {lists.achievementContent.Get(), lists.missionContent.Get()}) {
    if (content) content->anchoredPosition = {0, 0};
  }
}

}  // namespace kalvette
