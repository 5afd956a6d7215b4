#pragma once
// How long a MIDI file's music lasts, in seconds, following its tempo changes:
// the length of one pass of a tune, which is where its loop wraps.

#include <filesystem>

namespace bake {

double MidiLoopSeconds(const std::filesystem::path& midi);

}  // namespace bake
