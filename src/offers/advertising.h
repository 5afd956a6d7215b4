#pragma once
// The channel's reward panel: an offer of a random number of coins, one of a
// random number of gems, and the preferential offer of the mini store's coins
// and gems together. The player opens an offer, watches a video through the
// channel plug-in, and collects the amount on a result panel. Each collection
// is paid and saved in the same frame.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/ui_label.h"

namespace kalvette {

class Advertising : public platform::Component {
 public:
  static constexpr int kMaxCoins = 1250;
  static constexpr int kMaxGems = 5;
  static constexpr double kRedrawSeconds = 60;

  static Advertising* Instance();

  int coinNumber = 0;
  int gemNumber = 0;
  bool kongzhi = true;     // the coin offer may draw a new amount
  bool gemkongzhi = true;  // the gem offer may draw a new amount
  // Requests that wait for the plug-in's answer.
  static inline bool coinGG = false;
  static inline bool gemGG = false;
  static inline bool coinorgem = false;
  static void ResetRunStatics() { coinGG = gemGG = coinorgem = false; }

  platform::Ref<platform::Node> KeepOut;
  platform::Ref<platform::Node> Advertising_Coin;
  platform::Ref<platform::Node> Advertising_Gem;
  platform::Ref<platform::UiLabel> Coin_1;
  platform::Ref<platform::UiLabel> Gem_1;
  platform::Ref<platform::Node> Coin_settlement;
  platform::Ref<platform::Node> Gem_settlement;
  platform::Ref<platform::UiLabel> Coin;
  platform::Ref<platform::UiLabel> Gem;
  platform::Ref<platform::Node> CoinOrGem;
  platform::Ref<platform::UiLabel> coin;
  platform::Ref<platform::UiLabel> gem;
  platform::Ref<platform::Node> Outer_BG;
  platform::Ref<platform::Node> Mainstore;
  platform::Ref<platform::Node> city;
  // The menu HUD's counters, refreshed by a collection.
  platform::Ref<platform::UiLabel> menuHudTotalCoins;
  platform::Ref<platform::UiLabel> menuHudTotalGolds;

  void Awake() override;
  void OnDestroy() override;

  void WatchTheAds(int butt);
  void OnExit_1(int butt);
  void CoinAdvertisingButton();
  void GemAdvertisingButton();
  void CoinOrGemAdvertisingButton();
  // Watched videos, from the plug-in.
  void CoinAdvertising();
  void GemAdvertising();
  void CoinOrGemAdvertising();
  void CoinSettlement();
  void GemSettlement();
  void CoinOrGemSettlement();
  void TestingInterface();
  void Dome();

  // The panel's own chance, apart from the game's.
  platform::Random rolls{0x5eed7a11u};

 private:
  platform::Routine AllowCoinRedraw();
  platform::Routine AllowGemRedraw();
  void RefreshHud();
  void Save();
};

}  // namespace kalvette
