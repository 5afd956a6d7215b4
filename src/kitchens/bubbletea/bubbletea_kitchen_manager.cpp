/*
 * Runs the tea kitchen's stations: a boba steamer worked by hand or by itself, six juice blenders
 * and a pretzel oven. Taps() maps node names to actions, which start a station or put a copy of a
 * portion or jug in the hand; AfterDrop() then restores what the pick-up hid. Both steamer modes
 * share one timer and one target, so the target must be set before either loop starts. Many
 * actions also move the tutorial on, by swapping the step on show for the next.
 */
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include "kitchen/ingredient_details.h"

#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/still_cooking_touch.h"
#include "kitchen/street.h"
#include "kitchens/bubbletea/boba_steamer.h"
#include "kitchens/bubbletea/bubbletea_lessons.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "kitchens/bubbletea/juice_maker.h"
#include "kitchens/bubbletea/pretzel_oven_maker.h"
#include "level/play_mode.h"
#include "missions/timed_checks.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// True only while a guide exists, is playing and stands at this step. A caller that gets true may
// therefore use OnBoarding::Instance() without testing it for null.
bool StepShowing(int step) {
  OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying && guide->currentBoardingID == step;
}

// Hides the old step before showing the new one. It does not check that the old step is on show,
// so callers test that first or run from a rule tied to that step.
void SwapStep(int from, int to) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(from));
  guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(to));
}

void SteamerLoop(bool on) {
  if (SoundManager* sound = SoundManager::Instance()) sound->BobaSteamerSFX(on);
}

}  // namespace

BubbleTeaKitchenManager* BubbleTeaKitchenManager::instance() {
  return platform::Instance<BubbleTeaKitchenManager>::Get();
}

void BubbleTeaKitchenManager::Awake() {
  Kitchen::Awake();
  // The first manager to wake keeps the instance slot; a later one does not replace it.
  if (!platform::Instance<BubbleTeaKitchenManager>::Get()) platform::Instance<BubbleTeaKitchenManager>::Set(this);
  platesOrignalScale = 1;
  // Sent back, a held item settles once it is this close to where it was picked.
  look.glideArrival = 0.2f;
  // A cup grown under a jug or topping stays grown until another cup or the drop.
  look.restPlatesOffTarget = false;
}

// Chef kitchen mode overrides the stored setting, so there the steamer is worked by hand even if
// the automatic one is enabled.
bool BubbleTeaKitchenManager::AutoSteamerOn() {
  return Global::isAutoCookerEnabledForBubbleTea.Get() && !PlayMode::Current().ChefKitchen();
}

// The time one portion takes by hand, looked up by city, steamer row and level. Chef kitchen mode
// puts its own fixed level in place of the player's stored one.
float BubbleTeaKitchenManager::HandSteamerTarget() const {
  const Row row = ApplianceRow(steamerRow);
  const int level = PlayMode::Current().ChefKitchen() ? Global::superChefModeCookingTime : StoredLevel(row);
  return static_cast<float>(street_rows::PreparationAt(street().City(), row, level));
}

BobaSteamer* BubbleTeaKitchenManager::Steamer() const { return BobaSteamer::instance(); }

// --- the hand steamer ---

void BubbleTeaKitchenManager::PressBobaSteamer() {
  BobaSteamer* steamer = Steamer();
  if (!steamer || AutoSteamerOn()) return;
  Play(SoundState::SFX_ICECREAM_MAKER_TAP);
  istapOnBobaSteamer = true;
  steamer->ShowCover(false);
  steamer->Steam(true);
  // The first tick comes without delay and the rest every kTick, until StopAndresetSteamer cancels
  // them.
  InvokeRepeating(&BubbleTeaKitchenManager::StartBobaSteamer, 0, kTick);
  SteamerLoop(true);
  // The finger's lift, wherever it is, or a focus loss ends the press.
  press.Begin([this] {
    // ResetStations clears the flag, so a finger lifted after a reset does not stop the steamer a
    // second time.
    if (istapOnBobaSteamer && !AutoSteamerOn()) StopAndresetSteamer();
    istapOnBobaSteamer = false;
    // Still at WhileHolding means the finger left before a portion was done, so the lesson goes
    // back to asking for the press. A finished portion has already moved the step on, and this
    // line then does nothing.
    if (StepShowing(WhileHolding)) SwapStep(WhileHolding, TapAndHoldOnBoba);
  });
}

void BubbleTeaKitchenManager::StartBobaSteamer() {
  BobaSteamer* steamer = Steamer();
  if (!steamer) return;
  bobaSteamerTimer += static_cast<float>(kTick);
  if (bobaSteamerTimer > 0 && bobaSteamerTimer < targetBobaSteamer) {
    // Rescales the elapsed time to run from 0 to 5 over one portion. With a target of 4, a timer
    // of 2 gives 2 / 0.8 = 2.5.
    bobatimerForLight = bobaSteamerTimer / (targetBobaSteamer / 5);
    Checktimerlight(bobatimerForLight);
  }
  if (bobaSteamerTimer < targetBobaSteamer) return;
  // The sound and the streak count only when the steamer reports that it took the portion. The
  // timer below restarts either way, so holding on simply begins another round.
  if (steamer->AddPortion()) {
    Play(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    bobaTimerCounter += 1;
    // Three portions in one press trigger the mission check, and the count starts again for the
    // next three. Lifting the finger also clears it, through StopAndresetSteamer, so portions from
    // separate presses do not add up.
    if (bobaTimerCounter >= 3) {
      TimedChecks::Run("BobaWithoutTakingFinger");
      bobaTimerCounter = 0;
    }
  }
  steamer->GreenOff();
  bobaSteamerTimer = 0;
  bobatimerForLight = 0;
  // The lesson makes one portion a press.
  if (StepShowing(WhileHolding)) {
    // The step moves on before the steamer stops. When the finger lifts later, the release handler
    // no longer finds WhileHolding and leaves the lesson where it is.
    SwapStep(WhileHolding, DragBobaToGlass);
    StopAndresetSteamer();
  }
}

// Also called by ResetStations when nothing is being pressed, so it must work on an idle steamer.
// It ends the sound, the streak and the repeating tick, and puts the cover back that the press
// took off.
void BubbleTeaKitchenManager::StopAndresetSteamer() {
  SteamerLoop(false);
  bobaTimerCounter = 0;
  if (BobaSteamer* steamer = Steamer()) {
    steamer->Steam(false);
    steamer->ShowCover(true);
    steamer->GreenOff();
  }
  CancelInvoke(&BubbleTeaKitchenManager::StartBobaSteamer);
  bobaSteamerTimer = 0;
  bobatimerForLight = 0;
}

// --- the automatic steamer ---

void BubbleTeaKitchenManager::StartAutomaticallyBobaSteamer() {
  // Running already: a second start would step it twice as fast, with a second hum.
  if (autoSteaming_) return;
  BobaSteamer* steamer = Steamer();
  if (!steamer) return;
  // Set only once a steamer has been found, so a start that fails here can be tried again later.
  autoSteaming_ = true;
  steamer->Steam(true);
  SteamerLoop(true);
  InvokeRepeating(&BubbleTeaKitchenManager::StartBobaSteamerAutocooker, 0, kTick);
}

void BubbleTeaKitchenManager::StartBobaSteamerAutocooker() {
  BobaSteamer* steamer = Steamer();
  if (!steamer) return;
  bobaSteamerTimer += static_cast<float>(kTick);
  // Unlike the hand loop, this range includes the target itself, so the lamps are updated once
  // more on the tick that lands exactly on it.
  if (bobaSteamerTimer > 0 && bobaSteamerTimer <= targetBobaSteamer) {
    bobatimerForLight = bobaSteamerTimer / (targetBobaSteamer / 5);
    Checktimerlight(bobatimerForLight);
  }
  if (bobaSteamerTimer < targetBobaSteamer) return;
  steamer->AddPortion();
  // The loop ends itself as soon as the last place is filled; BobaPortionUsed starts it again when
  // a portion is taken.
  if (steamer->PortionsShown() == BobaSteamer::kPortions) StopAndresetSteamerAutocooker();
  steamer->GreenOff();
  bobaSteamerTimer = 0;
  bobatimerForLight = 0;
}

void BubbleTeaKitchenManager::StopAndresetSteamerAutocooker() {
  SteamerLoop(false);
  if (BobaSteamer* steamer = Steamer()) {
    steamer->Steam(false);
    steamer->GreenOff();
  }
  CancelInvoke(&BubbleTeaKitchenManager::StartBobaSteamerAutocooker);
  // Clearing the flag together with the cancelled tick is what lets StartAutomaticallyBobaSteamer
  // run again. If it stayed set, each later start would return at once.
  autoSteaming_ = false;
  bobaSteamerTimer = 0;
  bobatimerForLight = 0;
}

// Turns the rescaled time into a number of green lamps, testing the largest threshold first so
// that the first match wins. The thresholds are fractions of the target: with a target of 4 they
// are 4, 2, 1.33, 1 and 0.89, so a value of 2.5 lights four lamps and anything under 0.89 lights
// none.
void BubbleTeaKitchenManager::Checktimerlight(float LightTime) {
  BobaSteamer* steamer = Steamer();
  if (!steamer) return;
  const float T = targetBobaSteamer;
  int lamps = 0;
  if (LightTime >= T)
    lamps = 5;
  else if (LightTime >= T * 0.5f)
    lamps = 4;
  else if (LightTime >= T / 3)
    lamps = 3;
  else if (LightTime >= T * 0.25f)
    lamps = 2;
  else if (LightTime >= T / 4.5f)
    lamps = 1;
  steamer->LightGreen(lamps);
}

void BubbleTeaKitchenManager::BobaPortionUsed(int portion) {
  // The portion is used up before the automatic loop is restarted, so the loop refills the place
  // just emptied. If the loop is still running, the start call changes nothing.
  if (BobaSteamer* steamer = Steamer()) steamer->UsePortion(portion);
  if (AutoSteamerOn()) {
    targetBobaSteamer = kAutoTarget;
    StartAutomaticallyBobaSteamer();
  }
}

// --- the blenders ---

std::string BubbleTeaKitchenManager::FlavourTray(int blender) const {
  // The order here is the blender id order: the name at an index must match the flavour at the
  // same index of JuiceMaker::kFlavours, which supplies the row for the level. Blender 4 at
  // effective level 2 gives "Lime_Matcha_2".
  static constexpr const char* kTrays[JuiceMaker::kBlenders] = {"Blueberry_Blackberry_", "Coconut_Vanila_",
                                                                "Strawberry_Raspberry_", "Taro_Lavender_",
                                                                "Lime_Matcha_",          "Mango_PassionFruit_"};
  const int row = JuiceMaker::kFlavours[static_cast<std::size_t>(blender)].ingredientRow;
  return kTrays[blender] + std::to_string(EffectiveLevel(IngredientRow(row)));
}

void BubbleTeaKitchenManager::StartBlender(int id) {
  JuiceMaker* blenders = JuiceMaker::instance();
  // A tray without a known flavour arrives as -1 and is turned away here, before the id is used as
  // an index.
  if (!blenders || id < 0 || id >= JuiceMaker::kBlenders) return;
  auto& ready = blenders->isjuiceMakersReady[static_cast<std::size_t>(id)];
  if (!ready) return;
  ready = false;  // a second tap during the picker does nothing
  StartRoutine(AnimnateInregrdientPicker(blenders->juiceMakers[static_cast<std::size_t>(id)].paritcledrag, id));
}

// Shows the ingredient picker for 0.6 seconds, then starts the blender. The node is fetched from
// its reference again after each wait, because it may have gone in the meantime; the blender is
// started even then.
platform::Routine BubbleTeaKitchenManager::AnimnateInregrdientPicker(platform::Ref<platform::Node> ingriedient,
                                                                     int id) {
  glm::vec3 position{0}, scale{1};
  if (platform::Node* picker = ingriedient.Get()) {
    // The resting place and size are noted before the picker is shown and put back after it is
    // hidden, so the next run begins from the same pose.
    position = picker->LocalPosition();
    scale = picker->LocalScale();
  }
  co_await platform::NextFrame();
  if (platform::Node* picker = ingriedient.Get()) picker->SetActive(true);
  co_await platform::Seconds(0.4);
  co_await platform::Seconds(0.2);
  if (platform::Node* picker = ingriedient.Get()) {
    picker->SetActive(false);
    picker->SetLocalScale(scale);
    picker->SetLocalPosition(position);
  }
  if (JuiceMaker* blenders = JuiceMaker::instance()) blenders->StartJuicemaker(id);
}

// --- the pretzel oven ---

void BubbleTeaKitchenManager::StartPretzelOven() {
  PretzelOvenMaker* oven = PretzelOvenMaker::instance();
  if (!oven || !oven->canStartpretzelOven) return;
  oven->StartingPretzelOven();
  if (StepShowing(TapOnPretzelOven)) {
    // No null test is needed, since StepShowing has just proved that the guide exists. Clearing
    // onBoardingPlaying ends the lesson: from then on StepShowing is false for every step.
    OnBoarding* guide = OnBoarding::Instance();
    guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(TapOnPretzelOven));
    guide->onBoardingPlaying = false;
  }
}

// --- picking up ---

int BubbleTeaKitchenManager::PortionOf(const std::string& name) {
  // The first 1, 2 or 3 in the name gives a zero-based index: "Boba_2" gives 1. A name with none
  // of these digits gives -1, which callers must not use as an index.
  const auto at = name.find_first_of("123");
  return at == std::string::npos ? -1 : name[at] - '1';
}

void BubbleTeaKitchenManager::PickBobaPortion(platform::Node& portion) {
  platform::Node& copy = HoldCopy(portion, "", false, true);
  // An ingredient for a glass, not something a customer takes.
  isItemSelected = false;
  canMatchWithCustomers = false;
  // The copy changes to the picker picture only if the steamer has one; otherwise it keeps the
  // look of the portion it was copied from.
  if (BobaSteamer* steamer = Steamer(); steamer && steamer->bobaPicker) {
    if (auto* renderer = copy.GetComponent<platform::SpriteRenderer>()) renderer->sprite = steamer->bobaPicker;
  }
  Play(SoundState::SFX_TOPPING_PICK);
  if (StepShowing(DragBobaToGlass)) SwapStep(DragBobaToGlass, WhiledragingBoba);
}

void BubbleTeaKitchenManager::PickJuice(platform::Node& jug) {
  platform::Node& copy = HoldCopy(jug, "", false, true);
  isItemSelected = false;
  canMatchWithCustomers = false;
  // Remembers which jug on the counter the copy came from; AfterDrop clears it once the hand is
  // empty.
  ingredientobject = jug;
  // The jugs on the left pour to the right and those on the right to the left.
  static constexpr const char* kMirrored[] = {"Taro_Lavender_Juice", "Mango_PassionFruit_Juice", "Lime_Matcha_Juice"};
  const bool mirrored = std::ranges::any_of(kMirrored, [&](const char* n) { return jug.name == n; });
  copy.SetLocalScale({mirrored ? -1.f : 1.f, 1, 1});
  SetPicture(copy, true);
  // The counter jug's first child is hidden while the copy is in the hand, and AfterDrop shows it
  // again if the jug is still ready.
  if (jug.ChildCount() > 0) jug.Child(0)->SetActive(false);
  Play(SoundState::SFX_TOPPING_PICK);
  if (StepShowing(DragLimemtchaOnGlass) && jug.name == "Lime_Matcha_Juice")
    SwapStep(DragLimemtchaOnGlass, PlaceLimematchaOnGlass);
}

void BubbleTeaKitchenManager::AfterDrop(bool fromGlide) {
  // While something is still held, nothing is tidied, so the source jug stays remembered and its
  // juice stays hidden.
  if (Holding()) return;
  ingredientobject = {};
  ShadowsFollowCups();
  // The cream spoon is back on its pot whenever no cream is in the hand.
  if (platform::Node* spoon = whipperedcreamSpoonOnIcecream.Get()) spoon->SetActive(true);
  // A jug back from the finger shows its juice again, however it came home.
  JuiceMaker* blenders = JuiceMaker::instance();
  if (!blenders) return;
  for (const JuiceMakerClass& blender : blenders->juiceMakers) {
    const platform::Node* body = blender.juiceMaker.Get();
    const auto* details = body ? body->GetComponent<JuiceDetails>() : nullptr;
    platform::Node* jug = blender.juiceMakerJuice.Get();
    // Juice is shown only in a jug that is active and whose blender still counts as ready, so one
    // already used up is not made to look full.
    if (details && details->isItemReady && jug && jug->ActiveSelf() && jug->ChildCount() > 0)
      jug->Child(0)->SetActive(true);
  }
}

// --- level ---

void BubbleTeaKitchenManager::PrepareStations() {
  PrepareCounter();
  if (platform::Node* oven = pretzelOvenMaker.Get()) oven->SetActive(ItemUnlocked(Global::BubbleTeaPretzelUnlock));
  bobaSteamerTimer = 0;
  // Only the hand target is set here. The automatic one is set where its loop is started, in
  // OnPlayStarted and BobaPortionUsed.
  if (!AutoSteamerOn()) targetBobaSteamer = HandSteamerTarget();
  if (BobaSteamer* steamer = Steamer())
    steamer->ChangeSpriteAccordingToUpgrade(AutoSteamerOn(), StoredLevel(ApplianceRow(steamerRow)));
}

void BubbleTeaKitchenManager::OnPlayStarted() {
  if (!AutoSteamerOn()) return;
  targetBobaSteamer = kAutoTarget;
  StartAutomaticallyBobaSteamer();
}

void BubbleTeaKitchenManager::ResetStations() {
  ResetCounter();
  // Both loops are stopped whichever mode is on, and before the portions are hidden, so no tick
  // can add one to a steamer that has just been emptied.
  StopAndresetSteamer();
  StopAndresetSteamerAutocooker();
  istapOnBobaSteamer = false;
  if (BobaSteamer* steamer = Steamer()) steamer->HidePortions();
  if (JuiceMaker* blenders = JuiceMaker::instance()) blenders->ResetBlenders();
  if (PretzelOvenMaker* oven = PretzelOvenMaker::instance()) oven->ClearOven();
}

// --- tables ---

TapRules BubbleTeaKitchenManager::Taps() {
  TapRules rules = CounterTaps();
  rules.push_back(
      {.name = Containing("BobaSteamer"),
       .during = During({TapAndHoldOnBoba}),
       // Until the first tea is learnt the steamer answers only its own step.
       .when = [] { return !AutoSteamerOn() && (bubbletea_lessons::FirstTeaDone() || StepShowing(TapAndHoldOnBoba)); },
       .action = [this](platform::Node&) { PressBobaSteamer(); },
       .lesson = [](platform::Node&) { SwapStep(TapAndHoldOnBoba, WhileHolding); }});
  rules.push_back({.name = Named("Pretzel Oven Maker"),
                   .during = During({TapOnPretzelOven}),
                   .action =
                       [this](platform::Node&) {
                         StartPretzelOven();
                         Play(SoundState::SFX_CANDYFLOSS_MAKER_TAP);  // busy or not
                       },
                   .anyInput = false});
  // "Boba_" does not occur in "BobaSteamer", nor the other way round, so the text of one rule's
  // pattern does not match the other's.
  rules.push_back({.name = Containing("Boba_"),
                   .during = During({DragBobaToGlass}),
                   .when = [this] { return Steamer() != nullptr; },
                   .action = [this](platform::Node& portion) { PickBobaPortion(portion); }});
  for (const char* jug : {"Blueberry_blackberry_Juice", "Taro_Lavender_Juice", "Coconut_Vanila_Juice",
                          "Mango_PassionFruit_Juice", "Lime_Matcha_Juice", "Strawberry_Raspberry_Juice"}) {
    // Compares the text, not the pointers. Lime is the one jug with a lesson step; the others get
    // an empty step list.
    const bool lime = std::string_view(jug) == "Lime_Matcha_Juice";
    rules.push_back({.name = Named(jug),
                     .during = During(lime ? std::vector<int>{DragLimemtchaOnGlass} : std::vector<int>{}),
                     .when = [] { return true; },
                     .action =
                         [this](platform::Node& hit) {
                           // The tap lands on the jug, but readiness is kept on its parent, the
                           // blender body. A jug that isn't ready, or has no such parent, ignores
                           // the tap.
                           const auto* body = hit.Parent() ? hit.Parent()->GetComponent<JuiceDetails>() : nullptr;
                           if (body && body->isItemReady) PickJuice(hit);
                         }});
  }
  const auto startTray = [this](platform::Node& tray) {
    const auto* details = tray.GetComponent<IngredientDetails>();
    const int blender = details ? JuiceMaker::BlenderOf(details->ID) : -1;
    Play(SoundState::SFX_TOPPING_PICK);
    JuiceMaker* blenders = JuiceMaker::instance();
    // A tray tapped while its blender is running gets an answer at the red lamp. StartBlender is
    // still called below and decides by its own ready flag.
    if (blenders && blender >= 0 && blenders->Blending(blender)) {
      if (platform::Node* lamp = blenders->juiceMakers[static_cast<std::size_t>(blender)].redLight.Get())
        AnswerTouchBesideFoodStillCooking(*lamp);
    }
    StartBlender(blender);
  };
  for (int blender = 0; blender < JuiceMaker::kBlenders; ++blender) {
    const bool lime = blender == 4;
    // The tray name includes the level at the moment the rules are built, so rules made before an
    // upgrade look for the old name. The handler holds its own copy of startTray, because the
    // local one is gone once this method returns.
    rules.push_back(
        {.name = Containing(FlavourTray(blender)),
         .during = During(lime ? std::vector<int>{TapOnLimematcha} : std::vector<int>{}),
         // Until the first tea is learnt the trays answer only the lime tray's step.
         .when = [lime] { return bubbletea_lessons::FirstTeaDone() || (lime && StepShowing(TapOnLimematcha)); },

         .action =
             [this, startTray, lime](platform::Node& tray) {
               // The lesson starts the lime blender itself, silently.
               if (TutorialStepRunning()) {
                 // While any tutorial step runs, only the lime tray does something; the other
                 // trays return without sound or blending.
                 if (lime) StartBlender(4);
                 return;
               }
               startTray(tray);
             },
         .lesson = [](platform::Node&) { SwapStep(TapOnLimematcha, WaitForLimeJuice); }});
  }
  return rules;
}

DropTargets BubbleTeaKitchenManager::Drops() { return {GlassTarget(), CustomerTarget(), DustBinTarget()}; }

// A held item back unused: the lesson asks for it to be picked up again.
void BubbleTeaKitchenManager::LessonReturnSwap() { bubbletea_lessons::ReturnedUnused(); }

// A cup with its tea set back on its place clinks down; the fortune cookies have their own sound.
std::optional<SoundState> BubbleTeaKitchenManager::PutDownSound(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) {
    const auto* renderer = held.GetComponent<platform::SpriteRenderer>();
    // A cup with no picture makes no sound. The test for ProductManager comes first, so a cup
    // never reaches the cookie check below.
    return renderer && renderer->sprite ? std::optional(SoundState::SFX_PLATE_PUT_DOWN) : std::nullopt;
  }
  const auto* product = held.GetComponent<ProductDetails>();
  if (product && !held.GetComponent<IngredientDetails>() && product->ID == bubbletea_ids::kFortuneCookies)
    return SoundState::SFX_SELECT_APPETIZER;
  return std::nullopt;
}

// Fortune cookies go back onto their stand with the light pick before their own sound.
std::vector<SoundState> BubbleTeaKitchenManager::PutDownSounds(const platform::Node& held) const {
  const auto* product = held.GetComponent<ProductDetails>();
  // The IngredientDetails test keeps an ingredient from being taken for the cookies if its product
  // id happens to be the same.
  if (product && !held.GetComponent<IngredientDetails>() && product->ID == bubbletea_ids::kFortuneCookies)
    return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  return Kitchen::PutDownSounds(held);
}

}  // namespace kalvette
