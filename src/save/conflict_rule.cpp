/*
 * Compares the standings field by field and stops at the first difference, so a later field counts
 * only when all earlier ones are equal.
 */
#include "save/conflict_rule.h"

namespace kalvette::save {

Verdict ReturnHigherData(const PlayerStanding& device, const PlayerStanding& server) {
  if (device.level != server.level) return device.level > server.level ? Verdict::kDeviceAhead : Verdict::kServerAhead;
  if (device.experience != server.experience)
    return device.experience > server.experience ? Verdict::kDeviceAhead : Verdict::kServerAhead;
  // With level and experience equal, 500 device coins against 300 give kWalletsDeviceRicher,
  // whatever the gems.
  if (device.coins != server.coins)
    return device.coins > server.coins ? Verdict::kWalletsDeviceRicher : Verdict::kWalletsServerRicher;
  if (device.gems != server.gems)
    return device.gems > server.gems ? Verdict::kWalletsDeviceRicher : Verdict::kWalletsServerRicher;
  return Verdict::kSame;
}

}  // namespace kalvette::save
