#pragma once
// Three short talks with the guide, each of a few pages, that stop the game
// while they are open: how to keep customers happy (the first time one turns
// disappointed), the coins for three stars (after any result below them) and
// what upgrades give (the first upgrade that brings experience). Each page has
// one button, which turns to the next page ("Continue") or closes the talk
// ("OK") on the last; a count in the corner tells the pages of one talk apart
// from separate messages.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_label.h"

namespace kalvette {

class LevelReselection : public platform::Component {
 public:
  static LevelReselection* instance() { return platform::Instance<LevelReselection>::Get(); }

  enum class Talk { patience, threeStars, experience };

  platform::Ref<platform::Node> overlay;  // dims the game and takes every touch while a talk is open
  platform::Ref<platform::Node> page;     // the one page shown: guide, bubble, button
  platform::Ref<platform::UiLabel> message;
  platform::Ref<platform::Node> girl;
  platform::Ref<platform::Node> button;
  platform::Ref<platform::UiLabel> buttonLabel;
  platform::Ref<platform::UiLabel> pageCount;  // "2/5"

  void Awake() override { platform::Instance<LevelReselection>::Set(this); }

  // The talks' buttons: 0 opens, each further number turns a page, the last closes.
  void GuideTheOptimization(int buttonNo);
  void DuvazezTarget(int buttonNo);
  void ExperienceToGuide(int buttonNo);

  // A level-up popup opened or closed. While one is open a talk waits behind it out of sight, so
  // the popup's rewards and its button stay in view; the talk comes back when the popup closes.
  void WaitForLevelUp(bool waiting);

  // A popup the talk waits behind while it shows (an event's tickets earned on a
  // result): its words stay readable, and the talk comes when it closes.
  void WaitBehind(platform::Node& popup);
  // Whether one of those popups is showing now.
  bool PopupAbove() const;
  void Update() override;

  // Whether a talk's page is on screen (a talk that waits behind a popup is not).
  bool IsOpen() const;
  // The open page's button was pressed.
  void PressFromButton() { Press(); }
  // The button of the open page, for whoever plays the game by touches.
  platform::Node* OpenButton() const;

 private:
  void Press();
  // Page `pageNo` (from 1) of a talk of `pages`.
  void ShowPage(const std::string& text, bool figureRight, int pageNo, int pages);
  void Close();
  void Present();
  void PlacePage();
  Talk talk_ = Talk::patience;
  int next_ = 0;          // the button number the page's button sends
  bool open_ = false;     // a talk has begun and not reached its end
  bool waiting_ = false;  // a level-up popup is open
  std::vector<platform::Ref<platform::Node>> behind_;
  bool covered_ = false;  // one of those popups is showing
};

// Adds the talks to a scene.
void BuildGuideTalksInto(platform::Scene& scene);

}  // namespace kalvette
