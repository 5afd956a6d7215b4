/*
 * Keeps one shared reference to the InitPlugins component, set by Awake or by a scene search, and
 * switches two buttons by the Google Play sign-in state.
 */
#include "shell/loading_init_plugins.h"

#include "platform/scene.h"
#include "shell/menu_system_link_state.h"
#include "shell/menu_system_nodes.h"
#include "startup/google_play_services.h"

namespace kalvette {

namespace {
platform::Ref<InitPlugins>& Stored() {
  static platform::Ref<InitPlugins> ref;
  return ref;
}
}  // namespace

InitPlugins* InitPlugins::instance() {
  if (!Stored()) Stored() = platform::FindObjectOfType<InitPlugins>(true);
  return Stored().Get();
}

void InitPlugins::Awake() {
  if (!Stored()) Stored() = this;
}

void InitPlugins::Start() {
  if (!GlobalLink::pluginsInitialized) GlobalLink::pluginsInitialized = true;
}

void InitPlugins::CheckGoogleplayLoggIn() {
  const bool signedIn = GooglePlayServices::IsAuthenticated();
  // This button must show the opposite of signedIn, so equal values mean it is out of date;
  // SetActive runs only on a change.
  if (googleplayGamesButton && googleplayGamesButton->ActiveSelf() == signedIn) {
    googleplayGamesButton->SetActive(!signedIn);
  }
  if (achievmentButton && achievmentButton->ActiveSelf() != signedIn) achievmentButton->SetActive(signedIn);
}

}  // namespace kalvette
