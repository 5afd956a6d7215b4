/*
 * Turns a recipe, one layer per line, into a single levelled OGG. The whole recipe is parsed and
 * checked before any tool runs. Then sox renders the layers one after another as raw mono floats,
 * and each is added into the mix at its start time. The finished mix is trimmed, levelled and
 * encoded. The layers share one raw file name in the scratch folder, so each must be read back
 * before the next is rendered.
 */
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "audio_buffer.h"
#include "bake_error.h"
#include "files.h"
#include "process.h"
#include "sound.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr double kEffectRmsDb = -12;  // over the loudest 50 ms
constexpr double kEffectWindow = 0.05;
constexpr double kCeilingDb = -1;
constexpr double kLongest = 10;  // seconds; an effect is short

// These words are handed to sox as they stand. A tone must be followed by a pitch, while a noise
// goes straight on to its settings.
const std::set<std::string, std::less<>> kTones = {"sine", "square", "triangle", "sawtooth", "trapezium"};
const std::set<std::string, std::less<>> kNoises = {"whitenoise", "pinknoise", "brownnoise"};

// One line of a recipe: a tone or a noise with its envelope, placed in time.
struct Layer {
  // The pitch stays empty for a noise, which tells Synthesise to leave it out.
  std::string wave, pitch;
  // Doubles as the list of allowed keys. A length of 0 means it was not given and is refused
  // later; 0 for lowpass or highpass means no filter.
  std::map<std::string, double, std::less<>> settings = {
      {"at", 0}, {"length", 0}, {"attack", 0.005}, {"release", 0.05}, {"volume", 1}, {"lowpass", 0}, {"highpass", 0}};
};

double Number(const std::string& word, const std::string& where) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The check on end refuses trailing text, so "0.5s" is an error and not 0.5.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
    Fail("{}: '{}' is not a number of zero or more", where, word);
  return value;
}

// A pitch is Hz, or a sweep "300-900" (linear) or "300:900" (exponential).
void CheckPitch(const std::string& pitch, const std::string& where) {
  // "300-900" splits into 300 and 900. A leading minus leaves the first part empty, so a negative
  // pitch is refused as well.
  size_t split = pitch.find_first_of("-:");
  auto isHz = [](const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value > 0 && std::isfinite(value);
  };
  if (!isHz(pitch.substr(0, split)) || (split != std::string::npos && !isHz(pitch.substr(split + 1))))
    Fail("{}: '{}' is not a pitch (Hz, or a sweep such as 300-900 or 300:900)", where, pitch);
}

Layer ParseLayer(const std::string& line, const std::string& where) {
  std::istringstream words(line);
  Layer layer;
  words >> layer.wave;
  if (kTones.contains(layer.wave)) {
    if (!(words >> layer.pitch)) Fail("{}: {} needs a pitch in Hz", where, layer.wave);
    CheckPitch(layer.pitch, where);
  } else if (!kNoises.contains(layer.wave)) {
    Fail("{}: '{}' is not a wave (sine square triangle sawtooth trapezium whitenoise pinknoise brownnoise)", where,
         layer.wave);
  }
  for (std::string key, value; words >> key;) {
    // Looking the key up, without inserting it, is what catches misspelt settings. A key given
    // twice keeps its last value.
    auto setting = layer.settings.find(key);
    if (setting == layer.settings.end()) Fail("{}: unknown setting '{}'", where, key);
    if (!(words >> value)) Fail("{}: {} needs a value", where, key);
    setting->second = Number(value, where);
  }
  const auto& s = layer.settings;
  // A layer at 9.5 with length 1 would end at 10.5 and is refused, which also bounds the length of
  // the mix.
  if (s.at("length") <= 0 || s.at("at") + s.at("length") > kLongest)
    Fail("{}: a layer needs a length, and must end within {} s", where, kLongest);
  // With the default attack and release, a layer must last at least 0.055 s.
  if (s.at("attack") + s.at("release") > s.at("length"))
    Fail("{}: attack and release are longer than the layer", where);
  return layer;
}

std::vector<Layer> ParseRecipe(const fs::path& path) {
  std::istringstream lines(ReadFile(path));
  std::vector<Layer> layers;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines and comments are dropped, so messages give the line as an editor
    // shows it.
    ++number;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    layers.push_back(ParseLayer(line, fmt::format("{}:{}", path.string(), number)));
  }
  if (layers.empty()) Fail("{}: the recipe has no layers", path.string());
  return layers;
}

// Fixed notation keeps exponents out of the sox arguments. Four decimals are kept, so 0.05 becomes
// 0.0500.
std::string Decimal(double value) { return fmt::format("{:.4f}", value); }

AudioBuffer Synthesise(const Layer& layer, const fs::path& scratch, const std::string& what) {
  const auto& s = layer.settings;
  fs::path raw = scratch / "layer.raw";
  // Raw output has no header, so these flags alone set its layout: one channel of 32-bit floats at
  // kSampleRate. The read at the end of this function has to agree with them.
  std::vector<std::string> argv = {"sox",
                                   "-n",
                                   "-r",
                                   std::to_string(kSampleRate),
                                   "-c",
                                   "1",
                                   "-b",
                                   "32",
                                   "-e",
                                   "floating-point",
                                   "-t",
                                   "raw",
                                   raw.string(),
                                   "synth",
                                   Decimal(s.at("length")),
                                   layer.wave};
  if (!layer.pitch.empty()) argv.push_back(layer.pitch);
  // sox applies effects in the order given: filters first, then the fade, then the volume.
  if (s.at("highpass") > 0) argv.insert(argv.end(), {"highpass", Decimal(s.at("highpass"))});
  if (s.at("lowpass") > 0) argv.insert(argv.end(), {"lowpass", Decimal(s.at("lowpass"))});
  argv.insert(argv.end(), {"fade", "t", Decimal(s.at("attack")), Decimal(s.at("length")), Decimal(s.at("release")),
                           "vol", Decimal(s.at("volume"))});
  RunToolOrFail(argv, scratch, what);
  return ReadRawFloats(raw, 1);
}

}  // namespace

void BakeEffect(const fs::path& recipe, const fs::path& out) {
  std::string what = recipe.string();
  std::vector<Layer> layers = ParseRecipe(recipe);
  TempDir scratch;
  AudioBuffer mix;
  for (const Layer& layer : layers) {
    AudioBuffer part = Synthesise(layer, scratch.Path(), what);
    auto start = static_cast<size_t>(std::llround(layer.settings.at("at") * kSampleRate));
    // The mix grows only when this layer ends later than all before it, and new room is silent.
    // Overlapping layers simply add up, and as floats the sums may pass full scale here.
    if (mix.samples.size() < start + part.samples.size()) mix.samples.resize(start + part.samples.size(), 0.0f);
    for (size_t i = 0; i < part.samples.size(); ++i) mix.samples[start + i] += part.samples[i];
  }
  TrimSilence(mix);
  Level(mix, kEffectRmsDb, kEffectWindow, kCeilingDb, what);
  EncodeOgg(mix, out, scratch.Path(), what);
}

}  // namespace bake
