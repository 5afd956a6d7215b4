/*
 * Moves the stored reward calendar on once per calendar day, pays that day at once and runs the
 * popup that presents it. StartCustom is the way in: SetStartDate decides whether a new day has
 * come, GrantDay stores and pays it, and SetUI shows it. ClaimAmount then marks it claimed and,
 * half a second later, InvokeDisableDailyRewardPopup lets the map's other popups through. The
 * stored day, last arrival and claimed flag carry this across runs, while claimAmount and
 * startDate live for one run. The balance document must be parsed before the check, because
 * AmountOfDay gives zero without it.
 */
#include "offers/daily_reward_system.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "analytics/analytics_manager.h"
#include "analytics/facebook_manager.h"
#include "events/seasonal_event_manager.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "offers/dated_offers.h"
#include "offers/offer_labels.h"
#include "offers/pitch_system.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "quests/gp_achievement_manager.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using SoundLink::Sound;
// In this code the list picks only the pictures and the flying icons; the currency paid comes from
// the document's amounts.
constexpr std::array<int, 8> kGemDays = {3, 7, 10, 14, 17, 21, 24, 28};
constexpr std::int64_t kMsPerDay = 86'400'000;

// A balance value as the document writes it: a number, or a number in quotes.
int AmountValue(const nlohmann::json& v) {
  // Numbers are dumped to text so both forms take one path: 250 and "250" both end as the text
  // 250. An empty or blank string gives 0.
  std::string text = v.is_string() ? v.get<std::string>() : v.dump();
  std::replace(text.begin(), text.end(), '"', ' ');
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const auto last = text.find_last_not_of(' ');
  text = text.substr(first, last - first + 1);
  try {
    std::size_t used = 0;
    const long long n = std::stoll(text, &used);
    // The whole text must be the number: "12.5" stops after 2 of its 4 characters and gives 0, as
    // does a value outside the 32-bit range.
    if (used != text.size() || n < INT32_MIN || n > INT32_MAX) return 0;
    return static_cast<int>(n);
  } catch (const std::exception&) {
    // stoll throws on words such as null and on numbers beyond its own range; both count as no
    // reward.
    return 0;
  }
}

}  // namespace

DailyRewardSystem* DailyRewardSystem::instance() { return platform::Instance<DailyRewardSystem>::Get(); }

// Dropping claimAmount is what lets a new document in, since the parser returns early while it is
// set. The stored calendar is untouched, and SetStartDate rebuilds startDate from it.
void DailyRewardSystem::ResetRunStatics() {
  claimAmount.reset();
  startDate = {};
  today = {};
}

void DailyRewardSystem::ParseDailyRewardData(const std::string& jsonString) { ParseDailyRewardDataLite(jsonString); }

void DailyRewardSystem::ParseDailyRewardDataLite(const std::string& jsonString) {
  if (claimAmount) return;
  const nlohmann::json doc = platform::ParseOutsideJson(jsonString);
  const nlohmann::json* days = nullptr;
  // The list may be the whole document or sit under its key. Any other shape leaves claimAmount
  // unset, so a later document can still fill it.
  if (doc.is_array()) days = &doc;
  if (doc.is_object() && doc.contains("Daily reward") && doc["Daily reward"].is_array()) days = &doc["Daily reward"];
  if (!days) return;
  std::vector<DailyRewardAmount> amounts;
  for (const nlohmann::json& entry : *days) {
    // An entry that is no object, or lacks a currency, still takes its place with zeros; skipping
    // it would shift the amounts of all later days.
    DailyRewardAmount a;
    if (entry.is_object()) {
      if (entry.contains("Coins")) a.coins = AmountValue(entry["Coins"]);
      if (entry.contains("Gems")) a.golds = AmountValue(entry["Gems"]);
    }
    amounts.push_back(a);
  }
  // A short list is kept all the same: AmountOfDay pays zero for the days past its end.
  if (amounts.size() < static_cast<std::size_t>(kDays)) {
    platform::LogWarning("daily reward: {} days in the document, {} expected", amounts.size(), kDays);
  }
  claimAmount = std::move(amounts);
}

bool DailyRewardSystem::IsGemDay(int day) { return GemDayPlace(day) >= 0; }

int DailyRewardSystem::GemDayPlace(int day) {
  for (std::size_t i = 0; i < kGemDays.size(); ++i) {
    if (kGemDays[i] == day) return static_cast<int>(i);
  }
  return -1;
}

// Both times are cut to midnight before dividing, so 23:59 to 00:01 of the next day counts as 1.
// The result is negative when b falls on an earlier date than a, which is how a clock put back
// shows itself.
int DailyRewardSystem::CalendarDayDifference(platform::DateTime a, platform::DateTime b) {
  const std::int64_t from = a.Date().MillisecondsSinceYearOne() / kMsPerDay;
  const std::int64_t to = b.Date().MillisecondsSinceYearOne() / kMsPerDay;
  return static_cast<int>(to - from);
}

// Day 0 and an unread document also give zero amounts, so callers need not test claimAmount first.
DailyRewardAmount DailyRewardSystem::AmountOfDay(int day) {
  if (!claimAmount || day < 1 || day > static_cast<int>(claimAmount->size())) return {};
  return (*claimAmount)[static_cast<std::size_t>(day - 1)];
}

// With no arrival stored the present time stands in, so IsUserArrivingSameDay finds a difference
// of 0 and no day is granted.
platform::DateTime DailyRewardSystem::lastTimeUserArrived() {
  if (!lastTimeUserArrivedText.Exists()) {
    if (auto now = ServerTime()) return *now;
    return platform::Services::Clock().LocalNow();
  }
  platform::DateTime date = Global::ConvertDate(lastTimeUserArrivedText.Get());
  return date.IsUnset() ? platform::Services::Clock().LocalNow() : date;
}

void DailyRewardSystem::SetLastTimeUserArrived(platform::DateTime date) {
  lastTimeUserArrivedText.Set(Global::DateText(date));
}

platform::DateTime DailyRewardSystem::firstLaunchDate() {
  if (!Global::firstLaunchDate.Exists()) return SessionHandler::CurrentTimeFromServer();
  platform::DateTime date = Global::ConvertDate(Global::firstLaunchDate.Get());
  return date.IsUnset() ? SessionHandler::CurrentTimeFromServer() : date;
}

void DailyRewardSystem::SetFirstLaunchDate(platform::DateTime date) {
  Global::firstLaunchDate.Set(Global::DateText(date));
}

// The device's time is not put in its place here. StartCustom and SetStartDate stop on an empty
// result, so the device's clock alone cannot move the calendar on.
std::optional<platform::DateTime> DailyRewardSystem::ServerTime() {
  SessionHandler* clock = SessionHandler::instance();
  if (!clock || clock->currentTimeFromServer.IsUnset()) return std::nullopt;
  return clock->currentTimeFromServer;
}

void DailyRewardSystem::Awake() {
  // The first one made is the scene's.
  if (!platform::Instance<DailyRewardSystem>::Get() || platform::Instance<DailyRewardSystem>::Get() == this) {
    platform::Instance<DailyRewardSystem>::Set(this);
  }
  if (auto now = ServerTime()) Currenttime = *now;
}

void DailyRewardSystem::OnEnable() { SetShownWithParent(CityMapScreenCanavs, false); }
void DailyRewardSystem::OnDisable() { SetShownWithParent(CityMapScreenCanavs, true); }
// Only the registered object clears the slot; destroying a second copy leaves the first one
// reachable.
void DailyRewardSystem::OnDestroy() {
  if (instance() == this) platform::Instance<DailyRewardSystem>::Set(nullptr);
}

bool DailyRewardSystem::PopupShown() const { return Shown(dailyRewardPopUp); }

// --- the daily check ---

void DailyRewardSystem::StartCustom() {
  if (!ServerTime()) return;
  rewardRecieved = false;
  SetStartDate();
  // showUI covers a day granted in this run. The stored flag covers a popup left unclosed in an
  // earlier run, and also day 0 of a new player, which SetUI handles without a popup.
  if (showUI || !isRewardClaimed.Get()) {
    SetUI();
  } else if (PitchSystem* pitch = PitchSystem::instance()) {
    pitch->StartPitchTimer();
  }
}

// The calendar moves by one per arrival on a later date, not by the days elapsed. With a start on
// 1 May, an arrival on 2 May is day 1, and the next one on 5 May is day 2, not day 4.
void DailyRewardSystem::SetStartDate() {
  const std::optional<platform::DateTime> server = ServerTime();
  if (!server) return;
  const platform::DateTime now = *server;
  today = now;
  if (dateInitialized.Get().empty()) {
    startDate = now;
    dateInitialized.Set(Global::DateText(now));
  } else {
    startDate = Global::ConvertDate(dateInitialized.Get());
    if (startDate.IsUnset()) startDate = platform::Services::Clock().LocalNow();
  }
  const int d = CalendarDayDifference(startDate, now);
  // Back on the start day by a clock put back, after days were paid: the
  // same-day test holds it, or the calendar would start over and pay again.
  if (d == 0 && CalendarDayDifference(lastTimeUserArrived(), now) >= 0) {
    // Each further entry on the start day comes through here too, so it stays day 0 and pays
    // nothing.
    userCurrentDayInGame.Set(0);
    SetLastTimeUserArrived(now);
    ResetDailyRewardUI();
    return;
  }
  if (IsUserArrivingSameDay(now)) return;

  // Day 28 was paid when it was reached; an arrival after it, with its popup
  // never closed, starts the calendar over from that day as the claim would
  // have, so the new day is day 1 and day 28 is not paid twice.
  if (userCurrentDayInGame.Get() >= kDays) RestartCalendar(lastTimeUserArrived());

  // Only a new calendar day gets this far, so the per-day level count starts over here.
  Global::noOfLevelCompletedInADay.Set(0);
  const int day = std::min(userCurrentDayInGame.Get() + 1, kDays);
  GrantDay(day);
}

// Zero and negative differences both count as the same day, so a clock put back pays nothing. From
// 3 May to 5 May is 2, which means a date was missed; gaps before the first claim are not counted
// as skipped, because that claim is what clears isGoingOnlineFirstTime.
bool DailyRewardSystem::IsUserArrivingSameDay(platform::DateTime now) {
  const int g = CalendarDayDifference(lastTimeUserArrived(), now);
  if (g >= 2 && !isGoingOnlineFirstTime.Get()) isDaySkipped = true;
  if (g >= 1) {
    Global::IsFirstAttemptInADay.Set(false);
    return false;
  }
  return true;
}

// The day, its arrival, the wallet and the totals are stored together, in
// this frame: a kill before the commit loses all of them, after it none.
void DailyRewardSystem::GrantDay(int day) {
  // The reading is used unchecked: the caller must have made sure that ServerTime has one, as
  // SetStartDate does.
  const platform::DateTime now = *ServerTime();
  userCurrentDayInGame.Set(day);
  SetLastTimeUserArrived(now);
  // Opens the claim for this day. The flag is stored, so the popup returns in a later run if the
  // game closes before the claim.
  isRewardClaimed.Set(false);
  showUI = true;
  const DailyRewardAmount a = AmountOfDay(day);
  Global::totalCoinsEarnedThroughoutTheGame.Add(a.coins);
  Global::totalGemsEarnedThroughoutTheGame.Add(a.golds);
  GameManager::AddTC(a.coins);
  GameManager::AddTG(a.golds);
  PlayerExperience::IncreaseXPForSourceAndSync();

  // SendAnalyticsEvent is given only the event's name, so the details are put in these globals
  // before the call.
  Global::sourceType = "Daily Reward Claim";
  Global::gcSourced = std::to_string(a.coins);
  Global::pcSourced = std::to_string(a.golds);
  Global::gcSourcedDouble = a.coins;
  Global::pcSourcedDouble = a.golds;
  Global::sourceName = "D " + std::to_string(day);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = isDaySkipped ? "True" : "False";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);

  // The totals go up before the achievement checks, which receive only an id and no amount.
  Global::totalCoinsCollectedFromDailyReward.Add(a.coins);
  Global::totalGemsCollectedFromDailReward.Add(a.golds);
  GPAchievementManager::CheckGPAchievement(GPAchievementID::earn5000CoinsFromDailyReward);
  GPAchievementManager::CheckGPAchievement(GPAchievementID::collect10GemsFromDailyRewards);
  GPAchievementManager::CheckGPAchievement(GPAchievementID::Earn20000Coins);
  // A skipped day sets the streak to 0, so the day of return is not counted itself; otherwise a
  // streak of 4 becomes 5. ShowOfferPopup reads this count as well.
  Global::noOfDaysPlayerPlayed.Set(isDaySkipped ? 0 : Global::noOfDaysPlayerPlayed.Get() + 1);
  GPAchievementManager::CheckGPAchievement(GPAchievementID::playTheGame10DaysInARow);
  // Saved last, so the cloud copy is taken after the day, the wallet, the totals and the streak
  // have changed.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// The date given becomes day 0. It must not be a date on which day 1 is about to be paid: the next
// entry on that date would pass the start-day test in SetStartDate and set the day back to 0, and
// day 1 would be paid again on the morrow. Marking the reward claimed keeps the popup away until
// the next grant.
void DailyRewardSystem::RestartCalendar(platform::DateTime from) {
  userCurrentDayInGame.Set(0);
  startDate = from;
  dateInitialized.Set(Global::DateText(from));
  isRewardClaimed.Set(true);
}

// --- the popup ---

void DailyRewardSystem::SetDayPicture(int day, bool colored) {
  // The day must be 1 to 28, as it is used as an index without a check.
  const auto& image = rewardImage[static_cast<std::size_t>(day - 1)];
  if (!image) return;
  const auto& sprite = IsGemDay(day) ? (colored ? gemColored : gemGreay) : (colored ? coinColored : coinGreay);
  if (sprite) image->sprite = sprite;
}

// Puts every slot back to locked and grey. Callers mark single days afterwards, so it has to run
// before those marks or it wipes them.
void DailyRewardSystem::ResetDailyRewardUI() {
  for (int day = 1; day <= kDays; ++day) {
    const DailyRewardUI& slot = dailyRewardUI[static_cast<std::size_t>(day - 1)];
    SetShown(slot.unlockImage, false);
    SetShown(slot.claimedButton, false);
    SetShown(slot.claimedImage, false);
    SetShown(slot.lockImage, true);
    SetDayPicture(day, false);
  }
}

void DailyRewardSystem::SetRewardValueText() {
  if (!claimAmount) return;
  for (std::size_t i = 0; i < rewardValueText.size() && i < claimAmount->size(); ++i) {
    const DailyRewardAmount& a = (*claimAmount)[i];
    // A label is written only when exactly one currency is set: 500 coins and 0 gems give "500".
    // With both or neither the label keeps its text.
    if (!rewardValueText[i] || ((a.coins != 0) == (a.golds != 0))) continue;
    offers::SetLabel(rewardValueText[i], std::to_string(a.coins != 0 ? a.coins : a.golds));
  }
}

void DailyRewardSystem::SetUI() {
  SetRewardValueText();
  const int day = userCurrentDayInGame.Get();
  // On day 0 there is nothing to claim, so what would otherwise wait for the popup to close runs
  // at once.
  if (day < 1) {
    SetShownWithParent(dailyRewardPopUp, false);
    Global::isShowingDailyReward = false;
    ShowMapGuides();
    ShowOfferPopup();
    if (PitchSystem* pitch = PitchSystem::instance()) pitch->StartPitchTimer();
    ShowSeasonalAnnouncementOnce();
    return;
  }
  const DailyRewardAmount a = AmountOfDay(day);
  TargetTime = ServerTime().value_or(platform::DateTime()).AddDays(1);
  // The wallet already holds the payment. With 1200 coins after a payment of 200 the text shows
  // 1000, until the claim has the menu show the full sum.
  currentTC = GameManager::TC() - a.coins;
  currentTG = GameManager::TG() - a.golds;
  offers::SetLabel(menuHUDCoins, std::to_string(currentTC));
  offers::SetLabel(menuHUDGold, std::to_string(currentTG));
  MainMenuState::dontUpdateHUD = true;
  // Tested before the popup is shown, so the sound plays when it opens and not when SetUI runs
  // again over an open one.
  if (!PopupShown()) SoundLink::PlaySFX(Sound::SFX_REWARDED);
  ResetPosForArabic();
  SetShownWithParent(dailyRewardPopUp, true);
  Global::gcSourced = std::to_string(a.coins);
  Global::pcSourced = std::to_string(a.golds);
  ResetDailyRewardUI();
  for (int d = 1; d < day; ++d) {
    const DailyRewardUI& slot = dailyRewardUI[static_cast<std::size_t>(d - 1)];
    SetShown(slot.claimedImage, true);
    SetShown(slot.lockImage, false);
  }
  const DailyRewardUI& current = dailyRewardUI[static_cast<std::size_t>(day - 1)];
  SetShown(current.unlockImage, true);
  SetShown(current.lockImage, false);
  SetDayPicture(day, true);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::daily_reward_shown);
  Global::isShowingDailyReward = true;
  isRewardClaimed.Set(false);
}

void DailyRewardSystem::OnClickCloseButton() {
  if (PopupShown()) ClaimAmount();
}

void DailyRewardSystem::ClaimAmount() {
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  // The popup stays up for half a second after the claim, so a second tap can still arrive; this
  // keeps the icons and the follow-up from running twice.
  if (isRewardClaimed.Get()) return;
  rewardRecieved = true;
  if (auto now = ServerTime()) Currenttime = *now;
  isRewardClaimed.Set(true);
  SoundLink::PlaySFX(Sound::SFX_REWARD_CLAIM);
  // Read before RestartCalendar can set it to 0, so the icons and the slot belong to the day that
  // was paid.
  const int day = userCurrentDayInGame.Get();
  ShowCoinLerp(day);
  showUI = false;
  if (day >= 1 && day <= kDays) {
    const DailyRewardUI& slot = dailyRewardUI[static_cast<std::size_t>(day - 1)];
    SetShown(slot.unlockImage, false);
    SetShown(slot.claimedImage, true);
    SetDayPicture(day, false);
  }
  if (PitchSystem* pitch = PitchSystem::instance()) {
    pitch->CheckOfferPackTriggerCondition();
    pitch->StartPitchTimer();
  }
  // Released before UpdateTreasury, so the menu is free to replace the lowered wallet texts.
  MainMenuState::dontUpdateHUD = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
  isGoingOnlineFirstTime.Set(false);
  if (!TutorialStepRunning() && MenuSystem::CheckInternetConnection()) ShowSeasonalAnnouncementOnce();
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  // Claiming day 28 makes today day 0 of the next round: further entries today pay nothing and
  // tomorrow is day 1, whose card is lit already.
  if (day > kDays - 1) {
    RestartCalendar(ServerTime().value_or(platform::Services::Clock().LocalNow()));
    ResetDailyRewardUI();
    SetShown(dailyRewardUI[0].unlockImage, true);
    SetDayPicture(1, true);
  }
  Invoke(&DailyRewardSystem::InvokeDisableDailyRewardPopup, 0.5);
}

// The reward was paid when the day came; the icons only show it, flying from
// the day's card to the menu's counter of its currency.
void DailyRewardSystem::ShowCoinLerp(int day) {
  // The number of icons does not follow the amount: day 4 sends 7 coins, day 5 sends 10, and a gem
  // day such as day 3 sends 2 gems.
  const int n = day <= 4 ? 7 : 10;
  const bool gemDay = IsGemDay(day);
  lastCoinIcons = gemDay ? 0 : n;
  lastGemIcons = gemDay ? 2 : 0;
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  MainMenuState* title = MainMenuState::instance();
  if (!icons || !title || day < 1 || day > kDays) return;
  const platform::UiImage* card = rewardImage[static_cast<std::size_t>(day - 1)].Get();
  const glm::vec3 from = GenerateCollectableCoins::HolderPosition(card ? &card->node() : nullptr);
  const platform::UiLabel* counter = (gemDay ? title->menuHudTotalGolds : title->menuHudTotalCoins).Get();
  const glm::vec3 to = GenerateCollectableCoins::HolderPosition(counter ? &counter->node() : nullptr);
  if (gemDay) {
    icons->GenerateGolds(lastGemIcons, from, to);
  } else {
    icons->GenerateCoins(lastCoinIcons, from, to);
  }
}

// Puts the real wallet back into the two texts that SetUI lowered.
void DailyRewardSystem::UpdateDailyRewardRecieved() {
  currentTC = GameManager::TC();
  currentTG = GameManager::TG();
  offers::SetLabel(menuHUDCoins, std::to_string(currentTC));
  offers::SetLabel(menuHUDGold, std::to_string(currentTG));
}

// What the popup held back follows it: the map's guides, a level-up (or else
// the like popup), the starter pack and, with no lesson step showing, the
// dated offers' own popups and the seasonal event's ended popup.
void DailyRewardSystem::InvokeDisableDailyRewardPopup() {
  SetShownWithParent(dailyRewardPopUp, false);
  // Cleared before the guides are asked, since they wait while the popup shows.
  Global::isShowingDailyReward = false;
  ShowMapGuides();
  if (Global::isPlayerLevelUp.Get()) {
    // The routine stands down by itself when its popup already shows.
    if (MainMenuState* title = MainMenuState::instance()) title->StartRoutine(title->ShowPlayerLevelUp());
  } else if (FacebookManager* social = FacebookManager::instance()) {
    social->CheckFacebookLikedPopup();
  }
  ShowOfferPopup();
  if (TutorialStepRunning()) return;
  dated_offers::Check();
  SeasonalEventManager* seasonal = SeasonalEventManager::instance();
  if (seasonal && SeasonalEventManager::isEventEnded) seasonal->ShowOfferEndedFunction();
}

// The welcome and the casino's guide wait while the popup shows; each stands
// down by itself when it already shows or is done.
void DailyRewardSystem::ShowMapGuides() {
  CitySelectionState* map = CitySelectionState::instance();
  MenuSystem* menu = MenuSystem::instance();
  // The follow-up comes after a delay, and the player may have left the map by then.
  if (!map || !menu || menu->CurrentStateID() != StateID::CitySelectionState) return;
  map->ShowOnBoarding();
  map->ShowCruiseRoyaleOnBoarding();
}

void DailyRewardSystem::ShowSeasonalAnnouncementOnce() {
  SeasonalEventManager* seasonal = SeasonalEventManager::instance();
  if (!seasonal || Global::ShownSeasonalEventAnnouncementPopUp.Get() ||
      !SeasonalEventManager::canEventAccouncementBeShown) {
    return;
  }
  // Stored, so the announcement is not repeated in later runs.
  Global::ShownSeasonalEventAnnouncementPopUp.Set(true);
  seasonal->SetAnnouncementPopUp();
}

void DailyRewardSystem::ShowOfferPopup() {
  if (TutorialStepRunning()) return;
  const int reached = Global::latestLevelUnlocked[0];
  // Level 1 is not enough. Levels 2 to 18 also need a day streak above 0, while from 19 on the
  // level alone will do.
  if (reached > 1 && (reached > 18 || Global::noOfDaysPlayerPlayed.Get() > 0)) PitchSystem::canShowStarterPack = true;
}

// Each row's days read from the right in Arabic and from the left otherwise.
// The layout follows the days' own order, not the row's present one, so the
// calendar looks the same however often this runs (each store exit over it).
void DailyRewardSystem::ResetPosForArabic() {
  const bool rightToLeft = Global::oldLanguageSelected.Get() == "Arabic";
  constexpr int kPerRow = kDays / 4;  // four rows of seven
  for (std::size_t r = 0; r < row.size(); ++r) {
    // Row r starts at day 7r + 1, so the third row (r = 2) holds days 15 to 21.
    std::vector<platform::UiRect*> cards = DayCards(static_cast<int>(r) * kPerRow, kPerRow, row[r].Get());
    if (cards.empty()) continue;
    std::vector<float> slots;
    // The positions are taken from the cards themselves and sorted from left to right, so the
    // cards only trade places. In Arabic the reversed list starts with the row's last day, which
    // gets the leftmost place, and day 1 ends up rightmost.
    for (const platform::UiRect* card : cards) slots.push_back(card->anchoredPosition.x);
    std::sort(slots.begin(), slots.end());
    if (rightToLeft) std::reverse(cards.begin(), cards.end());
    for (std::size_t k = 0; k < cards.size(); ++k) {
      cards[k]->anchoredPosition.x = slots[k];
      // The sibling order follows the places from left to right, in step with the positions.
      cards[k]->node().SetSiblingIndex(static_cast<int>(k));
    }
  }
}

// The cards of count days from day first + 1, each the holder of its day's
// lit image; none when one of them is missing or not in the row.
std::vector<platform::UiRect*> DailyRewardSystem::DayCards(int first, int count, const platform::Node* inRow) const {
  std::vector<platform::UiRect*> cards;
  for (int d = first; d < first + count && d < kDays; ++d) {
    const platform::Node* lit = dailyRewardUI[static_cast<std::size_t>(d)].unlockImage.Get();
    platform::Node* card = lit ? lit->Parent() : nullptr;
    platform::UiRect* rect = card ? card->GetComponent<platform::UiRect>() : nullptr;
    // All or nothing: an empty result makes ResetPosForArabic leave the row alone instead of
    // moving part of it.
    if (!inRow || !rect || card->Parent() != inRow) return {};
    cards.push_back(rect);
  }
  return cards;
}

// --- the calendar's dates for analytics ---

std::string DailyRewardSystem::GetDaysPassedForAnalytics() const {
  return std::to_string(CalendarDayDifference(startDate, SessionHandler::CurrentTimeFromServer()));
}

// Counts dates, while GetDaysPassedDouble keeps the time of day: from 1 May 18:00 to 3 May 06:00
// this gives "2" and the other 1.5. Without a clock reading this gives "0" and the other -1.
std::string DailyRewardSystem::GetDaysPassed() const {
  const auto now = ServerTime();
  return now ? std::to_string(CalendarDayDifference(startDate, *now)) : "0";
}

double DailyRewardSystem::GetDaysPassedDouble() const {
  const auto now = ServerTime();
  return now ? (*now - startDate).TotalDays() : -1;
}

std::string DailyRewardSystem::GetDaysRetained() const {
  const auto now = ServerTime();
  if (!now) return "-1";
  return std::to_string(static_cast<long long>(std::llround((now->Date() - firstLaunchDate()).TotalDays())));
}

// Both sides are cut to midnight, so the result is whole days: 2 from 1 May to 3 May, whatever the
// hours.
double DailyRewardSystem::GetDaysRetainedDouble() const {
  const auto now = ServerTime();
  return now ? (now->Date() - firstLaunchDate().Date()).TotalDays() : -1;
}

}  // namespace kalvette
