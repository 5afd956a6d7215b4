#include "offers/lucky_draw.h"

#include <cmath>

#include "channel/channel_statistics.h"
#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "offers/offer_labels.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system_nodes.h"

namespace kalvette {

namespace {

struct Wedge {
  int lastWeight;
  float angle;
};
// Wedges by their weights' upper ends: 25/67, 15/67, 10/67, 6/67, 4/67 coins, then 4/67, 2/67, 1/67 gems.
constexpr std::array<Wedge, 8> kWedges = {{
    {25, -23},
    {40, -68},
    {50, -113},
    {56, -203},
    {60, -293},
    {64, -158},
    {66, -248},
    {67, -338},
}};
constexpr double kSettleSeconds = 5;

bool DrawLeft() {
  const int n = LuckyDraw::LotteryNumber.Get();
  return n >= 0 && n < LuckyDraw::kDraws;
}

void Report(std::string_view event) {
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->Data_Event(event);
}
void ReportAmount(int amount, std::string_view item) {
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->Data_UseItem(amount, item);
}
void AskForVideo(PluginHalvorn::RewardVideo placement) {
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->ActiveRewardVideo(placement);
}

}  // namespace

LuckyDraw* LuckyDraw::instance() { return platform::Instance<LuckyDraw>::Get(); }

void LuckyDraw::ResetRunStatics() {
  isRotate = false;
  lotteryNumber = 0;
  drawTheCount = 0;
  chehsizyiyuiu = true;
  draw = false;
  receive = false;
  doubleButton = false;
  doubleReceive = false;
}

int LuckyDraw::WedgeOf(int weight) {
  if (weight <= 0) return -1;
  for (std::size_t i = 0; i < kWedges.size(); ++i) {
    if (weight <= kWedges[i].lastWeight) return static_cast<int>(i);
  }
  return -1;
}

float LuckyDraw::AngleOf(int wedge) {
  return wedge >= 0 && wedge < static_cast<int>(kWedges.size()) ? kWedges[static_cast<std::size_t>(wedge)].angle : 0;
}

// The channel's watched-video answer serves the wheel's two requests (`draw`
// by SetTime, then `doubleReceive` by DoubleReceiveButton).
bool LuckyDraw::VideosServeTheWheel() { return true; }

// A video that did not play uses no draw; the claim buttons are offered again.
void LuckyDraw::VideoFailed() {
  draw = false;
  if (doubleReceive) {
    doubleReceive = false;
    receive = false;
    doubleButton = false;
  }
}

void LuckyDraw::Awake() {
  platform::Instance<LuckyDraw>::Set(this);
  // Both counters come from the store: a restart gives no new draws.
  lotteryNumber = LotteryNumber.Get();
  drawTheCount = DrawTheCount.Get();
  RefreshCounters();
  ShowDrawButtons();
}

void LuckyDraw::OnDestroy() {
  if (instance() == this) platform::Instance<LuckyDraw>::Set(nullptr);
}

platform::Node& LuckyDraw::Wheel() { return wheel ? *wheel : node(); }

void LuckyDraw::RefreshCounters() {
  offers::SetLabel(lottery_number, std::to_string(LotteryNumber.Get()));
  offers::SetLabel(drawTheCount_text, std::to_string(DrawTheCount.Get()));
}

void LuckyDraw::ShowDrawButtons() {
  if (Weight_value > 0) {
    ShowPrizeButtons();
    return;
  }
  const PluginHalvorn* channel = PluginHalvorn::Instance();
  const bool offered = VideosServeTheWheel() && channel && channel->IsPlayAd;
  SetShown(Began_to_draw_Button, offered && DrawLeft());
  SetShown(gray_draw_Button, !offered || !DrawLeft());
}

void LuckyDraw::Refresh() {
  RefreshCounters();
  ShowDrawButtons();
}

void LuckyDraw::Roulette() {
  Refresh();
  SetShown(Roulette_draw, true);
}

void LuckyDraw::ClaimShown() {
  if (bonusShown_) {
    Award_10();
  } else if (shownFactor_ == 2) {
    DoubleAwardInterface();
  } else {
    AnInterface();
  }
}

void LuckyDraw::close() {
  if (isRotate) return;
  SetShown(Roulette_draw, false);
  receive = false;
  doubleButton = false;
}

void LuckyDraw::CheckBonus() {
  if (DrawTheCount.Get() != kBonusDraws || !chehsizyiyuiu) return;
  chehsizyiyuiu = false;
  bonusShown_ = true;
  SetShown(jiemain[0], true);
  SetShown(jiemain[2], true);
  offers::SetLabel(xiangshi[1], std::to_string(DrawTheCount.Get()));
}

void LuckyDraw::DrawButtonAdvertising() {
  if (isRotate) return;
  if (DrawLeft() && !draw) {
    // The draw counts when its video is asked for, so the tap that makes the
    // tenth draw is the one that offers the bonus.
    draw = true;
    lotteryNumber = LotteryNumber.Get() + 1;
    LotteryNumber.Set(lotteryNumber);
    drawTheCount = DrawTheCount.Get() + 1;
    DrawTheCount.Set(drawTheCount);
    Report(ChannelStatistics::kLuckyDrawAd);
    RefreshCounters();
    AskForVideo(PluginHalvorn::RewardVideo::kLuckyDraw);
  }
  CheckBonus();
}

void LuckyDraw::SetTime() { SetTimeWithWeight(platform::GameRandom().Range(1, kWeights + 1)); }

// The draw's video was watched: the wheel spins.
void LuckyDraw::SetTimeWithWeight(int weight) {
  if (!draw) return;
  receive = false;
  doubleButton = false;
  draw = false;
  Weight_value = weight;
  Angle = AngleOf(WedgeOf(weight));
  time_ = platform::Time::time() + ContinuousTime;
  settleStart_ = -1;
  shownFactor_ = 1;
  isRotate = true;
}

void LuckyDraw::Update() {
  if (settleStart_ >= 0) {
    const double t = std::min(1.0, (platform::Time::time() - settleStart_) / kSettleSeconds);
    const double eased = 1 - std::pow(1 - t, 3);
    Wheel().SetLocalEulerZ(static_cast<float>(settleFrom_ + (settleTo_ - settleFrom_) * eased));
    if (t >= 1) {
      settleStart_ = -1;
      ShowPrizeButtons();
    }
  }
  if (!isRotate) return;
  if (platform::Time::time() < time_) {
    Wheel().SetLocalEulerZ(std::fmod(Wheel().LocalEulerZ() - Speed * platform::Time::deltaTime(), 360.0f));
    return;
  }
  // Ease out onto the wedge, turning on past whole turns the way it spins.
  settleFrom_ = std::fmod(Wheel().LocalEulerZ(), 360.0f);
  if (settleFrom_ > 0) settleFrom_ -= 360;
  settleTo_ = -360 - Angle;
  while (settleTo_ > settleFrom_) settleTo_ -= 360;
  settleStart_ = platform::Time::time();
  isRotate = false;
  ShowPrizeButtons();
}

// While the wheel slows down it reads as resting on whatever wedge passes the
// pointer, so the claim buttons wait for it to stop on the drawn one; until
// then the grey draw button holds their place.
void LuckyDraw::ShowPrizeButtons() {
  const bool resting = !isRotate && settleStart_ < 0;
  SetShown(Began_to_draw_Button, false);
  SetShown(gray_draw_Button, !resting);
  SetShown(Receive_button, resting);
  SetShown(Double_receive_button, resting);
}

int LuckyDraw::ShownPrize() const {
  const int wedge = WedgeOf(Weight_value);
  return wedge < 0 ? 0 : jiangli[static_cast<std::size_t>(wedge)] * shownFactor_;
}

void LuckyDraw::ShowResult(int factor) {
  shownFactor_ = factor;
  bonusShown_ = false;
  SetShown(jiemain[0], true);
  if (!PaysGems(Weight_value)) {
    SetShown(jiemain[1], true);
    offers::SetLabel(xiangshi[0], std::to_string(ShownPrize()));
  } else {
    SetShown(jiemain[2], true);
    offers::SetLabel(xiangshi[1], std::to_string(ShownPrize()));
  }
}

// A claim that comes while the wheel still eases out brings it to rest on the
// drawn wedge first, so the amount under the pointer is the one the result
// shows and pays.
void LuckyDraw::ComeToRest() {
  if (settleStart_ < 0) return;
  settleStart_ = -1;
  Wheel().SetLocalEulerZ(settleTo_);
}

void LuckyDraw::ReceiveButton() {
  if (receive) return;
  ComeToRest();
  receive = true;
  doubleButton = true;
  ShowResult(1);
}

// Pays the drawn wedge once; the panels close with the payment.
void LuckyDraw::Claim(int factor) {
  const int wedge = WedgeOf(Weight_value);
  if (wedge >= 0) {
    const int amount = jiangli[static_cast<std::size_t>(wedge)] * factor;
    const bool gems = PaysGems(Weight_value);
    if (gems) {
      const int total = GameManager::AddTG(amount);
      offers::SetLabel(DrawGemTxt, std::to_string(total));
    } else {
      const int total = GameManager::AddTC(amount);
      offers::SetLabel(DrawCoinTxt, std::to_string(total));
    }
    if (factor == 1) {
      ReportAmount(amount, gems ? ChannelStatistics::kDrawGems : ChannelStatistics::kDrawCoins);
    } else {
      ReportAmount(amount, gems ? ChannelStatistics::kDoubleDrawGems : ChannelStatistics::kDoubleDrawCoins);
    }
    if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  }
  // A result is paid once: the next claim needs a new spin.
  Weight_value = 0;
  bonusShown_ = false;
  for (const auto& panel : jiemain) SetShown(panel, false);
  SetShown(Receive_button, false);
  SetShown(Double_receive_button, false);
  ShowDrawButtons();
}

void LuckyDraw::AnInterface() { Claim(1); }

void LuckyDraw::DoubleReceiveAdvertising() {
  if (doubleButton) return;
  ComeToRest();
  receive = true;
  doubleButton = true;
  doubleReceive = true;
  Report(ChannelStatistics::kDoubleDrawAd);
  AskForVideo(PluginHalvorn::RewardVideo::kLuckyDouble);
}

void LuckyDraw::DoubleReceiveButton() {
  if (!doubleReceive) return;
  doubleReceive = false;
  ShowResult(2);
}

void LuckyDraw::DoubleAwardInterface() { Claim(2); }

void LuckyDraw::Award_10() {
  if (chehsizyiyuiu) return;  // no bonus is offered
  const int gems = GameManager::AddTG(kBonusGems);
  drawTheCount = 0;
  DrawTheCount.Set(0);
  chehsizyiyuiu = true;
  bonusShown_ = false;
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  SetShown(jiemain[0], false);
  SetShown(jiemain[2], false);
  offers::SetLabel(xiangshi[1], std::to_string(DrawTheCount.Get()));
  offers::SetLabel(DrawGemTxt, std::to_string(gems));
}

}  // namespace kalvette
