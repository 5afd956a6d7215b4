#pragma once
// The one component through which the game talks to the channel partner's
// plug-in: it calls the plug-in by method name and takes the plug-in's
// messages, sends the account requests the bridge owns (account lookup, save
// download, deletion, first recharge), and holds the channel build's
// switches. It is made with the first scene, survives every load, and is the
// only kept object a channel logout spares.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "channel/pay_orders.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kalvette {

class PluginActivity;

enum class GameChannels : int { MiGu = 0, HuaWei = 1, OPPO = 2 };

class PluginHalvorn : public platform::Component {
 public:
  static constexpr std::string_view kObjectName = "PluginHalvorn";
  static constexpr std::string_view kActivityClass = "com.pellacott.zembrook.quick.GameActivity";
  // Made at start-up by the offer wall's library; a logout removes it.
  static constexpr std::string_view kOfferWallStarter = "OfferWallStarter";

  // --- switches of the channel build, set on the component in the scene ---
  GameChannels GameChannel = GameChannels::MiGu;
  bool HWBuDanBtn = false;  // the plug-in re-checks unfinished orders itself
  bool IsEncrypt = false;   // sign the order and first-recharge requests too
  bool IsPlayAd = true;     // advertisement buttons are offered
  bool IsBiliBili = false;  // the plug-in wants the role reports at login
  bool DouYin = false;      // the splash's second privacy page
  // The device identity text the tracker id is cut from; fixed for the build.
  static inline std::string MyAndroidId = "5c1e8a0f3b7d4296ae0c81f5d2b94e7a6f";

  // --- state ---
  std::string UsetChangeID;  // the account to enter after an account change; the splash clears it
  std::string playerPayMsg;  // the product of the last purchase started
  std::string playerPayNumber;
  std::string playerPayNumberXM;
  int iPlayerPayResult = 0;
  // The order whose grant is under way: another answer about it grants nothing more.
  std::string orderInGrant;
  int coin = 0, gem = 0, coinorgem = 0;  // packs last granted
  int comboOrder = -1;                   // a mini store order found again with no mini store in the scene

  // Who asked for the rewarded video the plug-in is showing: its answer pays
  // that request alone. A request ends with its answer, with a failure, when
  // another request takes its place, or when no answer came in time.
  enum class RewardVideo {
    kNone,
    kGemVideo,  // the gem TV, also what a request naming no placement is
    kLevelDouble,
    kDailyRefresh,
    kCoinOffer,
    kGemOffer,
    kPreferentialOffer,
    kLuckyDraw,
    kLuckyDouble,
    kSignInDouble,
  };
  // How long a request waits for the plug-in's answer, in unscaled seconds.
  static inline double videoTimeoutSeconds = 180;
  RewardVideo VideoAsked() const { return videoAsked_; }

  // The plug-in's activity, found once at start-up; none: every call does nothing.
  static inline PluginActivity* _plugin = nullptr;
  // The one bridge of the run, or none.
  static PluginHalvorn* Instance();
  // A short notice over every screen, in the player's language, that does not stop play.
  void ShowNotice(std::string_view key);

  void Awake() override;
  void Update() override;

  // --- calls into the plug-in ---
  void QuickSDK_Login();
  void QuickSDK_Qx();
  void QuickSDK_FirstCreate();
  void QuickSDK_TwoCreate();
  void Purchase(std::string_view productId);
  void PurchaseMonth(std::string_view productId);
  void ActiveRewardVideo();
  void ActiveRewardVideo(RewardVideo placement);
  void ActiveBanner();
  void ActiveInterstitial();
  void ActiveNative();
  void Data_Event(std::string_view name);
  void Data_UseItem(int amount, std::string_view item);
  void Data_LevelBegin(int globalLevel);
  void Data_LevelCompleted(int globalLevel);
  void ExitGame();
  void PlayerOnClickExit();
  void PlayerOnClickExitYszc();
  void SendBuDanYanZheng();
  void SendClickBuDanYanZheng();
  void Redeem();
  void GetProductionInfo();
  void RestorePruchase();
  void UploadGameData(std::string_view text);
  void DownloadGameData();
  void PellacottLogin();
  void PellacottLogout();
  void RateGame();
  void ShareGame();
  void OpenGameCommunity();

  // Kept for their callers; they do nothing in this edition.
  void SaveMyInfo(std::string_view key, std::string_view value, int typeCode);
  void DeleteMyInfo(std::string_view key);
  void ShowGameError(std::string_view failure);
  void SendPlayerLevelUpMsg();
  void SendPlayerPayMsg(int iType, int iMoney, int iPlayerCoin);
  void SendPlayerCoinMsg();
  void GouMaiZuanShi(std::string_view text);
  void OnClickTestAndroind(std::string_view text);

  // --- messages from the plug-in (also called by the game where noted) ---
  void LoginSuccessCallBack(std::string_view text);
  void LoginCancelCallBack(std::string_view text);
  void QuickSDK_Yes(std::string_view text);
  void ChannelGame_Logout(std::string_view text);
  void ChannelGame_LogoutChange(std::string_view accountId);
  void PurchaseSuccessCallBack(std::string_view text);
  void PurchaseFailedCallBack(std::string_view text);
  void GetPlayerPayResult(std::string_view text);
  void GetPlayerPayResultJY(std::string_view text);
  void GetPlayerPayResultXM(std::string_view text);
  void GetPlayerPayFail(std::string_view text);
  void SavePlayerPayData(std::string_view text);
  void DeletePlayerPayData(std::string_view text);
  void SavePlayerPayMonthData(std::string_view text);
  void DeletePlayerPayMonthData(std::string_view text);
  void GetHuaWeiBuDanData(std::string_view text);
  void SendPayTongJi(std::string_view text);
  void SendPayTongJiHW(std::string_view text);
  void AdShowSuccessCallBack(std::string_view text);
  void AdShowError(std::string_view text);
  void AdShowFailedCallBack(std::string_view text);
  void AdLoadSuccessCallBack(std::string_view text);
  void AdLoadFailedCallBack(std::string_view text);
  void onFunctionCallBack(std::string_view giftType);
  void ProductionIDCallBack(std::string_view text);
  // Asks the server about the stored pending order (the restore button, and
  // the plug-in's message of that name); false when none is stored.
  bool ReadAndroidPayID();
  // The plug-in's own ask: an order it asks about while this login's save
  // download runs is asked about once the save is in place, so the grant
  // lands on the copy the player goes on with.
  void ReadAndroidPayIDMessage(std::string_view text);
  bool ReadAndroidPayMonthID();
  void ChannelDeleteAndroidPayData();
  // The purchase controller granted coin (1) or gem (2) pack `index`: the
  // stored order of that pack is finished and its id kept, and the server
  // is told the order has been delivered.
  void FinishPaidOrder(int kind, int index, int amount);
  // Tells the server again that an order granted before has been delivered.
  void ReportDelivered(const PayOrder& order);
  // Marks the pack of a stored order as the payment the next success grants;
  // false when nothing here can grant it.
  bool MarkOrder(int kind, int pack);

  // --- the account ---
  // After the splash has signed the account in: the account lookup on a
  // first login on this device, and the role report.
  void CheckIsHavePlayerID();
  // The save download at login, then `then` (the start-up goes on). It waits
  // at most saveDownloadSeconds; a slow, failed or unreadable answer goes on
  // with what the device holds.
  void LoadDataGet(std::function<void()> then);
  // The player went on without waiting for the download: its answer, when it
  // comes, is not used, and uploads wait (this run never read the server's
  // copy). `then` does not run.
  void AbandonSaveDownload() {
    saveDownloadAbandoned_ = true;
    SaveInPlace();
  }
  bool SaveDownloadRunning() const { return saveDownloadRunning_; }
  // The player confirmed deleting the profile: wipes this account's values,
  // asks the server to delete it, tells the player if the server failed, and
  // logs out either way.
  void SendDeletePlayerSave();

  static inline double saveDownloadSeconds = 10;

  // The table of messages the bridge answers, for the message router.
  using MessageHandler = void (PluginHalvorn::*)(std::string_view);
  struct MessageRow {
    std::string_view name;
    MessageHandler handler;
  };
  static const std::vector<MessageRow>& Messages();

 private:
  void CallPlugin(std::string_view method, const std::vector<std::string>& args = {});
  void Logout();
  void RegisterFirstRecharge();
  platform::Routine LookUpAccount();
  platform::Routine DownloadSave(std::function<void()> then);
  platform::Routine DeleteAccount();
  platform::Routine SendFirstRecharge();
  platform::Routine GetPlayerPayInquire(std::string query, bool failLayer);
  platform::Routine PollPayResult();
  platform::Routine TrustedPayment(std::string message);
  platform::Routine GetPlayerPayMonthInquire(PayOrder order);
  platform::Routine PayMonthCardPlayer(std::string orderId);
  void ClearMonthOrder(std::string_view orderId);
  platform::Routine PayTongJi(std::string orderNumber, std::string account, int kind, int amount);
  platform::Routine ReportOnceStored(std::string orderNumber, std::string account, int kind, int amount);
  // Ends the waiting request of `asked` without paying it.
  static void DropRequest(RewardVideo asked);
  RewardVideo videoAsked_ = RewardVideo::kNone;
  double videoAskedAt_ = 0;
  bool monthCardInFlight_ = false;
  // Orders whose delivery report waits for the local and the server's copy: one wait each.
  std::set<std::string, std::less<>> reportsWaiting_;
  bool saveDownloadRunning_ = false;
  bool saveDownloadAbandoned_ = false;
  // This login's save download has been settled (or given up by the player).
  bool saveInPlace_ = false;
  // The plug-in asked about its pending order before the save was in place.
  bool payRecoveryAsked_ = false;
  void SaveInPlace();
};

// The bridge's object in a scene (the splash builds it first); a second one
// removes itself when created.
PluginHalvorn& AddPluginHalvorn(platform::Scene& scene);

}  // namespace kalvette
