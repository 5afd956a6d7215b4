// The plug-in's messages: what the bridge does with each.

#include <utility>

#include "channel/channel_keys.h"
#include "channel/plugin_halvorn.h"
#include "channel/sign_in.h"
#include "level/level_result_state.h"
#include "offers/advertising.h"
#include "offers/gem_advertisement.h"
#include "offers/lucky_draw.h"
#include "platform/log.h"
#include "platform/services.h"
#include "quests/daily_quest_ui_handler.h"
#include "store/in_app_purchase_script.h"
#include "store/mini_store_script.h"

namespace kalvette {

// Awake walks this table once and registers a listener per row, so a new message needs a row here
// as well as a handler. The ReadAndroidPayID row goes to the variant that holds the question back
// until this login's save is in place; the bool method of that name asks at once.
const std::vector<PluginHalvorn::MessageRow>& PluginHalvorn::Messages() {
  using P = PluginHalvorn;
  static const std::vector<MessageRow> kRows = {
      {"LoginSuccessCallBack", &P::LoginSuccessCallBack},
      {"LoginCancelCallBack", &P::LoginCancelCallBack},
      {"QuickSDK_Yes", &P::QuickSDK_Yes},
      {"ChannelGame_Logout", &P::ChannelGame_Logout},
      {"ChannelGame_LogoutChange", &P::ChannelGame_LogoutChange},
      {"PurchaseSuccessCallBack", &P::PurchaseSuccessCallBack},
      {"PurchaseFailedCallBack", &P::PurchaseFailedCallBack},
      {"GetPlayerPayResult", &P::GetPlayerPayResult},
      {"GetPlayerPayResultJY", &P::GetPlayerPayResultJY},
      {"GetPlayerPayResultXM", &P::GetPlayerPayResultXM},
      {"GetPlayerPayFail", &P::GetPlayerPayFail},
      {"SavePlayerPayData", &P::SavePlayerPayData},
      {"DeletePlayerPayData", &P::DeletePlayerPayData},
      {"SavePlayerPayMonthData", &P::SavePlayerPayMonthData},
      {"DeletePlayerPayMonthData", &P::DeletePlayerPayMonthData},
      {"GetHuaWeiBuDanData", &P::GetHuaWeiBuDanData},
      {"SendPayTongJi", &P::SendPayTongJi},
      {"SendPayTongJiHW", &P::SendPayTongJiHW},
      {"AdShowSuccessCallBack", &P::AdShowSuccessCallBack},
      {"AdShowError", &P::AdShowError},
      {"AdShowFailedCallBack", &P::AdShowFailedCallBack},
      {"AdLoadSuccessCallBack", &P::AdLoadSuccessCallBack},
      {"AdLoadFailedCallBack", &P::AdLoadFailedCallBack},
      {"onFunctionCallBack", &P::onFunctionCallBack},
      {"ProductionIDCallBack", &P::ProductionIDCallBack},
      {"ReadAndroidPayID", &P::ReadAndroidPayIDMessage},
  };
  return kRows;
}

// The login itself reaches the splash scene as its own message.
void PluginHalvorn::LoginSuccessCallBack(std::string_view) { platform::LogInfo("channel login succeeded"); }
void PluginHalvorn::LoginCancelCallBack(std::string_view) { platform::LogInfo("channel login cancelled"); }

void PluginHalvorn::QuickSDK_Yes(std::string_view) {
  platform::Services::Prefs().SetInt(ChannelKeys::kPlayerSucceedEnter, 1);
}

void PluginHalvorn::ChannelGame_Logout(std::string_view) { Logout(); }

// The id is stored before Logout because Logout loads the splash scene, which enters this account
// and then clears the field. The bridge itself is spared by Logout, so the value survives the
// change of scene.
void PluginHalvorn::ChannelGame_LogoutChange(std::string_view accountId) {
  UsetChangeID = accountId;
  Logout();
}

// The store marked what is being bought before it called Purchase.
void PluginHalvorn::PurchaseSuccessCallBack(std::string_view text) {
  platform::LogInfo("purchase paid: {}", text);
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  // One message grants at most one pack. The marks are tried in a fixed order: coins, gems, the
  // mini store, then comboOrder, so a coin mark that is still set wins over the rest.
  if (store && store->coins) {
    coin = store->buycoins;
    store->BuyCoins(coin);
  } else if (store && store->gems) {
    gem = store->buygems;
    store->BuyGems(gem);
  } else if (MiniStoreScript* mini = MiniStoreScript::instance(); mini && mini->gemItem) {
    coinorgem = mini->buycoinorgems;
    mini->BuyCoinOrGems(coinorgem);
    return;  // A combo pack is no first recharge.
  } else if (comboOrder >= 0) {
    // The order is taken out before the grant, so a repeated message finds none: with comboOrder
    // 2, pack 2 is granted and comboOrder is already -1. Zero is a valid pack, which is why -1
    // stands for none.
    coinorgem = std::exchange(comboOrder, -1);
    MiniStoreScript::PurchaseSuccess(coinorgem, MiniStoreScript::kSkus[coinorgem]);
    return;
  } else {
    // With nothing marked there is nothing to grant, and no first recharge is registered either.
    return;
  }
  // Reached after a coin or gem pack only. Calling it on each such purchase is fine, since it
  // returns early once its key is set.
  RegisterFirstRecharge();
}

// A failed or abandoned payment leaves nothing marked, so a later success
// cannot grant the pack tapped here.
void PluginHalvorn::PurchaseFailedCallBack(std::string_view text) {
  platform::LogInfo("purchase failed: {}", text);
  if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) store->ClearMarks();
  if (MiniStoreScript* mini = MiniStoreScript::instance()) mini->gemItem = false;
}

// A watched video pays the request it answers, once: the placement that
// asked for the video last, while its request still waits. A second message
// for the same video, or one nobody asked for, pays nothing.
void PluginHalvorn::AdShowSuccessCallBack(std::string_view text) {
  platform::LogInfo("advertisement shown: {}", text);
  using V = RewardVideo;
  // The request is taken and cleared before anything is paid, so a second message reads kNone and
  // matches no branch below.
  const RewardVideo asked = std::exchange(videoAsked_, V::kNone);
  Advertising* panel = Advertising::Instance();
  LuckyDraw* wheel = LuckyDraw::instance();
  // A branch needs both the placement that asked and that screen's own flag. For the three offers
  // the flag is cleared even when the panel is gone; the reward is then dropped rather than kept
  // for later.
  if (asked == V::kCoinOffer && Advertising::coinGG) {
    if (panel) panel->CoinAdvertising();
    Advertising::coinGG = false;
  } else if (asked == V::kGemOffer && Advertising::gemGG) {
    if (panel) panel->GemAdvertising();
    Advertising::gemGG = false;
  } else if (asked == V::kPreferentialOffer && Advertising::coinorgem) {
    if (panel) panel->CoinOrGemAdvertising();
    Advertising::coinorgem = false;
  } else if (asked == V::kLevelDouble && LevelResultState::locks) {
    LevelResultState::PayDoubleEarnings();
  } else if (asked == V::kSignInDouble && SignIn::sign_in) {
    if (SignIn* calendar = SignIn::instance.Get()) {
      calendar->DoubleClickButton();
    } else {
      // Without a calendar to take the reward, the flag is cleared here so that it does not
      // outlive the request. The daily quests and the wheel do the same below.
      SignIn::sign_in = false;
    }
  } else if (asked == V::kDailyRefresh && DailyQuestUIHandler::daily) {
    if (DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance()) {
      quests->RefreshedDailyAdvertising();
    } else {
      DailyQuestUIHandler::daily = false;
    }
  } else if (asked == V::kLuckyDraw && LuckyDraw::draw) {
    if (wheel) {
      wheel->SetTime();
    } else {
      LuckyDraw::draw = false;
    }
  } else if (asked == V::kLuckyDouble && LuckyDraw::doubleReceive) {
    if (wheel) {
      wheel->DoubleReceiveButton();
    } else {
      LuckyDraw::doubleReceive = false;
    }
  } else if (asked == V::kGemVideo) {
    // The gem video has no flag of its own; the count from GetSignNum decides instead, and a count
    // equal to kDailyLimit still pays. The count is copied to signNum before the reward call.
    Gem_Advertisement* tv = Gem_Advertisement::Instance();
    const int count = Gem_Advertisement::GetSignNum();
    if (tv && count <= Gem_Advertisement::kDailyLimit) {
      tv->signNum = count;
      tv->Gem_AD_JL();
    }
  }
}

// Clears the flag of one placement only, unlike AdShowError, which ends them all.
// ActiveRewardVideo calls it when a different placement takes over, and overwrites videoAsked_
// itself afterwards.
void PluginHalvorn::DropRequest(RewardVideo asked) {
  using V = RewardVideo;
  switch (asked) {
    case V::kCoinOffer:
      Advertising::coinGG = false;
      break;
    case V::kGemOffer:
      Advertising::gemGG = false;
      break;
    case V::kPreferentialOffer:
      Advertising::coinorgem = false;
      break;
    case V::kLevelDouble:
      LevelResultState::locks = false;
      break;
    case V::kDailyRefresh:
      DailyQuestUIHandler::daily = false;
      break;
    case V::kSignInDouble:
      SignIn::sign_in = false;
      break;
    case V::kLuckyDraw:
      LuckyDraw::VideoFailed();
      break;
    case V::kLuckyDouble:
      LuckyDraw::VideoFailed();
      break;
    // Neither has a flag to clear; replacing videoAsked_ is enough to end a gem request.
    case V::kGemVideo:
    case V::kNone:
      break;
  }
}

// A video that did not play answers every waiting request: none of them is
// paid by a later video that another screen asked for.
void PluginHalvorn::AdShowError(std::string_view text) {
  platform::LogInfo("advertisement not shown: {}", text);
  // Update also comes here when a video has not answered within videoTimeoutSeconds. Setting kNone
  // stops that check from firing again on the next frame.
  videoAsked_ = RewardVideo::kNone;
  Advertising::ResetRunStatics();
  SignIn::sign_in = false;
  LevelResultState::locks = false;
  DailyQuestUIHandler::daily = false;
  LuckyDraw::VideoFailed();
}

void PluginHalvorn::AdShowFailedCallBack(std::string_view text) {
  platform::LogInfo("advertisement failed: {}", text);
  AdShowError(text);
}
void PluginHalvorn::AdLoadSuccessCallBack(std::string_view) { platform::LogInfo("advertisement loaded"); }
// A failed load does not end the waiting request: a later answer can still pay it, and otherwise
// the timeout in Update ends it.
void PluginHalvorn::AdLoadFailedCallBack(std::string_view text) {
  platform::LogInfo("advertisement not loaded: {}", text);
}
void PluginHalvorn::onFunctionCallBack(std::string_view giftType) { platform::LogInfo("gift {}", giftType); }
void PluginHalvorn::ProductionIDCallBack(std::string_view text) { platform::LogInfo("products: {}", text); }

}  // namespace kalvette
