#pragma once
// A street's batch appliance for its appetizer, such as a garlic
// bread oven. A tap on its raw tray closes the door and bakes one batch for
// the oven's preparation time; when the batch is ready the green lamp shows,
// the door opens and every empty slot, up to the oven's capacity, fills with
// a ready appetizer the player drags to a customer. A slot that was served or
// binned is taken back empty for the next batch; a slot still filled keeps
// its appetizer through the next batch. While a batch bakes a touch on the
// tray starts nothing: the kitchen answers it as food still cooking.
//
// Scene shape, which the kitchens rely on: each slot is an object whose parent
// (its holder) shows an empty place while the slot is hidden; the holders are
// children of the appliance's node, so a slot's grandparent carries this
// component. A slot carries a picture, a box collider and a ProductDetails.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appliances/still_cooking.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored.h"

namespace kalvette {

// One upgrade level's look of the appetizer: per slot the ready piece and
// the raw piece baking inside.
struct AppetizerUpgrade {
  std::vector<std::shared_ptr<platform::Sprite>> sprite;
  std::string spriteName;
  std::vector<std::shared_ptr<platform::Sprite>> spriteRaw;
};

// One appliance level's body: idle and cooking.
struct FryerImages {
  std::shared_ptr<platform::Sprite> fryerIdle;
  std::string fryerIdleSpriteName;
  std::shared_ptr<platform::Sprite> fryerFrying;
  std::string fryerFryingSpriteName;
};

// What a street's batch appliance makes; with none given it makes nothing.
// The rows say where the street keeps the appliance (its capacity and batch
// time) and the appetizer (its price and look).
struct BatchProduct {
  int id = 0;
  const int* xp = nullptr;
  const Stored<Flag>* unlocked = nullptr;  // none: a tap on the tray always starts a batch
  bool (*lent)() = nullptr;                // an event level may open it for its length though not unlocked
  int applianceRow = 3;                    // its level times the batch, its capacity counts the slots
  int productRow = 1;                      // prices the pieces and chooses their look
  SoundState cookingSound = SoundState::SFX_OVEN;
  // A closed appliance's door as the batch goes in and as it comes out; none: it makes no sound.
  std::optional<SoundState> closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  std::optional<SoundState> openSound = SoundState::SFX_OVEN_LID_OPEN;
  // A pot or grill with no door: its body wears the cooking look and its
  // effect plays while the batch cooks.
  bool openTop = false;
  // A pot's lid clapped shut as the batch goes in, on any screen; none: it has no lid.
  std::optional<SoundState> lidSound;
  // Seconds between the ready sound and the slots filling.
  double readyPause = 0.35;
  // An open-top pot whose batch stops cooking at the ready sound, before that pause.
  bool doneAtReady = false;
};

class PotatoWedgesManager : public platform::Component, public CooksUntilReady {
 public:
  const BatchProduct* product = nullptr;  // set by the street's scene
  static PotatoWedgesManager* instance();

  std::vector<platform::Ref<platform::SpriteRenderer>> raw;  // the raw trays, by appetizer level
  std::vector<platform::Ref<platform::Node>> potatoWedges;   // the slots
  std::vector<AppetizerUpgrade> appetizerUpgrade;            // by appetizer level 0 to 3
  std::vector<FryerImages> fryerSprite;                      // by appliance level 0 to 3
  platform::Ref<platform::Node> openedDoor, closedDoor;
  platform::Ref<platform::Node> greenLight, redLight;       // ready, busy
  std::vector<platform::Ref<platform::Node>> rawAppetizer;  // the raw pieces inside, one per slot
  platform::Ref<platform::SpriteRenderer> fryer;            // the appliance's body
  platform::Ref<platform::ParticleSystem> fryerParticle;
  platform::Ref<platform::ParticleSystem> readyParticle;  // may be absent
  // A griddle's glow, pulsing while a batch cooks; may be absent. The flags
  // say whether a batch is on and which way the glow is heading.
  platform::Ref<platform::SpriteRenderer> glowRender;
  bool isBaking = false, fadeIn = false, fadeOut = false;

  // Seconds a batch of the automatic croquette fryer takes; the sound service reads it.
  static inline int autoFryerCroquetteTimeTapas = 3;
  // Seconds between the ready lamp and the slots filling, unless the batch says otherwise.
  static constexpr double kReadyPause = BatchProduct{}.readyPause;
  // The glow moves one tenth of full brightness each tenth of a second, from
  // a faint start, between these bounds (in tenths).
  static constexpr int kGlowStartTenths = 2, kGlowLowTenths = 3, kGlowHighTenths = 10;
  static constexpr double kGlowTick = 0.1;

  // Starts the current street's batch.
  void StartNow();
  // Takes back, empty, every hidden slot within the capacity (after a delivery or a discard).
  void ResetAfterRightDelivery();
  // Waits a second, then stops the ready effect.
  platform::Routine StopReadyParticle();
  // The garlic bread batch: bake, signal, fill.
  platform::Routine FryPotaoWedges();
  // Brightens and dims the glow while `isBaking` holds, then hides it.
  platform::Routine PancakeBakinGlowEffect();

  void Awake() override;
  void Start() override;
  // A hidden appliance's routines stop: its glow goes out with them, and
  // its batch with them.
  void OnDisable() override {
    GlowOut();
    baking_ = false;
  }

  bool StillCooking() const override { return baking_; }
  bool StillCookingUnder(const platform::Node& touched) const override;
  // The busy lamp, else the appliance itself.
  platform::Node& CookingSign() override { return redLight ? *redLight : node(); }
  bool TakesNoTapWhileCooking() const override { return true; }

 private:
  int Capacity() const;
  int ApplianceLevel() const;
  int ProductLevel() const;
  bool ForThisStreet() const;
  bool Unlocked() const;  // the batch's item is open in this level
  const BatchProduct& Batch() const;
  bool OpenTop() const { return product && product->openTop; }
  void BodyLook(bool cooking, int level);
  void StopCooking(int level);
  void TrayTappable(bool on);
  // A glow still fading out when the next batch starts carries on for it.
  bool glowRunning_ = false;
  void GlowOut();
  // From the tap that starts a batch until its pieces are out.
  bool baking_ = false;
};

}  // namespace kalvette
