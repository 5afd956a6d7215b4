// Guide steps of the two chef events. On the city map: the chef challenge's
// icon, and the celebrity chef's greeting, welcome, recipe book and icon. On
// the events' level-start popups: the no-burn booster, the ticket press and
// the choice of a level, and the reminder. In the events' levels: the likes
// or hearts a customer gives and the lives an unhappy one costs. The chef's
// words never run out: each waits for a tap anywhere, which the menu takes as
// its lesson tap. The events' screens end the other steps through the
// operations at the end of this file.

#include "customers/customer_handler.h"
#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "kitchen/street.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"
#include "tutorial/steps.h"

namespace kalvette {

namespace {

constexpr int kCounterCustomers = 10;  // a scene has no more characters than this

bool CelebrityLevel() { return PlayMode::Current().Is(PlayModeKind::kCelebrityChef); }

SuperChefUIHandler* ChallengeScreens() {
  SuperChefMaster* master = SuperChefMaster::Instance();
  return master ? &master->superChefUIHandler : nullptr;
}

QuilloEventUIHandler* CelebrityScreens() {
  QuilloEventMaster* master = QuilloEventMaster::Instance();
  return master ? &master->quilloEventUIHandler : nullptr;
}

// The node of an event screen the hand points at, when that screen is built.
template <typename Screens, typename Pick>
NodeFinder On(Screens* (*screens)(), Pick pick) {
  return [screens, pick]() -> platform::Node* {
    Screens* s = screens();
    return s ? pick(*s) : nullptr;
  };
}

HandAim TapAt(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }

// The level's clock stood still while a lesson showed: it goes on from where it stopped (once, however often
// the lesson is hidden).
void HoldClockFor(OnBoarding& g) {
  const double now = platform::Time::time();
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime += static_cast<float>(now - g.timeBeforeOnBoarding);
  g.timeBeforeOnBoarding = now;
}

// The pastry on the HUD of the event level being played.
platform::Node* PastryOnHud() {
  ChefEventBoosterScreens* screens = CelebrityLevel() ? static_cast<ChefEventBoosterScreens*>(CelebrityScreens())
                                                      : static_cast<ChefEventBoosterScreens*>(ChallengeScreens());
  return screens ? screens->boosters.pastryButton.Get() : nullptr;
}

platform::Node* ParentOf(const platform::Ref<platform::Node>& ref) {
  platform::Node* n = ref.Get();
  return n ? n->Parent() : nullptr;
}

platform::Node* Under(const platform::Ref<platform::Node>& ref, std::string_view path) {
  platform::Node* n = ref.Get();
  return n ? n->FindDeep(path) : nullptr;
}

// The events hold their pause screen back while their lessons show.
void AllowPause(bool allowed) {
  if (SuperChefMaster* master = SuperChefMaster::Instance()) master->shoudShowPause = allowed;
  if (QuilloEventMaster* master = QuilloEventMaster::Instance()) master->shoudShowPause = allowed;
}

// A lesson step that waits for the player on an event screen.
StepAction Held(bool backOff) {
  return [backOff](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingPlaying = true;
    if (backOff) MenuSystem::isBackDisabled = true;
  };
}

StepRow ChefWord(int id, std::string text, int next) {
  StepRow row{
      .id = id, .text = std::move(text), .advance = StepAdvance::tapRealNoTimeout, .next = next, .menuTap = true};
  row.show = [](OnBoarding& g) {
    g.onBoardingPlaying = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    g.onBoardingIsSkippable = false;
  };
  return row;
}

std::vector<StepRow> ChefEventRows() {
  std::vector<StepRow> rows;
  rows.push_back(ChefWord(quilloHelloChef, "guideChefHello", QuilloWelcome2ZBK));
  rows.push_back(ChefWord(QuilloWelcome2ZBK, "guideChefWelcome", Quillocookbook));
  StepRow book = ChefWord(Quillocookbook, "guideChefCookbook", QuilloTapOnMyIcon);
  const StepAction wordShow = book.show;
  book.show = [wordShow](OnBoarding& g) {
    wordShow(g);
    g.Invoke(&OnBoarding::EnableCookbookIcon, 1);
  };
  // A tap before the book shows is kept until it does.
  book.ready = [] { return OnBoarding::Instance() && OnBoarding::Instance()->cookbookIconEnbled; };
  const StepAction wordHide = book.hide;
  book.hide = [wordHide](OnBoarding& g) {
    wordHide(g);
    if (platform::Node* icon = g.CookbookIconforOnboarding.Get()) icon->SetActive(false);
    g.cookbookIconEnbled = false;
  };
  rows.push_back(std::move(book));
  StepRow reminder = ChefWord(QuilloReminder, "guideChefReminder", defaultID);
  reminder.show = [](OnBoarding& g) {
    g.onBoardingPlaying = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
    if (platform::Node* chef = g.quilloObj.Get()) chef->SetActive(false);
  };
  const StepAction reminderHide = reminder.hide;
  reminder.hide = [reminderHide](OnBoarding& g) {
    reminderHide(g);
    if (platform::Node* chef = g.quilloObj.Get()) chef->SetActive(true);
  };
  rows.push_back(std::move(reminder));

  StepRow icon{.id = QuilloTapOnMyIcon,
               .text = "guideChefTapIcon",
               .hand = TapAt(On(&CelebrityScreens, [](QuilloEventUIHandler& s) { return s.quilloEventIcon.Get(); }))};
  icon.show = [](OnBoarding& g) {
    Held(false)(g);
    g.onBoardingIsSkippable = true;
    if (QuilloEventUIHandler* screens = CelebrityScreens()) screens->ShowIcon(true);
  };
  icon.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    g.onBoardingIsSkippable = false;
    if (QuilloEventUIHandler* screens = CelebrityScreens()) screens->TapOnQuilloInfoButton();
  };
  rows.push_back(std::move(icon));

  StepRow noBurn{.id = quilloNoBurnIntro,
                 .text = "guideEventNoBurn",
                 .hand = TapAt(On(&CelebrityScreens, [](QuilloEventUIHandler& s) {
                   return ParentOf(s.quilloEventLevelStartPopUpNoBurnPowerUpOffPanel);
                 }))};
  // The booster is for the level the player picks next: its cards stay in view.
  for (const char* card : {"Level1", "Level2", "Level3"}) {
    noBurn.keepClear.push_back(
        On(&CelebrityScreens, [card](QuilloEventUIHandler& s) { return Under(s.quilloEventLevelStartPopUp, card); }));
  }
  noBurn.show = Held(true);
  noBurn.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    MenuSystem::isBackDisabled = false;
  };
  rows.push_back(std::move(noBurn));

  StepRow pick{.id = quilloPickALevel2Begin,
               .text = "guideEventPickLevel",
               .advance = StepAdvance::anyTap,
               // The hand taps the first level's play button, not the card's heading.
               .hand = TapAt(On(&CelebrityScreens,
                                [](QuilloEventUIHandler& s) {
                                  platform::Node* card = Under(s.quilloEventLevelStartPopUp, "Level1");
                                  return card ? card->FindDeep("Play") : nullptr;
                                })),
               .passTouches = true,
               // The player may pick any of the levels it offers; the first card's heading says what its
               // button plays.
               .keepClear = {On(&CelebrityScreens,
                                [](QuilloEventUIHandler& s) {
                                  platform::Node* card = Under(s.quilloEventLevelStartPopUp, "Level1");
                                  return card ? card->Find("Mode") : nullptr;
                                }),
                             On(&CelebrityScreens,
                                [](QuilloEventUIHandler& s) { return Under(s.quilloEventLevelStartPopUp, "Level2"); }),
                             On(&CelebrityScreens, [](QuilloEventUIHandler& s) {
                               return Under(s.quilloEventLevelStartPopUp, "Level3");
                             })}};
  pick.show = Held(true);
  pick.advanced = [](OnBoarding& g) { g.TappedOnQuilloEventevelToPlayButtonForOnBoarding(); };
  pick.hide = [](OnBoarding& g) { g.onBoardingPlaying = false; };
  rows.push_back(std::move(pick));
  return rows;
}

std::vector<StepRow> ChefChallengeRows() {
  std::vector<StepRow> rows;
  StepRow intro{.id = superChefIntro,
                .text = "guideSuperChefIcon",
                .hand = TapAt(On(&ChallengeScreens, [](SuperChefUIHandler& s) { return s.superChefIcon.Get(); }))};
  intro.show = [](OnBoarding& g) {
    Held(false)(g);
    Global::playSuperChefGirlAnimator = true;
    g.onBoardingIsSkippable = true;
  };
  intro.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    g.onBoardingIsSkippable = false;
    Global::playSuperChefGirlAnimator = false;
    if (SuperChefUIHandler* screens = ChallengeScreens()) screens->TapOnInfoButton();
  };
  rows.push_back(std::move(intro));

  StepRow noBurn{.id = superChefTapTap,
                 .text = "guideEventNoBurn",
                 .hand = TapAt(On(&ChallengeScreens, [](SuperChefUIHandler& s) {
                   return ParentOf(s.superChefLevelStartPopUpNoBurnPowerUpOffPanel);
                 }))};
  for (const char* card : {"Mode1", "Mode2", "Mode3"}) {
    noBurn.keepClear.push_back(
        On(&ChallengeScreens, [card](SuperChefUIHandler& s) { return Under(s.superChefLevelStartPopUp, card); }));
  }
  noBurn.show = [](OnBoarding& g) {
    Held(true)(g);
    Global::playSuperChefGirlAnimator = true;
  };
  noBurn.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    MenuSystem::isBackDisabled = false;
    Global::playSuperChefGirlAnimator = false;
  };
  rows.push_back(std::move(noBurn));

  StepRow press{
      .id = superChefTicketpress,
      .text = "guideEventTicketPress",
      // The hand taps the 1x card's play button, which the player is to press, not the card's heading.
      .hand = TapAt(On(&ChallengeScreens,
                       [](SuperChefUIHandler& s) {
                         platform::Node* card = Under(s.superChefLevelStartPopUp, "Mode1");
                         return card ? card->FindDeep("Play") : nullptr;
                       })),
      // The words speak of the 1x card's heading and of the other two cards as well.
      .keepClear = {
          On(&ChallengeScreens, [](SuperChefUIHandler& s) { return Under(s.superChefLevelStartPopUp, "Mode1"); }),
          On(&ChallengeScreens, [](SuperChefUIHandler& s) { return Under(s.superChefLevelStartPopUp, "Mode2"); }),
          On(&ChallengeScreens, [](SuperChefUIHandler& s) { return Under(s.superChefLevelStartPopUp, "Mode3"); })}};
  press.show = [](OnBoarding& g) {
    Held(false)(g);
    g.onBoardingIsSkippable = true;
  };
  press.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    g.onBoardingIsSkippable = false;
  };
  rows.push_back(std::move(press));

  // In the events' levels: what a customer gives, then what an unhappy one
  // costs. The level is held from the first of the two; the customers' clock
  // skips the time they showed.
  StepRow likes{.id = superChefLikeGainFtue1,
                .text = "guideEventLikes",
                .advance = StepAdvance::tapRealNoTimeout,
                .screen = StepScreen::level,
                .next = superChefHeartLossFtue1,
                .textFor = [] { return std::string(CelebrityLevel() ? "guideEventHearts" : "guideEventLikes"); },
                // The like the event's HUD counts, beside the words.
                .pictureFor = [] { return std::string(CelebrityLevel() ? "CelebHeartLike" : "ChefLike"); }};
  likes.show = [](OnBoarding& g) {
    g.disableTimer = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
    g.onBoardingPlaying = true;
    g.timeBeforeOnBoarding = platform::Time::time();
    AllowPause(false);
  };
  likes.hide = [](OnBoarding& g) {
    HoldClockFor(g);
    AllowPause(true);
  };
  rows.push_back(std::move(likes));

  StepRow lives{.id = superChefHeartLossFtue1,
                .text = "guideEventLives",
                .advance = StepAdvance::tapRealNoTimeout,
                .screen = StepScreen::level,
                // A life, as the event's HUD shows them.
                .pictureFor = [] { return std::string("ChefHeart"); }};
  lives.show = [](OnBoarding& g) {
    // It follows the likes' lesson or, when a restart came between them, shows on its own.
    g.timeBeforeOnBoarding = platform::Time::time();
    g.disableTimer = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
    AllowPause(false);
  };
  lives.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(superChefHeartLossFtue1);
    (CelebrityLevel() ? Global::QuilloEventHeartLossBoardingDone : Global::SuperChefHeartLossBoardingDone).Set(true);
    // A kitchen the player has never cooked in: how its dishes are made, before its customer waits on.
    if (!Street::Here().EventKitchenHint().text.empty()) {
      g.onBoardingPlaying = true;
      g.DisplayInGameOnBoarding(eventKitchenHint);
    }
  };
  lives.hide = [](OnBoarding& g) {
    g.disableTimer = false;
    g.onBoardingIsSkippable = false;
    HoldClockFor(g);
    g.onBoardingPlaying = false;
    g.currentBoardingID = defaultID;
    AllowPause(true);
  };
  rows.push_back(std::move(lives));

  // The event's first level on a kitchen new to the player: one line on its dishes, with the tray they
  // start from kept in view. Held like the two before it, and shown once with them.
  StepRow hint{.id = eventKitchenHint,
               .text = "guideEventKitchenPizza",
               .advance = StepAdvance::tapRealNoTimeout,
               .screen = StepScreen::level,
               .textFor = [] { return std::string(Street::Here().EventKitchenHint().text); }};
  hint.keepClear = {[] { return aims::Named(std::string(Street::Here().EventKitchenHint().tray))(); }};
  hint.show = [](OnBoarding& g) {
    g.timeBeforeOnBoarding = platform::Time::time();
    g.disableTimer = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
    AllowPause(false);
  };
  hint.hide = rows.back().hide;  // as the lives' words end
  rows.push_back(std::move(hint));

  // A customer's patience runs low: the game stops until the pastry is used.
  StepRow pastry{.id = superChefTastryPastryIntro, .text = "guideEventPastry", .hand = TapAt(PastryOnHud)};
  // The words speak of a customer at the counter: the customers stay in view, the panel goes over the
  // kitchen, which stands still with them.
  pastry.keepClear = aims::WaitingCustomers(kCounterCustomers);
  pastry.show = [](OnBoarding& g) {
    AllowPause(false);
    Global::isTapped = false;
    g.onBoardingIsSkippable = false;
    g.onBoardingPlaying = true;
  };
  pastry.hide = [](OnBoarding&) { AllowPause(true); };
  rows.push_back(std::move(pastry));
  return rows;
}

}  // namespace

void AddChefEventSteps() {
  StepTable::Add(ChefEventRows());
  StepTable::Add(ChefChallengeRows());
}

// --- the events' screens end their steps ---

namespace {

// Hides a step whether or not it shows; a step that was current is no longer.
void Close(OnBoarding& g, InGameBoardingIDs id) {
  g.HideInGameOnBoarding(id);
  if (g.currentBoardingID == id) g.currentBoardingID = defaultID;
}

}  // namespace

void OnBoarding::TappedOnSuperChefButtonForOnBoarding() {
  Close(*this, superChefIntro);
  Global::SuperChefBoardingDone.Set(true);
  onBoardingPlaying = false;
}

void OnBoarding::TappedOnSuperChefNoBurnButtonForOnBoarding() {
  Close(*this, superChefTapTap);
  Global::SuperChefNoBurnOnBoardingDone.Set(true);
  onBoardingPlaying = false;
  if (!Global::SuperChefTicketPressDone.Get()) DisplayInGameOnBoarding(superChefTicketpress);
}

void OnBoarding::TappedOnSuperChefTicketPressForOnBoarding() {
  Close(*this, superChefTicketpress);
  Global::SuperChefTicketPressDone.Set(true);
  onBoardingPlaying = false;
}

void OnBoarding::PutOffStep(InGameBoardingIDs id) {
  if (currentBoardingID == id) Close(*this, id);
}

void OnBoarding::TappedOnQuilloEventButtonForOnBoarding() {
  Close(*this, QuilloTapOnMyIcon);
  Global::QuilloEventBoardingDone.Set(true);
  onBoardingPlaying = false;
}

void OnBoarding::TappedOnQuilloEventNoBurnButtonForOnBoarding() {
  Close(*this, quilloNoBurnIntro);
  Global::QuilloEventNoBurnOnBoardingDone.Set(true);
  if (!Global::QuilloEventTicketPressDone.Get()) DisplayInGameOnBoarding(quilloPickALevel2Begin);
}

void OnBoarding::TappedOnQuilloEventevelToPlayButtonForOnBoarding() {
  Close(*this, quilloPickALevel2Begin);
  onBoardingPlaying = false;
  MenuSystem::isBackDisabled = false;
  Global::QuilloEventTicketPressDone.Set(true);
}

}  // namespace kalvette
