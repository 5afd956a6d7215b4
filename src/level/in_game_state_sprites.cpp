// The street's art bound into its kitchen as the level screen opens. A
// kitchen that keeps picture names rather than pictures has them looked up in
// its street's bundle here, a frame before the goal panel shows.

#include <map>

#include "level/in_game_state.h"
#include "startup/game_bundles.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

// One street's binding: the pictures its kitchen and shared appliances name.
using Binding = void (*)(InGameState& screen);

// By city number. Every street built so far carries its own pictures and
// binds nothing; a street whose shared appliances take their pictures from
// the level adds its binding here.
const std::map<int, Binding>& Bindings() {
  static const std::map<int, Binding> table;
  return table;
}

}  // namespace

platform::Routine InGameState::AssignSprites() {
  const int city = Global::cityID;
  if (auto it = Bindings().find(city); it != Bindings().end()) {
    // The objects that name their own pictures are refreshed from the bundle too.
    if (Game* game = Game::instance()) StartRoutine(game->ChangeSprite(city));
    it->second(*this);
  }
  co_await platform::EndOfFrame();
}

}  // namespace kalvette
