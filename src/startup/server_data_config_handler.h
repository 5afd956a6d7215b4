#pragma once
// The offer and party-bus sheets.
// TODO(startup): the sheets themselves; until they land nothing is read.

namespace kalvette {

class ServerDataConfigHandler {
 public:
  // Reads the party-bus sheet shipped with the game, then lets the splash show its login panel.
  void ReadPartyConfigFromResources() {}
};

}  // namespace kalvette
