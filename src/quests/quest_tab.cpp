/*
 * Builds the timed quests' page and keeps it in step with the quest data and the quest clock.
 * Build creates the widgets, stores references to them in one shared TabView, and hands the clock
 * a set of callbacks that write into it. Refresh then drives the clock about once a second and
 * ends in FillRows, which copies the current quests into the rows. A claim also ends in FillRows,
 * so the page changes at once. Build has to run first: until then the references are empty and the
 * clock has nothing to show its time on.
 */
#include "quests/quest_tab.h"

#include <array>
#include <string>

#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "quests/custom_quest_manager.h"
#include "quests/timed_quest_clock.h"
#include "quests/timed_quest_document.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/sound_state.h"
#include "shell/widgets/kit.h"
#include "state/session_state.h"
#include "state/state_hooks.h"
#include "state/stored_offers.h"
#include "title/main_menu_state.h"

namespace kalvette {

namespace {

using namespace kit::at;

// References to the widgets of one quest row. They stay empty when Build stops early, so FillRows
// tests node before it touches the others.
struct Row {
  platform::Ref<platform::Node> node, claimButton;
  platform::Ref<platform::UiLabel> title, description, progress;
  platform::Ref<platform::UiImage> bar;
};

struct TabView {
  std::array<Row, 3> rows;
  platform::Ref<platform::UiLabel> timer;
  platform::Ref<platform::Node> noInternet, noQuests, helpPopup;
  bool clockOffline = false;  // the quest clock found no connection
  platform::Ref<platform::UiLabel> helpText;
  platform::Ref<platform::UiImage> giftBox;
  double secondWait = 0;
};

// The single view of the tab. The clock's callbacks reach it through this function and capture
// nothing, so after a rebuild they write to the new widgets.
TabView& View() {
  static TabView view;
  return view;
}

bool GoalsScreenCurrent() { return TitleLinks::CurrentScreen() == StateID::AchievementState; }

// True once any of the six quest lists holds a quest; 0 to 5 are the numbers for which List gives
// a list and not null.
bool DocumentRead() {
  for (int list = 0; list < 6; ++list)
    if (!QuestHandler::List(list)->empty()) return true;
  return false;
}

// With no quest document yet (never online, or the download failed) the page would stand blank: it says
// so in the middle, and the notice along its foot gives way to it.
void ShowNotices(bool anyRow) {
  TabView& view = View();
  // A read document with no quest for any slot does not count as missing, so the middle notice
  // stays hidden then.
  const bool missing = !anyRow && !DocumentRead();
  if (view.noQuests) view.noQuests->SetActive(missing);
  if (view.noInternet) view.noInternet->SetActive(view.clockOffline && !missing);
}

void FillRows() {
  bool anyRow = false;
  for (int slot = 0; slot < 3; ++slot) {
    Row& row = View().rows[static_cast<std::size_t>(slot)];
    // The clock's callbacks are installed even when Build makes no rows, so this can run with
    // empty references.
    if (!row.node) continue;
    const Quest* q = CustomQuestManager::CurrentQuest(slot);
    row.node->SetActive(q != nullptr);
    if (!q) continue;
    anyRow = true;
    // The first entry of the target list is the one shown. An empty list counts as target 0, which
    // gives a full bar and avoids a division by zero.
    const int target = q->targetProgress.empty() ? 0 : q->targetProgress[0];
    row.title->text = q->name;
    row.description->text = q->description;
    row.progress->text = std::to_string(q->currentProgress) + "/" + std::to_string(target);
    // Progress 7 of 5 still reads "7/5" in the text, while the bar stops at 1.
    row.bar->fillAmount = target > 0 ? std::min(1.f, static_cast<float>(q->currentProgress) / target) : 1.f;
    row.claimButton->SetActive(q->isUnlocked && !q->isClaimed);
  }
  int claimed = 0;
  for (bool c : Global::isQuestClaimed) claimed += c ? 1 : 0;
  // Two claimed quests give about 0.67 and three give exactly 1, the value Settle compares with
  // before it pays the gift box. Settle sees what the last FillRows left here.
  TimedQuestClock::giftBoxFill = static_cast<float>(claimed) / 3.f;
  if (View().giftBox) View().giftBox->fillAmount = TimedQuestClock::giftBoxFill;
  ShowNotices(anyRow);
}

}  // namespace

void QuestTab::Build(platform::Node& page) {
  // The hooks and the clock's view are set before the test for an active player, so they are in
  // place even if the page stays empty.
  StateHooks::resetQuestCounters = [] { CustomQuestManager::resetQuestProgressVariables(); };
  StateHooks::questDataLoaded = [] { TimedQuestClock::waitForInitialization = true; };
  // Drops the references of an earlier build and sets secondWait to 0, so the next Refresh does a
  // pass at once.
  View() = {};
  TimedQuestClock::view = {
      .showTime =
          [](const std::string& text) {
            if (View().timer) View().timer->text = text;
            if (View().helpText) {
              // The localized text carries a "$" where the time belongs; the first one is
              // replaced, and a text without one is shown unchanged.
              std::string help = TitleLinks::Localize("questGiftboxPopupText1");
              if (auto at = help.find('$'); at != std::string::npos) help.replace(at, 1, text);
              TitleLinks::Present(*View().helpText, help);
            }
          },
      .showNoInternet =
          [](bool shown) {
            // Remembered, not applied directly, because which notice shows also depends on whether
            // a document was read; FillRows ends by deciding that.
            View().clockOffline = shown;
            FillRows();
          },
      .tellEarned =
          [](const std::string& text) {
            if (MainMenuState* title = MainMenuState::instance())
              title->DisplayNotificationPopUp(true, TitleLinks::Localize("hurray"), text);
          },
      .goalsScreenCurrent = GoalsScreenCurrent,
  };
  // Nothing of the timed quests shows to a player who does not take part.
  if (!CustomQuestManager::Active()) return;
  // The rows start at -10, -112 and -214; a step of 102 with a height of 96 leaves a gap of 6.
  for (int slot = 0; slot < 3; ++slot) {
    // Three rows stand clear above the countdown and the gift box along the page's foot.
    platform::UiRect& rect =
        kit::AddRect(page, "Quest" + std::to_string(slot + 1), kTop, {0, -10 - slot * 102.f}, {760, 96});
    kit::AddImage(rect.node(), "Card");
    Row& row = View().rows[static_cast<std::size_t>(slot)];
    row.node = platform::Ref<platform::Node>(&rect.node());
    const auto label = [&](const char* name, kit::TextRole role, glm::vec2 at, glm::vec2 pos, glm::vec2 size) {
      platform::UiRect& r = kit::AddRect(rect.node(), name, at, pos, size);
      return platform::Ref<platform::UiLabel>(&kit::AddLabel(r.node(), "Text", "", role));
    };
    row.title = label("Title", kit::TextRole::kHeading, kTopLeft, {20, -6}, {460, 32});
    row.description = label("Description", kit::TextRole::kSmall, kTopLeft, {20, -36}, {460, 26});
    kit::ProgressBar bar = kit::AddProgressBar(rect.node(), "Progress", kBottomLeft, {20, 13}, {460, 20});
    row.bar = platform::Ref<platform::UiImage>(&bar.fill);
    row.progress = platform::Ref<platform::UiLabel>(&bar.label);
    kit::Button claim = kit::AddButton(
        rect.node(), "Claim", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {150, 60}}, kRight, {-20, 0});
    TitleLinks::LocalizeLabel(*claim.label, "dqClaim");
    platform::Node& button = claim.node;
    // The slot is copied, since the loop variable is gone by the time of a click. The button is
    // held by reference so its position is read at the click.
    claim.button.onClick.Add(button, [slot, &button] {
      CustomAchievementsManager::ClaimQuests(slot, button.Position() * platform::kReferencePixelsPerUnit);
      // Runs after a refusal too; after a payment it hides the button and moves the gift box
      // without waiting for the next pass.
      FillRows();
    });
    row.claimButton = platform::Ref<platform::Node>(&claim.node);
  }
  platform::UiRect& timer = kit::AddRect(page, "QuestTimer", kBottomLeft, {20, 20}, {300, 50});
  View().timer = platform::Ref<platform::UiLabel>(&kit::AddLabel(timer.node(), "Text", "", kit::TextRole::kCounter));
  kit::ProgressBar box = kit::AddProgressBar(page, "GiftBox", kBottomRight, {-20, 24}, {260, 34}, true);
  View().giftBox = platform::Ref<platform::UiImage>(&box.fill);
  platform::UiRect& offline = kit::AddRect(page, "NoInternet", kBottom, {0, 80}, {500, 50});
  TitleLinks::LocalizeLabel(kit::AddLabel(offline.node(), "Text", "", kit::TextRole::kSmall), "dqNoInternet");
  offline.node().SetActive(false);
  View().noInternet = platform::Ref<platform::Node>(&offline.node());
  platform::UiRect& none = kit::AddRect(page, "NoQuests", kCenter, {0, 20}, {640, 120});
  // Uses the same text key as the notice at the foot, and ShowNotices keeps the two from showing
  // together.
  TitleLinks::LocalizeLabel(kit::AddLabel(none.node(), "Text", "", kit::TextRole::kBody), "dqNoInternet");
  none.node().SetActive(false);
  View().noQuests = platform::Ref<platform::Node>(&none.node());
  platform::UiRect& help = kit::AddRect(page, "GiftBoxHelp", kCenter, {0, 0}, {520, 200});
  kit::AddImage(help.node(), "Card");
  View().helpText = platform::Ref<platform::UiLabel>(&kit::AddLabel(help.node(), "Text", "", kit::TextRole::kBody));
  help.node().SetActive(false);
  View().helpPopup = platform::Ref<platform::Node>(&help.node());
  // Comes last because it skips widgets whose references are not set yet.
  FillRows();
}

// Counts down in unscaled time, so passes go on while the game's time stands still. The wait is
// set back to 1, not added to, so one frame of three seconds gives one pass.
void QuestTab::Refresh() {
  if (!CustomQuestManager::Active()) return;
  TabView& view = View();
  view.secondWait -= platform::Time::unscaledDeltaTime();
  if (view.secondWait > 0) return;
  view.secondWait = 1;
  const bool stopped = platform::Time::timeScale() == 0;
  // TryStartClock stands first so that the clock can start during a pause, although it does not
  // tick until time runs again.
  if (TimedQuestClock::TryStartClock() && !stopped) TimedQuestClock::Tick();
  if (stopped) {
    TimedQuestClock::runTimerWhenTimeScaleZero();
  } else {
    TimedQuestClock::CountdownPass();
  }
  // Follows the clock pass because a settlement there can change the current quests; the rows are
  // filled from the result.
  CustomQuestManager::CheckRunningQuests();
  FillRows();
}

// Uses the same test as the claim button in FillRows; the two must change together or the badge
// would disagree with the rows.
int QuestTab::Claimable() {
  if (!CustomQuestManager::Active()) return 0;
  int n = 0;
  for (int slot = 0; slot < 3; ++slot)
    if (const Quest* q = CustomQuestManager::CurrentQuest(slot); q && q->isUnlocked && !q->isClaimed) ++n;
  return n;
}

bool QuestTab::HelpShown() { return View().helpPopup && View().helpPopup->ActiveSelf(); }

void QuestTab::OpenGiftboxHelpPopup() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (View().helpPopup) View().helpPopup->SetActive(true);
}

void QuestTab::CloseGiftboxHelpPopup() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (View().helpPopup) View().helpPopup->SetActive(false);
}

}  // namespace kalvette
