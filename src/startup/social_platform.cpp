/*
 * Owns the installed services in one function-local static; a pointer from Get lasts only until
 * the next Install.
 */
#include "startup/social_platform.h"

namespace kalvette {
namespace {

std::unique_ptr<SocialPlatform>& Installed() {
  static std::unique_ptr<SocialPlatform> installed;
  return installed;
}

}  // namespace

SocialPlatform* SocialPlatform::Get() { return Installed().get(); }
void SocialPlatform::Install(std::unique_ptr<SocialPlatform> platform) { Installed() = std::move(platform); }

}  // namespace kalvette
