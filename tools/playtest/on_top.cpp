#include "playtest/on_top.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/drawable.h"
#include "platform/inspect.h"
#include "platform/ui_canvas.h"
#include "platform/ui_pointer_router.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace playtest {
namespace {

// Popups that stand in the way, and the button that clears each; the one on top is cleared first.
constexpr const char* kDismissals[] = {
    // The partner's welfare panels sort above every other screen, the day's gift too: they go first.
    "SignInRoot/SignInLayer/Close",
    // A returning player's daily gift, on a new day's first start, over every other popup but the partner's:
    // the start has paid it already, and its collect button stays up after the day's gift is taken, so it is
    // closed.
    "DailyRewardPopUp/Window/CloseButton",
    "FirstPayLayer/Window/CloseButton",
    "ErrorLayer/Window/Content/Close",
    "MonthChild/Panel/Close",
    "EamilLayer/Window/Close",
    // An order recovered at a start tells its outcome over whatever screen is up.
    "PayLayers/Window/Content/Succeed/OK",
    "PayLayers/Window/Content/UpLose/OK",
    "PayLayers/Window/Content/BuyFail/OK",
    "PlayerLevelUpScreen/Window/Content/CollectButton",
    "NewCityUnlockLevelUpScreen/Window/Content/CollectButton",
    "WelcomeBackRewardPopUp/Window/Content/ClaimButton",
    "DailyBonusClaimButton",
    "BoostPopUp/Window/CloseButton",
    "CookerPopup/Window/CloseButton",
    "InternetConnectionPopup/Window/Content/Button",
    "CityNotUnlockedPopUp/Window/Content/OkButton",
    // The day's first map visit tells that yesterday's finished quests were claimed for the player.
    "UnClaimedQuestPopup/Window/Content/Ok",
    // The weekly cook-off's invitation, on a map visit while it runs: the tools do not join it. Its
    // announcement in the days before it opens, and its end, are read and closed.
    "ChallengePopup/Window/CloseButton",
    "AnnouncementPopup/Window/Content/OkButton",
    "ChallengeOverPopup/Window/Content/OkButton",
    "AllLevelsCompletedPopUp/Window/Content/OkButton",
    "SuperChefNormalLevelTicketPopUp/Window/CloseButton",
    "SuperChefMainPopup/Window/CloseButton",
    "SuperChefEndPopUp/Window/CloseButton",
    "CelebChefNormalLevelTicketPopUp/Window/CloseButton",
    "CelebChefMainPopup/Window/CloseButton",
    "CelebChefEndPopUp/Window/CloseButton",
    "StarterPackPopUp/Window/CloseButton",
    "ResturantOfferPopUp/Window/CloseButton",
    "ChristmasOfferPopUp/Window/CloseButton",
    "ChristmasOfferEventEndPopup/Window/Content/OK",
    "ChineseOfferPopUp/Window/CloseButton",
    "ChineseOfferEventEndPopup/Window/Content/OK",
    "ThanksGivingOfferPopUp/Window/CloseButton",
    "CyberMondayOfferPopUp/Window/CloseButton",
    "ThanksGivingEventOverPopUp/Window/Content/OK",
    "SeasonalAnnouncementPopUp/Window/Content/Ok",
    "SeasonalEventEndPopUp/Window/Content/Ok",
    "SeasonalEventRewardPopup/Window/Content/CollectButton",
    // The star collection's popups open by themselves: its panel over the result when a run starts, its
    // milestone's reward and its end.
    "StarHaulReward/Window/Content/ClaimButton",
    "StarHaulEnd/Window/Content/OkButton",
    "StarHaulPanel/Window/CloseButton",
    // A street's three-stars gift opens by itself over the result.
    "City15RewardScreen/Window/Content/Claim",
    "RateUsPopup/Window/CloseButton",
    "RateUsRewardPopup/Window/CloseButton",
    // A chef event's rules open by themselves on a returning player's map: closed unless the event is joined.
    "SuperChefInfoPopUp/Window/CloseButton",
    "CelebChefInfoPopUp/Window/CloseButton",
};

}  // namespace

bool EndsWith(const std::string& path, const std::string& tail) {
  return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
         (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

// Every touchable node on screen whose path ends with the tail.
std::vector<Shown> AllShown(const std::string& tail) {
  std::vector<Shown> found;
  for (auto& [node, view] : platform::inspect::VisibleNodes()) {
    if (!view.touchable || view.rect.z <= 0 || view.rect.w <= 0) continue;
    const std::string path = node->Path();
    if (!EndsWith(path, tail)) continue;
    found.push_back({path, {view.rect.x + view.rect.z / 2, view.rect.y + view.rect.w / 2}, view.text, node});
  }
  return found;
}

std::optional<Shown> FirstShown(const std::string& tail) {
  auto all = AllShown(tail);
  if (all.empty()) return std::nullopt;
  return all.front();
}

bool Within(const platform::Node* node, const platform::Node* outer) {
  for (; node; node = node->Parent())
    if (node == outer) return true;
  return false;
}

// Whether a touch at its middle reaches the node, as the game routes it: the interface node on top there,
// top canvas first, is the node or lies inside it. With no interface there at all (a collider in the world),
// the touch goes to the world, so it counts as reached.
bool Reached(const Shown& shown) {
  const platform::Node* hit = platform::UiPointerRouter::HitAt(shown.at);
  return !hit || Within(hit, shown.node);
}

// The first node ending with the tail that a touch would reach; a covered one is left alone.
std::optional<Shown> TopShown(const std::string& tail) {
  for (Shown& shown : AllShown(tail))
    if (Reached(shown)) return shown;
  return std::nullopt;
}

// Where the node's canvas stands in the order the game hands touches to the canvases: 0 on top.
std::size_t HitRank(const platform::Node& node) {
  const auto layers = platform::ScreenLayer::ByHitOrder();
  for (const platform::Node* n = &node; n; n = n->Parent()) {
    const platform::UiCanvas* canvas = n->GetComponent<platform::UiCanvas>();
    if (!canvas || !canvas->DrawsItself()) continue;
    const auto at = std::find(layers.begin(), layers.end(), static_cast<const platform::ScreenLayer*>(canvas));
    return static_cast<std::size_t>(at - layers.begin());
  }
  return layers.size();
}

// The popup a dismissal's button belongs to: its ancestor named as the tail's first part.
const platform::Node* PopupOf(const Shown& button, const std::string& tail) {
  const std::string root = tail.substr(0, tail.find('/'));
  for (const platform::Node* n = button.node; n; n = n->Parent())
    if (n->name == root) return n;
  return button.node;
}

std::span<const char* const> Dismissals() { return kDismissals; }

std::optional<Shown> TopDismissal(const Keep& keep) {
  std::optional<std::pair<std::size_t, Shown>> top;
  for (const char* button : kDismissals) {
    if (keep && keep(button)) continue;
    for (const Shown& shown : AllShown(button)) {
      if (!Reached(shown)) continue;
      const std::size_t rank = HitRank(*shown.node);
      if (!top || rank < top->first) top = {rank, shown};
    }
  }
  if (!top) return std::nullopt;
  return top->second;
}

std::optional<Shown> DismissalOver(glm::vec2 point, const Keep& keep) {
  const platform::Node* hit = platform::UiPointerRouter::HitAt(point);
  if (!hit) return std::nullopt;
  for (const char* button : kDismissals) {
    if (keep && keep(button)) continue;
    for (const Shown& shown : AllShown(button)) {
      if (Within(hit, PopupOf(shown, button)) && Reached(shown)) return shown;
    }
  }
  return std::nullopt;
}

bool LessonShowing() {
  const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
  return guide && guide->onBoardingPlaying && guide->currentBoardingID != kalvette::defaultID;
}

std::optional<LessonTouch> LessonFollower::Next(double now, const Keep& keep) {
  const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
  kalvette::GuideFigure* figure = kalvette::GuideFigure::Instance();
  if (!figure || !LessonShowing()) {
    since_.reset();
    return std::nullopt;
  }
  // The hand settles on its target before it is followed.
  if (step_ != guide->currentBoardingID || !since_) {
    step_ = guide->currentBoardingID;
    since_ = now;
  }
  if (now - *since_ < 1) return std::nullopt;
  const std::string what = fmt::format("lesson step {}", step_);
  std::optional<LessonTouch> touch;
  if (auto hand = figure->Pointer()) {
    // A popup over the lesson's target where the hand shows it is cleared first; a touch there that reaches
    // the target (the target itself may lie in such a popup) is the lesson's own.
    const kalvette::StepRow* row = kalvette::StepTable::Find(step_);
    const platform::Node* target = row && row->hand.from ? row->hand.from() : nullptr;
    const platform::Node* hit = platform::UiPointerRouter::HitAt(hand->from);
    std::optional<Shown> over;
    if (hit && !(target && Within(hit, target))) over = DismissalOver(hand->from, keep);
    if (over)
      touch = LessonTouch{.from = over->at, .to = over->at, .what = "tap " + over->path + " over " + what};
    else if (hand->kind == kalvette::HandKind::drag)
      touch = LessonTouch{.from = hand->from, .to = hand->to, .drag = true, .what = what + ", a drag"};
    else
      // Named by what it reaches too: a lesson's tap on a claim pays as the claim does.
      touch = LessonTouch{.from = hand->from, .to = hand->from, .what = hit ? what + " on " + hit->Path() : what};
  } else if (figure->WantsAnyTap()) {
    const glm::vec2 at = figure->AnyTapPoint();
    touch = LessonTouch{.from = at, .to = at, .what = what + ", a tap anywhere"};
  }
  if (touch) since_ = now;
  return touch;
}

}  // namespace playtest
