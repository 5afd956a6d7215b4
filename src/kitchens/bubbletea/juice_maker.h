#pragma once
// The six blenders of the bubble tea counter, one for each tea flavour. A tap
// on a flavour's tray starts its blender when it is idle: a picker drops the
// fruit in, the blender runs for the blender row's time, rings, and then holds
// one jug of juice until the player pours it into a glass or throws it away.

#include <array>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/sprite.h"

namespace kalvette {

// On a blender's body: its number, and whether a juice waits in its jug.
class JuiceDetails : public platform::Component {
 public:
  bool isItemReady = false;
  int ID = 0;
};

struct JuiceMakerClass {
  std::string name;
  platform::Ref<platform::Node> juiceMaker;            // the body, with its JuiceDetails
  platform::Ref<platform::Node> juiceMakerJuice;       // the filled jug; child 0 is the juice picked up
  platform::Ref<platform::Node> juiceMakerJuiceEmpty;  // the empty jug
  platform::Ref<platform::Node> paritclemaking;        // runs while it blends
  platform::Ref<platform::Node> paritcledrag;          // the picker of the start
  platform::Ref<platform::Node> redLight, greenLight;  // busy and idle lamps
  std::array<platform::Ref<platform::Node>, 4> redLightPos, greenLightPos;  // lamp places by level
};

// A blender's flavour: the juice's ingredient id and the ingredient row that prices it.
struct BlenderFlavour {
  int ingredientId;
  int ingredientRow;
};

class JuiceMaker : public platform::Component {
 public:
  static constexpr int kBlenders = 6;
  static constexpr int kBlendRow = 0;  // the blenders' appliance row
  static constexpr std::array<BlenderFlavour, kBlenders> kFlavours = {{
      {82, 6},  // blackberry and blueberry
      {79, 3},  // coconut and vanilla
      {83, 7},  // strawberry and raspberry
      {78, 2},  // taro and lavender
      {77, 1},  // lime and matcha
      {80, 4},  // mango and passion fruit
  }};
  // The blender of a flavour tray's ingredient id; -1 for none.
  static int BlenderOf(int ingredientId);

  static JuiceMaker* instance();

  std::array<bool, kBlenders> isjuiceMakersReady{true, true, true, true, true, true};
  std::array<std::shared_ptr<platform::Sprite>, 4> juicemakerbaseSprite, juicemakerEmptySprite, juicemakerFillSprite;
  // The juice a jug shows, by blender and level.
  std::array<std::array<std::shared_ptr<platform::Sprite>, 4>, kBlenders> juiceSprite;
  std::array<JuiceMakerClass, kBlenders> juiceMakers;

  void Start() override;
  void ChangeSpriteAccordingToUpgrade();
  void StartJuicemaker(int id);
  void SetBlenderOnLight(int id);
  void SetBlenderOffLight(int id);
  // The jug's juice went into a glass or the bin: the blender is idle again.
  void JuiceUsed(int id);
  // The counter emptied for a new level: every jug empty and every blender idle.
  void ResetBlenders();
  bool Blending(int id) const;

 private:
  int Level() const;
  platform::Routine PrepareJuice(int id);
  std::array<platform::RoutineId, kBlenders> running_{};
};

}  // namespace kalvette
