#include "level/player_experience.h"

#include "map/city_banner.h"

#include <algorithm>
#include <exception>

#include "analytics/analytics_manager.h"
#include "analytics/player_wallet.h"
#include "kitchen/street.h"
#include "level/xp_tables_curve.h"
#include "map/map_tables.h"
#include "map/street_map_card.h"
#include "offers/pitch_system.h"
#include "platform/log.h"
#include "platform/services.h"
#include "quests/achievement_hooks.h"
#include "save/cloud_data_manager.h"
#include "shell/arabic_shaper.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/popups/level_up_popup.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"
#include "shell/widgets/sprites.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/progress_bounds.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

inline constexpr Stored<ScrambledA> kPX{"PX", 0};
inline constexpr Stored<ScrambledA> kPL{"PL", 1};
inline constexpr Stored<ScrambledA> kLastTarget{"lastTarget", 20};

bool OnLevelScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

void SetText(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (platform::UiLabel* l = label.Get()) l->text = text;
}

// The streets a new player level makes available, in city order, as their map cards say.
std::vector<int> OpenedAt(int level) {
  std::vector<int> cities;
  for (const Street* street : Street::All()) {
    const StreetMapCard* card = street->MapCard();
    if (card && card->opensAtLevel == level) cities.push_back(street->City());
  }
  return cities;
}

bool Locked(int city) { return !Global::citiesUnlocked[city]; }

// What the bars show of the experience within the level. Two levels' worth
// granted at once leave more than the target until the next settlement pays
// the second level-up; meanwhile the bar stands full, never past it.
int ShownPX(int target) { return std::min(PlayerExperience::PX(), target); }
float ShownFill(int target) {
  return target > 0 ? static_cast<float>(ShownPX(target)) / static_cast<float>(target) : 0.f;
}

std::string NoticeText(int city, const std::string& tail) {
  std::string text = Localization::Get("youReachedXpLvl") + " " +
                     std::to_string(Global::unlockCityExperienceLevel[city]) + "\n" + tail;
  return Global::oldLanguageSelected.Get() == "Arabic" ? ArabicShaper::Shape(text) : text;
}

void ShowCity(MainMenuState& title, int city) {
  platform::UiImage* image = title.unlockScreenImage.Get();
  if (!image) return;
  if (city < static_cast<int>(title.unlockScreenSprite.size())) image->sprite = title.unlockScreenSprite[city];
  image->node().SetActive(true);
  if (EnableCityBanner* banner = EnableCityBanner::instance()) {
    banner->OnDisableCustom();
    EnableCityBanner::index = city;
    banner->OnEnableCustom();
  }
}

void Notify(MainMenuState& title, int city, std::string_view key) {
  SetText(title.playerLevelTextCityUnlock, NoticeText(city, Localization::Get(key)));
  ShowCity(title, city);
}

void BannerOff() {
  if (EnableCityBanner* banner = EnableCityBanner::instance()) banner->OnDisableCustom();
}

void CaptionOff(MainMenuState& title) {
  if (platform::Node* caption = title.cruiseRoyalObject.Get()) caption->SetActive(false);
}

// The street's name on the plate under its picture, as the first street's banner has it.
void NamePlate(platform::Node& picture, int city) {
  platform::Node* plate = picture.Find(kNoticeNamePlate);
  platform::Node* name = plate ? plate->Find("Name") : nullptr;
  auto* words = name ? name->GetComponent<UiLocalize>() : nullptr;
  auto* label = name ? name->GetComponent<platform::UiLabel>() : nullptr;
  if (!words || !label) return;
  words->key = MapTables::NameKey(city);  // and again on a change of language
  PresentText(*label, Localization::Get(words->key));
  plate->SetActive(true);
}

// The second street's picture, in the place's right half or alone in the whole of it.
void ShowSecondPicture(MainMenuState& title, platform::Node& picture, int city, bool alone, float yScale = 1) {
  NamePlate(picture, city);
  platform::Node* front = picture.Find(kNoticeShopFront);
  if (auto* image = front ? front->GetComponent<platform::UiImage>() : nullptr) {
    // The street's own shop front, as its banner draws it, where no picture was given for it.
    const bool given = city < static_cast<int>(title.unlockScreenSprite.size()) && title.unlockScreenSprite[city];
    if (given) image->sprite = title.unlockScreenSprite[city];
    if (!given) kit::SetSprite(*image, NoticeShopFront(city));
  }
  PlaceNoticePicture(picture, alone ? NoticePlace::kWhole : NoticePlace::kRight, alone ? yScale : 1);
  picture.SetActive(true);
}

void Reached(MainMenuState& title, int city) {
  SetText(title.playerLevelTextCityUnlock, NoticeText(city, "YOU HAVE UNLOCKED"));
}

void MainPicture(MainMenuState& title, NoticePlace place) {
  if (platform::UiImage* main = title.unlockScreenImage.Get()) PlaceNoticePicture(main->node(), place);
}

// Only the second street's picture shows, in the whole place; the banner
// goes with the first street's picture.
void SecondPictureAlone(MainMenuState& title, platform::Node* second, int city, float yScale = 1) {
  BannerOff();
  if (platform::UiImage* main = title.unlockScreenImage.Get()) main->node().SetActive(false);
  if (second) ShowSecondPicture(title, *second, city, true, yScale);
}

// Level 4 opens two streets at once: while either is locked both are
// announced, side by side; with one of them open the notice says the level
// was reached.
void FirstPairNotice(MainMenuState& title, const std::vector<int>& pair) {
  CaptionOff(title);
  if (pair.size() != 2) return;
  const int a = pair[0], b = pair[1];
  platform::Node* second = title.unlockScreenImage2.Get();
  if (Locked(a) || Locked(b)) {
    BannerOff();
    MainPicture(title, NoticePlace::kLeft);
    Notify(title, a, "city7Available");
    if (second) ShowSecondPicture(title, *second, b, false);
  }
  if (Locked(a) && !Locked(b)) {
    Reached(title, a);
    ShowCity(title, a);
  }
  if (!Locked(a) && Locked(b)) {
    Reached(title, a);
    SecondPictureAlone(title, second, b);
  }
}

// Levels 8 to 10 lead to the two streets level 10 opens: the second, while
// locked, is announced beside the first; the first alone otherwise.
void SecondPairNotice(MainMenuState& title, const std::vector<int>& pair) {
  CaptionOff(title);
  if (pair.size() != 2) return;
  const int a = pair[0], b = pair[1];
  platform::Node* third = title.unlockScreenImage3.Get();
  if (Locked(b)) {
    BannerOff();
    SetText(title.playerLevelTextCityUnlock, NoticeText(a, Localization::Get("city7AvailableNew")));
    MainPicture(title, NoticePlace::kLeft);
    if (third) ShowSecondPicture(title, *third, b, false);
  } else if (Locked(a)) {
    BannerOff();
    SetText(title.playerLevelTextCityUnlock, NoticeText(a, Localization::Get("city3Available")));
  }
  ShowCity(title, a);
  if (!Locked(a) && Locked(b)) {
    Reached(title, a);
    SecondPictureAlone(title, third, b, 0.8f);  // a little flatter, as the art is drawn
  }
}

// Levels 5 to 7 point at the cruise, or the party bus where the cruise is switched off.
void PartyBusNotice(MainMenuState& title) {
  const bool cruise = Global::ZBK_Feature_Enabled.Get() != 0;
  std::string text = Localization::Get("youReachedXpLvl") + " " + std::to_string(Global::unlockCasinoExperienceLevel) +
                     "\n" + Localization::Get(cruise ? "cruiseAvailable" : "partyBusAvailable");
  SetText(title.playerLevelTextCityUnlock, text);
  if (platform::UiImage* image = title.unlockScreenImage.Get()) {
    image->sprite = cruise ? title.unlockCasinoImage : title.unlockPartyBusImage;
    // The map's own pictures of the ship and the bus, where the popup was given none.
    if (!image->sprite) kit::SetSprite(*image, cruise ? "CasinoShip" : "PartyBus");
    image->node().SetActive(true);
  }
  if (platform::Node* caption = title.cruiseRoyalObject.Get()) caption->SetActive(true);
  SetText(title.cruiseRoyalTextText, cruise ? Localization::Get("cruiseRoyale") : "");
  BannerOff();
}

}  // namespace

int PlayerExperience::PX() { return kPX.Get(); }
// Experience and level stay within what a save copy may hold, as the wallet does.
void PlayerExperience::SetPX(int value) { kPX.Set(std::clamp(value, 0, kMostExperience)); }
int PlayerExperience::PL() { return kPL.Get(); }
void PlayerExperience::SetPL(int value) { kPL.Set(std::min(value, kHighestPlayerLevel)); }
int PlayerExperience::lastTarget() { return kLastTarget.Get(); }
void PlayerExperience::SetLastTarget(int value) { kLastTarget.Set(value); }

const PlayerXP& PlayerExperience::Curve() {
  if (UpgradeManager::playerXP && !UpgradeManager::playerXP->target.empty()) return *UpgradeManager::playerXP;
  static const PlayerXP builtIn = BuiltInPlayerXP();
  return builtIn;
}

void PlayerExperience::CalculatePlayerExperience() {
  // A faulty table (or a missing screen element) ends the settlement where it stands; what is stored stays.
  try {
    const PlayerXP& curve = Curve();
    const int level = PL();
    const int n = static_cast<int>(curve.rewardedCoins.size());
    // Past the table's end every level costs and pays what the last one did.
    const int last = static_cast<int>(curve.target.size()) - 1;
    const int index = level < n ? level - 1 : last;
    target_ = curve.target.at(std::clamp(index, 0, last));
    doUpdate = true;
    if (PX() >= target_) LevelUp(level, index);
    WriteLevelUpTexts();
    if (!Global::Slot_FtueSlotMachineUnlockPopUpShown.Get() && PL() >= Global::unlockCasinoExperienceLevel) {
      Global::Slot_FtueSlotMachineUnlockPopUpShown.Set(true);
      if (!Global::seg_container[21]) {
        Global::seg_container[21] = Global::seg_temp_container[21] = true;
        AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::Seg_party_bus_unlocked);
      }
    }
    WriteHud();
  } catch (const std::exception& e) {
    platform::LogWarning("experience not settled: {}", e.what());
  }
}

void PlayerExperience::LevelUp(int leaving, int rewardIndex) {
  const PlayerXP& curve = Curve();
  // Lists of unequal length (a faulty download) pay nothing past their end but still take the level.
  auto at = [](const std::vector<int>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0; };
  const int coins = at(curve.rewardedCoins, rewardIndex);
  const int gems = at(curve.rewardedGolds, rewardIndex);
  SetPX(PX() - target_);
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + coins);
  Global::totalGemsEarnedThroughoutTheGame.Set(Global::totalGemsEarnedThroughoutTheGame.Get() + gems);
  PlayerWallet::coins.Set(PlayerWallet::coins.Get() + coins);
  PlayerWallet::gems.Set(PlayerWallet::gems.Get() + gems);
  SetLastTarget(target_);
  Global::sourceType = "Player Level Up Reward";
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + coins);
  Global::monetizedPCCollection.Set(Global::monetizedPCCollection.Get() + gems);
  Global::sourceName = "Level " + std::to_string(leaving);
  Global::offerID = Global::pitchResult = Global::pitchID = "null";
  SetPL(leaving + 1);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
  const int n = static_cast<int>(curve.rewardedCoins.size());
  const int last = static_cast<int>(curve.target.size()) - 1;
  target_ = curve.target.at(std::clamp(PL() < n ? PL() - 1 : last, 0, last));
  Global::isPlayerLevelUp.Set(true);
  if (PL() > 0) {
    for (int city : OpenedAt(PL())) {
      if (Street::At(city).SwitchedOn()) SwrveLocationAvailable(city);
    }
  }
}

void PlayerExperience::WriteLevelUpTexts() {
  MainMenuState* title = MainMenuState::instance();
  if (!title) return;
  const PlayerXP& curve = Curve();
  const int level = PL();
  SetText(title->playerLevelText, std::to_string(level));
  if (level < 2) return;
  const int n = static_cast<int>(curve.rewardedCoins.size());
  const int k = level > n ? static_cast<int>(curve.target.size()) - 1 : level - 2;
  SetText(title->levelUpCoinRewardText, std::to_string(curve.rewardedCoins.at(k)));
  SetText(title->levelUpCoinRewardTextCityUnlock, std::to_string(curve.rewardedCoins.at(k)));
  SetText(title->levelUpGoldRewardText, std::to_string(curve.rewardedGolds.at(k)));
  SetText(title->levelUpGoldRewardTextCityUnlock, std::to_string(curve.rewardedGolds.at(k)));
  // Each popup starts from one picture in the whole place; the rows below add the second.
  for (platform::Node* extra : {title->unlockScreenImage2.Get(), title->unlockScreenImage3.Get()}) {
    if (extra) extra->SetActive(false);
  }
  if (platform::UiImage* image = title->unlockScreenImage.Get()) PlaceNoticePicture(image->node(), NoticePlace::kWhole);

  if (level == 3) {
    // The starter offer's clock starts from the third level, until an offer runs.
    if (!PitchSystem::IsStarterPackTimerEnded() && !PitchSystem::IsOfferAvailable())
      Global::OfferTriggerTime.Set(Global::DateText(platform::Services::Clock().LocalNow()));
    return;
  }
  if (level == 4) return FirstPairNotice(*title, OpenedAt(level));
  if (level >= 5 && level <= 7) return PartyBusNotice(*title);
  if (level >= 8 && level <= 10) return SecondPairNotice(*title, OpenedAt(10));
  CaptionOff(*title);
  for (const Street* street : Street::All()) {
    const StreetMapCard* card = street->MapCard();
    const int city = street->City();
    if (!card || card->noticeKey.empty() || level < card->noticeFrom || level > card->noticeTo) continue;
    if (Locked(city) && street->SwitchedOn()) Notify(*title, city, card->noticeKey);
  }
}

void PlayerExperience::WriteHud() {
  MainMenuState* title = MainMenuState::instance();
  if (!title) return;
  const std::string level = std::to_string(PL());
  const std::string progress = std::to_string(ShownPX(target_)) + " / " + std::to_string(target_);
  SetText(title->menuHudPlayerXpLevel, level);
  SetText(title->menuHudPlayerXpCurrentProgress, progress);
  if (OnLevelScreen()) {
    SetText(title->inGameHudPlayerXpLevel, level);
    SetText(title->inGameHudPlayerXpCurrentProgress, progress);
  }
  AchievementHooks::ExperienceSettled();
  const PlayerXP& curve = Curve();
  const int n = static_cast<int>(curve.rewardedCoins.size());
  const int r = PL() > n ? static_cast<int>(curve.target.size()) - 1 : PL() - 1;
  SetText(title->nextLevelRewardCoinAmount, std::to_string(curve.rewardedCoins.at(r)));
  SetText(title->nextLevelRewardGemAmount, std::to_string(curve.rewardedGolds.at(r)));
}

void PlayerExperience::SetHUDValue() {
  MainMenuState* title = MainMenuState::instance();
  if (!title || target_ <= 0) return;
  const float fill = ShownFill(target_);
  if (platform::UiImage* bar = title->menuHudPlayerXpProgressBar.Get()) bar->fillAmount = fill;
  if (platform::UiImage* bar = title->inGameHudPlayerXpProgressBar.Get(); bar && OnLevelScreen()) {
    bar->fillAmount = fill;
  }
}

platform::Routine PlayerExperience::PlayerXPProgressBar() {
  const float goal = ShownFill(target_);
  co_await platform::Seconds(0.5);
  for (;;) {
    MainMenuState* title = MainMenuState::instance();
    platform::UiImage* bar = title ? title->menuHudPlayerXpProgressBar.Get() : nullptr;
    if (!bar || bar->fillAmount >= goal) break;
    bar->fillAmount += 0.005f;
    if (platform::UiImage* level = title->inGameHudPlayerXpProgressBar.Get(); level && OnLevelScreen()) {
      level->fillAmount += 0.005f;
    }
    co_await platform::EndOfFrame();
  }
  // A bar above its goal (after a level-up) drops to it at once.
  if (MainMenuState* title = MainMenuState::instance()) {
    if (platform::UiImage* bar = title->menuHudPlayerXpProgressBar.Get()) bar->fillAmount = goal;
    if (platform::UiImage* level = title->inGameHudPlayerXpProgressBar.Get(); level && OnLevelScreen()) {
      level->fillAmount = goal;
    }
    title->UpdateTreasury();
  }
}

void PlayerExperience::IncreaseXPForSourceAndSync() {
  SetPX(PX() + kSourcedRewardXP);
  CalculatePlayerExperience();
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

}  // namespace kalvette
