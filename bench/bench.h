#pragma once
// The bench's subcommands. Each prints its result on standard output in one
// line a script can read ("FPS 65", "STEP 0.0042") and its details on
// standard error.

#include <string>

namespace CLI {
class App;
}

namespace bench {

struct SpritesOptions {
  int count = 2000;
  double warmupSeconds = 2;
  double measureSeconds = 8;
  int width = 1280;
  int height = 720;
  std::string bundle;      // a baked bundle with a "Disc" sprite; empty or missing: made in code
  std::string screenshot;  // where to save the scene as first built, before any frame step
  bool ceiling = false;    // then the same quads untextured in one call, unblended and blended
  // One kind of sprite at a time, to see what each costs the rasteriser.
  bool upright = false;    // the discs drift without turning
  bool unblended = false;  // drawn without blending, as a backdrop is
  int pixels = 64;         // drawn size in reference pixels (96: one texel a pixel)
  int turnedAhead = 0;     // the disc kept turned at this many steps, drawn upright from the nearest; 0: turned exactly
};

struct StepOptions {
  int activeNodes = 500;
  int inactiveNodes = 4500;
  int frames = 20000;
};

struct SaveOptions {
  int frames = 300;
};

struct LevelOptions {
  int street = 0;
  int level = 40;
  bool window = false;  // count frames drawn in a real window in place of timing rules headless
  double seconds = 10;  // how long the window runs
  int width = 1280;
  int height = 720;
};

// The player's figures, in a real window.
struct FiguresOptions {
  int street = 0;          // frames: the street whose busiest level is played; memory: -1, every street in turn
  int levels = 50;         // memory: levels played one after another, street after street
  double seconds = 20;     // idle: how long the game stays minimised
  double played = 3;       // idle: seconds the level runs in the window first, as a player plays before leaving it
  bool vsync = false;      // frames: paced to the display, as the game is
  bool everyPage = false;  // memory: every page on the device after a level, not only the four largest
  std::string shots;       // frames: a folder for a picture of every `shotEvery`th frame, to compare drawings
  int shotEvery = 500;
  int width = 1280;
  int height = 720;
};

// The sprite scene's options on `command` (the bench's subcommand, or the
// engine-only program's own); returns `command`.
CLI::App* AddSpritesOptions(CLI::App& command, SpritesOptions& options);
int RunSprites(const SpritesOptions& options);
int RunFirstFrame(const FiguresOptions& options);
int RunFrames(const FiguresOptions& options);
int RunMemory(const FiguresOptions& options);
int RunIdle(const FiguresOptions& options);
int RunStreets();
int RunSave(const SaveOptions& options);
int RunStep(const StepOptions& options);
int RunLevel(const LevelOptions& options);

// Seconds since the bench's main began.
double SecondsSinceStart();

}  // namespace bench
