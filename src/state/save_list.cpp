/*
 * Keeps a duplicate-free list of changed save blocks and copies it to and from numbered store
 * keys.
 */
#include "state/save_list.h"

#include <algorithm>
#include <string>

#include "state/vx_data.h"

namespace kalvette::Global {
namespace {

std::string KeyOf(std::size_t index) { return "listOfKeysToBePushedtoCloud" + std::to_string(index); }

}  // namespace

bool IsInCloudSaveList(int block) {
  return std::find(listOfKeysToBePushedtoCloud.begin(), listOfKeysToBePushedtoCloud.end(), block) !=
         listOfKeysToBePushedtoCloud.end();
}

bool AddToCloudSaveList(int block) {
  // The check comes before the append; without it, marking block 3 twice would store it under two
  // indexes.
  if (IsInCloudSaveList(block)) return false;
  listOfKeysToBePushedtoCloud.push_back(block);
  return true;
}

void SaveCloudSaveList() {
  // Entries 0 and 1 go to keys ending in 0 and 1, in list order.
  for (std::size_t i = 0; i < listOfKeysToBePushedtoCloud.size(); ++i) {
    VX_Data::SetInt(KeyOf(i), listOfKeysToBePushedtoCloud[i]);
  }
}

void LoadCloudSaveList() {
  for (std::size_t i = 0; i < listOfKeysToBePushedtoCloud.size(); ++i) {
    listOfKeysToBePushedtoCloud[i] = VX_Data::GetInt(KeyOf(i));
  }
}

}  // namespace kalvette::Global
