#pragma once
// The fish-and-chips kitchen's two batch appliances. The chips fryer fries
// hand-cut chips that the player lays on cod plates; the crumpet pan bakes
// crumpets served as they are. Both are batch fryers: a tap starts a batch,
// taps while it cooks are ignored, and a finished batch fills only the empty
// slots, so a portion in the player's hand is never replaced under it.

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "appliances/batch_fryer.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

// Finds a picture of the street's art by name; none when it has none.
using FindPicture = std::function<std::shared_ptr<platform::Sprite>(std::string_view)>;
// One picture per upgrade level.
using LevelPictures = std::array<std::shared_ptr<platform::Sprite>, 4>;

// The pictures of the beer-batter trays at one upgrade level of the trays:
// each tray bare and each holding a raw cod.
struct Beerbatter {
  std::vector<std::shared_ptr<platform::Sprite>> beerbatterSprite;
  std::vector<std::shared_ptr<platform::Sprite>> beerbatterSpriteWithCod;
  std::vector<std::string_view> beerbatterSpriteName;
  std::vector<std::string_view> beerbatterSpriteWithCodName;
  void Bind(const FindPicture& find);
};

// The chips fryer. Its slots are `slots`; each slot's first child is the
// portion the player touches, carrying an IngredientDetails and a collider.
class HandCutChipsFryer : public BatchFryer {
 public:
  static constexpr std::array<std::string_view, 4> deepFryerOnSpriteName = {"Fryer_Fill_0", "Fryer_Fill_1",
                                                                            "Fryer_Fill_2", "Fryer_Fill_3"};
  static constexpr std::array<std::string_view, 4> deepFryerOffSpriteName = {"Fryer_Empty_0", "Fryer_Empty_1",
                                                                             "Fryer_Empty_2", "Fryer_Empty_3"};
  static constexpr std::array<std::string_view, 4> handCutChipsSpriteName = {"PotatoChips_0", "PotatoChips_1",
                                                                             "PotatoChips_2", "PotatoChips_3"};

  static HandCutChipsFryer* instance();

  platform::Ref<platform::SpriteRenderer> deepFryerParent;  // the fryer's body, lit or unlit
  LevelPictures deepFryerOnSprite, deepFryerOffSprite, handCutChipsSprite;
  // The kitchen's paper under each slot, shown once the slot is filled.
  std::vector<platform::Ref<platform::Node>> handCutChipsTissue;
  platform::Ref<platform::ParticleSystem> fryerParticle;
  platform::Ref<platform::ParticleSystem> readyParticle;

  bool canstartDeepfryer() const { return !Busy(); }
  // Fills the picture tables from the street's art.
  void AssignSprites(const FindPicture& find);
  // The resting pictures of the fryer and its chips for the upgrade levels.
  void ChangeSpriteAcordingToUpgrade();
  platform::Routine StopReadyParticle();

  void Awake() override;
  void Start() override;

 private:
  void Fill(platform::Node& slot, int index);
};

// The crumpet pan. Each of its slots carries a ProductDetails, a collider
// and a picture; a slot is empty while hidden.
class CrumpetPanmaker : public BatchFryer {
 public:
  // Capacities 0 and 1 share the first pan.
  static constexpr std::array<std::string_view, 4> crumpetPanSpriteName = {"CrumpetPan_0", "CrumpetPan_0",
                                                                           "CrumpetPan_1", "CrumpetPan_2"};
  static constexpr std::array<std::string_view, 4> crumpetSpriteName = {"Crumpet_0", "Crumpet_1", "Crumpet_2",
                                                                        "Crumpet_3"};

  static CrumpetPanmaker* instance();

  std::vector<platform::Ref<platform::Node>> crumpetBatterRaw;  // entry n - 1: the batter of n crumpets
  platform::Ref<platform::SpriteRenderer> crumpetPan;           // the pan's body, by capacity
  LevelPictures crumpetPanSprite, crumpetSprite;
  platform::Ref<platform::Node> RedLight;    // cooking
  platform::Ref<platform::Node> GreenLight;  // free
  platform::Ref<platform::ParticleSystem> readyParticle;

  bool canStartCrumpetPan() const { return !Busy(); }
  void AssignSprites(const FindPicture& find);
  void ChangeSpriteAcordingToUpgrade();
  void SetFryerOnOffLight(bool isfrying);
  platform::Routine StopReadyParticle();

  void Awake() override;
  void Start() override;

 private:
  void Fill(platform::Node& slot);
  void HideBatter();
};

}  // namespace kalvette
