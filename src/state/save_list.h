#pragma once
// The save blocks changed in this run: -1 for the player-wide block, a city
// number for that city's block. Entries are added once each and never taken
// out during a run; the stored copy lets the next run know what to upload.

#include <vector>

namespace kalvette::Global {

inline std::vector<int> listOfKeysToBePushedtoCloud;

bool IsInCloudSaveList(int block);
// Adds the block unless it is listed already; true when it was added.
bool AddToCloudSaveList(int block);

// Stores entry i under "listOfKeysToBePushedtoCloud" + i (no count is kept).
void SaveCloudSaveList();
// Reads back as many entries as the list already holds.
void LoadCloudSaveList();

}  // namespace kalvette::Global
