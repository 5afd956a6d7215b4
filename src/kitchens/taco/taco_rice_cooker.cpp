/*
 * Runs the rice cooker from tap to shelf: StartNow shuts the lid and starts a routine that waits
 * out the cooking time, fills the empty places and opens the cooker again. Two pieces of state tie
 * the methods together: busy_ bars a second batch, and taken_ remembers the one portion in the
 * player's hand. Take must come before UseUp or PutBack, which settle that portion. A portion's
 * node being active means its place is occupied, while its picture being enabled means it is not
 * in the hand.
 */
#include "kitchens/taco/taco_rice_cooker.h"

#include <string>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/kitchen.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_sounds.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using namespace taco;

bool LevelScreenShowing() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

void Sound(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

// An index outside the list gives null, so a level with no entry in one of the lists is passed
// over.
platform::Node* At(const NodeList& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

void Show(const NodeList& list, int i, bool on) {
  if (platform::Node* n = At(list, i)) n->SetActive(on);
}

platform::SpriteRenderer* Picture(platform::Node* node) {
  return node ? node->GetComponent<platform::SpriteRenderer>() : nullptr;
}

bool RiceLessonWaits() {
  const OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying && guide->currentBoardingID == TapOnRiceCookerToStartCooking;
}

// The lesson cooks its first batch at once.
constexpr double kLessonSeconds = 0.5;

}  // namespace

// The level the kitchen shows the cooker at, so the body it looks after is the one out.
int MexicanRiceCooker::Level() const {
  const Kitchen* kitchen = Kitchen::Current();
  return kitchen ? kitchen->EffectiveLevel(ApplianceRow(kRiceMaker)) : rows::Shown(rows::Appliance(kRiceMaker));
}

int MexicanRiceCooker::Capacity() const {
  const ApplianceUpgrade* row = rows::Appliance(kRiceMaker);
  return row ? rows::At(row->capacity, Level()) : 0;
}

// Chef mode's time wins even over the lesson's half second; the upgrade row counts only when
// neither applies.
double MexicanRiceCooker::Seconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  if (RiceLessonWaits()) return kLessonSeconds;
  const ApplianceUpgrade* row = rows::Appliance(kRiceMaker);
  return row ? rows::At(row->preprationTime, Level()) : 0;
}

void MexicanRiceCooker::Lamps(bool shut, bool busy) {
  const int level = Level();
  // Visits every level, not just the current one, so lamps left lit at another level go out. At
  // level 1, shut and busy, only the closed red lamp at index 1 is lit.
  for (int i = 0; i < static_cast<int>(appliance_MexicanaRiceMaker.size()); ++i) {
    const bool here = i == level;
    Show(redLightForMexicanRiceOpen, i, here && !shut && busy);
    Show(greenLightForMexicanRiceOpen, i, here && !shut && !busy);
    Show(redLightForMexicanRiceClose, i, here && shut && busy);
    Show(greenLightForMexicanRiceClose, i, here && shut && !busy);
  }
}

// Matches a body or its direct child only; anything nested deeper does not count.
bool MexicanRiceCooker::StillCookingUnder(const platform::Node& touched) const {
  if (!busy_) return false;
  for (const auto& body : appliance_MexicanaRiceMaker) {
    if (body && (&touched == body.Get() || touched.Parent() == body.Get())) return true;
  }
  return false;
}

platform::Node& MexicanRiceCooker::CookingSign() {
  platform::Node* lamp = At(redLightForMexicanRiceClose, Level());
  return lamp ? *lamp : node();
}

// The shut cooker hides its raw rice; a touch on it is answered as food still
// cooking, and starts nothing.
void MexicanRiceCooker::Look(bool shut) {
  const int level = Level();
  platform::Node* body = At(appliance_MexicanaRiceMaker, level);
  if (platform::SpriteRenderer* picture = Picture(body)) {
    const SpriteList& looks = shut ? closeSprites : openSprites;
    if (static_cast<std::size_t>(level) < looks.size()) picture->sprite = looks[static_cast<std::size_t>(level)];
  }
  Show(rawAppetizer, level, !shut);
}

void MexicanRiceCooker::ShowIdle() {
  Look(false);
  Lamps(false, false);
}

void MexicanRiceCooker::StartNow() {
  if (busy_) return;
  // Set before the routine starts, so another tap during the batch returns at once.
  busy_ = true;
  Look(true);
  Lamps(true, true);
  Sound(SoundState::SFX_OVEN_LID_CLOSE);
  StartRoutine(PrepareMexicanRice());
}

// The batch keeps the capacity it started with. Away from the level screen
// it only opens again, cooking nothing.
platform::Routine MexicanRiceCooker::PrepareMexicanRice() {
  const int capacity = Capacity();
  if (LevelScreenShowing()) {
    Sound(TacoSound::SFX_MEXICAN_RICEMAKER_TACO_COOKING);
    // The time is worked out once, as the wait begins; a lesson step or level that changes later
    // does not alter this batch.
    co_await platform::Seconds(Seconds());
    Lamps(false, false);
    // The player may have left the level screen during the wait. Only the sound is dropped then;
    // the shelf is still filled.
    if (LevelScreenShowing()) Sound(TacoSound::SFX_MEXICAN_RICEMAKER_TACO_COOKING_COMPLETE);
    const Kitchen* kitchen = Kitchen::Current();
    const int rice = kitchen ? kitchen->EffectiveLevel(IngredientRow(RowOf(kMexicanRice))) : 0;
    // With capacity 3 and place 0 still full, the batch adds two portions, to places 1 and 2; the
    // third is not carried over.
    for (int i = 0; i < capacity && i < static_cast<int>(potatoWedges.size()); ++i) {
      platform::Node* place = At(potatoWedges, i);
      platform::Node* portion = place && place->ChildCount() > 0 ? place->Child(0) : nullptr;
      // A portion in the hand is still active with only its picture off, so a batch ending
      // mid-drag leaves its place alone.
      if (!portion || portion->ActiveSelf()) continue;
      portion->name = "MexicanRice_" + std::to_string(rice);  // a source is named by its row's level
      portion->SetActive(true);
      if (platform::SpriteRenderer* picture = Picture(portion)) {
        if (static_cast<std::size_t>(rice) < portionSprites.size())
          picture->sprite = portionSprites[static_cast<std::size_t>(rice)];
        picture->SetEnabled(true);
      }
    }
  }
  Look(false);
  Lamps(false, false);
  busy_ = false;
  // Reached also when nothing was cooked; by now the cooker is open and no longer busy.
  taco_lessons::RiceCooked();
}

bool MexicanRiceCooker::Take(platform::Node& portion) {
  // Returns any portion still held, so at most one is ever in the hand. It also turns that picture
  // back on, without which lifting the same portion again would fail the check below.
  PutBack();
  platform::SpriteRenderer* picture = Picture(&portion);
  if (!portion.ActiveSelf() || !picture || !picture->Enabled()) return false;
  picture->SetEnabled(false);
  taken_ = platform::Ref(&portion);
  return true;
}

void MexicanRiceCooker::UseUp() {
  platform::Node* portion = taken_.Get();
  taken_ = {};
  if (!portion) return;
  // Deactivating the node is what frees the place for the next batch. The picture goes back on so
  // that only the node's state marks it empty.
  portion->SetActive(false);
  if (platform::SpriteRenderer* picture = Picture(portion)) picture->SetEnabled(true);
}

// Does nothing when the hand is empty, so Take can call it every time.
void MexicanRiceCooker::PutBack() {
  platform::Node* portion = taken_.Get();
  taken_ = {};
  if (platform::SpriteRenderer* picture = Picture(portion)) picture->SetEnabled(true);
}

void MexicanRiceCooker::EmptyAll() {
  // Stops a waiting batch first, or it would fill the shelf after it was cleared. The stopped
  // routine never reaches its own reset of busy_, hence the next line.
  StopAllRoutines();
  busy_ = false;
  taken_ = {};
  for (const auto& place : potatoWedges) {
    platform::Node* portion = place && place->ChildCount() > 0 ? place->Child(0) : nullptr;
    if (!portion) continue;
    portion->SetActive(false);
    if (platform::SpriteRenderer* picture = Picture(portion)) picture->SetEnabled(true);
  }
  ShowIdle();
}

}  // namespace kalvette
