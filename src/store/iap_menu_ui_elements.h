#pragma once
// The store's element component, on the store panel of a menu scene: the
// coin and gem pack items, the offers grid and its tiles, and the offer
// logic behind them. About once a second the offer cascade checks the store
// configuration's "offerData" levels against the player and the clock and,
// when the live offers change, rebuilds the tiles and asks for their popups.
// It also guards a store-list offer purchase with a 30-second time-out.
//
// In this edition the configuration is never published, so the cascade has
// no document and the grid stays empty; the offer purchase waits on the
// platform store, which never gets ready, and always times out.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_scroll_view.h"
#include "startup/offer_sheet.h"
#include "state/records.h"
#include "state/stored.h"
#include "store/offer_stack.h"

namespace kalvette {

// One coin or gem pack item of the store.
struct IAPElement {
  platform::Ref<platform::Node> element;
  platform::Ref<platform::Node> popularLabel;
  platform::Ref<platform::Node> offerReward;
  // The pack's picture and its card; the store configuration's art may replace their sprites.
  platform::Ref<platform::UiImage> coinOrGemImage;
  platform::Ref<platform::UiImage> bg;
};

// One extra slot of the store list, whose words the store configuration writes.
struct IAPExtraSlot {
  platform::Ref<platform::UiImage> textImage;
  platform::Ref<platform::UiImage> bgImage;
  platform::Ref<platform::UiLabel> title;
  platform::Ref<platform::UiLabel> subTitle;
  platform::Ref<platform::UiLabel> buttonText;
};

// What the cascade keeps of one offer for the running game.
struct IAPElementData {
  std::string id;
  std::string maxCount = "0";  // remaining purchases
  std::string startDate;
  bool isExpired = false;  // its end has been handled
};

struct IAPElementList {
  std::vector<IAPElementData> list;
  IAPElementData* Find(std::string_view id);
  // {"list":[{"id":...,"maxCount":...,"startDate":...,"isExpired":...}]}
  nlohmann::ordered_json ToJson() const;
};

class IAPMenuUIElements : public platform::Component {
 public:
  using Json = nlohmann::json;

  static IAPMenuUIElements* instance();

  // --- the pack items and their texts ---
  std::vector<platform::Ref<platform::UiLabel>> priceLabel;
  std::vector<platform::Ref<platform::UiLabel>> coinValueText;
  std::vector<platform::Ref<platform::UiLabel>> gemValueText;
  std::vector<IAPElement> coinElements;
  std::vector<IAPElement> gemElements;
  std::vector<IAPExtraSlot> elementExtraSlot;
  platform::Ref<platform::UiLabel> iapCoinTabTimerText;
  platform::Ref<platform::UiLabel> iapGemTabTimerText;
  platform::Ref<platform::Node> coinTabOfferEnds;
  platform::Ref<platform::Node> gemTabOfferEnds;
  platform::Ref<platform::Node> starterPackExtraCoinLabel;
  platform::Ref<platform::Node> starterPackExtraGemLabel;
  std::vector<platform::Ref<platform::Node>> offerPackExtraCoinLabel;
  std::vector<platform::Ref<platform::Node>> offerPackExtraGemLabel;
  std::vector<platform::Ref<platform::Node>> coinPackExtraLabel;
  std::vector<platform::Ref<platform::Node>> gemPackExtraLabel;
  platform::Ref<platform::Node> thanksGivingDecoration;

  // --- the offers grid: its children are the slots that hold the tiles ---
  platform::Ref<platform::Node> gridSpecialOfferPack;
  platform::Ref<platform::UiScrollView> specialOfferScrollRect;
  // The tile of each kind, copied into a slot for each offer.
  platform::Ref<platform::Node> specialOfferCoinObject;
  platform::Ref<platform::Node> specialOfferGemObject;
  platform::Ref<platform::Node> specialOfferComboObject;
  platform::Ref<platform::Node> specialOfferBonusObject;
  std::vector<platform::Ref<OfferStack>> offerStackList;      // combo and summer tiles
  std::vector<platform::Ref<OfferStack>> offerStackElements;  // the cascade's tiles, in result order
  std::vector<OfferStackElement> offerStackElementData;       // their entries, same positions

  // --- the cascade ---
  static constexpr Stored<Int> CascadePriority{"CascadePriorityVal", 0};
  static inline IAPElementList elementDataList;
  // Keeps the offers' remaining purchases in the save.
  static void SaveOfferData();
  static inline bool OfferShownOnce = false;
  static inline PopupDetails presentPopupDetails;  // the last offer popup opened
  static inline int launchTime = 1;
  Json prevFinalList = Json::array();
  Json modifiedList = Json::array();
  std::string isItemExpired;

  // (Re)starts the periodic check on the store configuration's kept host.
  void SetCascadeData();
  // One pass over the document's "offerData".
  void CheckCascadeData(const Json* document);
  // The same over the configuration's document as loaded, parsed anew; an
  // empty previous result first, so the pass rebuilds the tiles.
  void RecheckCascade();
  static int GetNoOfPriorities(const Json& offers);
  static Json GetPriorityList(int level, const Json& offers);
  bool ValidateList(Json& entries);
  // Two results are the same offers when they hold the same ids in the same order.
  static bool CheckLists(const Json& first, const Json& second);
  static int setPlayerPrefValues(std::string_view id, int count);

  // --- the tiles ---
  void InstantiateCascadeList(const Json& result);
  void SetEventStackValues(OfferStack& stack, int position, const Json& entry);
  void SetGrid();
  // Which of the first two coin and gem items the store layout shows.
  void ReArrangeIAPStack(int variant);
  static int LayoutVariant();
  int ShownSlots() const;

  // --- the popups ---
  void CheckPopupData(const Json& result);
  void ShowPopup(Json entry, const std::string& popupId);
  void ResetPopupData();
  // The offer icon with the store art's picture: a tap reopens the popup, or opens the store's offers tab.
  void ShowIcon(const std::string& sprite, bool reopen);
  // The counters' offer badges (and the party-bus screen's tags).
  void ShowOfferBadges(bool shown);
  static bool isOfferShown(std::string_view id);
  static std::string OfferShownKey(std::string_view id);

  // --- a store-list offer purchase and its time-out ---
  static inline std::string skuToBuy;
  static constexpr Stored<Flag> Added{"Added", false};
  void PurchaseOffer(std::string productId);
  bool isOperationTimerStart = false;
  platform::DateTime operationStartTime;
  platform::DateTime operationTimer;
  int tick = 0;
  double unscaleTime = 0;
  int previousTypeOfPayer = 0;
  int offerPercent = 0;

  // --- the older combo and summer tiles ---
  void SetOfferUI();
  void SetOfferStackValues(OfferStack& stack, int offerIndex, int payerType);
  void SetEventUI();
  // The same for a summer offer day (-1: none) whose record holds that many store-only packs.
  void SetEventUI(int day, int storeOnlyPacks);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override { hasFocus_ = focused; }

 private:
  platform::Routine CheckOfferChanges(platform::Ref<IAPMenuUIElements> self);
  platform::Routine DisplayPopup(platform::Ref<IAPMenuUIElements> self, Json entry, std::string popupId);
  platform::Routine ItemPurchaseEventTriggered(std::string productId);
  void MarkEnded(const Json& offers, const Json& result);
  void OperationTimedOut();
  OfferStack* PlaceTile(const platform::Ref<platform::Node>& tile, int slot);
  bool hasFocus_ = true;
};

// The text of a document value: a string as it stands, anything else as JSON.
std::string JsonText(const nlohmann::json& entry, std::string_view key);
// A whole number written as text, or none.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace kalvette
