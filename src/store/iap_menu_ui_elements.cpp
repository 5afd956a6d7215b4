/*
 * Fills the in-app purchase screen with offers and carries a tap on one through to the purchase
 * system. Tiles are copied into the slots of gridSpecialOfferPack, either from JSON entries
 * (InstantiateCascadeList) or from offer records and event days (SetOfferUI, SetEventUI). Entries
 * that ask for a popup each get a routine that waits for a quiet moment and then calls ShowPopup,
 * where OfferShownOnce lets one popup through until it is cleared. A tile's button passes its sku
 * to PurchaseOffer, which starts a timeout that Update counts and OperationTimedOut ends.
 */
#include "store/iap_menu_ui_elements.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "level/player_experience.h"
#include "offers/chinese_new_year_event.h"
#include "offers/offer_popup_parts.h"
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

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Accepts "true" and "false" in any letter case; other texts, such as "1" or an empty one, give
// nothing, and the caller chooses what that means.
std::optional<bool> ParseBool(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

bool IsTrue(const Json& entry, std::string_view key) { return ParseBool(JsonText(entry, key)).value_or(false); }

void PlayTap() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP); }

// A missing manager or source counts as silence, so the purchase routine that waits on this
// doesn't hang without sound.
bool SfxPlaying() {
  SoundManager* sound = SoundManager::Instance();
  return sound && sound->sfxSource && sound->sfxSource->IsPlaying();
}

// Works from the right, so an inserted comma doesn't move the positions still to come. 200000 gets
// its comma at 3 and the loop stops at 0, which avoids a leading comma. The sign is set aside so
// that it isn't counted as a digit.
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
  // Without a starter pack object the answer is false, so waiting popups stay back until one
  // exists.
  PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance();
  return pack && !PersistentStarterPackSystem::IsPersistentOfferAvailable.Get() && !pack->isTimerRunning;
}

}  // namespace

// Strings come out without quotes and other values as their JSON text, so 3 and "3" both read as
// "3". A missing key, a null or an entry that is no object gives an empty text.
std::string JsonText(const Json& entry, std::string_view key) {
  if (!entry.is_object()) return {};
  auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// The whole trimmed text must be one int: " 12 " gives 12, while "12.5", "+5", an empty text and
// values beyond the int range give nothing.
std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The pointer leads into the vector, so it must not be kept across a change to the list. If an id
// occurs twice, the first record is returned.
IAPElementData* IAPElementList::Find(std::string_view id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const IAPElementData& d) { return d.id == id; });
  return it == list.end() ? nullptr : &*it;
}

// The ordered type keeps the members in the order written here; plain json would sort them by
// name.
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
    // The delivery can come much later, so the callback holds a reference and tests it before use.
    platform::Ref<IAPMenuUIElements> self(this);
    handler->GetData.Add(*this, [self](const Json&) {
      if (self) self->SetCascadeData();
    });
  }
}

void IAPMenuUIElements::OnDestroy() {
  // Clears the registration only if it is still this object's; a successor whose Awake has already
  // run would otherwise be unregistered.
  if (instance() == this) platform::Instance<IAPMenuUIElements>::Set(nullptr);
}

// ---------------------------------------------------------------------------
// The tiles.

OfferStack* IAPMenuUIElements::PlaceTile(const platform::Ref<platform::Node>& tile, int slot) {
  // The slot must be zero or more. Null tells the callers to stop placing tiles, as when the slot
  // number has reached the grid's child count.
  if (!tile || !gridSpecialOfferPack || slot >= gridSpecialOfferPack->ChildCount()) return nullptr;
  platform::Node& place = *gridSpecialOfferPack->Child(slot);
  place.SetActive(true);
  // The slot's own picture is switched off so that the tile copied into it stands alone.
  if (auto* picture = place.GetComponent<platform::UiImage>()) picture->SetEnabled(false);
  platform::Node& copy = platform::Instantiate(*tile, &place);
  copy.SetActive(true);
  if (auto* rect = copy.GetComponent<platform::UiRect>()) rect->anchoredPosition = kTileAt;
  copy.SetLocalScale(glm::vec3(1));
  return copy.GetComponent<OfferStack>();
}

void IAPMenuUIElements::InstantiateCascadeList(const Json& result) {
  // Element i is taken to stand in slot i, which holds because the loop below advances the slot
  // only after placing a tile. Clearing both here keeps old tiles from sharing slots with new
  // ones.
  for (std::size_t i = 0; i < offerStackElements.size(); ++i) {
    if (offerStackElements[i]) platform::Destroy(offerStackElements[i]->node());
    if (gridSpecialOfferPack && static_cast<int>(i) < gridSpecialOfferPack->ChildCount())
      gridSpecialOfferPack->Child(static_cast<int>(i))->SetActive(false);
  }
  offerStackElements.clear();
  // Counts placed tiles, not entries: the types "bonus", an unknown one and "gem" fill slots 0 and
  // 1 without a gap.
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
  // Must follow the placing, because SetGrid decides on scrolling from the number of slots now
  // switched on.
  SetGrid();
  ReArrangeIAPStack(LayoutVariant());
}

void IAPMenuUIElements::SetEventStackValues(OfferStack& stack, int position, const Json& entry) {
  // Position 0 marks a new pass. Tiles have to be filled in order from 0 for this list to keep the
  // same indices as offerStackElements.
  if (position == 0) offerStackElementData.clear();
  OfferStackElement parsed;
  // The pointers lead into parsed, so the loop below fills it in place; a key that the entry lacks
  // gives an empty text.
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
  // A multiplier of "1" means no badge, with the percentage shown instead unless it is "0". For
  // "2" the first badge is lit, for other values the second. Coins and gems share one bonusText,
  // so a tile without badges of one kind returns early and leaves that text alone; where both
  // kinds exist, the gem call runs last and decides.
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
  // An unreadable showTimer leaves the group as the tile has it, whereas an unreadable showCount
  // below hides the limit.
  if (std::optional<bool> timer = ParseBool(parsed.showTimer); timer && stack.timerGroup) {
    stack.timerGroup->SetActive(*timer);
  }
  if (stack.limit) {
    stack.limit->SetActive(ParseBool(parsed.showCount).value_or(false));
    SetText(stack.offerLimitMax, "/" + parsed.maxCount);
    // The figure before the slash comes from the held record for this id, the one after it from
    // the server's entry. Without a record the label keeps its text.
    if (IAPElementData* record = elementDataList.Find(parsed.id)) SetText(stack.offerLimit, record->maxCount);
  }
  // Offered 500, rewarded 1000 and multiplier "2" give 500 + 1000 * 2 = 2500. A percentage other
  // than "0" is handled afterwards and replaces that result: 1000 with "20" gives 1200. With "1"
  // and "0" the label stays as it is.
  auto bonus = [&](const platform::Ref<platform::UiLabel>& text, const std::string& multiplier,
                   const std::string& offered, const std::string& rewarded) {
    if (!text) return;
    const long long amount = WholeNumber(rewarded).value_or(0);
    if (multiplier != "1") {
      text->text = std::to_string(WholeNumber(offered).value_or(0) + amount * WholeNumber(multiplier).value_or(0));
    }
    if (percent != "0") {
      const float share = static_cast<float>(WholeNumber(percent).value_or(0)) * (static_cast<float>(amount) / 100.0f);
      // The fraction is dropped, not rounded: 999 with 10 percent is 1098.9 and shows 1098.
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
    // Looks at the slot's own switch, so the count doesn't depend on whether the grid's parents
    // are shown.
    if (gridSpecialOfferPack->Child(i)->ActiveSelf()) ++shown;
  }
  return shown;
}

void IAPMenuUIElements::SetGrid() {
  if (!node().ActiveInHierarchy() || !gridSpecialOfferPack) return;
  // Moves the strip back to its start; one left scrolled would otherwise stay displaced once three
  // or fewer slots turn scrolling off.
  if (auto* rect = gridSpecialOfferPack->GetComponent<platform::UiRect>()) rect->anchoredPosition = {0, 0};
  if (specialOfferScrollRect) specialOfferScrollRect->SetEnabled(ShownSlots() > 3);
}

int IAPMenuUIElements::LayoutVariant() {
  // Until the live-operations switches are read the store shows every pack.
  SwrveManager* liveOps = SwrveManager::Existing();
  return liveOps && SwrveManager::SwitchesRead() ? static_cast<int>(liveOps->iAP_Type) : 2;
}

// Acts on the first two packs of each list: variant 0 shows just the second, 1 hides both and 2
// shows both. Other variants change nothing, and later packs are left alone.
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

// The mark goes through VX_Data, so it belongs to the current account. An absent key reads as
// "False", meaning not shown yet.
bool IAPMenuUIElements::isOfferShown(std::string_view id) {
  return ParseBool(VX_Data::GetString(OfferShownKey(id), "False")).value_or(false);
}

// A popUpId of "-1" means that the entry has no popup. The routines run on the server handler, not
// on this component, which is why DisplayPopup is handed a reference to come back to.
void IAPMenuUIElements::CheckPopupData(const Json& result) {
  ServerIAPHandler* host = ServerIAPHandler::Instance();
  for (const Json& entry : result) {
    const std::string popupId = JsonText(entry, "popUpId");
    if (popupId == "-1" || !host || !IsTrue(entry, "showPopUp")) continue;
    host->StartRoutine(DisplayPopup(platform::Ref<IAPMenuUIElements>(this), entry, popupId));
  }
}

// The entry and the id are taken by value because the routine outlives the loop that starts it;
// references would dangle after the first wait.
platform::Routine IAPMenuUIElements::DisplayPopup(platform::Ref<IAPMenuUIElements> self, Json entry,
                                                  std::string popupId) {
  co_await platform::EndOfFrame();
  co_await platform::Until([] { return !Global::isShowingDailyReward; });
  co_await platform::Until([] { return IAPMenuUIElements::instance() != nullptr; });
  co_await platform::Until([] { return StarterPackLetsPopupsOpen(); });
  // The component may have gone during the waits, so the reference is tested here. Another
  // instance existing by now doesn't replace it.
  if (self) self->ShowPopup(std::move(entry), popupId);
}

void IAPMenuUIElements::ShowPopup(Json entry, const std::string& popupId) {
  // The server's entry serves as the popup's data when the localized document is missing or has no
  // record with this id.
  Json current = entry;
  bool found = false;
  if (std::optional<Json> localized = ServerIAPHandler::LocalizedDocument()) {
    auto popups = localized->find("autoPopupData");
    if (popups != localized->end() && popups->is_array()) {
      for (Json& record : *popups) {
        if (JsonText(record, "id") != popupId) continue;
        // A start date containing "-1" stands for the entry's own date. The change is made in the
        // local copy of the document.
        if (Contains(JsonText(record, "startDate"), "-1")) record["startDate"] = JsonText(entry, "startDate");
        // The search goes on after a match, so if several records share the id, the last one is
        // used.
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
  // The icon and badges are already set by now, so they appear even while a tutorial step keeps
  // the popup itself back.
  if (TutorialStepRunning()) return;
  MainMenuState* title = MainMenuState::instance();
  // Has to be read before OfferShownOnce is set below, or the first popup would also be named an
  // auto popup.
  Global::pitchID = OfferShownOnce                             ? "Auto Popup Pitch"
                    : title && title->isNotEnoughCurrencyPitch ? "Not Enough Currency Pitch"
                                                               : "Special Offer Cta";
  const std::string id = JsonText(current, "id");
  // A popup without showOnLaunch is limited by a stored mark, so it doesn't open again in later
  // sessions of the same account. One with showOnLaunch is limited by OfferShownOnce alone.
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
  // Opens neither over the visible store screen nor during a level. Without a menu system the
  // player counts as outside a level.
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
  // ShowIcon can run again for the same button. Without removing the earlier handler, one tap
  // would run several.
  icon.onClick.RemoveAll(*this);
  icon.node().SetActive(true);
  if (reopen) {
    icon.onClick.Add(*this, [this] {
      PlayTap();
      // ShowPopup returns early while this is set, so it has to be cleared before the cascade is
      // checked again.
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

// Closes an open popup and lets the next one through. The stored per-account marks remain, so
// popups limited to one showing stay limited.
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
  // skuToBuy is filled while a purchase waits for the store to initialise; a call made in that
  // state plays no second tap sound.
  if (skuToBuy.empty()) PlayTap();
  Added.Set(false);
  if (!MenuSystem::CheckInternetConnection()) return;
  previousTypeOfPayer = static_cast<int>(InAppPurchaseScript::typeOfPayer);
  // An operation already being timed keeps its start, so a repeated call doesn't lengthen the
  // timeout.
  if (!isOperationTimerStart) {
    isOperationTimerStart = true;
    operationStartTime = offers::ServerClock();
    unscaleTime = platform::Time::unscaledTime();
    if (InAppPurchaseScript* controller = InAppPurchaseScript::instance()) SetShown(controller->loadingScreen, true);
  }
  if (Purchaser::IsInitialized()) {
    skuToBuy.clear();
    StartRoutine(ItemPurchaseEventTriggered(std::move(productId)));
  } else {
    // Parks the product while initialisation runs. The timeout is already counting, so a store
    // that doesn't get ready still ends in OperationTimedOut.
    skuToBuy = std::move(productId);
    Purchaser::InitializePurchasing();
  }
}

platform::Routine IAPMenuUIElements::ItemPurchaseEventTriggered(std::string productId) {
  // Lets the tap sound finish before the purchase begins. The id is a value parameter, so it
  // survives this wait.
  co_await platform::Until([] { return !SfxPlaying(); });
  InAppPurchaseScript::productSKU = productId;
  InAppPurchaseScript::tapItemSKU = productId;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_initated);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_iap_tapped);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::store_iap_cta_tapped);
  Purchaser::BuyConsumable(productId);
}

void IAPMenuUIElements::Update() {
  // Time without focus doesn't count towards the timeout, so a purchase dialog that takes the
  // focus can stay open.
  if (!hasFocus_ || !isOperationTimerStart) return;
  const double now = platform::Time::unscaledTime();
  // Adds at most one tick per call, however long the gap: after 30 seconds without focus the next
  // call adds 1, not 30. The timeout therefore measures counted seconds, not clock time.
  if (now - unscaleTime < 1) return;
  unscaleTime = now;
  ++tick;
  operationTimer = operationStartTime.AddSeconds(tick);
  if ((operationTimer - operationStartTime).TotalSeconds() >= InAppPurchaseScript::operationTimeOutValue) {
    OperationTimedOut();
  }
}

void IAPMenuUIElements::OperationTimedOut() {
  // Both fields must be reset: a leftover tick would shorten the next operation's timeout, and a
  // running flag would keep Update counting. The rest drops the pending choice of the main store,
  // the offer tiles and the mini store.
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
  // Old tiles go before any of the checks below, so an early return leaves no offers from the
  // previous call standing.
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
    // The slot follows the offer's index, so offer 0 goes to slot 1 and slot 0 stays free for the
    // fixed tile that SetEventUI looks up. An offer of unknown kind leaves its slot unfilled.
    OfferStack* stack = PlaceTile(*tile, static_cast<int>(i) + 1);
    if (!stack) break;
    offerStackList.emplace_back(stack);
    // SetOfferStackValues selects the list again from this number: 0 leads to nonPayerData and 2
    // to payerData, matching the choice above.
    SetOfferStackValues(*stack, static_cast<int>(i), payer == 0 ? 0 : 2);
  }
}

void IAPMenuUIElements::SetOfferStackValues(OfferStack& stack, int offerIndex, int payerType) {
  if (payerType < 0 || payerType > 2 || offerIndex < 0) return;
  const ServerDataConfigHandler& config = ServerDataConfigHandler::Current();
  const std::vector<OfferData>& offers = payerType == 0 ? config.nonPayerData : config.payerData;
  // The index counts offers, not tiles, and one past the end leaves the tile unchanged.
  if (offerIndex >= static_cast<int>(offers.size())) return;
  const OfferData& r = offers[static_cast<std::size_t>(offerIndex)];
  SetText(stack.buyPrice, r.offer_DefaultPrice);
  stack.sku = r.offer_Sku;
  auto fill = [](const platform::Ref<platform::UiLabel>& amount, const platform::Ref<platform::UiLabel>& bonus,
                 const std::array<platform::Ref<platform::Node>, 2>& badges, int value, int multiplier) {
    SetText(amount, std::to_string(value));
    // The multiplier is in hundredths, so 1000 at 300 shows 3000. The product is formed in long
    // long because 10000000 * 300 would exceed an int before the division.
    SetText(bonus, std::to_string(static_cast<long long>(value) * multiplier / 100));
    // Multipliers other than 100, 200 and 300 leave the badges as the tile has them.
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
  // A day of zero or more also proves that summer isn't null, since day is -1 without the event.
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
  // Days after 11 change nothing, -1 restores the plain combo tile, and the rest rebuild the
  // event's tiles.
  if (day > 11) return;
  for (const platform::Ref<OfferStack>& stack : offerStackList) {
    // Tiles with "combo" in their sku are kept standing although the list is emptied; the one in
    // slot 0 is found again below.
    if (!stack || Contains(stack->sku, "combo")) continue;
    if (platform::Node* slot = stack->node().Parent()) slot->SetActive(false);
    platform::Destroy(stack->node());
  }
  offerStackList.clear();
  OfferStack* fixed = nullptr;
  if (gridSpecialOfferPack && gridSpecialOfferPack->ChildCount() > 0) {
    fixed = gridSpecialOfferPack->Child(0)->GetComponentInChildren<OfferStack>(true);
  }
  // The anniversary form lights the second badges and shows timer and limit; the plain form lights
  // the first and hides both. The price label is set even when slot 0 holds no tile.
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
  // The old tiles are already gone here, so offline the event shows no store-only packs.
  if (!MenuSystem::CheckInternetConnection()) return;
  const int payer = static_cast<int>(InAppPurchaseScript::typeOfPayer);
  if (payer < 0 || payer > 2) return;
  // From day 5 on, payers of either kind get the anniversary combo in the fixed tile.
  if (payer != 0 && day > 4) {
    relabel("combo_pack_pu_anniversary_offer", true, 300000, 2250);
    if (fixed) {
      // Shows the purchases left out of 10: after 3 the label reads "7".
      SetText(fixed->offerLimit, std::to_string(10 - save::pending::OfferBuyCount.Get()));
      offerStackList.emplace_back(fixed);
    }
  }
  // The store-only packs, coin and gem by turns, keep their tile's own values.
  const int n = std::clamp(storeOnlyPacks, 0, 4);
  // With the full four packs, slots 1 to 4 get coin, gem, coin, gem. Slot 0 is skipped because it
  // belongs to the fixed tile.
  for (int i = 0; i < n; ++i) {
    OfferStack* stack = PlaceTile(i % 2 == 1 ? specialOfferGemObject : specialOfferCoinObject, i + 1);
    if (!stack) break;
    offerStackList.emplace_back(stack);
  }
}

void OfferStack::Start() {
  if (!buyButton) return;
  platform::Ref<OfferStack> self(this);
  // The sku is read at the tap, not when the handler is added, so a tile relabelled later buys its
  // new product.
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
