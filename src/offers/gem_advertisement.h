#pragma once
// The gem TV: a button that pays 2 gems for each watched video, at most ten
// requests a day, with a 30-minute wait after each paid video shown as a
// countdown. The video comes through the channel plug-in, which pays it here
// when no other screen's request waits.
//
// The day's limit is stored with the request that reaches it, so a restart on
// the same day keeps the TV grey; the count returns to 0 on a later day.

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class Gem_Advertisement : public platform::Component {
 public:
  static constexpr int kDailyLimit = 10;
  static constexpr int kGemsPerVideo = 2;
  static constexpr double kWaitMinutes = 30;

  static constexpr Stored<Int> signNumStored{"signNum_1", 0};
  static constexpr Stored<Text> signDataStored{"signData_1", ""};  // absent: the zero date
  static constexpr Stored<Text> Advertising_time{"Advertising_time", ""};

  static Gem_Advertisement* Instance();

  int signNum = 0;
  static inline platform::DateTime today{};
  static inline platform::DateTime signData{};
  platform::DateTime time_QuestResetTimer{};
  platform::TimeSpan differenceInTime{};

  platform::Ref<platform::Node> AD_TV;       // the active TV
  platform::Ref<platform::Node> AD_TV_GBJM;  // the grey TV
  platform::Ref<platform::Node> count_Down;
  platform::Ref<platform::UiLabel> GameCountTimeText;
  platform::Ref<platform::UiLabel> gem_txt;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The TV's button.
  void Gem_AD_TV();
  // A watched video for the TV: pays it.
  void Gem_AD_JL();

  static int GetSignNum() { return signNumStored.Get(); }
  static void SetSignNum(int count) { signNumStored.Set(count); }
  static std::string GetSignData();
  static void SetSignData(const std::string& text) { signDataStored.Set(text); }
  static bool IsOneDay(platform::DateTime a, platform::DateTime b);
  void UpdateRefreshTimer(const std::string* text);

  // The countdown's text of a time left: minutes and seconds, two digits each.
  static std::string CountdownText(platform::TimeSpan left);
  bool Waiting() const { return differenceInTime.TotalMilliseconds() > 0; }

 private:
  void ShowGrey();
  void ShowActive();
  // One pass of the countdown; the routine runs it every second of real time.
  void CountdownPass();
  platform::Routine CheckForResettingQuestData();
  bool countdownRunning_ = false;
};

}  // namespace kalvette
