#pragma once
// The career screen: a strip of street cards (name, stars out of the street's
// most, the player level that opens it, a lock), the chosen street's forty
// levels as a bar with the truck at the player's progress and the friends who
// play at the levels they reached, and a popup with the invite reward.
// Reached from the city map's career button; the back key returns there.
//
// The forty friend lists are shared with the level map, which fills them for
// its own street when it opens.

#include <array>
#include <string>
#include <vector>

#include "analytics/player_fb_data.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/menu_state.h"

namespace kalvette {

// One street's card on the strip.
struct CareerCityUI {
  platform::Ref<platform::UiLabel> cityName;
  platform::Ref<platform::UiLabel> numberOfStarsEarned;
  platform::Ref<platform::Node> lockImage;  // the first street's holds only its name plate
  platform::Ref<platform::UiLabel> lockImageCityName;
  platform::Ref<platform::UiLabel> xpRequiredToUnlock;
  platform::Ref<platform::UiRect> cityCardParent;  // where the glow goes
};

// The friends' pictures: on the career screen one slot per level index, on
// the city map three per street (with a name each).
struct FbFriendUI {
  platform::Ref<platform::Node> picParent;
  std::vector<platform::Ref<platform::UiImage>> profilePics;
  std::vector<platform::Ref<platform::UiLabel>> name;
};

class CareerState : public MenuState {
 public:
  static constexpr int kLevelSlots = 40;
  // Friends by the level they reached: list i holds those whose levelReached is i.
  static inline std::array<FriendList, kLevelSlots> levelPlayerList{};

  platform::Ref<platform::Node> MenuHudCanvas;
  platform::Ref<platform::Node> careerUI;
  platform::Ref<platform::Node> invitePopUp;
  platform::Ref<platform::UiLabel> inviteFriendCoinReward;
  platform::Ref<platform::UiLabel> inviteFriendGemReward;
  platform::Ref<platform::UiLabel> levelProgressBarTitle;
  std::vector<CareerCityUI> careerCityUI;  // by city number
  FbFriendUI fbFriendUI;
  platform::Ref<platform::UiRect> cardGlow;
  std::vector<platform::Ref<platform::UiRect>> levelProgressBarPositions;  // level n at n - 1
  platform::Ref<platform::UiRect> streetCardGrid;
  platform::Ref<platform::UiRect> levelProgressGrid;
  std::vector<platform::Ref<platform::Node>> scrollBarDots;
  platform::Ref<platform::UiRect> truck;
  platform::Ref<platform::UiImage> kalvetteImage;
  std::vector<std::string> kalvettes;  // the marker's picture per city
  float careerFbPicOffset = 0;
  glm::vec2 streetCardGridPos{0};
  glm::vec2 levelProgressGridPos{0};
  std::vector<int> textID;  // the numbers GetRandomNo drew since it was last cleared

  void Awake() override;
  // Once the view is built: where the two grids stand, to come back to.
  void TakeGridPositions();
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  // The panel's close button: leaves as the back key does on a bare screen.
  void OnClickClose();
  void Update() override;

  void SetCareerCityUI();
  void SetCityName(int city);
  void SetKalvettePosition(int city);
  void SetLevelProgress(int city);
  void OnClickCityCard(int city);
  void OnClickInviteFriends();
  void OnClickCloseInvitePopUp();
  void SetFriendPictures();
  int GetRandomNo(int min, int max);

  // Files one friend at the level it reached: once, and only at levels 0 to 39.
  static void SortPlayerListAccordingToLevelReached(int levelReached, const FriendRef& player);
  static void ClearPlayerLists();

  // The card the strip opens on and its dot; the title shown for a city.
  static float StripX(int city, float saved);
  static int DotOf(int city);
  static std::string TitleOf(int city);
  static std::string Presented(const std::string& text);

 private:
  void Leave();
  void SetText(const platform::Ref<platform::UiLabel>& label, const std::string& text);
  void PlaceGrid(platform::Ref<platform::UiRect>& grid, glm::vec2 saved);
  platform::Routine ConverUrlToTexture(std::string url, int picture, int level);
};

}  // namespace kalvette
