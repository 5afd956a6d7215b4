// The sound bake: effect recipes and ABC tunes to levelled OGG files,
// measured with sox as a listener would.

#include <cstdlib>
#include <regex>

#include "bake/bake_runner.h"

namespace bake_test {
namespace {

// An absolute path outside the test folder: the tune cases rely on this file being installed on
// the machine.
constexpr const char* kSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// One bar of 4/4 at 120 beats a minute: two seconds, ending on a held chord
// whose ring must fold back onto the start rather than lengthen the loop.
constexpr const char* kTune = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nc e g [ceg] |\n";

struct Levels {
  double peakDb = 0, rmsDb = 0, seconds = 0;
};

Levels Measure(const std::filesystem::path& ogg) {
  // sox prints its statistics on stderr, which RunCommand folds into the output. With -n no audio
  // is written.
  Outcome stats = RunCommand({"sox", ogg.string(), "-n", "stats"});
  // Takes the first number after the label, which is the overall column when sox also lists each
  // channel. Silence reads as -inf and fails the lower limit on loudness. A missing label gives
  // 99, above the peak limit and far from either expected length, so a failed sox run can't pass.
  auto number = [&](const char* label) {
    std::smatch match;
    std::regex pattern(std::string(label) + R"(\s+(-?[0-9.]+|-inf))");
    return std::regex_search(stats.output, match, pattern) ? std::atof(match[1].str().c_str()) : 99.0;
  };
  return {number("Pk lev dB"), number("RMS lev dB"), number("Length s")};
}

using SoundBake = BakeTest;

TEST_F(SoundBake, EffectsAndTunesComeOutAudibleAndBelowFullScale) {
  Write("blip.sfx",
        "# two layers\nsine 400:1200 length 0.1 attack 0.002 release 0.05\n"
        "pinknoise at 0.05 length 0.2 volume 0.3 lowpass 2000\n");
  Outcome run = Bake({"effect", At("blip.sfx").string(), At("blip.ogg").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Levels effect = Measure(At("blip.ogg"));
  EXPECT_LT(effect.peakDb, -0.5);
  EXPECT_GT(effect.rmsDb, -30);
  // The second layer starts at 0.05 and lasts 0.2, so it ends at 0.25, after the first layer's
  // 0.1. The layers overlap rather than follow each other.
  EXPECT_NEAR(effect.seconds, 0.25, 0.02);

  Write("tune.abc", kTune);
  run = Bake({"tune", At("tune.abc").string(), At("tune.ogg").string(), "--soundfont", kSoundfont});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Levels tune = Measure(At("tune.ogg"));
  EXPECT_LT(tune.peakDb, -0.5);
  EXPECT_NEAR(tune.rmsDb, -16, 1.0);
  // Four beats at 120 a minute take 2 seconds. The tolerance is a millisecond, so even a short
  // tail or gap in the loop shows.
  EXPECT_NEAR(tune.seconds, 2.0, 0.001) << "the loop is one pass of the music, no more";
}

TEST_F(SoundBake, BadSoundSourcesFailNamingTheFile) {
  struct Case {
    std::string file, text;
    std::vector<std::string> expected;
  } cases[] = {
      {"a.sfx", "sine 440 length 0.1\nsine 440 length 0.1 loudness 3\n", {"a.sfx:2", "'loudness'"}},
      {"b.sfx", "# comment\n\nhum 440 length 0.1\n", {"b.sfx:3", "'hum'"}},
      {"c.sfx", "square 440 length 0.1 attack 0.08 release 0.08\n", {"c.sfx:1", "attack and release"}},
      {"d.sfx", "sine -440 length 0.1\n", {"d.sfx:1", "'-440'"}},
      {"e.abc", "X:1\nT:Bad\nM:4/4\nL:1/4\nK:Zorg\nc d e f |\n", {"e.abc:5"}},
      {"f.abc", std::string(kTune) + "\n" + kTune, {"f.abc", "exactly one tune"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {c.file.ends_with(".abc") ? "tune" : "effect", Write(c.file, c.text).string(),
                                     At("out.ogg").string()};
    if (c.file.ends_with(".abc")) args.insert(args.end(), {"--soundfont", kSoundfont});
    Outcome run = Bake(args);
    EXPECT_NE(run.exitCode, 0) << c.file;
    for (const std::string& piece : c.expected) EXPECT_NE(run.output.find(piece), std::string::npos) << run.output;
    // A failed bake must leave no output behind, not even a partial file.
    EXPECT_FALSE(std::filesystem::exists(At("out.ogg"))) << c.file;
  }
}

}  // namespace
}  // namespace bake_test
