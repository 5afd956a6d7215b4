/*
 * Builds the widgets for the map's gifts and notices and hands them to the CitySelectionState that
 * drives them. Each function creates its nodes, binds the buttons to that state's click methods
 * and stores references in its rewards or stats block, through which the state later shows, hides
 * and fills them. No game rules live here: the gift amounts are read from Global and the rest is
 * layout. AddDailyBonusControls has to run before AddStatHelp, which looks up the bonus row that
 * the former stores.
 */
#include "map/city_map_rewards_view.h"

#include "map/city_selection_state.h"
#include "map/map_view_kit.h"
#include "state/global_tables.h"

namespace kalvette {
namespace {

using mapview::Amount;
using mapview::Bind;
using mapview::Go;
using mapview::PopupOn;
using mapview::RefTo;

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopLeft;
using kit::at::kTopRight;

constexpr int kRewardSortOrder = 96;  // over the map's popups, under the menu HUD's level-up
constexpr int kHelpSortOrder = 74;    // over the stat screen

// A gift: a heading, a line of text, the gems, and one claim button.
platform::Ref<platform::Node> AddGift(platform::Scene& scene, CitySelectionState& s, std::string name,
                                      std::string title, std::string body, int gems,
                                      void (CitySelectionState::*claim)()) {
  kit::Popup popup = PopupOn(scene, std::move(name), std::move(title), {620, 460}, kRewardSortOrder, false);
  mapview::Text(popup.content, "Text", std::move(body), kit::TextRole::kBody, kTop, {0, -24}, {540, 110});
  platform::UiLabel& amount = Amount(popup.content, "Gems", kit::Icon::kGem, kCenter, {-40, -6});
  // Written once, while the popup is built, so the amounts in Global must be in place before
  // AddRewardPopups runs. The claim methods read Global again at the tap.
  amount.text = std::to_string(gems);
  kit::Button button = Go(popup.content, "ClaimButton", "mapClaim", kBottom, {0, 12});
  Bind(s, button.button, claim);
  return RefTo(popup.node);
}

}  // namespace

// The three gifts differ only in their texts, amount and claim method, so AddGift builds them all.
// The support notice gives nothing and is built by hand, with an OK button in place of a claim.
void AddRewardPopups(platform::Scene& scene, CitySelectionState& s) {
  RewardPopups& r = s.rewards;
  r.welcomeBackRewardPopUp =
      AddGift(scene, s, "WelcomeBackRewardPopUp", "mapWelcomeBackTitle", "mapWelcomeBackText",
              Global::welcomeBackRewardAmount, &CitySelectionState::OnClickClaimWelcomeBackReward);
  r.freshUserGemRewardPopup =
      AddGift(scene, s, "FreshUserGemRewardPopup", "mapFreshUserTitle", "mapFreshUserText",
              Global::gemValueForFreshUserReward, &CitySelectionState::OnClickClaimForFreshUserRewardPopup);
  r.dataLossRewardPopUp =
      AddGift(scene, s, "DataLossRewardPopUp", "mapDataLossTitle", "mapDataLossText", Global::gemValueForDataLossReward,
              &CitySelectionState::OnClickClaimForDataLossRewardPopup);

  kit::Popup support = PopupOn(scene, "CustomerSupportPopup", "mapSupportTitle", {620, 420}, kRewardSortOrder, false);
  mapview::Text(support.content, "Text", "mapSupportText", kit::TextRole::kBody, kTop, {0, -24}, {540, 160});
  kit::Button ok = Go(support.content, "OkButton", "ok", kBottom, {0, 12});
  Bind(s, ok.button, &CitySelectionState::DisableCustomerSupportPopup);
  r.customerSupportPopup = RefTo(support.node);
}

// The claim button and the countdown bar share the row's bottom right corner and a width of 196,
// so they are meant to take turns. Both start inactive, and ShowDailyBonus picks which one
// appears.
void AddDailyBonusControls(platform::Node& row, CitySelectionState& s) {
  StatScreen& st = s.stats;
  st.dailyBonusRow = RefTo(row);
  kit::Button claim =
      Go(row, "DailyBonusClaimButton", "mapClaim", kit::at::kBottomRight, {0, 0}, kit::ButtonKind::kGo, {196, 56});
  claim.label->style.minSize = 14;
  Bind(s, claim.button, &CitySelectionState::OnClickDailyBonusClaimButton);
  claim.node.SetActive(false);
  st.dailyBonusClaimButton = RefTo(claim.node);
  kit::ProgressBar bar = kit::AddProgressBar(row, "DailyBonusTimerBar", kit::at::kBottomRight, {0, 10}, {196, 40});
  // The bar's own label serves as the countdown text. It starts empty and is filled by the timer
  // routine.
  bar.label.text = "";
  st.dailyBonusTimerProgressBarBG = RefTo(bar.node);
  st.dailyBonusTimerProgressBar = RefTo(bar.fill);
  st.dailyBonusTimer = RefTo(bar.label);
  bar.node.SetActive(false);
}

void AddStatHelp(platform::Scene& scene, platform::Node& page, CitySelectionState& s) {
  // Help buttons beside the rows they explain: the bonus, the upgrades, the levels. The bonus's stands in
  // its row, so that it goes when the street pays no bonus rather than explaining nothing.
  struct Help {
    const char* name;
    glm::vec2 anchor;
    glm::vec2 at;
    void (*open)(CitySelectionState&);
    // False unless an entry says otherwise, so the upgrade and level buttons stand on the page.
    bool inBonusRow = false;
  };
  // The number each entry passes picks the text in OnClickShowHelpPopUp, so the two lists must
  // keep the same order. The lambdas capture nothing, which lets them be stored as plain function
  // pointers in a constant table.
  static constexpr Help kHelp[] = {
      {"HelpDailyBonus", kTopLeft, {0, -4}, [](CitySelectionState& c) { c.OnClickShowHelpPopUp(0); }, true},
      {"HelpUpgrades", kTopRight, {-20, -8}, [](CitySelectionState& c) { c.OnClickShowHelpPopUp(1); }},
      {"HelpLevels", kTopLeft, {332, -8}, [](CitySelectionState& c) { c.OnClickShowHelpPopUp(2); }},
  };
  CitySelectionState* owner = &s;
  for (const Help& h : kHelp) {
    platform::Node* row = s.stats.dailyBonusRow.Get();
    // If no bonus row has been stored yet, the bonus button falls back to the page and would no
    // longer hide along with the row.
    platform::Node& parent = h.inBonusRow && row ? *row : page;
    // A small round info button: the kit's buttons are finger-sized and would cover the rows.
    platform::UiRect& spot = kit::AddRect(parent, h.name, h.anchor, h.at, {48, 48});
    kit::AddImage(spot.node(), "RoundButtonInfo", true);
    kit::AddImage(kit::AddRect(spot.node(), "Icon", kCenter, {0, 2}, {30, 30}).node(), "GlyphInfo");
    auto& button = spot.node().AddComponent<platform::UiButton>();
    auto open = h.open;
    // The pointer and the function are captured by value, so the handler does not depend on this
    // function's locals after it returns. The state itself must still exist when the button is
    // tapped.
    button.onClick.Add(s, [owner, open] { open(*owner); });
  }
  // Tall enough that the OK button stands below the text box rather than over its last line.
  kit::Popup popup = PopupOn(scene, "LevelRewardPopUp", "mapHelpTitle", {560, 420}, kHelpSortOrder);
  // The close button and the OK button below run the same method, so both ways out behave alike.
  Bind(s, *popup.close, &CitySelectionState::OnClickCloseHelpPopUp);
  // Empty until a help button is tapped, when OnClickShowHelpPopUp writes the chosen text into it.
  platform::UiLabel& info =
      mapview::Text(popup.content, "InfoText", "", kit::TextRole::kBody, kTop, {0, -24}, {480, 150});
  kit::Button ok = Go(popup.content, "OkButton", "ok", kBottom, {0, 12});
  Bind(s, ok.button, &CitySelectionState::OnClickCloseHelpPopUp);
  s.stats.levelRewardPopUp = RefTo(popup.node);
  s.stats.infoText = RefTo(info);
}

// The balloon is a child of the grid, placed from its bottom left corner, so its position is
// relative to the grid and not to the screen. A tap opens a notice and nothing else.
void AddHotAirBalloon(platform::Node& grid, CitySelectionState& s) {
  platform::UiRect& spot = kit::AddRect(grid, "HotAirBalloon", kit::at::kBottomLeft, {804, 540}, {96, 134});
  kit::AddImage(spot.node(), "HotAirBalloon", true);
  auto& button = spot.node().AddComponent<platform::UiButton>();
  Bind(s, button, &CitySelectionState::OnClickHotAirBalloon);
  s.rewards.hotAirBalloon = RefTo(spot.node());
}

}  // namespace kalvette
