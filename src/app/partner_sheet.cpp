/*
 * Shows the partner's payment sheet and video window over the game, following the state kept by
 * the sandbox's channel plug-in. ShowPartnerSheets builds one canvas that survives scene changes,
 * and later calls only hand it another plug-in. Its component reads the plug-in on every update:
 * an open payment fills and shows the sheet, and remaining video polls show the video window. A
 * button sends its answer to the plug-in and hides nothing itself; the sheet goes once the plug-in
 * reports no open payment. The plug-in is held by plain pointer, so it must live as long as the
 * component uses it.
 */
#include "app/partner_sheet.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/month_card_pictures.h"
#include "shell/arabic_shaper.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"
#include "state/stored_settings.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/mini_store_script.h"
#include "store/store_menu_state.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kTop;
using Answer = sandbox::PaymentSheet::Answer;

// Over everything the game shows, its notices too.
constexpr int kSortOrder = 950;
// Shared by the builders and by Fill, which sets the rows' positions again and must keep them at
// this height.
constexpr float kRowY = -24;  // the pack's contents, under the sheet's top edge

// Thousands grouped with commas.
std::string Grouped(int value) {
  // Commas go in from the right, so an insertion does not shift the places still to come: 1234567
  // gets one at 4, then at 1, and becomes 1,234,567. Up to three digits stay as they are.
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// What an order of the game's products holds, as the game grants it.
PurchaseValue Contents(const sandbox::OpenPayment& payment) {
  // Kind 1 is a coin pack, 2 a gem pack, 3 the month card and 4 one of the mini store's two packs.
  // The month card and unknown packs give an empty value.
  if (payment.kind == 1) {
    if (auto pack = InAppPurchaseScript::CoinPackFor(payment.pack))
      return InAppPurchaseScript::AddedBy(*pack).value_or(PurchaseValue{});
  }
  if (payment.kind == 2) {
    if (auto pack = InAppPurchaseScript::GemPackFor(payment.pack))
      return InAppPurchaseScript::AddedBy(*pack).value_or(PurchaseValue{});
  }
  if (payment.kind == 4 && payment.pack == 0) return {MiniStoreScript::coinsOne, MiniStoreScript::gemsOne};
  if (payment.kind == 4 && payment.pack == 1) return {MiniStoreScript::coinsTwo, MiniStoreScript::gemsTwo};
  return {};
}

// The price the store's own card asks for the pack, or none when no card sells it.
std::string CardPrice(const sandbox::OpenPayment& payment) {
  if (payment.kind == 3) return std::string(sandbox::kMonthCardPrice);
  if (payment.kind == 4) return payment.pack == 0 ? MiniStoreScript::priceStringOne : MiniStoreScript::priceStringTwo;
  // Coin and gem prices are read from the store's own labels, so they are found only while the
  // store's elements exist.
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  if (!store || (payment.kind != 1 && payment.kind != 2)) return {};
  const auto& buttons = StoreMenuState::kPackButtons;
  // The pack is looked up by value, and its place in the list picks the label. With six buttons,
  // the second one would be label 1 for coins and label 7 for gems.
  const auto slot = std::find(buttons.begin(), buttons.end(), payment.pack);
  if (slot == buttons.end()) return {};
  // The coin cards' prices come first, the gem cards' after them.
  const std::size_t at =
      static_cast<std::size_t>(slot - buttons.begin()) + (payment.kind == 2 ? buttons.size() : std::size_t{0});
  // With no label for the card the price is left empty, and ProductLine then leaves it out.
  if (at >= store->priceLabel.size() || !store->priceLabel[at]) return {};
  return store->priceLabel[at]->text;
}

// The line under the amounts: what the pack is and what it costs, as the store shows them.
std::string ProductLine(const sandbox::OpenPayment& payment) {
  static constexpr std::pair<int, const char*> kNames[] = {{1, "storeCoinsTab"}, {2, "storeGemsTab"}};
  std::string line;
  for (auto [kind, key] : kNames)
    if (payment.kind == kind) line = Localization::Get(key);
  const std::string price = CardPrice(payment);
  // Kinds without a name, such as the month card, show the price alone, with no leading spaces.
  if (!price.empty()) line += (line.empty() ? "" : "  ") + price;
  // Shaped after the name and price are joined, since this text is set directly and does not pass
  // through LocalizeLabel.
  return Global::oldLanguageSelected.Get() == "Arabic" ? ArabicShaper::Shape(line) : line;
}

// Brings the windows into line with the plug-in on each update. The builders fill the references,
// and each is tested before use, so an element that is not there is skipped.
class PartnerSheets : public platform::Component {
 public:
  sandbox::ChannelPlugin* plugin = nullptr;
  platform::Ref<platform::Node> payment, video;
  platform::Ref<platform::Node> coinRow, gemRow, monthRow;
  platform::Ref<platform::UiLabel> coins, gems, product;
  platform::Ref<platform::UiImage> videoFill;

  void Update() override {
    if (!plugin) return;
    const std::optional<sandbox::OpenPayment>& open = plugin->Sheet();
    // The texts are rewritten when a sheet opens or its product changes, not on every frame.
    // Closing empties shown_, so the same product is filled in afresh when it opens again.
    if (open && (!shown_ || shown_->product != open->product)) Fill(*open);
    shown_ = open;
    if (payment && payment->ActiveSelf() != open.has_value()) payment->SetActive(open.has_value());
    const int left = plugin->VideoPollsLeft();
    if (video && video->ActiveSelf() != (left > 0)) video->SetActive(left > 0);
    // With 3 of 12 polls left the bar stands at 0.75. Taking the larger number as the divisor
    // keeps the result from falling below zero when more polls are left than the total says.
    if (videoFill && left > 0)
      videoFill->fillAmount = 1.f - static_cast<float>(left) / static_cast<float>(std::max(left, plugin->VideoPolls()));
  }

 private:
  void Fill(const sandbox::OpenPayment& open) {
    const PurchaseValue contents = Contents(open);
    const bool month = open.kind == 3;
    if (coinRow) coinRow->SetActive(!month && contents.coins > 0);
    if (gemRow) gemRow->SetActive(!month && contents.gems > 0);
    if (monthRow) monthRow->SetActive(month);
    if (coins) coins->text = Grouped(contents.coins);
    if (gems) gems->text = Grouped(contents.gems);
    if (product) product->text = ProductLine(open);
    // One row sits in the middle; two share the line.
    const bool both = !month && contents.coins > 0 && contents.gems > 0;
    // The pairs hold pointers to the references, hence the double dereference. With both rows
    // shown, centres 240 apart leave a gap of 20 between rows 220 wide; a single row goes to 0.
    for (auto [row, x] : {std::pair{&coinRow, -120.f}, std::pair{&gemRow, 120.f}})
      if (platform::UiRect* rect = *row ? (*row)->GetComponent<platform::UiRect>() : nullptr)
        rect->anchoredPosition = {both ? x : 0.f, kRowY};
  }
  // The payment seen by the last update, or empty if none was open.
  std::optional<sandbox::OpenPayment> shown_;
};

// Holds the one set of sheets, and is empty until the first has been built.
platform::Ref<PartnerSheets>& Sheets() {
  static platform::Ref<PartnerSheets> sheets;
  return sheets;
}

// Returns the row's node, which Fill shows or hides, and passes the amount's label out through
// text for Fill to write.
platform::Node& Row(platform::Node& content, std::string name, kit::Icon icon, platform::Ref<platform::UiLabel>& text) {
  platform::UiRect& row = kit::AddRect(content, std::move(name), kTop, {0, kRowY}, {220, 56});
  kit::AddIcon(row.node(), "Icon", icon, 52, kit::at::kLeft, {8, 0});
  platform::UiRect& box = kit::AddRect(row.node(), "Amount", kit::at::kLeft, {68, 0}, {150, 56});
  text = platform::Ref<platform::UiLabel>(&kit::AddLabel(box.node(), "Text", "0", kit::TextRole::kCounter));
  return row.node();
}

void AddAnswer(platform::Node& parent, PartnerSheets& sheets, const char* name, const char* key, kit::ButtonKind kind,
               float x, Answer answer) {
  kit::Button button = kit::AddButton(parent, name, {.kind = kind, .text = " ", .size = {170, 64}}, kCenter, {x, 0});
  if (button.label) {
    // Translations differ in length while the button's width is fixed.
    button.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*button.label, key);
  }
  platform::Ref<PartnerSheets> owner = &sheets;
  // The click holds a checked reference instead of a plain one, so it does nothing once the
  // component is gone. The plug-in is read at the click, so a replaced one gets the answer.
  button.button.onClick.Add(sheets, [owner, answer] {
    if (owner && owner->plugin) owner->plugin->Decide(answer);
  });
}

void BuildPayment(platform::Node& root, PartnerSheets& sheets) {
  // No close button: the sheet is left through one of the three answers, so the plug-in gets a
  // decision.
  kit::Popup popup = kit::AddPopup(root, "PaymentSheet", {.title = " ", .size = {640, 480}, .closeButton = false});
  TitleLinks::LocalizeLabel(popup.title, "partnerPayTitle");
  platform::Node& content = popup.content;
  sheets.coinRow = &Row(content, "Coins", kit::Icon::kCoin, sheets.coins);
  sheets.gemRow = &Row(content, "Gems", kit::Icon::kGem, sheets.gems);
  // Takes the same place as the coin and gem rows, because Fill hides those two for a month card.
  platform::UiRect& month = kit::AddRect(content, "MonthCard", kTop, {0, kRowY}, {440, 56});
  TitleLinks::LocalizeLabel(kit::AddLabel(month.node(), "Text", "", kit::TextRole::kHeading), "partnerMonthCard");
  sheets.monthRow = &month.node();
  platform::UiRect& product = kit::AddRect(content, "Product", kTop, {0, -92}, {520, 44});
  platform::UiLabel& productText = kit::AddLabel(product.node(), "Text", "", kit::TextRole::kSmall);
  productText.style.shrinkToFit = true;  // the pack's name and price: Arabic's taller letters need the room
  productText.style.minSize = 14;
  sheets.product = platform::Ref<platform::UiLabel>(&productText);
  platform::UiRect& note = kit::AddRect(content, "Note", kTop, {0, -134}, {540, 56});
  TitleLinks::LocalizeLabel(kit::AddLabel(note.node(), "Text", "", kit::TextRole::kBody), "partnerPayNote");
  // Three buttons 170 wide, 190 apart, take 550 of the 580 here.
  platform::UiRect& buttons = kit::AddRect(content, "Answers", kBottom, {0, 26}, {580, 70});
  AddAnswer(buttons.node(), sheets, "SheetCancel", "partnerCancel", kit::ButtonKind::kOther, -190, Answer::kCancel);
  AddAnswer(buttons.node(), sheets, "SheetFail", "partnerFail", kit::ButtonKind::kClose, 0, Answer::kFail);
  AddAnswer(buttons.node(), sheets, "SheetPay", "partnerPay", kit::ButtonKind::kGo, 190, Answer::kPay);
  // The popup's outer node is kept, not its content, so hiding it takes the title and frame away
  // as well.
  sheets.payment = &popup.node;
}

void BuildVideo(platform::Node& root, PartnerSheets& sheets) {
  kit::Popup popup = kit::AddPopup(root, "VideoSheet", {.title = " ", .size = {560, 340}, .closeButton = false});
  TitleLinks::LocalizeLabel(popup.title, "partnerVideoTitle");
  platform::UiRect& line = kit::AddRect(popup.content, "Text", kTop, {0, -20}, {480, 100});
  TitleLinks::LocalizeLabel(kit::AddLabel(line.node(), "Text", "", kit::TextRole::kBody), "partnerVideoText");
  kit::ProgressBar bar = kit::AddProgressBar(popup.content, "Progress", kBottom, {0, 36}, {400, 40}, true);
  // Progress is shown by the fill alone.
  bar.label.text.clear();
  sheets.videoFill = &bar.fill;
  sheets.video = &popup.node;
}

}  // namespace

// The first call needs an active scene; without one nothing is built, and a later call tries
// again.
void ShowPartnerSheets(sandbox::ChannelPlugin& plugin) {
  platform::Ref<PartnerSheets>& sheets = Sheets();
  if (sheets) {
    // The canvas is still there, so only the source changes and the next update reads the new
    // plug-in.
    sheets->plugin = &plugin;
    return;
  }
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (!scene) return;
  platform::UiCanvas& canvas = kit::AddCanvas(*scene, "PartnerSheets", kSortOrder);
  platform::Node& root = canvas.node();
  PartnerSheets& built = root.AddComponent<PartnerSheets>();
  built.plugin = &plugin;
  BuildPayment(root, built);
  BuildVideo(root, built);
  // Without this the sheets would go with the scene they were built in, and a payment could not
  // stay open across a scene change.
  platform::SceneManager::DontDestroyOnLoad(root);
  sheets = &built;
  // Sets both windows to the plug-in's state at once instead of waiting for the next frame.
  built.Update();
}

}  // namespace kalvette
