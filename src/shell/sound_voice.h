#pragma once
// Small sound pieces placed on scene objects: a character's voice, said from
// its animations; the lucky wheel's pointer, which ticks against the coin
// pegs; and the reward stars, whose own source follows the effects setting.

#include <string>

#include "platform/collider.h"
#include "platform/component.h"

namespace kalvette {

// Says one of the sound player's customer voices on this object's source.
class PlayNPCSound : public platform::Component {
 public:
  void PlaySound(int SoundIndex);
  void StopAnyVoice();
};

// Names what an object is to the sounds that react to it; the wheel's coin
// pegs carry "OneCoin".
class SoundTag : public platform::Component {
 public:
  std::string tag;
};

// On the wheel's pointer: a tick for each coin peg it touches.
class PlayArrowSound : public platform::Component {
 public:
  static constexpr const char* kPegTag = "OneCoin";
  void OnTriggerEnter(platform::Collider& other) override;
};

// On an object with its own source (the reward stars): applies the effects
// setting each time the object is shown.
class EnableStarSound : public platform::Component {
 public:
  void OnEnable() override;
};

}  // namespace kalvette
