#include "store/mini_store_script.h"

#include <charconv>

#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

int Amount(const platform::Ref<platform::UiLabel>& label) {
  if (!label) return 0;
  std::string digits;
  for (char c : label->text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

MiniStoreScript* MiniStoreScript::instance() { return platform::Instance<MiniStoreScript>::Get(); }

void MiniStoreScript::Awake() {
  if (!platform::Instance<MiniStoreScript>::Get()) platform::Instance<MiniStoreScript>::Set(this);
}

// TODO(offers): the store configuration's two packs; without it the scene's texts say what they hold.
void MiniStoreScript::Start() { ReadAmountsFromTexts(); }

void MiniStoreScript::ReadAmountsFromTexts() {
  coinsOne = Amount(coinOneText);
  coinsTwo = Amount(coinTwoText);
  gemsOne = Amount(gemOneText);
  gemsTwo = Amount(gemTwoText);
}

bool MiniStoreScript::IsOpen() const { return node().ChildCount() > 0 && node().Child(0)->ActiveSelf(); }

void MiniStoreScript::DisplayMiniStore() {
  if (node().ChildCount() > 0) node().Child(0)->SetActive(true);
  if (dim) dim->SetEnabled(true);
}

void MiniStoreScript::DisableMiniStore() {
  if (node().ChildCount() > 0) node().Child(0)->SetActive(false);
  if (dim) dim->SetEnabled(false);
}

void MiniStoreScript::OnPurchase(int packIndex) {
  if (packIndex != 0 && packIndex != 1) return;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  gemItem = true;
  buycoinorgems = packIndex;
  InAppPurchaseScript::productSKU = std::string(kProductPrefix) + std::to_string(packIndex);
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->Purchase(*InAppPurchaseScript::productSKU);
}

void MiniStoreScript::BuyCoinOrGems(int packIndex) {
  gemItem = false;
  valToBuy = -1;
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  if (!store || (packIndex != 0 && packIndex != 1)) return;
  const PackRequested pack = packIndex == 0 ? PackRequested::combo_pack_cms_5 : PackRequested::combo_pack_cms_10;
  try {
    store->UpdateCoinsAndGoldAfterAnim(pack);
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::Payer;
    if (PluginHalvorn* bridge = PluginHalvorn::Instance()) {
      bridge->FinishPaidOrder(PayOrder::kCombo, packIndex, packIndex == 0 ? coinsOne : coinsTwo);
    }
  } catch (const std::exception& error) {
    platform::LogWarning("the grant of combo pack {} failed ({}); the order is kept", packIndex, error.what());
  }
  DisableMiniStore();
}

}  // namespace kalvette
