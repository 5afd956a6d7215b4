/*
 * Reads raw 32-bit floats into interleaved samples, folds, trims or levels them in place, and
 * hands them to sox as a raw file to become Ogg. The steps work in whole frames, one sample per
 * channel, since only its position tells which channel a sample belongs to.
 */
#include "audio_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake_error.h"
#include "files.h"
#include "process.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr double kSilence = 0.001;  // -60 dBFS

double FromDb(double db) { return std::pow(10.0, db / 20.0); }

std::vector<std::string> RawFormat(const AudioBuffer& audio) {
  return {"-t", "raw",           "-r", std::to_string(kSampleRate), "-c", std::to_string(audio.channels), "-b", "32",
          "-e", "floating-point"};
}

// Running sums give a window's energy by one subtraction, so overlapping windows, each an eighth
// further on, need no re-adding. A windowFrames of 0 measures the whole sound.
double LoudestRms(const AudioBuffer& audio, size_t windowFrames) {
  size_t frames = audio.Frames(), window = std::clamp<size_t>(windowFrames, 1, frames);
  if (windowFrames == 0) window = frames;
  std::vector<double> energy(frames + 1, 0.0);  // running sum of squares per frame
  for (size_t f = 0; f < frames; ++f) {
    double sum = 0;
    for (int c = 0; c < audio.channels; ++c) {
      double s = audio.samples[f * static_cast<size_t>(audio.channels) + static_cast<size_t>(c)];
      sum += s * s;
    }
    energy[f + 1] = energy[f] + sum / audio.channels;
  }
  double loudest = 0;
  for (size_t start = 0; start + window <= frames; start += std::max<size_t>(1, window / 8))
    loudest = std::max(loudest, (energy[start + window] - energy[start]) / static_cast<double>(window));
  return std::sqrt(loudest);
}

}  // namespace

AudioBuffer ReadRawFloats(const fs::path& path, int channels) {
  std::string bytes = ReadFile(path);
  // The division drops bytes short of a float, and the resize below drops samples short of a
  // frame.
  AudioBuffer audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
  audio.samples.resize(audio.Frames() * static_cast<size_t>(channels));
  return audio;
}

void WriteRawFloats(const fs::path& path, const AudioBuffer& audio) {
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(audio.samples.data()),
                                             audio.samples.size() * sizeof(float)));
}

void FoldIntoLoop(AudioBuffer& audio, size_t frames) {
  size_t length = frames * static_cast<size_t>(audio.channels);
  std::vector<float> loop(length, 0.0f);
  // What runs past the loop's end is added onto its start: five mono samples in a loop of three
  // put samples 3 and 4 onto 0 and 1. A shorter sound is padded with zeros.
  for (size_t i = 0; i < audio.samples.size(); ++i) loop[i % length] += audio.samples[i];
  audio.samples = std::move(loop);
}

void TrimSilence(AudioBuffer& audio) {
  auto loud = [](float s) { return std::fabs(s) >= kSilence; };
  auto first = std::find_if(audio.samples.begin(), audio.samples.end(), loud);
  auto last = std::find_if(audio.samples.rbegin(), audio.samples.rend(), loud).base();
  if (first >= last) return audio.samples.clear();
  auto channels = static_cast<long>(audio.channels);
  // Rounded outwards to whole frames, so the channels keep their places: in stereo, offsets 5 and
  // 9 become 4 and 10.
  long begin = (first - audio.samples.begin()) / channels * channels;
  long end = ((last - audio.samples.begin()) + channels - 1) / channels * channels;
  audio.samples = std::vector<float>(audio.samples.begin() + begin, audio.samples.begin() + end);
}

void Level(AudioBuffer& audio, double rmsDb, double windowSeconds, double ceilingDb, const std::string& what) {
  float peak = 0;
  for (float s : audio.samples) peak = std::max(peak, std::fabs(s));
  if (peak < kSilence) Fail("{}: the sound is silent", what);
  double rms = LoudestRms(audio, static_cast<size_t>(windowSeconds * kSampleRate));
  // The smaller gain wins, which holds the peak to the ceiling: for targets of -20 and 0 dB, an
  // rms of 0.05 and a peak of 0.8 allow 2 and 1.25, so 1.25 is used.
  double gain = std::min(FromDb(rmsDb) / rms, FromDb(ceilingDb) / peak);
  for (float& s : audio.samples) s = static_cast<float>(s * gain);
}

void EncodeOgg(const AudioBuffer& audio, const fs::path& out, const fs::path& scratch, const std::string& what) {
  fs::path raw = scratch / "final.raw", ogg = scratch / "final.ogg";
  WriteRawFloats(raw, audio);
  std::vector<std::string> argv = {"sox"};
  for (const std::string& word : RawFormat(audio)) argv.push_back(word);
  // sox applies options to the file named after them, so the raw format must precede the input and
  // -C the output.
  argv.insert(argv.end(), {raw.string(), "-C", "5", ogg.string()});
  RunToolOrFail(argv, scratch, what);
  WriteFileAtomically(out, ReadFile(ogg));
}

}  // namespace bake
