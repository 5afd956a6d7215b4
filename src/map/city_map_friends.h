#pragma once
// The friends on the city map: on each street's card, a stack of up to three
// round pictures of the player's friends who are at that street. A tap fans
// a stack out with each friend's name under their picture; a second tap, or
// a tap beside it, folds it back. The social manager fills the markers; the
// map only builds them and folds a fanned stack when it gives way.

#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/ui_rect.h"

namespace kalvette {

class CitySelectionState;

class FacebookFriendDisplaySorter : public platform::Component {
 public:
  // The one of the map, or none.
  static FacebookFriendDisplaySorter* instance() { return instance_.Get(); }

  std::vector<platform::Ref<platform::UiRect>> fbFriends;      // the markers, three per street
  std::vector<platform::Ref<platform::Node>> fbFriendBgLabel;  // the name plate of each, shown while fanned
  float offset = 0;                                            // the spacing of a fanned stack
  int maxFriendsToDisplay = 3;
  int currentIndex = 0;
  std::vector<glm::vec2> startPos;  // each marker's home, taken when the sorter starts
  platform::Ref<platform::Node> bgImg;
  bool isSort = false;
  int numberOfFriendsActive = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnTapFbFriendPicture(int index);
  void ReSet(int index);
  void Close();
  // Folds a fanned stack before the map gives way to another screen.
  void FoldIfFanned();

 private:
  int GroupStart(int index) const;
  int Count() const { return static_cast<int>(fbFriends.size()); }
  static inline platform::Ref<FacebookFriendDisplaySorter> instance_;
};

// Builds the markers over the cards in `grid` and hands them to the map.
void AddCityFriendMarkers(platform::Node& grid, CitySelectionState& s);

}  // namespace kalvette
