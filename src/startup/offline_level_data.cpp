#include "startup/server_data_handler.h"

namespace kalvette {

// TODO(levels): the city level file and its encrypted copy; no level is read yet.
void ServerDataHandler::LoadOfflineLevelData() {}

}  // namespace kalvette
