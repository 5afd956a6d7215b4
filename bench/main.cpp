/*
 * Turns the command line into one benchmark run. Subcommands fill option structs, the app-wide
 * flags go to the texture, sound and engine classes as static settings, and the matching
 * bench::Run function is called with its struct. Parsing comes first, the settings next and the
 * run last, because runs such as RunSprites start the engine and build their scene straight away.
 * What the run returns becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include "bench.h"
#include "platform/engine.h"
#include "platform/texture.h"
#include "shell/sound_clips.h"

int main(int argc, char** argv) {
  CLI::App app{"Kalvette's engine benchmarks"};
  // Exactly one subcommand must be given: none, or two, is a parse error. The chain of parsed()
  // checks at the end relies on this.
  app.require_subcommand(1);

  bench::SpritesOptions sprites;
  CLI::App* spritesCommand = bench::AddSpritesOptions(
      *app.add_subcommand("sprites", "moving, rotating soft discs in a window, vsync off"), sprites);

  bench::StepOptions step;
  CLI::App* stepCommand = app.add_subcommand("step", "headless frame step over mostly inactive nodes");
  stepCommand->add_option("--active", step.activeNodes, "active nodes")->check(CLI::Range(0, 1000000));
  stepCommand->add_option("--inactive", step.inactiveNodes, "inactive nodes")->check(CLI::Range(0, 1000000));
  stepCommand->add_option("--frames", step.frames, "frames measured")->check(CLI::Range(1, 10000000));

  bench::SaveOptions save;
  CLI::App* saveCommand = app.add_subcommand("save", "a full profile saved once a frame; the frame's cost");
  // Zero is kept out because RunSave divides by the count, and its Percentile takes size() - 1 as
  // the last index, which wraps round for an empty vector.
  saveCommand->add_option("--frames", save.frames, "frames measured")->check(CLI::Range(1, 100000));

  bench::LevelOptions level;
  CLI::App* levelCommand = app.add_subcommand("level", "the bot plays the busiest level; its frames' cost");
  levelCommand->add_option("--street", level.street, "street")->check(CLI::Range(0, 16));
  levelCommand->add_option("--level", level.level, "city level")->check(CLI::Range(1, 40));
  levelCommand->add_flag("--window", level.window, "frames drawn in a real window");
  levelCommand->add_option("--seconds", level.seconds, "seconds in the window")->check(CLI::Range(1.0, 600.0));

  // Shared by first, frames, memory and idle. Only one of them can be parsed in a run, so their
  // values never mix.
  bench::FiguresOptions figures;
  CLI::App* firstCommand = app.add_subcommand("first", "the time from start to the first frame shown, in a window");
  CLI::App* framesCommand =
      app.add_subcommand("frames", "the longest frame, drawn, while the bot plays a level 40 to its end and save");
  framesCommand->add_option("--street", figures.street, "street")->check(CLI::Range(0, 16));
  framesCommand->add_flag("--vsync", figures.vsync, "paced to the display, as the game is: frames take their interval");
  framesCommand->add_option("--shots", figures.shots, "a PNG of every --shot-every'th frame into this folder");
  framesCommand->add_option("--shot-every", figures.shotEvery, "frames between pictures")->check(CLI::Range(1, 100000));
  CLI::App* memoryCommand = app.add_subcommand("memory", "memory level after level, in a window");
  memoryCommand->add_option("--levels", figures.levels, "levels played")->check(CLI::Range(1, 1000));
  // Kept apart from figures.street because -1 stands for every street in turn, while frames keeps
  // the struct's own default. The range check sees only typed values, so -1 holds as the default
  // but is refused on the command line.
  int memoryStreet = -1;
  memoryCommand->add_option("--street", memoryStreet, "only this street (default: every street in turn)")
      ->check(CLI::Range(0, 16));
  memoryCommand->add_flag("--every-page", figures.everyPage,
                          "list every page on the device after a level, not only the four largest");
  CLI::App* streetsCommand = app.add_subcommand("streets", "the streets the benches play and their busiest levels");
  CLI::App* idleCommand = app.add_subcommand("idle", "the share of a core taken while minimised in a level");
  idleCommand->add_option("--seconds", figures.seconds, "seconds minimised")->check(CLI::Range(1.0, 600.0));
  idleCommand->add_option("--played", figures.played, "seconds the level runs in the window before it is minimised")
      ->check(CLI::Range(0.0, 60.0));

  // As the game does: the music is decoded beside the scene's first frame.
  bool tunesInLine = false;
  // This flag and those below belong to the app, so they go before the subcommand's name, as in
  // bench --tunes-in-line level.
  app.add_flag("--tunes-in-line", tunesInLine, "decode the music while the scene is built, as before");

  bool pagesAsBaked = false;
  app.add_flag("--pages-as-baked", pagesAsBaked,
               "pages on the device at their baked size, each decoded in the frame that first draws it, as before");

  bool pngsKept = false;
  app.add_flag("--pngs-kept", pngsKept,
               "every page keeps its PNG, and a page made in code its pixels, once on the device, as before");

  bool tunesKept = false;
  app.add_flag("--tunes-kept", tunesKept,
               "a tune the last scene held stays decoded until another tune begins, as before");

  bool tunesDecoded = false;
  app.add_flag("--tunes-decoded", tunesDecoded, "every tune decoded whole when first played, as before");

  bool effectsDecoded = false;
  app.add_flag("--effects-decoded", effectsDecoded,
               "every scene decodes the clip table's effects aside, played or not, as before");

  bool effectsKept = false;
  app.add_flag("--effects-kept", effectsKept, "an effect once played stays decoded for the run, as before");

  // Returns from main on bad input or --help, before any setting is made or any run begins.
  CLI11_PARSE(app, argc, argv);
  platform::Texture::SetKeepPngs(pngsKept);
  // The sound flags ask for what these setters turn off, hence the negation: with no flags given,
  // all five sound setters receive true, while SetKeepPngs and PagesAsBaked take their flags as
  // they are and receive false.
  kalvette::SoundClips::ForgetTunesOnceSettled(!tunesKept);
  kalvette::SoundClips::DecodeTunesAside(!tunesInLine);
  kalvette::SoundClips::StreamTunes(!tunesDecoded);
  kalvette::SoundClips::DecodeEffectsWhenPlayed(!effectsDecoded);
  kalvette::SoundClips::ForgetEffectsOnceSettled(!effectsKept);
  platform::Engine::PagesAsBaked(pagesAsBaked);
  if (firstCommand->parsed()) return bench::RunFirstFrame(figures);
  if (framesCommand->parsed()) return bench::RunFrames(figures);
  if (memoryCommand->parsed()) {
    figures.street = memoryStreet;
    return bench::RunMemory(figures);
  }
  if (streetsCommand->parsed()) return bench::RunStreets();
  if (idleCommand->parsed()) return bench::RunIdle(figures);
  if (levelCommand->parsed()) return bench::RunLevel(level);
  if (spritesCommand->parsed()) return bench::RunSprites(sprites);
  if (saveCommand->parsed()) return bench::RunSave(save);
  // Only step is left here, since one subcommand is certain and the other eight have been tested.
  return bench::RunStep(step);
}
