#include "store/iap_menu_ui_elements.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "level/player_experience.h"
#include "offers/chinese_new_year_event.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/server_auto_popup.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "save/pending_feature_values.h"
#include "save/save_fields.h"
#include "shell/localization.h"
#include "shell/localization_server.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/session_state.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"
#include "store/mini_store_script.h"
#include "store/purchaser.h"
#include "store/server_iap_handler.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using Json = nlohmann::json;

// Where a tile stands in its slot, and how large.
constexpr glm::vec2 kTileAt{79, 140.45f};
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

std::optional<bool> ParseBool(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

bool IsTrue(const Json& entry, std::string_view key) { return ParseBool(JsonText(entry, key)).value_or(false); }

int NumberOr(const Json& entry, std::string_view key, int fallback) {
  return WholeNumber(JsonText(entry, key)).value_or(fallback);
}

platform::DateTime Now() { return SessionHandler::CurrentTimeFromServer(); }

// The clock as the server last gave it; the smallest date while it is unknown.
platform::DateTime StoredServerTime() {
  SessionHandler* clock = SessionHandler::instance();
  return clock ? clock->currentTimeFromServer : platform::DateTime::MinValue();
}

// An entry's last moment: its end date, else its start plus its days, else the smallest date.
platform::DateTime EndOf(const Json& entry, bool startMustBeSet) {
  if (!Contains(RawText(entry, "endDate"), "-1")) return Global::ConvertDate(JsonText(entry, "endDate"));
  const std::string start = JsonText(entry, "startDate");
  if (startMustBeSet && Contains(RawText(entry, "startDate"), "-1")) return platform::DateTime::MinValue();
  return Global::ConvertDate(start).AddDays(NumberOr(entry, "validDays", 0));
}

void PlayTap() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP); }

bool SfxPlaying() {
  SoundManager* sound = SoundManager::Instance();
  return sound && sound->sfxSource && sound->sfxSource->IsPlaying();
}

std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

void SetText(const platform::Ref<platform::UiLabel>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void SetLabelShown(const platform::Ref<platform::UiLabel>& label, bool shown) {
  if (label) label->node().SetActive(shown);
}

// The cycling starter pack keeps the cascade's popups away while it is on offer or counting down.
bool StarterPackLetsPopupsOpen() {
  PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance();
  return pack && !PersistentStarterPackSystem::IsPersistentOfferAvailable.Get() && !pack->isTimerRunning;
}

}  // namespace

std::string JsonText(const Json& entry, std::string_view key) {
  if (!entry.is_object()) return {};
  auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

IAPElementData* IAPElementList::Find(std::string_view id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const IAPElementData& d) { return d.id == id; });
  return it == list.end() ? nullptr : &*it;
}

nlohmann::ordered_json IAPElementList::ToJson() const {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const IAPElementData& d : list) {
    records.push_back({{"id", d.id}, {"maxCount", d.maxCount}, {"startDate", d.startDate}, {"isExpired", d.isExpired}});
  }
  return {{"list", records}};
}

void IAPMenuUIElements::SaveOfferData() { save::HeldRecord("OFFER_DATA")["list"] = elementDataList.ToJson()["list"]; }

IAPMenuUIElements* IAPMenuUIElements::instance() { return platform::Instance<IAPMenuUIElements>::Get(); }

void IAPMenuUIElements::Awake() { platform::Instance<IAPMenuUIElements>::Set(this); }

void IAPMenuUIElements::Start() {
  SetGrid();
  ReArrangeIAPStack(LayoutVariant());
  // Each delivery of the configuration (once after every scene load) restarts the periodic check.
  if (ServerIAPHandler* handler = ServerIAPHandler::Instance()) {
    platform::Ref<IAPMenuUIElements> self(this);
    handler->GetData.Add(*this, [self](const Json&) {
      if (self) self->SetCascadeData();
    });
  }
}

void IAPMenuUIElements::OnDestroy() {
  if (instance() == this) platform::Instance<IAPMenuUIElements>::Set(nullptr);
}

// ---------------------------------------------------------------------------
// The cascade.

void IAPMenuUIElements::SetCascadeData() {
  ServerIAPHandler* host = ServerIAPHandler::Instance();
  if (!host) return;
  host->StopCascadeCheck();
  host->StartCascadeCheck(CheckOfferChanges(platform::Ref<IAPMenuUIElements>(this)));
}

platform::Routine IAPMenuUIElements::CheckOfferChanges(platform::Ref<IAPMenuUIElements> self) {
  // The check outlives scene loads on its host; it ends with the store it checks for.
  while (self) {
    co_await platform::Until([] {
      platform::Scene* scene = platform::SceneManager::ActiveScene();
      return scene && scene->name != "Splash";
    });
    co_await platform::Until([] { return MenuSystem::instance() != nullptr; });
    MenuSystem* menu = MenuSystem::instance();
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
    co_await platform::Seconds(1);
    co_await platform::Until([] { return ServerIAPHandler::Instance() != nullptr; });
    if (!self) co_return;
    if (std::optional<Json> document = ServerIAPHandler::RawDocument()) {
      self->CheckCascadeData(&*document);
    } else {
      self->CheckCascadeData(nullptr);
    }
  }
}

void IAPMenuUIElements::RecheckCascade() {
  prevFinalList = Json::array();
  std::optional<Json> document = ServerIAPHandler::RawDocument();
  CheckCascadeData(document ? &*document : nullptr);
}

int IAPMenuUIElements::GetNoOfPriorities(const Json& offers) {
  int highest = 0;
  for (const Json& entry : offers) highest = std::max(highest, NumberOr(entry, "priority", 0));
  return highest;
}

Json IAPMenuUIElements::GetPriorityList(int level, const Json& offers) {
  Json entries = Json::array();
  for (const Json& entry : offers) {
    if (WholeNumber(JsonText(entry, "priority")) == level) entries.push_back(entry);
  }
  return entries;
}

int IAPMenuUIElements::setPlayerPrefValues(std::string_view id, int count) {
  if (Global::CurrentOfferID.Get() != id) {
    Global::CurrentOfferID.Set(id);
    Global::TotalOffersRemaining.Set(count);
  }
  return Global::TotalOffersRemaining.Get();
}

bool IAPMenuUIElements::CheckLists(const Json& first, const Json& second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (JsonText(first[i], "id") != JsonText(second[i], "id")) return false;
  }
  return true;
}

void IAPMenuUIElements::CheckCascadeData(const Json* document) {
  if (ServerIAPHandler::checkOfferInNextSession || !document || !document->is_object()) return;
  auto found = document->find("offerData");
  if (found == document->end()) return;
  if (!found->is_array() && !(found->is_string() && found->get<std::string>().empty())) return;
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
  for (int level = 0; level <= max; ++level) {
    Json entries = GetPriorityList(level, offers);
    const bool live = ValidateList(entries);
    // The level's entries are the document's own: what the check wrote in them stands for the rest of the pass.
    std::size_t next = 0;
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
    if (levels != CascadePriority.Get()) ResetPopupData();
    CheckPopupData(result);
    CascadePriority.Set(levels);
    InstantiateCascadeList(result);
  }
  prevFinalList = result;
}

bool IAPMenuUIElements::ValidateList(Json& entries) {
  const platform::DateTime now = Now();
  const int playerLevel = PlayerExperience::PL();
  int count = 0;
  for (Json& entry : entries) {
    const std::string id = JsonText(entry, "id");
    const std::optional<int> minLevel = WholeNumber(JsonText(entry, "minLevel"));
    int remaining = NumberOr(entry, "maxCount", 0);
    const bool seen = minLevel && playerLevel >= *minLevel;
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
    if (remaining == -1) {
      remaining = kUnlimited;
    } else if (IAPElementData* record = elementDataList.Find(id)) {
      remaining = record->maxCount.empty() ? 1 : WholeNumber(record->maxCount).value_or(0);
    } else if (seen) {
      IAPElementData made{id, std::to_string(setPlayerPrefValues(id, remaining)), startText, false};
      made.isExpired = EndOf(entry, false) <= StoredServerTime();
      elementDataList.list.push_back(made);
      SaveOfferData();
    }
    // A malformed level, length or frequency keeps the entry, and so its level, off.
    if (!minLevel || !validDays || !frequency) continue;
    const int windowDays = *validDays == -1 ? kEndlessDays : *validDays;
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
      if (EndOf(entry, true) <= StoredServerTime()) {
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
  isItemExpired.clear();
}

// ---------------------------------------------------------------------------
// The tiles.

OfferStack* IAPMenuUIElements::PlaceTile(const platform::Ref<platform::Node>& tile, int slot) {
  if (!tile || !gridSpecialOfferPack || slot >= gridSpecialOfferPack->ChildCount()) return nullptr;
  platform::Node& place = *gridSpecialOfferPack->Child(slot);
  place.SetActive(true);
  if (auto* picture = place.GetComponent<platform::UiImage>()) picture->SetEnabled(false);
  platform::Node& copy = platform::Instantiate(*tile, &place);
  copy.SetActive(true);
  if (auto* rect = copy.GetComponent<platform::UiRect>()) rect->anchoredPosition = kTileAt;
  copy.SetLocalScale(glm::vec3(1));
  return copy.GetComponent<OfferStack>();
}

void IAPMenuUIElements::InstantiateCascadeList(const Json& result) {
  for (std::size_t i = 0; i < offerStackElements.size(); ++i) {
    if (offerStackElements[i]) platform::Destroy(offerStackElements[i]->node());
    if (gridSpecialOfferPack && static_cast<int>(i) < gridSpecialOfferPack->ChildCount())
      gridSpecialOfferPack->Child(static_cast<int>(i))->SetActive(false);
  }
  offerStackElements.clear();
  int placed = 0;
  for (const Json& entry : result) {
    const std::string type = JsonText(entry, "type");
    const platform::Ref<platform::Node>* tile = type == "bonus"        ? &specialOfferBonusObject
                                                : type == "gemAndCoin" ? &specialOfferComboObject
                                                : type == "gem"        ? &specialOfferGemObject
                                                : type == "coin"       ? &specialOfferCoinObject
                                                                       : nullptr;
    // An entry of another kind has no tile; the grid has no room past its last slot.
    if (!tile) continue;
    OfferStack* stack = PlaceTile(*tile, placed);
    if (!stack) break;
    offerStackElements.emplace_back(stack);
    SetEventStackValues(*stack, placed, entry);
    ++placed;
  }
  SetGrid();
  ReArrangeIAPStack(LayoutVariant());
}

void IAPMenuUIElements::SetEventStackValues(OfferStack& stack, int position, const Json& entry) {
  if (position == 0) offerStackElementData.clear();
  OfferStackElement parsed;
  const std::pair<const char*, std::string*> fields[] = {
      {"id", &parsed.id},
      {"priority", &parsed.priority},
      {"minLevel", &parsed.minLevel},
      {"maxCount", &parsed.maxCount},
      {"startDate", &parsed.startDate},
      {"endDate", &parsed.endDate},
      {"validDays", &parsed.validDays},
      {"frequency", &parsed.frequency},
      {"type", &parsed.type},
      {"popUpId", &parsed.popUpId},
      {"showPopUp", &parsed.showPopUp},
      {"offerEndPopup", &parsed.offerEndPopup},
      {"skuName", &parsed.skuName},
      {"price", &parsed.price},
      {"coinRewarded", &parsed.coinRewarded},
      {"gemRewarded", &parsed.gemRewarded},
      {"offerCoinMultipier", &parsed.offerCoinMultipier},
      {"offerGemMultipier", &parsed.offerGemMultipier},
      {"offerCoinRewarded", &parsed.offerCoinRewarded},
      {"offerGemRewarded", &parsed.offerGemRewarded},
      {"offerPercent", &parsed.offerPercent},
      {"showCount", &parsed.showCount},
      {"showTimer", &parsed.showTimer},
  };
  for (const auto& [key, field] : fields) *field = JsonText(entry, key);
  offerStackElementData.push_back(parsed);

  const std::string percent = parsed.offerPercent;
  auto badges = [&](const std::array<platform::Ref<platform::Node>, 2>& pair, const std::string& multiplier) {
    if (!pair[0] && !pair[1]) return;
    if (multiplier == "1") {
      OfferStack::ShowBadges(pair, false, false);
      if (percent != "0" && stack.bonusText) {
        stack.bonusPercent = WholeNumber(percent).value_or(0);
        stack.bonusText->node().SetActive(true);
        const std::string extra = Localization::Get("Extra");
        stack.bonusText->text =
            Global::oldLanguageSelected.Get() == "Arabic" ? extra + "% " + percent : percent + "% " + extra;
      }
      return;
    }
    SetLabelShown(stack.bonusText, false);
    OfferStack::ShowBadges(pair, multiplier == "2", multiplier != "2");
  };
  badges(stack.coinMultiplierObjects, parsed.offerCoinMultipier);
  badges(stack.gemMultiplierObjects, parsed.offerGemMultipier);
  if (std::optional<bool> timer = ParseBool(parsed.showTimer); timer && stack.timerGroup) {
    stack.timerGroup->SetActive(*timer);
  }
  if (stack.limit) {
    stack.limit->SetActive(ParseBool(parsed.showCount).value_or(false));
    SetText(stack.offerLimitMax, "/" + parsed.maxCount);
    if (IAPElementData* record = elementDataList.Find(parsed.id)) SetText(stack.offerLimit, record->maxCount);
  }
  auto bonus = [&](const platform::Ref<platform::UiLabel>& text, const std::string& multiplier,
                   const std::string& offered, const std::string& rewarded) {
    if (!text) return;
    const long long amount = WholeNumber(rewarded).value_or(0);
    if (multiplier != "1") {
      text->text = std::to_string(WholeNumber(offered).value_or(0) + amount * WholeNumber(multiplier).value_or(0));
    }
    if (percent != "0") {
      const float share = static_cast<float>(WholeNumber(percent).value_or(0)) * (static_cast<float>(amount) / 100.0f);
      text->text = std::to_string(static_cast<long long>(std::trunc(static_cast<float>(amount) + share)));
    }
  };
  bonus(stack.coinBonusAmountText, parsed.offerCoinMultipier, parsed.offerCoinRewarded, parsed.coinRewarded);
  bonus(stack.gemBonusAmountText, parsed.offerGemMultipier, parsed.offerGemRewarded, parsed.gemRewarded);
  SetText(stack.coinAmountText, parsed.coinRewarded);
  SetText(stack.gemAmountText, parsed.gemRewarded);
  SetText(stack.buyPrice, parsed.price);
  stack.sku = parsed.skuName;
}

int IAPMenuUIElements::ShownSlots() const {
  int shown = 0;
  if (!gridSpecialOfferPack) return 0;
  for (int i = 0; i < gridSpecialOfferPack->ChildCount(); ++i) {
    if (gridSpecialOfferPack->Child(i)->ActiveSelf()) ++shown;
  }
  return shown;
}

void IAPMenuUIElements::SetGrid() {
  if (!node().ActiveInHierarchy() || !gridSpecialOfferPack) return;
  if (auto* rect = gridSpecialOfferPack->GetComponent<platform::UiRect>()) rect->anchoredPosition = {0, 0};
  if (specialOfferScrollRect) specialOfferScrollRect->SetEnabled(ShownSlots() > 3);
}

int IAPMenuUIElements::LayoutVariant() {
  // Until the live-operations switches are read the store shows every pack.
  SwrveManager* liveOps = SwrveManager::Existing();
  return liveOps && SwrveManager::SwitchesRead() ? static_cast<int>(liveOps->iAP_Type) : 2;
}

void IAPMenuUIElements::ReArrangeIAPStack(int variant) {
  if (variant < 0 || variant > 2) return;
  const bool first = variant == 2;
  const bool second = variant != 1;
  for (std::vector<IAPElement>* items : {&coinElements, &gemElements}) {
    if (items->size() > 0) SetShown((*items)[0].element, first);
    if (items->size() > 1) SetShown((*items)[1].element, second);
  }
}

// ---------------------------------------------------------------------------
// The popups.

std::string IAPMenuUIElements::OfferShownKey(std::string_view id) { return "isOfferShown_" + std::string(id); }

bool IAPMenuUIElements::isOfferShown(std::string_view id) {
  return ParseBool(VX_Data::GetString(OfferShownKey(id), "False")).value_or(false);
}

void IAPMenuUIElements::CheckPopupData(const Json& result) {
  ServerIAPHandler* host = ServerIAPHandler::Instance();
  for (const Json& entry : result) {
    const std::string popupId = JsonText(entry, "popUpId");
    if (popupId == "-1" || !host || !IsTrue(entry, "showPopUp")) continue;
    host->StartRoutine(DisplayPopup(platform::Ref<IAPMenuUIElements>(this), entry, popupId));
  }
}

platform::Routine IAPMenuUIElements::DisplayPopup(platform::Ref<IAPMenuUIElements> self, Json entry,
                                                  std::string popupId) {
  co_await platform::EndOfFrame();
  co_await platform::Until([] { return !Global::isShowingDailyReward; });
  co_await platform::Until([] { return IAPMenuUIElements::instance() != nullptr; });
  co_await platform::Until([] { return StarterPackLetsPopupsOpen(); });
  if (self) self->ShowPopup(std::move(entry), popupId);
}

void IAPMenuUIElements::ShowPopup(Json entry, const std::string& popupId) {
  Json current = entry;
  bool found = false;
  if (std::optional<Json> localized = ServerIAPHandler::LocalizedDocument()) {
    auto popups = localized->find("autoPopupData");
    if (popups != localized->end() && popups->is_array()) {
      for (Json& record : *popups) {
        if (JsonText(record, "id") != popupId) continue;
        if (Contains(JsonText(record, "startDate"), "-1")) record["startDate"] = JsonText(entry, "startDate");
        current = record;
        found = true;
        if (!IsTrue(record, "showIcon")) continue;
        ShowIcon(JsonText(record, "iconImage"), IsTrue(record, "showWhenIconClicked"));
        const std::string id = JsonText(record, "id");
        if (Contains(id, "Offer") || Contains(id, "offer")) ShowOfferBadges(true);
      }
    }
  }
  (void)found;
  if (TutorialStepRunning()) return;
  MainMenuState* title = MainMenuState::instance();
  Global::pitchID = OfferShownOnce                             ? "Auto Popup Pitch"
                    : title && title->isNotEnoughCurrencyPitch ? "Not Enough Currency Pitch"
                                                               : "Special Offer Cta";
  const std::string id = JsonText(current, "id");
  if (!IsTrue(current, "showOnLaunch")) {
    if (isOfferShown(id)) return;
    VX_Data::SetString(OfferShownKey(id), "True");
  }
  if (OfferShownOnce) return;
  OfferShownOnce = true;
  presentPopupDetails = {id,
                         JsonText(current, "startDate"),
                         JsonText(current, "validDays"),
                         JsonText(current, "decorationsName"),
                         JsonText(current, "showOnLaunch"),
                         JsonText(current, "showIcon"),
                         JsonText(current, "showWhenIconClicked")};
  MenuSystem* menu = MenuSystem::instance();
  const bool inLevel = menu && menu->CurrentStateID() == StateID::InGameState;
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  ServerAutoPopup* popup =
      summer && summer->chineseOfferPopUp ? summer->chineseOfferPopUp->GetComponent<ServerAutoPopup>() : nullptr;
  if (popup && !node().ActiveInHierarchy() && !inLevel)
    popup->DisplayPopUp(current, &ServerIAPHandler::AssetBundleSprites);
}

void IAPMenuUIElements::ShowIcon(const std::string& sprite, bool reopen) {
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  if (!summer || !summer->chineseOfferButton) return;
  platform::UiButton& icon = *summer->chineseOfferButton;
  // The store art's picture of that name; without the art (none is shipped) the icon keeps its own.
  platform::UiImage* picture =
      icon.node().ChildCount() > 1 ? icon.node().Child(1)->GetComponent<platform::UiImage>() : nullptr;
  for (const auto& candidate : ServerIAPHandler::AssetBundleSprites) {
    if (picture && candidate && candidate->name == sprite) {
      picture->sprite = candidate;
      break;
    }
  }
  icon.onClick.RemoveAll(*this);
  icon.node().SetActive(true);
  if (reopen) {
    icon.onClick.Add(*this, [this] {
      PlayTap();
      OfferShownOnce = false;
      RecheckCascade();
    });
  } else {
    icon.onClick.Add(*this, [] {
      StoreMenuState* store = StoreMenuState::instance();
      if (!store) return;
      store->OnClickStoreState();
      store->OnClickChooseInApp(3);
    });
  }
}

void IAPMenuUIElements::ShowOfferBadges(bool shown) {
  if (ChineseNewYearEvent* summer = ChineseNewYearEvent::instance()) {
    SetShown(summer->menuHUDCoinOffer, shown);
    SetShown(summer->menuHUDGemOffer, shown);
  }
}

void IAPMenuUIElements::ResetPopupData() {
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  if (!summer) return;
  if (Shown(summer->chineseOfferPopUp)) {
    if (auto* popup = summer->chineseOfferPopUp->GetComponent<ServerAutoPopup>()) popup->DisablePopup(false);
  }
  OfferShownOnce = false;
  if (summer->chineseOfferButton) summer->chineseOfferButton->node().SetActive(false);
  ShowOfferBadges(false);
}

// ---------------------------------------------------------------------------
// A store-list offer purchase.

void IAPMenuUIElements::PurchaseOffer(std::string productId) {
  if (skuToBuy.empty()) PlayTap();
  Added.Set(false);
  if (!MenuSystem::CheckInternetConnection()) return;
  previousTypeOfPayer = static_cast<int>(InAppPurchaseScript::typeOfPayer);
  if (!isOperationTimerStart) {
    isOperationTimerStart = true;
    operationStartTime = StoredServerTime();
    unscaleTime = platform::Time::unscaledTime();
    if (InAppPurchaseScript* controller = InAppPurchaseScript::instance()) SetShown(controller->loadingScreen, true);
  }
  if (Purchaser::IsInitialized()) {
    skuToBuy.clear();
    StartRoutine(ItemPurchaseEventTriggered(std::move(productId)));
  } else {
    skuToBuy = std::move(productId);
    Purchaser::InitializePurchasing();
  }
}

platform::Routine IAPMenuUIElements::ItemPurchaseEventTriggered(std::string productId) {
  co_await platform::Until([] { return !SfxPlaying(); });
  InAppPurchaseScript::productSKU = productId;
  InAppPurchaseScript::tapItemSKU = productId;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_initated);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_iap_tapped);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::store_iap_cta_tapped);
  Purchaser::BuyConsumable(productId);
}

void IAPMenuUIElements::Update() {
  if (!hasFocus_ || !isOperationTimerStart) return;
  const double now = platform::Time::unscaledTime();
  if (now - unscaleTime < 1) return;
  unscaleTime = now;
  ++tick;
  operationTimer = operationStartTime.AddSeconds(tick);
  if ((operationTimer - operationStartTime).TotalSeconds() >= InAppPurchaseScript::operationTimeOutValue) {
    OperationTimedOut();
  }
}

void IAPMenuUIElements::OperationTimedOut() {
  tick = 0;
  isOperationTimerStart = false;
  if (InAppPurchaseScript* controller = InAppPurchaseScript::instance()) SetShown(controller->loadingScreen, false);
  if (MainMenuState* title = MainMenuState::instance()) title->ShowIAPServerIssuePopUp();
  InAppPurchaseScript::itemToBuy = InAppPurchaseScript::ItemToBuy::None;
  InAppPurchaseScript::itemIndexToBuy = -1;
  OfferStack::gemBonusAmount = 0;
  OfferStack::coinBonusAmount = 0;
  OfferStack::skuToBuy.clear();
  MiniStoreScript::valToBuy = -1;
  skuToBuy.clear();
  Purchaser::isInitialising = false;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_no_response);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_process_concluded);
}

// ---------------------------------------------------------------------------
// The combo and summer tiles.

void IAPMenuUIElements::SetOfferUI() {
  for (const platform::Ref<OfferStack>& stack : offerStackList) {
    if (stack) platform::Destroy(stack->node());
  }
  offerStackList.clear();
  const bool available = SessionHandler::IsOfferAvailable();
  platform::LogInfo("Offers available: {}", available);
  SwrveManager* liveOps = SwrveManager::Existing();
  if (!liveOps || liveOps->starterPackType != StarterPackType::var_old_starter_pack) return;
  if (!available || !MenuSystem::CheckInternetConnection()) return;
  const int payer = static_cast<int>(InAppPurchaseScript::typeOfPayer);
  if (payer < 0 || payer > 2) return;
  const ServerDataConfigHandler& config = ServerDataConfigHandler::Current();
  const std::vector<OfferData>& offers = payer == 0 ? config.nonPayerData : config.payerData;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const int kind = offers[i].offerType;
    const platform::Ref<platform::Node>* tile = kind == 0   ? &specialOfferCoinObject
                                                : kind == 1 ? &specialOfferGemObject
                                                : kind == 2 ? &specialOfferComboObject
                                                : kind == 3 ? &specialOfferBonusObject
                                                            : nullptr;
    if (!tile) continue;
    OfferStack* stack = PlaceTile(*tile, static_cast<int>(i) + 1);
    if (!stack) break;
    offerStackList.emplace_back(stack);
    SetOfferStackValues(*stack, static_cast<int>(i), payer == 0 ? 0 : 2);
  }
}

void IAPMenuUIElements::SetOfferStackValues(OfferStack& stack, int offerIndex, int payerType) {
  if (payerType < 0 || payerType > 2 || offerIndex < 0) return;
  const ServerDataConfigHandler& config = ServerDataConfigHandler::Current();
  const std::vector<OfferData>& offers = payerType == 0 ? config.nonPayerData : config.payerData;
  if (offerIndex >= static_cast<int>(offers.size())) return;
  const OfferData& r = offers[static_cast<std::size_t>(offerIndex)];
  SetText(stack.buyPrice, r.offer_DefaultPrice);
  stack.sku = r.offer_Sku;
  auto fill = [](const platform::Ref<platform::UiLabel>& amount, const platform::Ref<platform::UiLabel>& bonus,
                 const std::array<platform::Ref<platform::Node>, 2>& badges, int value, int multiplier) {
    SetText(amount, std::to_string(value));
    SetText(bonus, std::to_string(static_cast<long long>(value) * multiplier / 100));
    if (multiplier == 300) OfferStack::ShowBadges(badges, false, true);
    if (multiplier == 200) OfferStack::ShowBadges(badges, true, false);
    if (multiplier == 100) OfferStack::ShowBadges(badges, false, false);
  };
  if (r.coin_IsEnabled == 1) {
    fill(stack.coinAmountText, stack.coinBonusAmountText, stack.coinMultiplierObjects, r.coin_Amount,
         r.coin_multiplier);
  }
  if (r.gem_IsEnabled == 1) {
    fill(stack.gemAmountText, stack.gemBonusAmountText, stack.gemMultiplierObjects, r.gem_Amount, r.gem_multiplier);
  }
}

void IAPMenuUIElements::SetEventUI() {
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  const int day = summer ? summer->GetOfferDay() : -1;
  int storeOnlyPacks = 0;
  if (day >= 0 && day < static_cast<int>(summer->offerDay.size())) {
    const std::vector<PayerType>& rows = summer->offerDay[static_cast<std::size_t>(day)].payerType;
    // Payers count the day's store-only packs, non-payers its store-only values.
    if (InAppPurchaseScript::typeOfPayer != InAppPurchaseScript::TypeOfPayer::NonPayer && !rows.empty()) {
      storeOnlyPacks = static_cast<int>(rows[0].offerPackInStoreOnly.size());
    } else if (rows.size() > 1) {
      storeOnlyPacks = static_cast<int>(rows[1].storeOnlyOfferValue.size());
    }
  }
  SetEventUI(day, storeOnlyPacks);
}

void IAPMenuUIElements::SetEventUI(int day, int storeOnlyPacks) {
  if (day > 11) return;
  for (const platform::Ref<OfferStack>& stack : offerStackList) {
    if (!stack || Contains(stack->sku, "combo")) continue;
    if (platform::Node* slot = stack->node().Parent()) slot->SetActive(false);
    platform::Destroy(stack->node());
  }
  offerStackList.clear();
  OfferStack* fixed = nullptr;
  if (gridSpecialOfferPack && gridSpecialOfferPack->ChildCount() > 0) {
    fixed = gridSpecialOfferPack->Child(0)->GetComponentInChildren<OfferStack>(true);
  }
  auto relabel = [&](const char* sku, bool anniversary, int coins, int gems) {
    if (fixed) {
      fixed->sku = sku;
      OfferStack::ShowBadges(fixed->coinMultiplierObjects, !anniversary, anniversary);
      OfferStack::ShowBadges(fixed->gemMultiplierObjects, !anniversary, anniversary);
      SetText(fixed->coinBonusAmountText, Grouped(coins));
      SetText(fixed->gemBonusAmountText, Grouped(gems));
      if (platform::Node* timer = fixed->node().Find("Timer")) timer->SetActive(anniversary);
      SetShown(fixed->timerGroup, anniversary);
      SetShown(fixed->limit, anniversary);
    }
    if (priceLabel.size() > 5) SetText(priceLabel[5], "$49.99");
  };
  if (day == -1) {
    relabel("combo", false, 200000, 1500);
    return;
  }
  platform::LogInfo("Offers available: {}", SessionHandler::IsOfferAvailable());
  if (!MenuSystem::CheckInternetConnection()) return;
  const int payer = static_cast<int>(InAppPurchaseScript::typeOfPayer);
  if (payer < 0 || payer > 2) return;
  if (payer != 0 && day > 4) {
    relabel("combo_pack_pu_anniversary_offer", true, 300000, 2250);
    if (fixed) {
      SetText(fixed->offerLimit, std::to_string(10 - save::pending::OfferBuyCount.Get()));
      offerStackList.emplace_back(fixed);
    }
  }
  // The store-only packs, coin and gem by turns, keep their tile's own values.
  const int n = std::clamp(storeOnlyPacks, 0, 4);
  for (int i = 0; i < n; ++i) {
    OfferStack* stack = PlaceTile(i % 2 == 1 ? specialOfferGemObject : specialOfferCoinObject, i + 1);
    if (!stack) break;
    offerStackList.emplace_back(stack);
  }
}

void OfferStack::Start() {
  if (!buyButton) return;
  platform::Ref<OfferStack> self(this);
  buyButton->onClick.Add(*this, [self] {
    IAPMenuUIElements* store = IAPMenuUIElements::instance();
    if (self && store) store->PurchaseOffer(self->sku);
  });
}

void OfferStack::ShowBadges(const std::array<platform::Ref<platform::Node>, 2>& badges, bool doubled, bool tripled) {
  SetShown(badges[0], doubled);
  SetShown(badges[1], tripled);
}

}  // namespace kalvette
