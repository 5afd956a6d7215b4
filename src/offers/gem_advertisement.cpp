/*
 * Runs the gem TV from two stored facts: the number of requests with the day the limit was
 * reached, and the time the current wait ends. A press counts a request and asks the channel for a
 * video; the paid video later arrives through Gem_AD_JL, which adds the gems and starts the wait.
 * CountdownPass then compares the stored end with the clock, once per second, and decides between
 * the grey and the active TV.
 */
#include "offers/gem_advertisement.h"

#include <fmt/format.h>

#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "offers/offer_labels.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system_nodes.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

platform::DateTime DeviceNow() { return platform::Services::Clock().LocalNow(); }

// The game clock's server time once it has one, otherwise the device's.
platform::DateTime CountdownNow() {
  SessionHandler* clock = SessionHandler::instance();
  if (SessionHandler::isServerTimeFetched && clock && !clock->currentTimeFromServer.IsUnset()) {
    return clock->currentTimeFromServer;
  }
  return DeviceNow();
}

}  // namespace

Gem_Advertisement* Gem_Advertisement::Instance() { return platform::Instance<Gem_Advertisement>::Get(); }

void Gem_Advertisement::Awake() { platform::Instance<Gem_Advertisement>::Set(this); }
void Gem_Advertisement::OnDestroy() {
  // The check keeps an object that is destroyed late from clearing a newer one's registration.
  if (Instance() == this) platform::Instance<Gem_Advertisement>::Set(nullptr);
}

std::string Gem_Advertisement::GetSignData() {
  const std::string text = signDataStored.Get();
  // With nothing stored the earliest date stands in, so the conversion in Start gets a real date
  // and no present day matches it.
  return text.empty() ? Global::DateText(platform::DateTime::MinValue()) : text;
}

bool Gem_Advertisement::IsOneDay(platform::DateTime a, platform::DateTime b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// A null text empties the label. While the routine runs, its next pass writes the countdown over
// whatever was set here.
void Gem_Advertisement::UpdateRefreshTimer(const std::string* text) {
  offers::SetLabel(GameCountTimeText, text ? *text : std::string());
}

std::string Gem_Advertisement::CountdownText(platform::TimeSpan left) {
  // Minutes and seconds only: the wait is never an hour long.
  return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

void Gem_Advertisement::ShowGrey() {
  SetShown(AD_TV, false);
  SetShown(AD_TV_GBJM, true);
  SetShown(count_Down, true);
}

void Gem_Advertisement::ShowActive() {
  SetShown(AD_TV, true);
  SetShown(AD_TV_GBJM, false);
  SetShown(count_Down, false);
}

void Gem_Advertisement::Start() {
  const PluginHalvorn* channel = PluginHalvorn::Instance();
  // Without a channel that plays videos all three nodes are hidden and the stored state is not
  // even read.
  if (!channel || !channel->IsPlayAd) {
    SetShown(count_Down, false);
    SetShown(AD_TV_GBJM, false);
    SetShown(AD_TV, false);
    return;
  }
  today = DeviceNow();
  signNum = GetSignNum();
  signData = Global::ConvertDate(GetSignData());
  if (signNum >= kDailyLimit) ShowGrey();
  if (IsOneDay(signData, today)) {
    SetShown(count_Down, false);  // the day is spent: nothing to count down to
  } else {
    // No wait stored yet (no video has paid): there is nothing to wait for.
    const std::string next = Advertising_time.Get();
    time_QuestResetTimer = next.empty() ? platform::DateTime::MinValue() : Global::ConvertDate(next);
    // The limit was reached on another day, so a stored 10 becomes 0 here, both in memory and in
    // storage.
    if (signNum >= kDailyLimit) {
      signNum = 0;
      SetSignNum(0);
    }
    // This pass has to come before Waiting() is asked, since it computes differenceInTime from the
    // timer just loaded. The routine's own first pass comes only after a second.
    CountdownPass();
    StartRoutine(CheckForResettingQuestData());
    if (Waiting()) ShowGrey();
  }
}

void Gem_Advertisement::Gem_AD_TV() {
  if (IsOneDay(signData, today)) return;  // the day's limit is reached
  if (signNum >= kDailyLimit) {
    signData = today;
    SetSignData(Global::DateText(today));
    return;
  }
  // The request is counted before the video plays, so one that never pays still uses up one of the
  // ten. Going from 9 to 10 also stores today's date.
  signNum += 1;
  SetSignNum(signNum);
  // The limit is stored with the request that reaches it, so a restart later
  // today finds the day spent.
  if (signNum >= kDailyLimit) {
    signData = today;
    SetSignData(Global::DateText(today));
  }
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->ActiveRewardVideo();
}

void Gem_Advertisement::Gem_AD_JL() {
  const int gems = GameManager::AddTG(kGemsPerVideo);
  offers::SetLabel(gem_txt, std::to_string(gems));
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  // After the tenth request no new wait is stored: signNum is 10, the test against 9 fails, and
  // the day's limit takes over from the countdown.
  if (signNum <= kDailyLimit - 1) {
    Advertising_time.Set(Global::DateText(DeviceNow().AddMinutes(kWaitMinutes)));
    // The timer is read back from the stored text, so it holds the same value a restart would
    // load.
    time_QuestResetTimer = Global::ConvertDate(Advertising_time.Get());
    CountdownPass();
    // Start may have returned before starting the routine; the flag prevents a second loop when it
    // did not.
    if (!countdownRunning_) StartRoutine(CheckForResettingQuestData());
  }
  if (Waiting()) {
    ShowGrey();
  } else {
    CountdownPass();
  }
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// While time is left only the text and differenceInTime change; showing the grey TV is up to the
// callers. Once the wait is over this function switches the nodes itself.
void Gem_Advertisement::CountdownPass() {
  const platform::TimeSpan left = time_QuestResetTimer - CountdownNow();
  if (left.TotalMilliseconds() > 0) {
    differenceInTime = left;
    offers::SetLabel(GameCountTimeText, CountdownText(left));
    return;
  }
  differenceInTime = {};
  offers::SetLabel(GameCountTimeText, CountdownText({}));
  // The day's limit keeps the TV grey, with no countdown; otherwise the wait is over.
  if (IsOneDay(signData, today)) {
    ShowGrey();
    SetShown(count_Down, false);
  } else {
    ShowActive();
  }
}

platform::Routine Gem_Advertisement::CheckForResettingQuestData() {
  countdownRunning_ = true;
  for (;;) {
    co_await platform::RealSeconds(1);
    CountdownPass();
  }
}

}  // namespace kalvette
