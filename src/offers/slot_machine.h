#pragma once
// The casino's slot machine: three reels of six cells (three coin symbols and
// three gem symbols). A spin's outcome is drawn first, as one of seven
// combinations, from a table of cumulative percentages; the reels are then
// rolled and stopped so that the drawn combination stands on the win row. The
// prize depends on the combination and on the bet button pressed.

#include <array>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_label.h"

namespace kalvette {

enum class ComboType : int {
  NoCombo = 0,
  SingleCoinChain = 1,
  DoubleCoinChain = 2,
  TripleCoinChain = 3,
  SingleGemChain = 4,
  DoubleGemChain = 5,
  TripleGemChain = 6,
  Default = 7,
};
enum class DropType : int { EASYDROP = 0, ZERODROP = 1, DEFAULTDROP = 2 };

// One reel: its six cells by type, in reel order, and the symbol that must stand on the win row.
struct Line {
  static constexpr int kCells = 6;
  int idx = 0;
  std::array<int, kCells> items{0, 1, 2, 3, 4, 5};
  std::string rewardSet = "NoCombo";

  // "1C" ... "3C" for cells 0 to 2, "1G" ... "3G" for cells 3 to 5.
  static std::string CellName(int type);
  void SetCombo(ComboType combo);
  // One roll step (true) or the stop on the reward set (false).
  void RollCells(bool isLinear);
  // The cell on the win row.
  int WinRowType() const { return items[2]; }
};

class SlotMachine : public platform::Component {
 public:
  static constexpr int kLines = 3;
  using Table = std::array<float, 7>;
  static constexpr Table defaultValue = {89.44f, 7.17f, 2.64f, 0.25f, 0.25f, 0.15f, 0.1f};
  static constexpr Table easyDropValue = {86, 9.5f, 3.5f, 0.25f, 0.5f, 0.15f, 0.1f};
  static constexpr Table zeroDropValue = {100, 0, 0, 0, 0, 0, 0};
  // Prizes by bet button (100, 200, 500 coins) and prize number 1 to 3.
  static constexpr std::array<std::array<int, 3>, 3> coinPrizes = {
      {{150, 200, 250}, {250, 400, 600}, {600, 1000, 1500}}};
  static constexpr std::array<std::array<int, 3>, 3> gemPrizes = {{{2, 5, 8}, {8, 12, 15}, {15, 20, 25}}};
  // Seconds from a spin's start: each reel stops 0.3 s after the one before; the result shows at 3.2.
  static constexpr double kRollStep = 0.1;
  static constexpr double kResultAt = 3.2;
  static constexpr double kPayAfterResult = 1.2;
  static constexpr double kPayMove = 0.5;

  static SlotMachine* instance();
  static inline bool isFirstThreeSpins = false;

  bool isInput = true;
  ComboType comboType = ComboType::NoCombo;
  DropType dropType = DropType::EASYDROP;
  int noOfSpins = 0;
  int noOfNoCombos = 0;
  int coinsToReward = 0;
  int gemsToReward = 0;
  bool isCoinReward = false;
  float noComboRange = 0, singleChainRange = 0, doubleChainRange = 0, tripleChainRange = 0;
  float singleGemRange = 0, doubleGemRange = 0, tripleGemeRange = 0;
  std::array<Line, kLines> lineList{};
  // Title key now shown: "spin", "hereWeGo", "winner" or "tryAgain".
  std::string titleKey = "spin";
  bool rewardShown = false;
  // The bet button last pressed; the casino screen keeps it.
  int slotMachineButtonIndex = 0;

  // Scene objects, each optional: the reels' cells by line and place, the title, the prize display.
  std::array<std::array<platform::Ref<platform::Node>, Line::kCells>, kLines> cells{};
  platform::Ref<platform::UiLabel> slotMachineTitleText;
  platform::Ref<platform::Node> slotMachineTitleLight;
  platform::Ref<platform::Node> rewardAnimation;
  platform::Ref<platform::UiLabel> rewardAmount;
  platform::Ref<platform::Node> rewardCoinIcon;
  platform::Ref<platform::Node> rewardGemIcon;
  std::array<platform::Ref<platform::Node>, 3> betButtons{};
  float cellHeight = 2.2f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetComboType(float range);
  void SetReward(ComboType combo);
  void SetDropType();
  void SetProbabilityValues();
  void DoRoll();
  void Spin();

  // Moves every cell's node to its reel place.
  void PlaceCells();

 private:
  void RollStep(int line, int left);
  void ShowResult();
  void DisableRewardAnimation();
  void DisableTitleLight();
  void ChangeText();
  void SetTitle(std::string_view key);
  void SetBetsAvailable(bool on);
  void RollLine0();
  void RollLine1();
  void RollLine2();
  std::array<int, kLines> left_{};
};

}  // namespace kalvette
