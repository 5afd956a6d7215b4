#pragma once
// The 28-day daily reward calendar of the city map. The first day of a player
// is day 0 and pays nothing; each later calendar day on which the player
// reaches the map moves the calendar on by one (at most to 28) and pays that
// day's coins or gems at once, in the same frame as the new day is stored.
// The popup then shows with the wallet texts lowered by the day's amount;
// closing it is the claim, which flies the icons and lets the map's other
// popups follow. After day 28 the calendar starts over at day 0.
//
// Days are whole calendar days on the game clock's raw reading; without it
// nothing happens.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "state/stored.h"

namespace kalvette {

struct DailyRewardAmount {
  int coins = 0;
  int golds = 0;
};

// The scene objects of one day slot.
struct DailyRewardUI {
  platform::Ref<platform::Node> unlockImage;
  platform::Ref<platform::Node> claimedButton;
  platform::Ref<platform::Node> lockImage;
  platform::Ref<platform::Node> claimedImage;
};

class DailyRewardSystem : public platform::Component {
 public:
  static constexpr int kDays = 28;

  // The calendar's stored values (per account).
  static constexpr Stored<Text> dateInitialized{"DateInitialized", ""};
  static constexpr Stored<Int> userCurrentDayInGame{"UserCurrentDayInGame", 0};
  static constexpr Stored<Text> lastTimeUserArrivedText{"LastTimeUserArrived", ""};
  static constexpr Stored<Flag> isRewardClaimed{"isRewardClaimed", false};
  static constexpr Stored<Flag> isGoingOnlineFirstTime{"isGoingOnlineFirstTime", true};

  static DailyRewardSystem* instance();

  // The amounts, index = day - 1; absent until the balance document is read.
  static inline std::optional<std::vector<DailyRewardAmount>> claimAmount;
  static inline platform::DateTime startDate;
  static inline platform::DateTime today;

  // The balance document's "Daily reward" section; the first document of a run wins.
  static void ParseDailyRewardData(const std::string& jsonString);
  static void ParseDailyRewardDataLite(const std::string& jsonString);
  // Days 3, 7, 10, 14, 17, 21, 24 and 28 show gems.
  static bool IsGemDay(int day);
  // Place of a gem day among the gem days (0 for day 3 ... 7 for day 28), -1 for a coin day.
  static int GemDayPlace(int day);
  // Whole calendar days from the date of a to the date of b, across months and years.
  static int CalendarDayDifference(platform::DateTime a, platform::DateTime b);
  // The amount of a day (1 to 28), zero when the document has no entry for it.
  static DailyRewardAmount AmountOfDay(int day);

  // The last day on which the calendar moved, read back from its date text
  // (the device's time when it cannot be read).
  static platform::DateTime lastTimeUserArrived();
  static void SetLastTimeUserArrived(platform::DateTime date);
  static platform::DateTime firstLaunchDate();
  static void SetFirstLaunchDate(platform::DateTime date);

  // The game clock's raw reading, or nothing before it has one.
  static std::optional<platform::DateTime> ServerTime();

  // A fresh run: the amounts and dates forgotten.
  static void ResetRunStatics();

  // --- scene objects ---
  platform::Ref<platform::Node> dailyRewardPopUp;
  std::array<DailyRewardUI, kDays> dailyRewardUI{};
  std::array<platform::Ref<platform::UiImage>, kDays> rewardImage{};
  std::array<platform::Ref<platform::UiLabel>, kDays> rewardValueText{};
  std::array<platform::Ref<platform::Node>, 4> row{};
  std::shared_ptr<platform::Sprite> coinColored, coinGreay, gemColored, gemGreay;
  platform::Ref<platform::UiLabel> menuHUDCoins;
  platform::Ref<platform::UiLabel> menuHUDGold;
  platform::Ref<platform::Node> CityMapScreenCanavs;

  int currentTC = 0;
  int currentTG = 0;
  bool rewardRecieved = false;
  bool isDaySkipped = false;
  bool showUI = false;
  platform::DateTime Currenttime;
  platform::DateTime TargetTime;
  // Icons the last claim sent flying: coins and gems.
  int lastCoinIcons = 0;
  int lastGemIcons = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The daily check of a city-map entry.
  void StartCustom();
  // Closing the popup: the claim.
  void ClaimAmount();
  void OnClickCloseButton();
  // The starter pack may be pitched.
  void ShowOfferPopup();
  void UpdateDailyRewardRecieved();
  void DisablePopup() {}
  // Lays the calendar's rows out for the chosen language; running it again changes nothing.
  void ResetPosForArabic();
  bool PopupShown() const;

  std::string GetDaysPassedForAnalytics() const;
  std::string GetDaysPassed() const;
  double GetDaysPassedDouble() const;
  std::string GetDaysRetained() const;
  double GetDaysRetainedDouble() const;

 private:
  void SetStartDate();
  bool IsUserArrivingSameDay(platform::DateTime now);
  void GrantDay(int day);
  void RestartCalendar(platform::DateTime from);
  void SetUI();
  void ResetDailyRewardUI();
  void SetRewardValueText();
  void ShowCoinLerp(int day);
  void InvokeDisableDailyRewardPopup();
  void ShowMapGuides();
  std::vector<platform::UiRect*> DayCards(int first, int count, const platform::Node* inRow) const;
  void ShowSeasonalAnnouncementOnce();
  void SetDayPicture(int day, bool colored);
};

}  // namespace kalvette
