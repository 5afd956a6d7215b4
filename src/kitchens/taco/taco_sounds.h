/*
 * Gives the street's effects compile-time ids, 166 to 194 without a break, which carry no clip,
 * volume or length themselves. TacoStreet::AddSounds keys its one-shot and loop rows by them, and
 * the scene hands some to the chips maker and the empanada oven as start and ready sounds. An id
 * is not a clip slot: 168 plays slot 211.
 */
#pragma once
// The taco street's own effects: its block of sound ids. The shared effects are
// in shell/sound_state.h; these numbers sit in the gaps it leaves.

#include "shell/sound_id.h"

namespace kalvette::TacoSound {

inline constexpr SoundState SFX_PLAINTORILLA_TACO_PICK{166};
inline constexpr SoundState SFX_PLAINTORILLA_TACO_DROP{167};
inline constexpr SoundState SFX_HARD_SHELL_TACO_PICK{168};
inline constexpr SoundState SFX_HARD_SHELL_TACO_DROP{169};
inline constexpr SoundState SFX_HARD_SHELL_TACOMAKER_COOKING{170};
inline constexpr SoundState SFX_HARD_SHELL_TACOMAKER_COOKING_COMPLETE{171};
inline constexpr SoundState SFX_BOWL_SHELL_TACO_PICK{172};
inline constexpr SoundState SFX_BOWL_SHELL_TACO_DROP{173};
// A loop whose row lists two times: 0.5 seconds while the rice cooker lesson shows, and 6 for this
// city.
inline constexpr SoundState SFX_MEXICAN_RICEMAKER_TACO_COOKING{174};
inline constexpr SoundState SFX_MEXICAN_RICEMAKER_TACO_COOKING_COMPLETE{175};
inline constexpr SoundState SFX_MEXICAN_RICE_TACO_DROP{176};
inline constexpr SoundState SFX_TORTILA_CHIPS_MAKER_TACO_COOKING{177};
inline constexpr SoundState SFX_TORTILA_CHIPS_MAKER_TACO_COMPLETE{178};
inline constexpr SoundState SFX_EMPANANDA_OVEN_TACO_PICK{179};
inline constexpr SoundState SFX_EMPANANDA_OVEN_TACO_COOKING{180};
// Shares slot 30 with the empanada, salsa and beans picks, so changing that clip changes all four.
inline constexpr SoundState SFX_GLUCOMOLE_TACO_PICK{181};
inline constexpr SoundState SFX_GLUCOMOLE_TACO_DROP{182};
inline constexpr SoundState SFX_SALSA_TACO_PICK{183};
inline constexpr SoundState SFX_SALSA_TACO_DROP{184};
inline constexpr SoundState SFX_REFRIED_BEANS_TACO_PICK{185};
inline constexpr SoundState SFX_REFRIED_BEANS_TACO_DROP{186};
inline constexpr SoundState SFX_CHEESE_TACO_TAP{187};
inline constexpr SoundState SFX_CHEESE_TACO_PICK{188};
inline constexpr SoundState SFX_CHEESE_TACO_DROP{189};
inline constexpr SoundState SFX_AUTOCOOKER_TACO_START{190};
inline constexpr SoundState SFX_AUTOCOOKER_TACO_COOKING{191};
inline constexpr SoundState SFX_AUTOCOOKER_TACO_PRESSURE_COOKING{192};
inline constexpr SoundState SFX_AUTOCOOKER_TACO_COOKING_COMPLETE{193};
// Also slot 30, set apart from the picks by its city tone, pitch 1.9 at volume 0.7.
inline constexpr SoundState SFX_NEGATIVECOOKER_TACO{194};

}  // namespace kalvette::TacoSound
