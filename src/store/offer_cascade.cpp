// The store's cascade: the live-operations offer list read and checked
// against what this player may see, its priorities, and the offers that ended.

#include "store/iap_menu_ui_elements.h"

#include <algorithm>

#include "analytics/swrve_manager.h"
#include "level/player_experience.h"
#include "offers/chinese_new_year_event.h"
#include "offers/offer_popup_parts.h"
#include "offers/persistent_starter_pack_system.h"
#include "platform/scene.h"
#include "shell/localization_server.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "store/in_app_purchase_script.h"
#include "store/server_iap_handler.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using Json = nlohmann::json;

// Offers without a purchase limit.
constexpr int kUnlimited = 100'000'000;
// A window without a length of its own.
constexpr int kEndlessDays = 1'000'000;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The JSON text of a value, quotes and all, as the unset-date tests read it.
std::string RawText(const Json& entry, std::string_view key) {
  auto it = entry.find(key);
  return it == entry.end() ? std::string() : it->dump();
}

// A number that is missing or can't be read takes the fallback, so callers choose what a gap in
// the document means.
int NumberOr(const Json& entry, std::string_view key, int fallback) {
  return WholeNumber(JsonText(entry, key)).value_or(fallback);
}

platform::DateTime Now() { return SessionHandler::CurrentTimeFromServer(); }

// An entry's last moment: its end date, else its start plus its days, else the smallest date.
platform::DateTime EndOf(const Json& entry, bool startMustBeSet) {
  // With a start of 1 March and 7 valid days the end is 8 March; without a length the end is the
  // start itself. The smallest date lies before any real clock reading, so a caller that tests the
  // end against the clock sees such an entry as ended.
  if (!Contains(RawText(entry, "endDate"), "-1")) return Global::ConvertDate(JsonText(entry, "endDate"));
  const std::string start = JsonText(entry, "startDate");
  if (startMustBeSet && Contains(RawText(entry, "startDate"), "-1")) return platform::DateTime::MinValue();
  return Global::ConvertDate(start).AddDays(NumberOr(entry, "validDays", 0));
}

}  // namespace

// The running check is stopped before a new one starts, so calling this again replaces the loop
// and doesn't add a second one to the host.
void IAPMenuUIElements::SetCascadeData() {
  ServerIAPHandler* host = ServerIAPHandler::Instance();
  if (!host) return;
  host->StopCascadeCheck();
  host->StartCascadeCheck(CheckOfferChanges(platform::Ref<IAPMenuUIElements>(this)));
}

// Static, with the store held by Ref, because the store may be destroyed while the routine is
// suspended. Each pass waits for a quiet moment on screen, then checks the latest document.
platform::Routine IAPMenuUIElements::CheckOfferChanges(platform::Ref<IAPMenuUIElements> self) {
  // The check outlives scene loads on its host; it ends with the store it checks for.
  while (self) {
    co_await platform::Until([] {
      platform::Scene* scene = platform::SceneManager::ActiveScene();
      return scene && scene->name != "Splash";
    });
    co_await platform::Until([] { return MenuSystem::instance() != nullptr; });
    MenuSystem* menu = MenuSystem::instance();
    // During a level the pass waits until both the level and its result screen are left, so the
    // offers don't change under the player. The waits fetch the singletons again at each test, as
    // a scene load can replace them.
    if (Global::IsDemoLevelCompleted.Get() && menu && menu->CurrentStateID() == StateID::InGameState) {
      co_await platform::Until([] { return InAppPurchaseScript::instance() && IAPMenuUIElements::instance(); });
      co_await platform::Until([] {
        MenuSystem* m = MenuSystem::instance();
        return m && m->CurrentStateID() != StateID::InGameState && m->CurrentStateID() != StateID::LevelResultState;
      });
    }
    if (MainMenuState::instance()) {
      co_await platform::Until([] {
        MainMenuState* title = MainMenuState::instance();
        return title && !Shown(title->playerLevelUpScreen) && !Shown(title->newCityUnlockLevelUpScreen);
      });
    }
    // This pause also keeps the loop from spinning: when all the other conditions already hold, it
    // is what spaces the passes.
    co_await platform::Seconds(1);
    co_await platform::Until([] { return ServerIAPHandler::Instance() != nullptr; });
    // The loop's own test was made before the waits, so the store has to be tested again before it
    // is used.
    if (!self) co_return;
    if (std::optional<Json> document = ServerIAPHandler::RawDocument()) {
      self->CheckCascadeData(&*document);
    } else {
      self->CheckCascadeData(nullptr);
    }
  }
}

// Forgetting the previous list makes a result with at least one entry count as changed, so its
// tiles are built again even when the ids are the same.
void IAPMenuUIElements::RecheckCascade() {
  prevFinalList = Json::array();
  std::optional<Json> document = ServerIAPHandler::RawDocument();
  CheckCascadeData(document ? &*document : nullptr);
}

// Starts from 0, so an empty list or one with only negative priorities still gives 0, and the
// caller goes through level 0 at least.
int IAPMenuUIElements::GetNoOfPriorities(const Json& offers) {
  int highest = 0;
  for (const Json& entry : offers) highest = std::max(highest, NumberOr(entry, "priority", 0));
  return highest;
}

// Keeps the document's order, which the write-back in CheckCascadeData relies on. An entry whose
// priority can't be read belongs to no level.
Json IAPMenuUIElements::GetPriorityList(int level, const Json& offers) {
  Json entries = Json::array();
  for (const Json& entry : offers) {
    if (WholeNumber(JsonText(entry, "priority")) == level) entries.push_back(entry);
  }
  return entries;
}

// Only one offer's count is stored at a time. If the stored id is the same, the stored count wins:
// with 2 left, a call with 5 returns 2. Another id overwrites both values.
int IAPMenuUIElements::setPlayerPrefValues(std::string_view id, int count) {
  if (Global::CurrentOfferID.Get() != id) {
    Global::CurrentOfferID.Set(id);
    Global::TotalOffersRemaining.Set(count);
  }
  return Global::TotalOffersRemaining.Get();
}

// Compares ids by position only. A new price or date under the same ids counts as no change, while
// the same ids in another order count as a change.
bool IAPMenuUIElements::CheckLists(const Json& first, const Json& second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (JsonText(first[i], "id") != JsonText(second[i], "id")) return false;
  }
  return true;
}

// Goes through the priority levels from 0 upwards and rebuilds the tiles only when the resulting
// ids differ from the last pass. A null document or one without offer data returns early and
// leaves the present tiles and the previous list alone.
void IAPMenuUIElements::CheckCascadeData(const Json* document) {
  if (ServerIAPHandler::checkOfferInNextSession || !document || !document->is_object()) return;
  auto found = document->find("offerData");
  if (found == document->end()) return;
  if (!found->is_array() && !(found->is_string() && found->get<std::string>().empty())) return;
  // Works on a copy, because validation writes start dates into the entries and the document is
  // const.
  Json offers = found->is_array() ? *found : Json::array();
  // The cycling starter pack checks its run first, and takes over the offers while its timer runs.
  if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance()) {
    SwrveManager* live = SwrveManager::Existing();
    if (live && live->starterPackType == StarterPackType::var_new_starter_pack) {
      pack->CheckPersistentOfferTrigger(0);
    } else {
      pack->DestroyAllPersistentOfferStacks();
      pack->DisableOffer();
    }
    if (pack->isTimerRunning) return;
  }
  const int max = GetNoOfPriorities(offers);
  Json result = Json::array();
  // A later live level replaces an earlier one, so the highest live priority wins: with levels 0
  // and 2 live and 1 not, the result is level 2's entries.
  for (int level = 0; level <= max; ++level) {
    Json entries = GetPriorityList(level, offers);
    const bool live = ValidateList(entries);
    // The level's entries are the document's own: what the check wrote in them stands for the rest of the pass.
    std::size_t next = 0;
    // The nth entry of this priority takes the nth checked one. This holds because both lists
    // share one order and validation changes only the start date, never the priority.
    for (Json& entry : offers) {
      if (WholeNumber(JsonText(entry, "priority")) == level && next < entries.size()) entry = entries[next++];
    }
    if (live) {
      result = entries;
      modifiedList = entries;
    } else {
      MarkEnded(offers, result);
    }
  }
  const int levels = max + 1;
  if (!CheckLists(result, prevFinalList)) {
    // The count includes level 0, so a highest priority of 2 gives 3 levels. The popup data is
    // reset only when that count changes, and before the new result is read into it.
    if (levels != CascadePriority.Get()) ResetPopupData();
    CheckPopupData(result);
    CascadePriority.Set(levels);
    InstantiateCascadeList(result);
  }
  prevFinalList = result;
}

// A level is live only if every one of its entries passes: two good entries out of three keep the
// whole level off, and an empty level is never live. It also creates the player's records for
// offers first seen here.
bool IAPMenuUIElements::ValidateList(Json& entries) {
  const platform::DateTime now = Now();
  const int playerLevel = PlayerExperience::PL();
  int count = 0;
  for (Json& entry : entries) {
    const std::string id = JsonText(entry, "id");
    const std::optional<int> minLevel = WholeNumber(JsonText(entry, "minLevel"));
    int remaining = NumberOr(entry, "maxCount", 0);
    const bool seen = minLevel && playerLevel >= *minLevel;
    // A start of -1 means the offer begins when the player first qualifies for it. That moment is
    // stored in the record and reused on later passes, so the window doesn't slide. Before the
    // player reaches the level no record is made, and the entry just gets the current time for
    // this pass.
    if (JsonText(entry, "startDate") == "-1") {
      if (IAPElementData* record = elementDataList.Find(id)) {
        entry["startDate"] = record->startDate;
      } else {
        if (seen) {
          IAPElementData made{id, std::to_string(setPlayerPrefValues(id, remaining)), Global::DateText(now), false};
          if (Contains(id, "starterPack") && ServerDataConfigHandler::IsStarterPackExpired.Get()) {
            made.maxCount = "0";
            remaining = 0;
          }
          elementDataList.list.push_back(made);
          SaveOfferData();
        }
        entry["startDate"] = Global::DateText(now);
      }
    }
    const std::string startText = JsonText(entry, "startDate");
    const platform::DateTime start =
        startText == "-1" ? platform::DateTime::MinValue() : Global::ConvertDate(startText);
    const std::string validText = JsonText(entry, "validDays");
    const std::optional<int> validDays = validText.empty() ? std::optional<int>(-1) : WholeNumber(validText);
    const int days = (now - start).Days();
    const std::optional<int> frequency = WholeNumber(JsonText(entry, "frequency"));
    // Unlimited is tested first, so a stored count can't limit such an offer. Otherwise the
    // record's count replaces the document's, since it is the player's own; an empty one reads as
    // 1 and an unreadable one as 0.
    if (remaining == -1) {
      remaining = kUnlimited;
    } else if (IAPElementData* record = elementDataList.Find(id)) {
      remaining = record->maxCount.empty() ? 1 : WholeNumber(record->maxCount).value_or(0);
    } else if (seen) {
      IAPElementData made{id, std::to_string(setPlayerPrefValues(id, remaining)), startText, false};
      // An offer already over when first recorded is marked expired at once, so MarkEnded skips it
      // and no end message appears for something the player never had.
      made.isExpired = EndOf(entry, false) <= offers::ServerClock();
      elementDataList.list.push_back(made);
      SaveOfferData();
    }
    // A malformed level, length or frequency keeps the entry, and so its level, off.
    if (!minLevel || !validDays || !frequency) continue;
    const int windowDays = *validDays == -1 ? kEndlessDays : *validDays;
    // With -1 any day matches, with 0 only the first day, and with 3 days 0, 3, 6 and so on. The
    // test for a positive number comes before the remainder, so there is no division by zero.
    const bool frequencyMatches =
        *frequency == -1 || (*frequency == 0 && days == 0) || (*frequency > 0 && days % *frequency == 0);
    if (start <= now && now <= start.AddDays(windowDays) && days >= 0 && seen && remaining >= 1 && frequencyMatches) {
      ++count;
    }
    // A sold-out offer takes the offer icon and the counters' badges away.
    if (remaining < 1) {
      ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
      if (summer && summer->chineseOfferButton && summer->chineseOfferButton->node().ActiveSelf()) {
        summer->chineseOfferButton->node().SetActive(false);
        SetShown(summer->menuHUDCoinOffer, false);
        SetShown(summer->menuHUDGemOffer, false);
      }
    }
  }
  return !entries.empty() && count == static_cast<int>(entries.size());
}

void IAPMenuUIElements::MarkEnded(const Json& offers, const Json& result) {
  for (IAPElementData& record : elementDataList.list) {
    const bool candidate = std::all_of(result.begin(), result.end(),
                                       [&record](const Json& entry) { return JsonText(entry, "id") == record.id; });
    if (!candidate || record.isExpired) continue;
    for (const Json& entry : offers) {
      if (JsonText(entry, "id") != record.id) continue;
      // Records already expired were skipped above, so an offer ends once. Only one with a
      // positive stored count is noted for the message, and if several end in one pass the last
      // one noted is kept.
      if (EndOf(entry, true) <= offers::ServerClock()) {
        record.isExpired = true;
        if (WholeNumber(record.maxCount).value_or(0) > 0) isItemExpired = record.id;
      }
    }
  }
  if (isItemExpired.empty()) return;
  auto ended = std::find_if(offers.begin(), offers.end(),
                            [this](const Json& entry) { return JsonText(entry, "id") == isItemExpired; });
  if (ended == offers.end()) return;
  // An offer that ended with purchases left says so, once, on the summer offer's end popup.
  const std::string endText = JsonText(*ended, "offerEndPopup");
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  if (summer && !Contains(endText, "-1") && ChineseNewYearEvent::IsChineseEventOfferShownOnce.Get() &&
      !ChineseNewYearEvent::ChineseOfferEventOverPopupShown.Get()) {
    if (summer->chineseOfferEventEndMessage)
      summer->chineseOfferEventEndMessage->text = ServerControlLocalization::Get(endText);
    summer->EnableEventOverPopUp();
  }
  SaveOfferData();
  // Cleared even when no popup was shown, so the message isn't tried again on the next pass.
  isItemExpired.clear();
}

}  // namespace kalvette
