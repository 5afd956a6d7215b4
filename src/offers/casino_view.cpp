/*
 * Builds the casino page and hands its nodes to CasinoState and SlotMachine as references, so
 * neither has to search the tree for them. The bets, back and store taps go to CasinoState, the
 * free spin to the AdManager. The canvas starts hidden and is shown through slotMachineUI.
 * ConnectCasinoFreeSpin has to run after the build and finds the free-spin nodes by the names
 * given here, so a rename in one place alone leaves a reference unset without any error.
 */
#include "offers/casino_view.h"

#include "map/map_view_kit.h"
#include "offers/ad_manager.h"
#include "offers/casino_state.h"
#include "offers/slot_machine.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopLeft;

// The not-enough-coins popup takes this plus 5, to lie over the page.
constexpr int kSortOrder = 40;
constexpr float kRow = 88;  // reference pixels between a reel's cells

}  // namespace

void BuildCasinoView(platform::Scene& scene, CasinoState& screen) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_Casino", kSortOrder);
  platform::Node& screenRoot = kit::AddFill(canvas.node(), "CasinoScreen").node();
  kit::AddImage(screenRoot, "Dimmer", true);
  platform::Node& root = kit::AddFill(screenRoot, "Page", {0, 0, 0, 110}).node();
  kit::Popup page = kit::AddPopup(root, "SlotMachinePage", {.title = " ", .size = {900, 560}, .closeButton = false});
  // The page borrows the look of a popup but stays open; the canvas does the showing and hiding.
  page.node.SetActive(true);
  // The reference is to the canvas, not the page, so hiding it takes the dimmer, the reels and the
  // back button together.
  screen.slotMachineUI = mapview::RefTo(canvas.node());

  // The machine gets a node of its own instead of one under the canvas, so it is not deactivated
  // along with the page.
  platform::Node& machineNode = scene.CreateNode("SlotMachine");
  SlotMachine& machine = machineNode.AddComponent<SlotMachine>();
  screen.slotMachineManagerScript = mapview::RefTo(machine);
  machine.slotMachineTitleText = mapview::RefTo(page.title);
  // The same pitch that sizes the window and the win row, so the cells can line up with both.
  machine.cellHeight = kRow;

  // Three reels side by side; each shows three of its six cells, the win row in the middle.
  platform::UiRect& window = kit::AddRect(page.content, "Reels", kTop, {0, -16}, {540, 3 * kRow + 20});
  kit::AddImage(window.node(), "Card");
  // The window is 3 * 88 + 20 = 284 high, so this centred row of 88 has one full row and a margin
  // of 10 above it and below it.
  platform::UiRect& winRow = kit::AddRect(window.node(), "WinRow", kCenter, {0, 0}, {540, kRow});
  kit::AddImage(winRow.node(), "CardSelected");
  for (int l = 0; l < SlotMachine::kLines; ++l) {
    // The reels stand at -170, 0 and 170 about the centre; with a width of 150 that leaves 20
    // between neighbours.
    platform::UiRect& reel =
        kit::AddRect(window.node(), "Line" + std::to_string(l + 1), kCenter, {(l - 1) * 170.0f, 0}, {150, 3 * kRow});
    for (int type = 0; type < Line::kCells; ++type) {
      // The cells of a reel all start on the same spot at its centre; the machine holds them and
      // the row height to spread them out.
      platform::UiRect& cell = kit::AddRect(reel.node(), Line::CellName(type), kCenter, {0, 0}, {76, 76});
      kit::AddImage(cell.node(), "Slot" + Line::CellName(type));
      machine.cells[static_cast<std::size_t>(l)][static_cast<std::size_t>(type)] = mapview::RefTo(cell.node());
    }
  }

  // The prize on its way to the counter.
  platform::UiRect& prize = kit::AddRect(page.content, "Prize", kBottom, {0, 96}, {220, 60});
  kit::AddImage(prize.node(), "PriceTag");
  platform::UiImage& coin = kit::AddIcon(prize.node(), "Coin", kit::Icon::kCoin, 40, kit::at::kLeft, {14, 0});
  platform::UiImage& gem = kit::AddIcon(prize.node(), "Gem", kit::Icon::kGem, 40, kit::at::kLeft, {14, 0});
  // Both icons lie on the same spot, so the machine gets each one separately and can show the one
  // that fits the prize.
  machine.rewardCoinIcon = mapview::RefTo(coin.node());
  machine.rewardGemIcon = mapview::RefTo(gem.node());
  machine.rewardAmount = mapview::RefTo(
      mapview::Text(prize.node(), "Amount", "", kit::TextRole::kCounter, kit::at::kLeft, {60, 0}, {150, 48}, true));
  machine.rewardAnimation = mapview::RefTo(prize.node());
  prize.node().SetActive(false);

  // The bets.
  for (int i = 0; i < 3; ++i) {
    // Name and caption come from BetOf, the same source as the charge, so a button cannot show
    // another price than it takes. Bet100, Bet200 and Bet500 stand at -230, 0 and 230.
    kit::Button bet = kit::AddButton(page.content, "Bet" + std::to_string(CasinoState::BetOf(i)),
                                     {.kind = kit::ButtonKind::kGo,
                                      .text = std::to_string(CasinoState::BetOf(i)),
                                      .icon = "IconCoin",
                                      .size = {200, 76}},
                                     kBottom, {(i - 1) * 230.0f, 14});
    CasinoState* owner = &screen;
    // The index is captured by value; a reference to i would dangle once the loop ends.
    bet.button.onClick.Add(screen, [owner, i] { owner->OnClickSlotMachineButton(i); });
    machine.betButtons[static_cast<std::size_t>(i)] = mapview::RefTo(bet.node);
  }

  // The free spin for a video, beside the reels; its grey twin carries the cool-down.
  platform::UiRect& free = kit::AddRect(page.content, "FreeSpin", kRight, {-2, 30}, {152, 250});
  platform::UiRect& video = kit::AddRect(free.node(), "Video", kTop, {0, 0}, {72, 72});
  kit::AddImage(video.node(), "IconCoinVideo");
  mapview::Text(free.node(), "FreeSpinText", "casinoFreeSpin", kit::TextRole::kSmall, kTop, {0, -76}, {152, 56});
  kit::Button lit = kit::AddButton(free.node(), "FreeSpinButton",
                                   {.kind = kit::ButtonKind::kGo, .text = " ", .size = {152, 76}}, kBottom, {0, 20});
  if (lit.label) {
    lit.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*lit.label, "casinoFree");
  }
  lit.button.onClick.Add(lit.button, [] {
    // Looked up at each tap, so the page can be built before an AdManager exists.
    if (AdManager* ads = AdManager::instance()) ads->ShowAdForFreeSpin();
  });
  kit::Button grey =
      kit::AddButton(free.node(), "FreeSpinGrey",
                     {.kind = kit::ButtonKind::kUnavailable, .text = "-h:-m:-s", .size = {152, 76}}, kBottom, {0, 20});
  if (grey.label) grey.label->style.shrinkToFit = true;
  // The twin has the lit button's place and size, so just one of them may show; the page starts
  // with the lit one.
  grey.node.SetActive(false);

  kit::Button back = kit::AddButton(screenRoot, "CasinoBack", {.kind = kit::ButtonKind::kOther, .icon = "GlyphBack"},
                                    kTopLeft, {14, -136});
  mapview::Bind(screen, back.button, &CasinoState::OnBack);
  screen.backButton = mapview::RefTo(back.node);

  // Too few coins for the bet.
  kit::Popup shortOf =
      mapview::PopupOn(scene, "CasinoNotEnoughCoins", "casinoNotEnoughTitle", {560, 390}, kSortOrder + 5, true);
  mapview::Text(shortOf.content, "Text", "casinoNotEnoughText", kit::TextRole::kBody, kTop, {0, -20}, {480, 110});
  mapview::Bind(screen, *shortOf.close, &CasinoState::OnCloseTextPopUp);
  kit::Button store = mapview::Go(shortOf.content, "StoreButton", "casinoToStore", kBottom, {0, 14});
  mapview::Bind(screen, store.button, &CasinoState::OnClickStoreState);
  screen.textPopUp = mapview::RefTo(shortOf.node);
  if (platform::Node* own = shortOf.node.Parent()) own->SetActive(true);  // the popup alone shows and hides
  canvas.node().SetActive(false);
}

void ConnectCasinoFreeSpin(const CasinoState& screen, AdManager& ads) {
  // slotMachineUI is set by BuildCasinoView; called before it, this finds no page and connects
  // nothing.
  platform::Node* page = screen.slotMachineUI.Get();
  platform::Node* free = page ? page->FindDeep("FreeSpin") : nullptr;
  if (!free) return;
  // Each part is looked up by itself, so a missing one leaves the references of the others intact.
  if (platform::Node* lit = free->FindDeep("FreeSpinButton")) {
    ads.freeSpinEnabledButton = platform::Ref<platform::Node>(lit);
    ads.freeSpinFreeText = lit->GetComponentInChildren<platform::UiLabel>(true);
  }
  if (platform::Node* grey = free->FindDeep("FreeSpinGrey")) {
    ads.freeSpinDisabledButton = platform::Ref<platform::Node>(grey);
    // The grey button is still inactive after the build, so the search is told to take in inactive
    // nodes.
    ads.freeSpinTimer = grey->GetComponentInChildren<platform::UiLabel>(true);
  }
  if (platform::Node* text = free->FindDeep("FreeSpinText")) {
    ads.freeSpinText = text->GetComponentInChildren<platform::UiLabel>(true);
  }
}

}  // namespace kalvette
