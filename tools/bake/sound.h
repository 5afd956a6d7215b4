#pragma once
// Tunes and effects, rendered at build time and levelled so that all tunes
// play at one loudness and all effects at another.
//
// A tune is ABC notation, made into MIDI by abc2midi, played by fluidsynth
// and folded into a seamless loop. An effect is a recipe of layered tones and
// noises (see README.md) that sox synthesises.

#include <filesystem>

namespace bake {

void BakeTune(const std::filesystem::path& abc, const std::filesystem::path& out,
              const std::filesystem::path& soundfont);
void BakeEffect(const std::filesystem::path& recipe, const std::filesystem::path& out);

}  // namespace bake
