/*
 * Answers the sound code's questions from the one shared standIn object. Nothing is cached, so a
 * change to standIn shows in the next call.
 */
#include "shell/sound_settings.h"

namespace kalvette {

bool SoundSettings::IsMusicOn() { return standIn.musicOn; }
bool SoundSettings::IsSfxOn() { return standIn.sfxOn; }
int SoundSettings::CityId() { return standIn.cityId; }
bool SoundSettings::IsChefChallenge() { return standIn.chefChallenge; }
// Returned whether or not the mode is on, 2 by default; IsChefChallenge tells whether it applies.
// The celebrity event pair works the same way.
int SoundSettings::ChefChallengeCookingTime() { return standIn.chefChallengeCookingTime; }
bool SoundSettings::IsCelebrityEvent() { return standIn.celebrityEvent; }
int SoundSettings::CelebrityEventCookingTime() { return standIn.celebrityEventCookingTime; }
bool SoundSettings::IsBarbecueAutoOvenOn() { return standIn.barbecueAutoOven; }
bool SoundSettings::IsIceCreamAutoCookerOn() { return standIn.iceCreamAutoCooker; }
bool SoundSettings::IsAlpineAutoCookerOn() { return standIn.alpineAutoCooker; }
bool SoundSettings::IsBackDisabled() { return standIn.backDisabled; }

// TODO(state): hand the object to the logout's list once it exists.
void SoundSettings::KeepUntilLogout(platform::Ref<platform::Object>) {}

}  // namespace kalvette
