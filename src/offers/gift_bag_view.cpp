/*
 * Builds two popups on one canvas, the code entry and the gift panel, and connects both to a
 * single GiftBag. The GiftBag sits on a node of its own, so hiding either popup does not switch it
 * off. Confirm leads to the code check, which opens the second popup, and the claim button there
 * pays the gift.
 */
#include "offers/gift_bag_view.h"

#include "map/map_view_kit.h"
#include "offers/gift_bag.h"
#include "platform/ui_input_field.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kTop;

constexpr int kSortOrder = 97;  // over the map and its reward popups

// The three hints share one spot in the middle of the page and start hidden; GiftBag shows the one
// that fits the result.
platform::Ref<platform::Node> Hint(platform::Node& page, std::string name, std::string key) {
  platform::UiRect& spot = kit::AddRect(page, std::move(name), kCenter, {0, -46}, {520, 58});
  kit::AddImage(spot.node(), "Toast");
  TitleLinks::LocalizeLabel(kit::AddLabel(spot.node(), "Text", "", kit::TextRole::kSmall, {20, 6, 20, 6}, true),
                            std::move(key));
  spot.node().SetActive(false);
  return mapview::RefTo(spot.node());
}

}  // namespace

GiftBag& BuildGiftBagView(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_GiftBag", kSortOrder);
  GiftBag& bag = scene.CreateNode("GiftBag").AddComponent<GiftBag>();
  kit::Popup popup = kit::AddPopup(canvas.node(), "GiftBagPopUp", {.title = " ", .size = {640, 480}});
  TitleLinks::LocalizeLabel(popup.title, "giftCodeTitle");
  bag.inputName_1 = mapview::RefTo(popup.node);
  mapview::Bind(bag, *popup.close, &GiftBag::colose);

  platform::UiRect& box = kit::AddRect(popup.content, "GiftBox", kTop, {0, -8}, {84, 84});
  kit::AddImage(box.node(), "DailyGiftBox");
  platform::UiRect& field = kit::AddRect(popup.content, "CodeField", kCenter, {0, 30}, {460, 70});
  kit::AddImage(field.node(), "ProgressFrame", true);
  // The typed text and the placeholder have the same insets, so they occupy the same place in the
  // field. Both must exist before the input component is given its references.
  platform::UiLabel& typed = kit::AddLabel(field.node(), "Typed", "", kit::TextRole::kCounter, {20, 8, 20, 8});
  platform::UiLabel& placeholder =
      kit::AddLabel(field.node(), "Placeholder", "", kit::TextRole::kSmall, {20, 8, 20, 8});
  TitleLinks::LocalizeLabel(placeholder, "giftCodePlaceholder");
  auto& input = field.node().AddComponent<platform::UiInputField>();
  input.textLabel = mapview::RefTo(typed);
  input.placeholder = mapview::RefTo(placeholder);
  input.raycastTarget = true;
  // Typed input stops at 32 characters, so a valid code set by the program's settings has to fit
  // within that.
  input.characterLimit = 32;
  bag.inputName = mapview::RefTo(input);
  bag.tishi = Hint(popup.content, "WrongHint", "giftCodeWrong");
  bag.tishi_1 = Hint(popup.content, "EmptyHint", "giftCodeEmpty");
  bag.tishi_2 = Hint(popup.content, "UsedHint", "giftCodeUsed");
  kit::Button confirm = mapview::Go(popup.content, "ConfirmButton", "giftCodeConfirm", kBottom, {0, 14});
  mapview::Bind(bag, confirm.button, &GiftBag::cheshiyixia);

  // The gift's own panel over the code's.
  kit::Popup reward =
      kit::AddPopup(canvas.node(), "GiftRewardPopUp", {.title = " ", .size = {560, 400}, .closeButton = false});
  TitleLinks::LocalizeLabel(reward.title, "giftCodeRewardTitle");
  // GiftBag shows and hides the panel and its content together, and takes either being visible as
  // an open reward, so both references are needed.
  bag.Jiemian[0] = mapview::RefTo(reward.node);
  bag.Jiemian[1] = mapview::RefTo(reward.content);
  platform::UiRect& present = kit::AddRect(reward.content, "Present", kTop, {0, -10}, {96, 96});
  kit::AddImage(present.node(), "DailyGiftBox");
  // Index 0 is coins and index 1 gems, the order of GiftBag's `jiangli`. The amounts are written
  // when a valid code is entered, not here.
  bag.xiangshi[0] = mapview::RefTo(mapview::Amount(reward.content, "Coins", kit::Icon::kCoin, kCenter, {-110, -14}));
  bag.xiangshi[1] = mapview::RefTo(mapview::Amount(reward.content, "Gems", kit::Icon::kGem, kCenter, {110, -14}));
  kit::Button claim = mapview::Go(reward.content, "GiftClaimButton", "mapClaim", kBottom, {0, 14});
  mapview::Bind(bag, claim.button, &GiftBag::LinQuLB);
  return bag;
}

}  // namespace kalvette
