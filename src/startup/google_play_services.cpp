#include "startup/google_play_services.h"

#include "startup/server_data_handler.h"

namespace kalvette {

void GooglePlayServices::LogIn() {
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
}

}  // namespace kalvette
