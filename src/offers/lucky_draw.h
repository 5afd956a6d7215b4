#pragma once
// The lucky draw: a prize wheel whose every draw is paid for by a rewarded
// video of the channel's plug-in. The wheel spins, stops on one of eight
// wedges, and the player claims its coins or gems at once or, after a second
// video, doubled. Five draws in all (the stored draw counter), and a bonus of
// 10 gems when the draws since the last bonus reach exactly ten.
//
// A draw counts when its video is asked for, watched or not.

#include <array>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class LuckyDraw : public platform::Component {
 public:
  static constexpr int kDraws = 5;
  static constexpr int kBonusDraws = 10;
  static constexpr int kBonusGems = 10;
  static constexpr int kWeights = 67;

  static constexpr Stored<Int> LotteryNumber{"LotteryNumber", 0};
  static constexpr Stored<Int> DrawTheCount{"DrawTheCount", 0};

  static LuckyDraw* instance();

  // Shared state.
  static inline bool isRotate = false;
  static inline int lotteryNumber = 0;
  static inline int drawTheCount = 0;
  static inline bool chehsizyiyuiu = true;
  static inline bool draw = false;  // a draw's video was asked for and has not come back
  static inline bool receive = false;
  static inline bool doubleButton = false;
  static inline bool doubleReceive = false;  // a doubled claim's video was asked for
  static void ResetRunStatics();

  // The wedge of a weight (1 to 67), 0 to 7; its stop angle; whether it pays gems.
  static int WedgeOf(int weight);
  static float AngleOf(int wedge);
  static bool PaysGems(int weight) { return weight >= 61; }
  // Whether the plug-in's watched-video answer serves the wheel's requests.
  static bool VideosServeTheWheel();
  // The plug-in could not show the video asked for.
  static void VideoFailed();

  // Scene data.
  platform::Ref<platform::Node> Roulette_draw;
  float ContinuousTime = 4;
  float Speed = 2000;
  float Angle = 0;
  double time_ = 0;
  int Weight_value = 0;
  platform::Ref<platform::Node> Began_to_draw_Button;
  platform::Ref<platform::Node> gray_draw_Button;
  platform::Ref<platform::Node> Receive_button;
  platform::Ref<platform::Node> Double_receive_button;
  platform::Ref<platform::UiLabel> DrawCoinTxt;
  platform::Ref<platform::UiLabel> DrawGemTxt;
  std::array<int, 8> jiangli = {50, 80, 120, 200, 300, 2, 5, 10};
  std::array<platform::Ref<platform::UiLabel>, 2> xiangshi{};
  std::array<platform::Ref<platform::Node>, 3> jiemain{};
  platform::Ref<platform::UiLabel> lottery_number;
  platform::Ref<platform::UiLabel> drawTheCount_text;
  // The turning wheel; this component's own node when unset.
  platform::Ref<platform::Node> wheel;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Roulette();
  void close();
  void DrawButtonAdvertising();
  void SetTime();
  void SetTimeWithWeight(int weight);
  void ReceiveButton();
  void AnInterface();
  void DoubleReceiveAdvertising();
  void DoubleReceiveButton();
  void DoubleAwardInterface();
  void Award_10();
  // The result panel's claim: the bonus, the doubled prize or the prize, whichever it shows.
  void ClaimShown();
  // The counters and the draw buttons as the store has them.
  void Refresh();

  // The prize the current result shows (doubled after a doubled claim's video).
  int ShownPrize() const;

 private:
  void RefreshCounters();
  void ShowDrawButtons();
  void ShowPrizeButtons();
  void ShowResult(int factor);
  void Claim(int factor);
  void CheckBonus();
  void ComeToRest();
  platform::Node& Wheel();

  double settleStart_ = -1;
  float settleFrom_ = 0;
  float settleTo_ = 0;
  int shownFactor_ = 1;
  bool bonusShown_ = false;  // the result panel offers the ten-draw bonus
};

}  // namespace kalvette
