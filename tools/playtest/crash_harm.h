#pragma once
// What the crash run does to the disk besides a kill, in a profile's folder.

#include <cstdint>
#include <filesystem>
#include <random>

namespace playtest {

// A power cut: the last writes of the store's log never reached the disk.
// Only what the log gained since the game last synced it can go, as on a
// real disk: `synced` is the log's length when that sync began.
void CutThePower(const std::filesystem::path& profile, std::uintmax_t synced, std::mt19937& random);

// A damaged page: one page of the store's file overwritten with noise. The
// log is copied into the file first (as the game does every few hundred
// frames), so that the page holds data the log does not cover; it is empty
// afterwards.
void DamageAPage(const std::filesystem::path& profile, std::mt19937& random);

}  // namespace playtest
