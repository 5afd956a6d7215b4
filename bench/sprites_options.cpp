/*
 * Declares the sprite scene's options once for two programs: the sprites subcommand of the bench,
 * and bench/scene/main.cpp, which puts them on its top-level app. CLI11 writes the parsed values
 * through references into the caller's struct, so that struct must outlive the parse.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

#include "bench.h"

namespace bench {
namespace {

// The engine's bundle as the build bakes it.
std::string DefaultBundle() { return (std::filesystem::path(KALVETTE_BUILD_DIR) / "res/bundles/engine.kvb").string(); }

}  // namespace

CLI::App* AddSpritesOptions(CLI::App& command, SpritesOptions& sprites) {
  // Set before the parse, so --bundle can replace it; a path the caller put there earlier is lost.
  sprites.bundle = DefaultBundle();
  command.add_option("--count", sprites.count, "discs")->check(CLI::Range(1, 200000));
  command.add_option("--warmup", sprites.warmupSeconds, "seconds before measuring")->check(CLI::Range(0.0, 60.0));
  // FrameMeter stops at the first frame at or past this span, so the time measured can run
  // slightly over.
  command.add_option("--seconds", sprites.measureSeconds, "seconds measured")->check(CLI::Range(0.1, 600.0));
  command.add_option("--width", sprites.width, "window width")->check(CLI::Range(320, 7680));
  command.add_option("--height", sprites.height, "window height")->check(CLI::Range(240, 4320));
  command.add_option("--bundle", sprites.bundle, "baked bundle with a Disc sprite");
  command.add_option("--screenshot", sprites.screenshot, "PNG of the scene before its first step");
  command.add_flag("--ceiling", sprites.ceiling,
                   "then the rasteriser's ceiling: the same quads untextured in one call, unblended and blended");
  command.add_flag("--upright", sprites.upright, "discs that drift without turning");
  command.add_flag("--unblended", sprites.unblended, "discs drawn without blending");
  command.add_option("--pixels", sprites.pixels, "each disc's size in reference pixels")->check(CLI::Range(4, 512));
  command
      .add_option("--turned-ahead", sprites.turnedAhead,
                  "the disc kept turned at this many steps (a multiple of four), each drawn upright from the "
                  "nearest; 0 turns each exactly")
      ->check([](const std::string& text) {
        // The validator gets the raw text, and an empty result means accepted. 8 passes, 6 fails
        // because 6 % 4 is 2, and 4100 fails for being above 4096.
        int steps = std::atoi(text.c_str());
        return steps == 0 || (steps >= 4 && steps <= 4096 && steps % 4 == 0) ? std::string()
                                                                             : std::string("0 or a multiple of 4");
      });
  return &command;
}

}  // namespace bench
