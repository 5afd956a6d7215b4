/*
 * Takes the player from a star rating to the store page or a gem reward, and runs the older
 * three-button popup beside it. OpenRateUsPopup checks the stored limits and clears the stars,
 * SelectStars lights them, and OnSubmitButtonTap counts the lit nodes back, so the nodes
 * themselves hold the rating. Fewer than five stars end the flow with a session save; five lead to
 * OpenRewardPopup or straight to OnRateButtonTap. The routines wait until the tap sound has ended
 * before they change the screen or open a link.
 */
#include "services/rateus_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/session_state.h"
#include "state/stored_offers.h"

namespace kalvette {
namespace {

// Holds the one shared reference that Instance, Awake and OnDestroy work on.
platform::Ref<RateusManager>& Registered() {
  static platform::Ref<RateusManager> registered;
  return registered;
}

// Reads the node's own flag, not its parents', so a star still counts as lit after the popup has
// been hidden.
bool ShownSelf(const platform::Ref<platform::Node>& node) { return node && node->ActiveSelf(); }
void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void Tap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP);
}

bool TapSoundPlaying() {
  SoundManager* sound = SoundManager::Instance();
  return sound && sound->sfxSource && sound->sfxSource->IsPlaying();
}

// The search goes on behind the inserted value, so a value that contains the token is not replaced
// again. An empty token is found at any position and would keep the loop running forever, hence
// the early return.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
  if (token.empty()) return text;
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

// Rounds to a whole number and prints it without a decimal part: 41.7 gives "42".
std::string Number(double value) { return fmt::format("{}", static_cast<long long>(std::llround(value))); }

}  // namespace

// A failed search leaves the reference empty, so the next call searches again and callers must be
// ready for null.
RateusManager* RateusManager::Instance() {
  if (!Registered()) Registered() = platform::FindObjectOfType<RateusManager>(true);
  return Registered().Get();
}

// The first one to wake keeps the registration; a later duplicate leaves it alone.
void RateusManager::Awake() {
  if (!Registered()) Registered() = this;
}

void RateusManager::OnDestroy() {
  // Compared first, so that the end of a duplicate does not unregister the one in use.
  if (Registered().Get() == this) Registered() = nullptr;
}

void RateusManager::ShowMenuHud(bool shown) {
  if (LevelResultState* result = LevelResultState::instance()) SetShownWithParent(result->menuHUD, shown);
}

void RateusManager::OpenRateUsPopup() {
  platform::LogWarning("IsUpdatedRateUsSelectedStarOnce : {}", Global::IsUpdatedRateUsSelectedStarOnce.Get());
  platform::LogWarning("RateUsSkipButtonClicked : {}", Global::RateUsSkipButtonClicked.Get());
  // The count must pass 1: after one dismissal the popup may still come, after the second it stays
  // away.
  if (Global::IsUpdatedRateUsSelectedStarOnce.Get() || Global::RateUsSkipButtonClicked.Get() > 1) return;
  const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
  const std::string last = Global::UpdatedRateUsPopupShownTime.Get();
  platform::LogWarning("UpdatedRateUsPopupShownTime : {}", last);
  // An empty text means the popup has not been shown yet. Otherwise a full day must have passed:
  // 18 hours are 0.75 days and return here, 24 hours go on. A clock set back gives a negative
  // span, which also returns.
  if (!last.empty() && (now - Global::ConvertDate(last)).TotalDays() < 1) {
    platform::LogWarning("LESS THAN 1 DAY -> RETURNING FORM HERE!");
    return;
  }
  // Stored on opening, not on closing, so a popup left unanswered uses up its day as well.
  Global::UpdatedRateUsPopupShownTime.Set(Global::DateText(now));
  ShowMenuHud(false);
  // Stars lit at an earlier opening would otherwise still be counted on submit. The
  // disabled-submit node stays up until LightStars takes it away.
  for (const auto& star : selectedStarsImageList) Show(star, false);
  Show(btnSubmitDisabled, true);
  Show(rateUsPopup, true);
  Show(rateUsRewardPopup, false);
}

void RateusManager::SelectStars(int index) {
  // A second tap during the wait replaces the first, so two routines cannot light the stars
  // against each other.
  if (starRoutine_) StopRoutine(starRoutine_);
  starRoutine_ = StartRoutine(LightStars(index));
}

platform::Routine RateusManager::LightStars(int index) {
  co_await platform::While(TapSoundPlaying);
  // The index counts from zero and is included: index 3 lights stars 0 to 3, a rating of four, and
  // puts out any star above it.
  for (std::size_t i = 0; i < selectedStarsImageList.size(); ++i)
    Show(selectedStarsImageList[i], static_cast<int>(i) <= index);
  Show(btnSubmitDisabled, false);
  co_await platform::RealSeconds(0.1);
  starRoutine_ = {};
}

void RateusManager::OnSubmitButtonTap() {
  Tap();
  // Set before anything else happens, so OpenRateUsPopup refuses from now on however the rest of
  // the flow ends.
  Global::IsUpdatedRateUsSelectedStarOnce.Set(true);
  OnCloseButtonTap();
  int stars = 0;
  for (const auto& star : selectedStarsImageList) stars += ShownSelf(star) ? 1 : 0;
  platform::LogInfo("starsGiven  : {}", stars);
  Global::starsGiven = stars;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::rateus_popup);
  // Four stars or fewer stop here; the HUD is already back through OnCloseButtonTap.
  if (stars < 5) {
    OpenMailForSendFeedback();
    return;
  }
  const SwrveManager* live = SwrveManager::Existing();
  // Without a live-operations manager there is no reward variant, and five stars go straight to
  // the store.
  const bool rewardVariant = live && live->rateUsVariant == RateUsVariantNew::var_rate_us_with_reward;
  // The reward popup names only what its credit pays: the gems. A coin reward
  // alone is never credited, so it is not offered either.
  if (rewardVariant && GemRewardOnRate != 0)
    OpenRewardPopup();
  else
    OnRateButtonTap();
}

void RateusManager::OpenMailForSendFeedback() {
  if (SessionHandler* clock = SessionHandler::instance()) clock->SaveSessionData();
}

void RateusManager::OnRateButtonTap() {
  // Coming from a submit or from the reward popup, the star popup is already hidden, so this close
  // adds nothing to the dismissal count.
  OnCloseButtonTap();
  StartRoutine(OpenStoreWhenQuiet());
}

platform::Routine RateusManager::OpenStoreWhenQuiet() {
  co_await platform::While(TapSoundPlaying);
  ShowMenuHud(true);
  lastLink = playStoreLink;
  platform::OpenInBrowser(playStoreLink);
}

void RateusManager::OpenRewardPopup() {
  Show(rateUsPopup, false);
  Show(rateUsRewardPopup, true);
  // The amount is copied once, so the text and the credit half a second later agree even if the
  // remote switch changes GemRewardOnRate in between.
  rewardPaid_ = GemRewardOnRate;
  std::string text;
  if (rewardPaid_ != 0) {
    // The labels lay out right-to-left text themselves; the Arabic table's
    // token may come in either of its two written forms.
    text = Localization::Get("rateUsRewardDesc");
    text = ReplaceAll(std::move(text), "[]N", std::to_string(rewardPaid_));
    text = ReplaceAll(std::move(text), "[N]", std::to_string(rewardPaid_));
  }
  if (txtRewardDesc) txtRewardDesc->text = text;
  Invoke(&RateusManager::AddGemAfterSomeDelay, 0.5);
}

void RateusManager::AddGemAfterSomeDelay() {
  const int gems = rewardPaid_;
  // Emptied before the credit, so a repeated call would add 0 gems instead of paying the reward
  // twice.
  rewardPaid_ = 0;
  GameManager::AddTG(gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::sourceType = "Rate Us 5 Stars";
  Global::gcSourcedDouble = 0;
  Global::pcSourcedDouble = gems;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::currency_sourced);
  // The flying gems are just for show: the credit is already made, and a missing flyer, target or
  // popup skips nothing else.
  if (GenerateCollectableCoins* flyer = GenerateCollectableCoins::instance();
      flyer && gemTargetPosition && rateUsRewardPopup && gems > 0)
    flyer->GenerateGolds(gems, GenerateCollectableCoins::HolderPosition(rateUsRewardPopup.Get()),
                         GenerateCollectableCoins::HolderPosition(gemTargetPosition.Get()));
}

void RateusManager::OnSkipButtonTap() { OnCloseButtonTap(); }

void RateusManager::OnCloseButtonTap() {
  Tap();
  // Submit, skip and rate all come through here, but the count rises just while the star popup
  // itself is open; closing the reward popup is no dismissal.
  if (ShownSelf(rateUsPopup)) Global::RateUsSkipButtonClicked.Set(Global::RateUsSkipButtonClicked.Get() + 1);
  Show(rateUsPopup, false);
  Show(rateUsRewardPopup, false);
  ShowMenuHud(true);
}

// --- the older popup ---

void RateUsState::Rateus_btn() {
  Tap();
  StartRoutine(AfterTap(0));
}
void RateUsState::MaybeLater_btn() {
  Tap();
  StartRoutine(AfterTap(1));
}
void RateUsState::close_btn() {
  Tap();
  StartRoutine(AfterTap(2));
}

// The buttons share this ending: 0 opens the store page, 1 the feedback mail, and 2 does no more
// than close the popup and bring the HUD back.
platform::Routine RateUsState::AfterTap(int button) {
  co_await platform::While(TapSoundPlaying);
  if (LevelResultState* result = LevelResultState::instance()) {
    Show(result->RateUspopup, false);
    SetShownWithParent(result->menuHUD, true);
  }
  if (button == 0) {
    // The desktop edition has no store of its own: the Android page stands for it.
    RateusManager* manager = RateusManager::Instance();
    // With no manager in the scene the constant page is used, the same one playStoreLink starts
    // with.
    GameLink = manager ? manager->playStoreLink : std::string(RateusManager::kPlayStorePage);
    lastLink = GameLink;
    platform::OpenInBrowser(GameLink);
  } else if (button == 1) {
    SendMailForDeleteProfile();
  }
}

std::string RateUsState::FeedbackBody() {
  AnalyticsManager::CalculateTrackerID();
  // The four parts are joined without a separator into one id text.
  const std::string device = Number(Global::udidForAmazonaPart1) + Number(Global::udidForAmazonaPart2) +
                             Number(Global::udidForAmazonaPart3) + Number(Global::udidForAmazonaPart4);
  const ServerDataHandler* server = ServerDataHandler::instance();
  std::string body = Localization::Get("MailText");
  body = ReplaceAll(std::move(body), "ReplaceTime", platform::Services::Clock().LocalNow().ToString());
  body = ReplaceAll(std::move(body), "ReplaceGameVersion", server ? server->buildVersionNumber : "");
  body = ReplaceAll(std::move(body), "ReplacePlatform", "Desktop");
  // Tokens without a value here are replaced by nothing, so that their raw names do not show up in
  // the player's mail.
  body = ReplaceAll(std::move(body), "ReplaceDevice", "");
  body = ReplaceAll(std::move(body), "ReplaceUIID", device);
  body = ReplaceAll(std::move(body), "ReplaceFBID", "");
  body = ReplaceAll(std::move(body), "ReplaceGoogleID", "");
  body = ReplaceAll(std::move(body), "ReplaceFCMRegisterationID", "");
  body = ReplaceAll(std::move(body), "ReplaceGAID", Global::gaID);
  return ReplaceAll(std::move(body), "ReplaceUserID", "");
}

// Despite its name this opens the feedback mail that "maybe later" leads to; no profile is
// deleted.
void RateUsState::SendMailForDeleteProfile() {
  const std::string body = FeedbackBody();
  if (SessionHandler* clock = SessionHandler::instance()) clock->SaveSessionData();
  mailSubject = "Feedback mail";
  // The subject and the body are escaped as the address is: a "&" or "#" in
  // either must not cut the link or add to it.
  lastLink = MailLink(SettingScript::supportMail, mailSubject, body);
  platform::OpenInBrowser(lastLink);
}

}  // namespace kalvette
