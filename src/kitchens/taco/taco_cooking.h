#pragma once
// One taco shell cooker: a manual hard-shell or bowl maker the player fills
// with a tortilla and starts with a tap, or one side of the automatic cooker,
// which cooks shell after shell by itself. Cooking and burning count whole
// beats of the level timer, so a pause or a slower game slows them alike.

#include <string>

#include "kitchen/held_item.h"
#include "kitchen/kitchen_records.h"
#include "platform/component.h"

namespace kalvette {

class TacoCooking : public platform::Component, public HoldHome {
 public:
  enum class e_cookerState { empty = 0, raw_ready = 1, cooking = 2, cooked = 3, burnt = 4 };
  enum class e_cooking { hardShellTaco = 0, bowltaco = 1 };
  enum class e_TacoCookerState { autoCooker = 0, notAutoCooker = 1 };

  int tacoCookerID = 0;  // 0 to 3 hard-shell makers, 4 to 7 bowl makers; 0 and 1 on the automatic cooker
  int cookingTime = 0;   // beats from start to done
  int cTime = 0;         // cooking beats left
  int bTime = 0;         // burn beats left
  bool isInHand = false;
  NodeList redLight, greenLight;  // by upgrade level
  platform::Ref<platform::Node> rawObjectRef, cookingObjectRef, cookedObjectRef, burnedObjectRef, defaultObjRef;
  // The automatic cooker lays a new shell here and slides it to the pick-up place.
  glm::vec3 autoCookerStartPos{0}, autoCookerEndPos{0};
  float autoCookerMoveSpeed = 6;
  // The automatic cooker's working parts, shown while a shell comes out.
  platform::Ref<platform::Node> autoAnimator;
  e_cookerState cookerState = e_cookerState::empty;
  e_cooking cookingItem = e_cooking::hardShellTaco;
  e_TacoCookerState typeOfCooker = e_TacoCookerState::notAutoCooker;
  bool automaticInScene = false;  // the scene built it as a side of the automatic cooker

  // Whether the automatic cooker cooks instead of the makers: owned and
  // switched on, and never in the chef challenge.
  static bool AutoCookerInUse();

  void Start() override {
    if (!setUp_) SetUp();
  }
  void OnDestroy() override { StopTimers(); }
  void Update() override;

  void SetUp();
  bool IsHardShell() const { return cookingItem == e_cooking::hardShellTaco; }
  bool IsAuto() const { return typeOfCooker == e_TacoCookerState::autoCooker; }
  // A raw tortilla laid on an empty maker; false when the maker is not empty.
  bool Fill();
  // The level start's call on the automatic cooker, set up first if its
  // first frame has not come yet.
  void StartCooking() {
    if (!setUp_) SetUp();
    cooking();
  }
  // One pass: a filled maker (or an empty automatic cooker) starts cooking.
  void cooking();
  void cookingTimer();
  void burnTimer();
  void StartBurning();
  // The shell was placed or thrown away: the cooker is empty (the automatic
  // one starts its next shell).
  void ResetAppliance();
  void StopTimers();
  void FinishTacoCookingForOnBoarding();
  // The level the maker shows and cooks at: its row's, or the top in the chef challenge.
  int Level() const;
  // The shell ready on the cooker: the cooked or the burnt one, or none.
  platform::Node* ReadyShell() const;

  void Lent() override { isInHand = true; }
  void Returned() override { isInHand = false; }
  void Taken() override { ResetAppliance(); }

 private:
  void Light(bool busy);
  bool cookingSubscribed_ = false, burnSubscribed_ = false, sliding_ = false, setUp_ = false;
};

}  // namespace kalvette
