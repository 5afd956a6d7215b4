/*
 * Keeps one network in a function-local static; Install destroys the previous one, so pointers
 * from Get() must not outlive it.
 */
#include "analytics/social_network.h"

namespace kalvette {
namespace {

std::unique_ptr<SocialNetwork>& Installed() {
  static std::unique_ptr<SocialNetwork> network;
  return network;
}

}  // namespace

SocialNetwork* SocialNetwork::Get() { return Installed().get(); }
void SocialNetwork::Install(std::unique_ptr<SocialNetwork> network) { Installed() = std::move(network); }

}  // namespace kalvette
