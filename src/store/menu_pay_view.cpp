/*
 * Builds the order screen's nodes on four canvases and wires them to one MenuPay component. Each
 * builder creates its panel, stores references in MenuPay's fields and routes the button taps to
 * MenuPay's methods. From then on MenuPay alone decides what shows. The result layers, the two
 * panels and the blocker all start hidden, while the component sits on a node of its own outside
 * those canvases.
 */
#include "store/menu_pay_view.h"

#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_input_field.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"
#include "store/menu_pay.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kTop;

// Over the store, which opens the order-number panel, and over the HUD: the
// order-number panel, the verify panel over it, the blocker over both, and
// the result layers on top.
constexpr int kSortOrder = MenuPay::kBackKeyLayer;
// With kBackKeyLayer at 60 the order-number panel comes to 57, the verify panel to 58 and the
// blocker to 59. The three offsets must stay distinct and in this order, or the blocker would no
// longer cover both panels.
constexpr int kInputSortOrder = kSortOrder - 3;
constexpr int kVerifySortOrder = kSortOrder - 2;
constexpr int kBlockerSortOrder = kSortOrder - 1;

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

// An empty key leaves the label blank and unlocalised. The error line needs that, because
// MenuPay::Message writes its text at run time.
platform::UiLabel& Text(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
  platform::UiRect& box = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiLabel& label = kit::AddLabel(box.node(), "Text", "", role);
  if (!key.empty()) TitleLinks::LocalizeLabel(label, key);
  return label;
}

kit::Button Labelled(platform::Node& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 at,
                     kit::ButtonKind kind = kit::ButtonKind::kGo) {
  kit::Button b = kit::AddButton(parent, std::move(name), {.kind = kind, .text = " ", .size = {220, 80}}, anchor, at);
  if (b.label) {
    // The button keeps its 220 by 80 size in every language, so a long translation has to shrink
    // instead.
    b.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*b.label, std::move(key));
  }
  return b;
}

// One result layer: its line, and (but for the waiting one) the button that closes it.
platform::Node& AddLayer(platform::Node& content, MenuPay& pay, std::string name, std::string key,
                         void (MenuPay::*close)()) {
  platform::Node& layer = kit::AddFill(content, std::move(name)).node();
  Text(layer, "Line", key, kit::TextRole::kHeading, kTop, {0, -24}, {440, 90});
  // A null handler means no button: the waiting layer must stay until an answer replaces it.
  if (close) {
    kit::Button ok = Labelled(layer, "OK", "ok", kBottom, {0, 16});
    platform::Ref<MenuPay> owner = &pay;
    // The handler is a member pointer, so one builder serves every layer; the reference is tested
    // before the call, as MenuPay may be gone by then.
    ok.button.onClick.Add(pay, [owner, close] {
      if (owner) (owner.Get()->*close)();
    });
  }
  layer.SetActive(false);
  return layer;
}

void AddLayers(platform::Node& root, MenuPay& pay) {
  kit::Popup popup = kit::AddPopup(root, "PayLayers", {.title = " ", .size = {560, 370}, .closeButton = false});
  // These layers follow every purchase, not only an order typed in again, so their title names no missing goods.
  TitleLinks::LocalizeLabel(popup.title, "payOrderTitle");
  pay.Mask = RefTo(popup.node);
  // The dimmed background is wired once for all layers. OnClickAllClose does the sorting out: it
  // closes only while Succeed or UpLose shows, so a tap cannot dismiss a payment still being
  // waited for.
  popup.dim.node().AddComponent<platform::UiButton>().onClick.Add(pay, [owner = platform::Ref<MenuPay>(&pay)] {
    if (owner) owner->OnClickAllClose();
  });
  pay.Loading = RefTo(AddLayer(popup.content, pay, "Loading", "payWaiting", nullptr));
  pay.Succeed = RefTo(AddLayer(popup.content, pay, "Succeed", "paySucceeded", &MenuPay::OnClickSucceed));
  pay.UpLose = RefTo(AddLayer(popup.content, pay, "UpLose", "payFailed", &MenuPay::OnClickUpLose));
  // BuyFail shares UpLose's text but needs its own handler. OpenLayer and StopLayer never hide
  // BuyFail, so OnClickBuyFailLayer has to switch off the layer as well as the mask, or it would
  // show again with the next payment.
  pay.BuyFail = RefTo(AddLayer(popup.content, pay, "BuyFail", "payFailed", &MenuPay::OnClickBuyFailLayer));
}

void AddInputPanel(platform::Scene& scene, MenuPay& pay) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_PayInput", kInputSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "PayInput", {.title = " ", .size = {640, 450}});
  TitleLinks::LocalizeLabel(popup.title, "payTitle");
  platform::Ref<MenuPay> owner = &pay;
  if (popup.close) {
    popup.close->onClick.Add(pay, [owner] {
      if (owner) owner->CloseInputIDLayer();
    });
  }
  Text(popup.content, "Text", "payText", kit::TextRole::kBody, kTop, {0, -16}, {540, 80});
  platform::UiRect& field = kit::AddRect(popup.content, "InputText", kCenter, {0, 36}, {460, 70});
  kit::AddImage(field.node(), "ProgressFrame", true);
  platform::UiLabel& typed = kit::AddLabel(field.node(), "Typed", "", kit::TextRole::kCounter, {20, 8, 20, 8});
  auto& input = field.node().AddComponent<platform::UiInputField>();
  input.textLabel = RefTo(typed);
  input.raycastTarget = true;
  // The limit counts what is typed, including surrounding blanks, which OnClickYanZhen trims only
  // afterwards.
  input.characterLimit = 64;
  pay.InputText = RefTo(input);
  platform::UiLabel& error = Text(popup.content, "ErrorText", "", kit::TextRole::kSmall, kCenter, {0, -22}, {540, 36});
  pay.ErrorText = RefTo(error);
  kit::Button check = Labelled(popup.content, "Check", "payCheck", kBottom, {-125, 14});
  check.button.onClick.Add(pay, [owner] {
    if (owner) owner->OnClickYanZhen();
  });
  // The verify panel opens over this one, which stays open beneath it. When nothing is pending,
  // OnClickVerifyPay closes the upper panel and writes its message into this panel's error line.
  kit::Button last = Labelled(popup.content, "LastPayment", "payLast", kBottom, {125, 14}, kit::ButtonKind::kOther);
  last.button.onClick.Add(pay, [owner] {
    if (owner) owner->OpenVerifyPay();
  });
  pay.PayInput = RefTo(popup.node);
  canvas.node().SetActive(false);
}

void AddVerifyPanel(platform::Scene& scene, MenuPay& pay) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_VerifyPay", kVerifySortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "VerifyPay", {.title = " ", .size = {600, 380}});
  TitleLinks::LocalizeLabel(popup.title, "payLastTitle");
  platform::Ref<MenuPay> owner = &pay;
  if (popup.close) {
    popup.close->onClick.Add(pay, [owner] {
      if (owner) owner->CloseMyVerifyPay();
    });
    // Kept apart from the panel because CloseMyVerifyPay hides the button itself; OpenVerifyPay
    // has to show it again.
    pay.GuanBiBtn = RefTo(popup.close->node());
  }
  Text(popup.content, "Text", "payLastText", kit::TextRole::kBody, kTop, {0, -20}, {520, 130});
  kit::Button check = Labelled(popup.content, "Check", "payCheck", kBottom, {0, 18});
  check.button.onClick.Add(pay, [owner] {
    if (owner) owner->OnClickVerifyPay();
  });
  pay.PayMask = RefTo(popup.node);
  canvas.node().SetActive(false);
}

// While a check runs neither panel takes touches, and the spinner turns.
void AddBlocker(platform::Scene& scene, MenuPay& pay) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_PayBlocker", kBlockerSortOrder);
  platform::UiRect& blocker = kit::AddFill(canvas.node(), "PingbiBtn");
  platform::UiImage& shade = blocker.node().AddComponent<platform::UiImage>();
  shade.color = platform::Color::Hex(0x1a0f0a, 0.25f);
  // The shade catches the touches meant for the panels at 57 and 58. The result layers at 60 lie
  // above it and can still be tapped.
  shade.raycastTarget = true;
  platform::UiImage& spinner = kit::AddIcon(blocker.node(), "PizzLoad", kit::Icon::kClock, 72, kCenter, {0, 0});
  pay.PingbiBtn = RefTo(blocker.node());
  pay.PizzLoad = RefTo(spinner.node());
  // Only this node is hidden, not its canvas: MenuPay switches the blocker with SetShown, while
  // the panels go through SetShownWithParent.
  blocker.node().SetActive(false);
}

}  // namespace

MenuPay& BuildMenuPayView(platform::Scene& scene) {
  // The screen's own object stays active, so its checks run while every layer is hidden.
  MenuPay& pay = scene.CreateNode("Menu HUD").AddComponent<MenuPay>();
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_MenuPay", kSortOrder);
  AddLayers(canvas.node(), pay);
  canvas.node().SetActive(false);
  AddInputPanel(scene, pay);
  AddVerifyPanel(scene, pay);
  AddBlocker(scene, pay);
  return pay;
}

}  // namespace kalvette
