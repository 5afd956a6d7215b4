// The sprite scene of `bench sprites` in a program of the engine alone, as
// another engine's copy of the scene is: the bench is the whole game, and
// what the game links and starts for its servers, its saves and its text
// (the HTTP and TLS libraries, SQLite, Pango and ICU: the bench's scene
// peaks about 15 MiB higher) is no part of the scene's own memory.

#include <CLI/CLI.hpp>

#include "bench.h"
#include "platform/engine.h"
#include "platform/texture.h"

int main(int argc, char** argv) {
  CLI::App app{"Kalvette's sprite scene, the engine alone"};
  bench::SpritesOptions sprites;
  bench::AddSpritesOptions(app, sprites);
  bool pngsKept = false;
  app.add_flag("--pngs-kept", pngsKept, "a page made in code keeps its pixels once on the device, as before");
  bool pagesAsBaked = false;
  app.add_flag("--pages-as-baked", pagesAsBaked, "the page on the device at its baked size, as before");
  CLI11_PARSE(app, argc, argv);
  platform::Texture::SetKeepPngs(pngsKept);
  platform::Engine::PagesAsBaked(pagesAsBaked);
  return bench::RunSprites(sprites);
}
