#include <cmath>
#include <regex>
#include <sstream>

#include "audio_buffer.h"
#include "bake_error.h"
#include "files.h"
#include "midi_length.h"
#include "process.h"
#include "sound.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr double kTuneRmsDb = -16;
constexpr double kCeilingDb = -1;

// abc2midi reports mistakes but still writes a file; a tune with an error
// fails the bake, naming the line abc2midi gives.
void CheckAbcOutput(const std::string& output, const fs::path& abc) {
  static const std::regex kError{R"(Error in line-char (\d+)-\d+\s*:?\s*(.*))"};
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, kError)) Fail("{}:{}: {}", abc.string(), match[1].str(), match[2].str());
  }
}

void CheckOneTune(const std::string& text, const fs::path& abc) {
  static const std::regex kTuneStart{R"((^|\n)X:)"};
  auto count = std::distance(std::sregex_iterator(text.begin(), text.end(), kTuneStart), std::sregex_iterator());
  if (count != 1) Fail("{}: a tune file holds exactly one tune (one X: line), found {}", abc.string(), count);
}

}  // namespace

void BakeTune(const fs::path& abc, const fs::path& out, const fs::path& soundfont) {
  std::string what = abc.string();
  CheckOneTune(ReadFile(abc), abc);
  if (!fs::exists(soundfont)) Fail("{}: soundfont {} not found", what, soundfont.string());
  TempDir scratch;
  fs::path midi = scratch.Path() / "tune.mid", raw = scratch.Path() / "tune.raw";
  CheckAbcOutput(RunToolOrFail({"abc2midi", abc.string(), "-o", midi.string()}, scratch.Path(), what), abc);
  if (!fs::exists(midi)) Fail("{}: abc2midi wrote no MIDI", what);
  double seconds = MidiLoopSeconds(midi);

  // fluidsynth plays on until every voice and the reverb have died away, so
  // the render is one pass plus its tail; the tail is folded onto the start.
  // Loading only the samples the tune uses keeps it on one core and quick.
  RunToolOrFail({"fluidsynth", "-n", "-i", "-q", "-o", "synth.dynamic-sample-loading=1", "-F", raw.string(), "-T",
                 "raw", "-O", "float", "-r", std::to_string(kSampleRate), soundfont.string(), midi.string()},
                scratch.Path(), what);
  AudioBuffer audio = ReadRawFloats(raw, 2);
  FoldIntoLoop(audio, static_cast<size_t>(std::llround(seconds * kSampleRate)));
  Level(audio, kTuneRmsDb, 0, kCeilingDb, what);
  EncodeOgg(audio, out, scratch.Path(), what);
}

}  // namespace bake
