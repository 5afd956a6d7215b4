#pragma once
// Sound as float samples between the steps of a bake: the outside tools write
// raw floats, the levelling and looping happen here, sox encodes the result.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

struct AudioBuffer {
  int channels = 1;
  std::vector<float> samples;  // interleaved
  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

AudioBuffer ReadRawFloats(const std::filesystem::path& path, int channels);
void WriteRawFloats(const std::filesystem::path& path, const AudioBuffer& audio);

// Keeps the first `frames` frames and adds everything after them back onto
// the start, as often as it wraps: what a player looping those frames would
// hear, ringing notes and reverb included, so the seam cannot click.
void FoldIntoLoop(AudioBuffer& audio, size_t frames);

// Drops leading and trailing frames quieter than -60 dBFS.
void TrimSilence(AudioBuffer& audio);

// Scales the sound so the RMS of its loudest `window`-second stretch (the
// whole sound when window is 0) reaches `rmsDb`, never letting a peak pass
// `ceilingDb`. Fails, naming `what`, on a silent sound.
void Level(AudioBuffer& audio, double rmsDb, double windowSeconds, double ceilingDb, const std::string& what);

// Encodes to OGG Vorbis with sox and writes `out` in one step.
void EncodeOgg(const AudioBuffer& audio, const std::filesystem::path& out, const std::filesystem::path& scratch,
               const std::string& what);

}  // namespace bake
