#pragma once
// The two boosters both chef events sell inside a level: the extra life,
// offered once a level when the last life is lost, and the pastry, which
// gives every waiting customer its patience back. One implementation; each
// event gives its own stored counts, prices and reports.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events/chef_event_variant.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

// What differs between the two events' boosters.
struct ChefBoosterConfig {
  const Stored<ScrambledA>* tickets;
  const Stored<Int>* pastries;
  int* likesInLevel;
  // Set while a pastry runs; the chef challenge's customers hold their patience while it is set.
  bool* pastryRunning;
  // The report of a booster used: its tickets and its name.
  void (*report)(int tickets, std::string_view booster);
};

const ChefBoosterConfig& ChefChallengeBoosters();
const ChefBoosterConfig& CelebrityChefBoosters();

// The pastry's effects: a burst on its button, a trail to each waiting
// customer, and a blast where a trail arrives (from a small pool: with every
// blast still playing, a further one is skipped).
class ChefEventParticleHandler {
 public:
  std::vector<platform::Ref<platform::Node>> tastryPastryPlayerParticle;  // the pool of blasts
  platform::Ref<platform::Node> tastryPastryButtonClickParticle;
  platform::Ref<platform::Node> trailStartPosition;  // where trails are made, in the level's space
  platform::Ref<platform::Node> buttonWidget;        // the pastry's button: trails start under it when no place is set
  std::vector<platform::Ref<platform::Node>> moveCustomer;  // the customers found at the last use
  platform::Component* owner = nullptr;                     // runs the effects' waits

  // The burst on the button and a trail to every waiting customer who has ordered.
  void SetTastyPastryButtonClickParticle();
  // Plays a free blast at the customer; false when every blast is still playing.
  bool PlayCustomerBlastParticle(platform::Node& customer);
  // Frees the pool (each blast also frees itself a second after it started).
  void ResetPool();
  // Trails made so far (each removes itself once it has arrived).
  int trailsMade = 0;
};

class ChefEventBoosters {
 public:
  const ChefBoosterConfig* config = nullptr;
  platform::Component* owner = nullptr;  // runs the pastry's timer
  ChefEventParticleHandler* effects = nullptr;
  // What the event does around the boosters: its ticket shop, its lives, and a level lost.
  std::function<void()> openTicketShop;
  std::function<void(int)> addLives;
  std::function<void()> levelLost;
  std::function<void()> refreshHud;   // the HUD's likes and tickets
  std::function<void()> offerClosed;  // the extra-life offer has closed, bought or not

  int iExtraLifeTicketCost = 10;
  int iExtraLifeRefillValue = 3;
  float iExtraLifeIncreaseInTimer = 10;
  int iTastryPastryRefillTicketCost = 10;
  float pastrySeconds = 5;
  float iPrograssBarTimer = 0;  // seconds of the running pastry; 0 when none runs
  bool tastryPartyClickable = false;

  // the extra-life offer
  platform::Ref<platform::Node> extraLifePopUp;
  platform::Ref<platform::UiLabel> extraLife_Count;
  platform::Ref<platform::UiLabel> extraLife_TicketCost;
  platform::Ref<platform::UiLabel> extraLife_TicketsCount;
  platform::Ref<platform::UiLabel> extraLife_LikesCount;
  // the pastry's button on the HUD and its refill popup
  platform::Ref<platform::Node> pastryButton;
  platform::Ref<platform::Node> countObject;
  platform::Ref<platform::Node> plusButton;
  platform::Ref<platform::UiLabel> pastryCount;
  platform::Ref<platform::UiLabel> levelTimer;  // empty: the street's own clock stands on the HUD
  platform::Ref<platform::Node> pastryRefillPopUp;
  platform::Ref<platform::UiLabel> pastryRefillCost;

  template <std::size_t N>
  void TakeValues(const ChefEventValues<N>& v) {
    iExtraLifeTicketCost = v.extraLifeCost;
    iExtraLifeRefillValue = v.extraLifeLives;
    iTastryPastryRefillTicketCost = v.pastryRefillCost;
    pastrySeconds = static_cast<float>(v.pastrySeconds);
  }

  // A level of the event is entered: no pastry runs; the button works once the level starts.
  void LevelStarted();
  // The level's clock, every frame it runs; at "00:00" the pastry button stops working.
  void UpdateTimeInHUD(const std::string& text);
  void UpdateTastryPastryCountInHUD() const;

  void ShowExtraLifePurchasePopUp();
  void RefillExtraLife();
  void CloseExtraLifePurchasePopUp(bool purchaseSuccessful);
  bool ExtraLifeShown() const;

  void OnTastryPastryButtonClick();
  void PlayTastryPastryAnimation(bool play);
  void ShowTastryPastryRefillPopUp(bool show);
  void DisableTastryPartyBuyPopUp();
  void RefillTastryPastry();
  bool PastryRunning() const { return iPrograssBarTimer > 0; }
  bool Pulsing() const { return pulsing_; }

 private:
  platform::Routine StartTimerForTastryPastry(float seconds);
  platform::Routine Pulse();
  void GiveCustomersPatienceBack() const;
  int Tickets() const;
  platform::RoutineId timer_{};
  platform::RoutineId pulse_{};
  bool pulsing_ = false;
};

// The boosters as each event's screens offer them; both events' screen handlers are one of these.
class ChefEventBoosterScreens {
 public:
  ChefEventBoosters boosters;
  const platform::Ref<platform::Node>& ExtraLifePopUp() const { return boosters.extraLifePopUp; }
  // The extra-life offer, made once a level when the last life is lost.
  void ShowExtraLifePurchasePopUp() { boosters.ShowExtraLifePurchasePopUp(); }
  void RefillExtraLife() { boosters.RefillExtraLife(); }
  void CloseExtraLifePurchasePopUp(bool purchaseSuccessful) {
    boosters.CloseExtraLifePurchasePopUp(purchaseSuccessful);
  }
  // The pastry on the HUD.
  void UpdateTimeInHUD(const std::string& text) { boosters.UpdateTimeInHUD(text); }
  void OnTastryPastryButtonClick() { boosters.OnTastryPastryButtonClick(); }
  void PlayTastryPastryAnimation(bool play) { boosters.PlayTastryPastryAnimation(play); }
  void ShowTastryPastryRefillPopUp(bool show) { boosters.ShowTastryPastryRefillPopUp(show); }
  void DisableTastryPartyBuyPopUp() { boosters.DisableTastryPartyBuyPopUp(); }
  void RefillTastryPastry() { boosters.RefillTastryPastry(); }
};

}  // namespace kalvette
