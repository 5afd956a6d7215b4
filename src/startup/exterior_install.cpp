// The truck's exterior items: their stored records, the installs that run
// from a start date on the device's local clock, and the purchases that
// start and finish them.

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/log.h"
#include "platform/services.h"
#include "startup/upgrade_manager.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_layout.h"
#include "state/stored_session.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

// The street whose stored records take their coin costs from the balance
// document at every start.
constexpr int kCostsFollowDocument = 13;
// Share of the time still left that one speed-up removes. It is applied in whole numbers: 601
// seconds left give 601 * 50 / 100 = 300 taken off, and 301 remain.
constexpr int kSpeedUpPercent = 50;

platform::DateTime LocalNow() { return platform::Services::Clock().LocalNow(); }

// Reads a per-level table that may be shorter than the levels asked of it. An index outside the
// list gives a zero value: a list of three costs asked for entry 3 answers 0.
template <typename T>
T Entry(const std::vector<T>& list, int k) {
  return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)] : T{};
}

// Points into the live table, so a change made through it is seen at once by the rest of the game,
// but is not stored until Store runs. Null for a city the table does not have.
std::vector<InteriorUpgrade>* Rows(int city) {
  auto& table = UpgradeManager::exteriorUpgradePerCity;
  if (city < 0 || city >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(city)].interiorUpgrade;
}

template <typename F>
void ForEachExterior(F&& f) {
  // The last index is included; where the table is shorter than that, Rows gives null and the city
  // is skipped.
  for (int city = 0; city <= Global::totalCitiesImplemented; ++city) {
    auto* rows = Rows(city);
    if (!rows) continue;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i) f(city, i, (*rows)[static_cast<std::size_t>(i)]);
  }
}

// Only hands over the record's text. VX_Data::Save is called in SaveSingleObject, not here, so the
// loops over all items do not save once per row.
void Store(int city, int i, const InteriorUpgrade& row) {
  VX_Data::SetString(Global::ExteriorRecordKey(city, i), InteriorUpgradeToJson(row));
}

// The install's start as the clock can trust it: a start date that cannot be
// read, or that lies ahead of the clock (which was set back), counts as now,
// so the install runs its whole time once more rather than never ending.
platform::DateTime TrustedStart(const InteriorUpgrade& row, platform::DateTime now) {
  const platform::DateTime start = Global::ConvertDate(row.startDate);
  return start.IsUnset() || start > now ? now : start;
}

// Whole seconds toward zero, held within an int (an install started years ago
// is overdue by more seconds than an int counts).
int WholeSeconds(platform::TimeSpan span) {
  // The clamp has to come before the cast, because converting a double that does not fit an int is
  // undefined.
  constexpr double kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(span.TotalSeconds(), -kMost, kMost));
}

platform::TimeSpan Duration(const InteriorUpgrade& row) {
  // The table is indexed by the level being installed: an item at level 2 of 5 takes entry 3. At
  // the top level the index stays on the last level's entry.
  const float minutes = Entry(row.installTime, std::min(row.upgradeLevel + 1, row.maxUpgradeLevel));
  return platform::TimeSpan::FromMinutes(minutes);
}

// Restarts, from now, a running install whose stored start the clock cannot
// use: none, unreadable, or ahead of the clock.
void SettleStart(int city, int i, InteriorUpgrade& row) {
  // TrustedStart alone is not enough for a running install: with a start ahead of the clock, each
  // look would take "now" as the start and no time would ever pass. Writing the date into the
  // record gives the install a fixed start to count from.
  if (!row.isUpgradeStarted) return;
  const platform::DateTime now = LocalNow();
  const platform::DateTime start = Global::ConvertDate(row.startDate);
  // An empty date counts as unusable too, because InstallStatus answers nothing for it and
  // TickInstall reads that answer without checking.
  if (!row.startDate.empty() && !start.IsUnset() && start <= now) return;
  platform::LogWarning("upgrades: install of exterior item {} of street {} restarts; its start \"{}\" was unusable", i,
                       city, row.startDate);
  row.startDate = Global::DateText(now);
  UpgradeManager::SaveSingleObject(city, i);
}

}  // namespace

// The pointer stays owned by the table. Null for an unknown city or item, which the callers use as
// their range check.
InteriorUpgrade* UpgradeManager::Exterior(int city, int item) {
  auto* rows = Rows(city);
  if (!rows || item < 0 || item >= static_cast<int>(rows->size())) return nullptr;
  return &(*rows)[static_cast<std::size_t>(item)];
}

void UpgradeManager::LoadObject() {
  ForEachExterior([](int city, int i, InteriorUpgrade& row) {
    const std::string key = Global::ExteriorRecordKey(city, i);
    std::string text = VX_Data::GetString(key);
    // Empty means the record was never stored or was blanked by ResetObject; the row as the table
    // holds it becomes the record.
    if (text.empty()) {
      text = InteriorUpgradeToJson(row);
      VX_Data::SetString(key, text);
    }
    // A copy, since row is overwritten on the next step while the catalogue values are still
    // needed, as the fallback for the parse and as the source of the costs.
    const InteriorUpgrade catalogue = row;
    bool repaired = false;
    row = InteriorUpgradeFromJson(text, catalogue, &repaired);
    if (repaired) platform::LogWarning("upgrades: stored record {} was damaged; kept what could be read", key);
    if (city == kCostsFollowDocument) {
      const auto& costs = catalogue.upgradeCostCoins;
      // Only ever grows, so that the copy below has room. Three stored costs against five in the
      // catalogue become five; a stored sixth would stay as it is.
      if (row.upgradeCostCoins.size() < costs.size()) row.upgradeCostCoins.resize(costs.size());
      std::ranges::copy(costs, row.upgradeCostCoins.begin());
      Store(city, i, row);
    }
  });
}

void UpgradeManager::SaveObject() {
  ForEachExterior([](int city, int i, const InteriorUpgrade& row) { Store(city, i, row); });
}

void UpgradeManager::SaveSingleObject(int cityID, int i) {
  if (const InteriorUpgrade* row = Exterior(cityID, i)) Store(cityID, i, *row);
  VX_Data::Save();
}

void UpgradeManager::ResetObject() {
  ForEachExterior([](int city, int i, InteriorUpgrade& row) {
    row.upgradeLevel = 0;
    row.timeRemaining.clear();
    row.isUpgradeStarted = false;
    row.startDate.clear();
    row.timeProgress = 0;
    // The other streets' records are rebuilt from the balance document at the next start.
    if (stored_layout::KeepsExteriorRecords(city)) {
      Store(city, i, row);
    } else {
      // An empty text makes LoadObject write the record afresh from the table.
      VX_Data::SetString(Global::ExteriorRecordKey(city, i), "");
    }
  });
}

// Whether an install is timed is decided by the start date, not by isUpgradeStarted. Everything is
// derived from the clock at each call, so time spent outside the game counts as well.
std::optional<InstallState> UpgradeManager::InstallStatus(const InteriorUpgrade& row) {
  if (row.startDate.empty()) return std::nullopt;
  const platform::DateTime now = LocalNow();
  const platform::TimeSpan elapsed = now - TrustedStart(row, now);
  const platform::TimeSpan duration = Duration(row);
  const platform::TimeSpan left = duration - elapsed;
  InstallState state;
  // Goes negative once overdue: a 10 minute install started 12 minutes ago gives -120.
  state.secondsLeft = WholeSeconds(left);
  // Days are folded into the hours, so one day, 2 hours, 3 minutes and 4 seconds reads 26:03:04.
  const int hours = left.Days() * 24 + left.Hours();
  state.timerText = fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
  const int whole = WholeSeconds(duration);
  // Not capped, so an overdue install passes 1: 12 minutes of 10 give 1.2. A duration of zero
  // counts as complete, which also avoids dividing by zero.
  state.progress = whole > 0 ? static_cast<float>(WholeSeconds(elapsed)) / static_cast<float>(whole) : 1.0f;
  state.done = hours <= 0 && left.Minutes() <= 0 && left.Seconds() <= 0;
  return state;
}

// Answers -1 when there is no such item or no start date. An overdue install is negative as well,
// so the sign alone does not tell the two apart.
int UpgradeManager::CalculateUpgradeRemainingTime(int cityID, int itemID) {
  const InteriorUpgrade* row = Exterior(cityID, itemID);
  if (!row) return -1;
  const auto state = InstallStatus(*row);
  return state ? state->secondsLeft : -1;
}

void UpgradeManager::CalculateUpgradeNotificationTime() {
  Global::noOfItemsForNotification = 0;
  auto* rows = Rows(Global::cityID);
  if (!rows) return;
  for (const InteriorUpgrade& row : *rows) {
    const auto state = InstallStatus(row);
    if (!state) continue;
    ++Global::noOfItemsForNotification;
    int seconds = state->secondsLeft;
    if (seconds < 0) {
      Global::upgradeNotificationTime.Set(0);
      seconds = 0;
    }
    const int stored = Global::upgradeNotificationTime.Get();
    // Keeps the shortest wait, with 0 read as "nothing stored yet": from 0, installs of 600 and
    // 300 seconds leave first 600, then 300.
    if (seconds < stored || stored == 0) Global::upgradeNotificationTime.Set(seconds);
  }
}

// Also serves as the test for whether an install may start: no price means an unknown item, one
// already installing, or one at its top level.
std::optional<UpgradePrice> UpgradeManager::NextExteriorPrice(int city, int item) {
  const InteriorUpgrade* row = Exterior(city, item);
  if (!row || row->isUpgradeStarted || row->upgradeLevel >= row->maxUpgradeLevel) return std::nullopt;
  const int next = row->upgradeLevel + 1;
  return UpgradePrice{Entry(row->upgradeCostCoins, next), Entry(row->upgradeCostGolds, next),
                      Entry(row->xpRewarded, next)};
}

bool UpgradeManager::StartExteriorInstall(int city, int item) {
  // A price exists only for an existing item, which is why the pointer below can be followed
  // unchecked. Nothing is charged here.
  if (!NextExteriorPrice(city, item)) return false;
  InteriorUpgrade& row = *Exterior(city, item);
  row.isUpgradeStarted = true;
  row.startDate = Global::DateText(LocalNow());
  row.timeProgress = 0;
  SaveSingleObject(city, item);
  // Without a watcher the install still runs, since its state comes from the stored start date.
  if (UpgradeManager* watcher = instance()) watcher->StartTimer(city, item);
  return true;
}

std::optional<int> UpgradeManager::InstantInstallGems(int city, int item) {
  const InteriorUpgrade* row = Exterior(city, item);
  if (!row || !row->isUpgradeStarted) return std::nullopt;
  return Entry(row->speedUpCostGems, row->upgradeLevel + 1);
}

bool UpgradeManager::FinishInstallNow(int city, int item) {
  if (!InstantInstallGems(city, item)) return false;
  // A live watcher finishes the install through its own UpgradeDone; without one the record is
  // completed directly. Both are told that gems were spent.
  if (UpgradeManager* watcher = instance()) {
    watcher->UpgradeDone(city, item, true);
    return true;
  }
  return CompleteInstall(city, item, true);
}

bool UpgradeManager::SpeedUpInstall(int city, int item) {
  InteriorUpgrade* row = Exterior(city, item);
  if (!row || !row->isUpgradeStarted) return false;
  // Must come first: the new start is computed from the stored one, which has to be a readable
  // date that is not in the future.
  SettleStart(city, item, *row);
  const int left = CalculateUpgradeRemainingTime(city, item);
  if (left <= 0) return false;
  const platform::DateTime start = Global::ConvertDate(row->startDate);
  // Moves the start back instead of shortening the duration. With 600 seconds left the start goes
  // back 300, so 300 remain and the progress jumps forward to match.
  row->startDate = Global::DateText(start - platform::TimeSpan(0, 0, 0, left * kSpeedUpPercent / 100));
  SaveSingleObject(city, item);
  return true;
}

bool UpgradeManager::TickInstall(int city, int item) {
  InteriorUpgrade* row = Exterior(city, item);
  if (!row || !row->isUpgradeStarted) return false;
  SettleStart(city, item, *row);
  const auto state = InstallStatus(*row);
  // SettleStart has made sure that a start date is there, so state holds a value. The progress is
  // kept in memory only; no save happens on a tick.
  row->timeProgress = state->progress;
  installTicked.Raise(city, item, *state);
  // Only reports that the time is up. The level rises in CompleteInstall.
  return state->done;
}

bool UpgradeManager::CompleteInstall(int cityID, int id, bool gemSpent) {
  InteriorUpgrade* row = Exterior(cityID, id);
  // Completed already (the instant install and the timer may meet in one frame).
  if (!row || !row->isUpgradeStarted) return false;
  row->timeProgress = 1;
  row->upgradeLevel = std::min(row->upgradeLevel + 1, row->maxUpgradeLevel);
  // Cleared before the events below are raised, so a second completion of the same install is
  // turned away and listeners already see the finished, saved record.
  row->isUpgradeStarted = false;
  row->startDate.clear();
  SaveSingleObject(cityID, id);
  CalculateProgressForAll();
  installDone.Raise(cityID, id, gemSpent);
  return true;
}

}  // namespace kalvette
