#pragma once
// One customer character's life at the counter: it walks in to its place,
// pops up its order bubble, loses patience in ticks of 0.3 s while the bar
// shows it as a mood, and walks out when it is served or has had enough,
// leaving its bill and tip in the place's coin pile. A character plays one
// customer at a time and is switched off between visits.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "customers/customer_records.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_manager.h"

namespace kalvette {

class OnBoarding;

class MoveCustomer : public platform::Component {
 public:
  static constexpr float kWalkSpeed = 4.5f;  // scene units a second
  // Bar heights below which the face changes, from worst to best.
  static constexpr float kFurious = 0.07f, kAngry = 0.25f, kDisappointed = 0.5f, kNoExpression = 0.7f;
  static constexpr float kLikeThreshold = 0.5f;

  platform::Ref<platform::Node> LikeObjForSuperChef;
  platform::Ref<platform::Node> LikeObjForQuilloEvent;
  std::array<float, 3> itemBGScale{1, 1, 1};
  platform::Ref<platform::Animator> customerAnimator;
  std::shared_ptr<const platform::AnimatorController> seasonalEventCustomerAnimatorController;
  std::shared_ptr<const platform::AnimatorController> CustomerAnimatorController;
  platform::Ref<platform::Node> specialItemBg;
  static inline CustomerMoods customerMoodStatus = CustomerMoods::NULL_MOOD;
  int customerID = -1;
  int placeID = -1;
  int customerNumber = 0;
  float specialItemScale = 0.5f;
  platform::Ref<platform::Node> target;
  std::array<platform::Ref<platform::Node>, 2> customerGoingTarget;
  platform::Ref<platform::Node> waitingBar;
  platform::Ref<platform::Node> specialItemWaitingBar;
  bool isComing = false;
  bool isGoing = false;
  bool doFree = false;
  std::vector<SoundManager::Clip> customerVoices;
  std::vector<std::shared_ptr<CustomerDetail>> customerDetail;  // the live record, shared
  // The dessert order: absent when the customer wants none, or once it is over.
  std::optional<std::vector<SpecialItemDetail>> customerOrderedSpecialItem;
  platform::Ref<platform::Collider> customerCollider;
  float decreamentAmount = 0;
  float increaseBy = 0;
  float startTime = 0;
  float startTimeSpecialItem = 0;
  float decreaseTimeBy = 0.3f;
  bool isStarted = false;
  bool isWomenServedCheckOnce = false;
  // High, middle and low patience colours of the bars.
  std::array<platform::Color, 3> color = {platform::Color::Hex(0x7cd35a), platform::Color::Hex(0xf2c230),
                                          platform::Color::Hex(0xe8513a)};
  platform::Ref<platform::SpriteRenderer> specialWaitingBarSpriteRenderer;
  platform::Ref<platform::SpriteRenderer> friendsFace;
  platform::Ref<platform::SpriteRenderer> itemBG;
  bool isSuperChefRelatedCallbackEnabled = true;
  bool isQuilloEventRelatedCallbackEnabled = true;
  bool isSuperChefLikeCallbackEnabled = true;
  bool isQuilloEventLikeCallbackEnabled = true;

  // The mood last shown by any customer; setting it plays it on this one.
  static CustomerMoods customerMood() { return customerMoodStatus; }
  void SetCustomerMood(CustomerMoods mood);
  // Whether the low-patience guide has been shown on this device.
  static bool OpenDemoBoot();
  static void SetOpenDemoBoot(bool shown);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void MoveCustomerUpdate();
  void HealthBarColor(platform::Node& bar);
  void ChangeCustomerMood(CustomerMoods mood);
  // Walks the character out by a random exit and drops its order icons.
  void SendAway();

  // The bubble's pop-in, its bounce, and a lesson's hint a second later.
  platform::Routine ScaleItemBG();
  platform::Routine BouncyEffect();
  platform::Routine ShowOnBoardingMsg(int onBoardingIndex);
  void SuperChefStrikeSystem();
  void QuilloEventStrikeSystem();
  void ResetAnimatorTriggerValues();

  // --- orders: order bubble and dessert order (order_bubble.cpp, dessert_order.cpp) ---
  // Shows the order icons once the bubble has popped in, and starts a dish's lesson.
  void EnableItemOrdered();
  void InstantiateBruschetta();
  void InstantiateCheeseCake();
  // Shows the icon of the pending dessert order, whichever dessert it is.
  void ShowDessertIcon();
  // Empties the dessert bar over `time` seconds; the dessert times out when it is empty.
  platform::Routine FillObject(float time, float start, float target);
  // The frame's dessert upkeep: starts the bar once the icon shows, stops it once served.
  void UpdateDessertOrder();
  // Ends the dessert order however it ended; a fully served customer then leaves.
  void DestroySpecialItem();
  // --- end of orders ---

  float BarHeight() const;
  // The character's pictures back on its own seat's drawing layer, as it leaves.
  void BackToOwnLayer();

 private:
  void ShowLikeMarkers();
  void Walk();
  void LeavePlace();
  void RunDessertClock();
  bool RunOutOfPatience();
  void CountWomanServed();
  void PatienceTick();
  void ReachTarget();
  void Arrive();
  void ExplainLikesAndLives(OnBoarding* lesson);
  void Exit();
  void DropOrderIcons();
  void SetSpriteLayer(std::string_view layer);
  void SetBubbleShown(bool shown);
  bool BubbleShown() const;
  platform::Node* DessertBar();
  platform::RoutineId fillObject_{};
  CustomerDetail& Live() const { return *customerDetail.front(); }
  const CustomerDetail* AsLoaded() const;
};

}  // namespace kalvette
