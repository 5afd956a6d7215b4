#pragma once
// What the sound code reads of the rest of the game: the player's music and
// effects switches, the street being played with its modes and automatic
// cookers, whether the back key is held (as it is while the cloud curtain
// changes scene), and the list of objects a logout clears. Every such read goes
// through here, so the sound code does not care where these values are kept.

#include "platform/object.h"

namespace kalvette {

// The values SoundSettings hands out until the real ones are reachable.
struct SoundStandIn {
  bool musicOn = true;
  bool sfxOn = true;
  int cityId = 0;
  bool chefChallenge = false;
  int chefChallengeCookingTime = 2;
  bool celebrityEvent = false;
  int celebrityEventCookingTime = 2;
  bool barbecueAutoOven = false;
  bool iceCreamAutoCooker = false;
  bool alpineAutoCooker = false;
  bool backDisabled = false;  // TODO(shell): the screen machine's back-key lock
};

class SoundSettings {
 public:
  static bool IsMusicOn();
  static bool IsSfxOn();

  static int CityId();
  static bool IsChefChallenge();  // the chef challenge mode, with its own cooking time
  static int ChefChallengeCookingTime();
  static bool IsCelebrityEvent();  // the celebrity-chef event mode, with its own cooking time
  static int CelebrityEventCookingTime();
  static bool IsBarbecueAutoOvenOn();
  static bool IsIceCreamAutoCookerOn();
  static bool IsAlpineAutoCookerOn();

  static bool IsBackDisabled();

  // Objects that live across scene loads until the player logs out.
  static void KeepUntilLogout(platform::Ref<platform::Object> object);

  // TODO(state): the stored settings and run fields are not on this branch yet;
  // until they are, the values above are read from here (tests set them too).
  static inline SoundStandIn standIn;
};

}  // namespace kalvette
