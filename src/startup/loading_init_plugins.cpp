/*
 * Keeps one shared InitPlugins component and switches its two buttons according to the sign-in
 * state. The shared reference is filled by the first Awake, or by a scene search if instance() is
 * called earlier.
 */
#include "startup/loading_init_plugins.h"

#include "platform/scene.h"
#include "shell/menu_system_nodes.h"
#include "startup/google_play_services.h"
#include "state/session_state.h"

namespace kalvette {

namespace {
platform::Ref<InitPlugins>& StoredInstance() {
  static platform::Ref<InitPlugins> ref;
  return ref;
}
}  // namespace

InitPlugins* InitPlugins::instance() {
  if (!StoredInstance()) StoredInstance() = platform::FindObjectOfType<InitPlugins>(true);
  return StoredInstance().Get();
}

void InitPlugins::Awake() {
  // A later component does not displace the one already held.
  if (!StoredInstance()) StoredInstance() = this;
}

void InitPlugins::Start() {
  if (!Global::pluginsInitialized) Global::pluginsInitialized = true;
}

void InitPlugins::CheckGoogleplayLoggIn() {
  const bool signedIn = GooglePlayServices::IsAuthenticated();
  // The sign-in button should be the opposite of signedIn, so equal values mean it must be
  // switched.
  if (googleplayGamesButton && googleplayGamesButton->ActiveSelf() == signedIn) {
    googleplayGamesButton->SetActive(!signedIn);
  }
  if (achievmentButton && achievmentButton->ActiveSelf() != signedIn) achievmentButton->SetActive(signedIn);
}

}  // namespace kalvette
