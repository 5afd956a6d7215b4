/*
 * Runs the channel's video rewards in three steps: a button raises a waiting flag and asks the
 * plug-in for a video, the answer swaps the offer for a result panel, and a settlement pays what
 * that panel shows. The coin and gem amounts are drawn when an offer opens and kept in fields, so
 * the offer, the result and the payment read the same number. The preferential amounts are read
 * from the mini store's statics instead. KeepOut goes up with an opened offer and comes down when
 * the offer is closed or its reward is settled.
 */
#include "offers/advertising.h"

#include "channel/channel_statistics.h"
#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "offers/offer_labels.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system_nodes.h"
#include "store/mini_store_script.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

PluginHalvorn* Channel() { return PluginHalvorn::Instance(); }

void AskForVideo(PluginHalvorn::RewardVideo placement) {
  if (PluginHalvorn* channel = Channel()) channel->ActiveRewardVideo(placement);
}

}  // namespace

Advertising* Advertising::Instance() { return platform::Instance<Advertising>::Get(); }

void Advertising::Awake() { platform::Instance<Advertising>::Set(this); }
void Advertising::OnDestroy() {
  // The slot is cleared by its current holder alone, so the late destruction of an older panel
  // does not drop a newer one.
  if (Instance() == this) platform::Instance<Advertising>::Set(nullptr);
}

// An offer keeps its amount for a minute after it opens, and until a collection.
void Advertising::WatchTheAds(int butt) {
  // 0 is the coin offer and 1 the gem offer; another index leaves before a timer starts.
  if (butt != 0 && butt != 1) return;
  const bool gems = butt == 1;
  // Opened at 0 s and again at 40 s, the offer still shows its first amount, and the routine from
  // 0 s allows a new draw at 60 s.
  StartRoutine(gems ? AllowGemRedraw() : AllowCoinRedraw());
  bool& mayDraw = gems ? gemkongzhi : kongzhi;
  if (mayDraw) {
    if (gems) {
      gemNumber = rolls.Range(1, kMaxGems + 1);
    } else {
      coinNumber = rolls.Range(1, kMaxCoins + 1);
    }
  }
  SetShown(KeepOut, true);
  SetShown(Advertising_Coin, !gems);
  SetShown(Advertising_Gem, gems);
  if (PluginHalvorn* channel = Channel()) channel->ActiveBanner();
  offers::SetLabel(gems ? Gem_1 : Coin_1, std::to_string(gems ? gemNumber : coinNumber));
  // Locked after the draw, so closing and reopening the offer cannot be used to roll for a better
  // amount.
  mayDraw = false;
}

void Advertising::OnExit_1(int butt) {
  SetShown(KeepOut, false);
  if (butt == 1) {
    SetShown(Advertising_Gem, false);
    gemkongzhi = false;
  } else if (butt == 0) {
    SetShown(Advertising_Coin, false);
    kongzhi = false;
  }
}

platform::Routine Advertising::AllowCoinRedraw() {
  co_await platform::Seconds(kRedrawSeconds);
  kongzhi = true;
}

platform::Routine Advertising::AllowGemRedraw() {
  co_await platform::Seconds(kRedrawSeconds);
  gemkongzhi = true;
}

void Advertising::CoinAdvertisingButton() {
  if (PluginHalvorn* channel = Channel()) channel->Data_Event(ChannelStatistics::kCoinAd);
  // Raised before the request goes out, so an answer that comes during the call already finds it
  // set.
  coinGG = true;
  AskForVideo(PluginHalvorn::RewardVideo::kCoinOffer);
}

void Advertising::GemAdvertisingButton() {
  gemGG = true;
  if (PluginHalvorn* channel = Channel()) channel->Data_Event(ChannelStatistics::kGemAd);
  AskForVideo(PluginHalvorn::RewardVideo::kGemOffer);
}

void Advertising::CoinOrGemAdvertisingButton() {
  if (PluginHalvorn* channel = Channel()) channel->Data_Event(ChannelStatistics::kOfferAd);
  coinorgem = true;
  AskForVideo(PluginHalvorn::RewardVideo::kPreferentialOffer);
}

void Advertising::CoinAdvertising() {
  // The request is answered here, but nothing is paid until CoinSettlement.
  coinGG = false;
  SetShown(Advertising_Coin, false);
  SetShown(Coin_settlement, true);
  offers::SetLabel(Coin, std::to_string(coinNumber));
}

void Advertising::GemAdvertising() {
  gemGG = false;
  SetShown(Advertising_Gem, false);
  SetShown(Gem_settlement, true);
  offers::SetLabel(Gem, std::to_string(gemNumber));
}

void Advertising::CoinOrGemAdvertising() {
  coinorgem = false;
  SetShown(CoinOrGem, true);
  offers::SetLabel(coin, std::to_string(MiniStoreScript::coinorgemNumber));
  offers::SetLabel(gem, std::to_string(MiniStoreScript::coinorgemNumber_1));
}

void Advertising::RefreshHud() {
  offers::SetLabel(menuHudTotalCoins, std::to_string(GameManager::TC()));
  offers::SetLabel(menuHudTotalGolds, std::to_string(GameManager::TG()));
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

void Advertising::Save() {
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// A result panel pays once: it closes with the payment.
void Advertising::CoinSettlement() {
  if (!Shown(Coin_settlement)) return;
  if (PluginHalvorn* channel = Channel()) channel->Data_UseItem(coinNumber, ChannelStatistics::kCoinAdReward);
  GameManager::AddTC(coinNumber);
  // The save follows the payment, so it takes in the new total: 300 coins and a reward of 120 are
  // saved as 420.
  Save();
  RefreshHud();
  SetShown(Coin_settlement, false);
  SetShown(KeepOut, false);
  // Either settlement unlocks both offers, so the next opening draws at once instead of waiting
  // out the minute.
  kongzhi = true;
  gemkongzhi = true;
}

void Advertising::GemSettlement() {
  if (!Shown(Gem_settlement)) return;
  if (PluginHalvorn* channel = Channel()) channel->Data_UseItem(gemNumber, ChannelStatistics::kGemAdReward);
  GameManager::AddTG(gemNumber);
  Save();
  RefreshHud();
  SetShown(Gem_settlement, false);
  SetShown(KeepOut, false);
  kongzhi = true;
  gemkongzhi = true;
}

void Advertising::CoinOrGemSettlement() {
  if (!Shown(CoinOrGem)) return;
  // Read once, so the report and the payment agree even if the mini store's statics change during
  // the calls.
  const int coins = MiniStoreScript::coinorgemNumber;
  const int gems = MiniStoreScript::coinorgemNumber_1;
  if (PluginHalvorn* channel = Channel()) {
    channel->Data_UseItem(coins, ChannelStatistics::kOfferAdCoins);
    channel->Data_UseItem(gems, ChannelStatistics::kOfferAdGems);
  }
  GameManager::AddTC(coins);
  GameManager::AddTG(gems);
  Save();
  RefreshHud();
  SetShown(Outer_BG, false);
  SetShown(Mainstore, false);
  SetShown(CoinOrGem, false);
}

void Advertising::TestingInterface() { SetShown(city, true); }
void Advertising::Dome() { SetShown(city, false); }

}  // namespace kalvette
