// The street's guide steps: the first customer's pasta, the coffee, the
// garlic bread, the burnt sauce, the empty cheesecake stand, the level-start
// announcements, the cheesecake and the white sauce with the food warmer.

#include "analytics/analytics_manager.h"
#include "kitchens/pasta/pasta_reports.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "kitchens/pasta/pasta_street.h"
#include "level/in_game_state.h"
#include "platform/world.h"
#include "state/analytics_context.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette {

namespace {

using Event = AnalyticsManager::AnalyticsEventName;

void Once(const Stored<Flag>& marker, Event event) {
  if (marker.Get()) return;
  marker.Set(true);
  AnalyticsManager::SendAnalyticsEvent(event);
}

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

void Skippable(OnBoarding& g) { g.onBoardingIsSkippable = true; }
void NotSkippable(OnBoarding& g) { g.onBoardingIsSkippable = false; }

// A level-start announcement: it holds the game until tapped, then the level runs.
StepRow Announcement(int id, std::string text, StepAdvance clock, const Stored<Flag>& done, bool stopsTime) {
  StepRow row{.id = id, .text = std::move(text), .advance = clock};
  // Words shown while the level runs end with the player's next tap, which is the kitchen's as well.
  row.passTouches = !stopsTime;
  row.show = [stopsTime](OnBoarding& g) {
    if (stopsTime) platform::Time::SetTimeScale(0);
    Global::isTapped = false;
    Skippable(g);
  };
  row.advanced = [id, &done](OnBoarding& g) {
    g.HideInGameOnBoarding(static_cast<InGameBoardingIDs>(id));
    done.Set(true);
    g.SwitchOffBoardingAndStartLevel();
  };
  row.hide = [clock](OnBoarding& g) {
    if (clock != StepAdvance::tapGame) platform::Time::SetTimeScale(1);
    NotSkippable(g);
  };
  return row;
}

std::vector<StepRow> FirstOrderRows() {
  const NodeFinder pastaTray = aims::Named("Ingredient0_");
  const NodeFinder sauceTray = aims::Named("Ingredient1_Raw");
  const NodeFinder cookedSauce = aims::Named("Ingredient1_Cooked");
  const NodeFinder plate = aims::PlateWithDish();
  const NodeFinder customer = aims::WaitingCustomer();
  std::vector<StepRow> rows;
  StepRow hello{.id = firstCustomerCameMsg,
                .text = "onboarding31",
                .advance = StepAdvance::tapGame,
                .screen = StepScreen::level,
                .groups = {pastaWithRedSauceParent, firstPastaOrderedParent},
                .next = tapOnPastaMsg};
  hello.textFor = [] { return std::string(Global::isDemoLevelEnabled ? "onboardingNew31" : "onboarding31"); };
  hello.show = [](OnBoarding& g) {
    Skippable(g);
    AnalyticsManager::SendAnalyticsEvent(Event::ftue_l1_first_prompt);
  };
  hello.hide = [](OnBoarding& g) {
    NotSkippable(g);
    if (Global::IsFTUE008_SecondPrompt.Get()) return;
    Global::IsFTUE008_SecondPrompt.Set(true);
    Global::transitionType = Global::isTapped ? "Manual" : "Auto";
    AnalyticsManager::SendAnalyticsEvent(PastaReport::ftue_l1_second_prompt);
  };
  rows.push_back(std::move(hello));
  rows.push_back({.id = tapOnPastaMsg, .text = "guideTapPasta", .hand = Tap(pastaTray)});
  StepRow sauce{.id = tapOnRedSauceMsg, .text = "guideTapSauce", .hand = Tap(sauceTray)};
  sauce.hide = [](OnBoarding&) { AnalyticsManager::SendAnalyticsEvent(Event::ftue_l1_sauce_placed); };
  rows.push_back(std::move(sauce));
  rows.push_back({.id = sauceWillNeedSomeTimeMsg, .text = "guideSauceCooks"});
  rows.push_back({.id = tapNPourRedSauceMsg, .text = "guidePourSauce", .hand = Drag(cookedSauce, plate)});
  rows.push_back({.id = pourRedSauceHereMsg, .text = "guidePourSauce", .hand = Drag(cookedSauce, plate)});
  rows.push_back({.id = pastaReadyToServeMsg,
                  .text = "guideServePasta",
                  .hand = Drag(plate, customer),
                  .groups = {firstPastaOrderedParent},
                  .hideGroups = {firstPastaOrderedParent}});
  rows.push_back({.id = dropPastaHereMsg, .text = "guideServePasta", .hand = Drag(plate, customer)});
  rows.push_back({.id = firstEarningMsg,
                  .text = "guideTakeCoins",
                  .hand = Tap(aims::CoinPile()),
                  .hideGroups = {pastaWithRedSauceParent}});
  return rows;
}

std::vector<StepRow> CoffeeAndBreadRows() {
  const NodeFinder coffee = aims::Named("Main Beverage");
  const NodeFinder bread = aims::Named("Appetizer", "Raw");
  const NodeFinder customer = aims::WaitingCustomer();
  std::vector<StepRow> rows;
  StepRow wants{.id = customerWantsCoffeeMsg,
                .text = "guideCoffeeWait",
                .advance = StepAdvance::hourglass,
                .groups = {coffeeParent}};
  wants.show = [](OnBoarding&) { Once(Global::IsFTUE015, PastaReport::ftue_l1_coffee_prompt_shown); };
  rows.push_back(std::move(wants));
  rows.push_back({.id = coffeeReadyTapAndHandOverMsg,
                  .text = "guideServeCoffee",
                  .hand = Drag(coffee, customer),
                  .groups = {coffeeParent}});
  rows.push_back({.id = dropCoffeeHereMsg,
                  .text = "guideServeCoffee",
                  .hand = Drag(coffee, customer),
                  .hideGroups = {coffeeParent}});
  StepRow make{.id = makeGarlicBreadMsg,
               .text = "guideMakeBread",
               .hand = Tap(aims::Named("Appetizer_Raw")),
               .groups = {garlicBreadParent}};
  make.show = [](OnBoarding& g) { g.disableTimer = true; };
  rows.push_back(std::move(make));
  rows.push_back({.id = waitTillGarlicBreaReadyMsg, .text = "guideBreadWait", .advance = StepAdvance::hourglass});
  rows.push_back({.id = garlicBreadReadyMsg,
                  .text = "guideServeBread",
                  .hand = Drag(bread, customer),
                  .groups = {garlicBreadParent}});
  rows.push_back({.id = dropGarlicBreadMsg,
                  .text = "guideServeBread",
                  .hand = Drag(bread, customer),
                  .hideGroups = {garlicBreadParent}});
  return rows;
}

std::vector<StepRow> BurntAndRanOutRows() {
  // The first sauce to burn may be the white one; the hand shows whichever did.
  const NodeFinder red = aims::Named("Ingredient1_Burn");
  const NodeFinder white = aims::Named("Ingredient5_Burn");
  const NodeFinder burnt = [red, white] {
    platform::Node* sauce = red();
    return sauce ? sauce : white();
  };
  const NodeFinder bin = aims::Named("DustBin");
  std::vector<StepRow> rows;
  rows.push_back(
      {.id = sauceBurnedMsg, .text = "guideSauceBurnt", .hand = Drag(burnt, bin), .groups = {sauceBurnedParent}});
  StepRow bin17{.id = dropSauceInDustbinMsg,
                .text = "guideSauceBurnt",
                .hand = Drag(burnt, bin),
                .groups = {sauceBurnedParent},
                .hideGroups = {sauceBurnedParent}};
  // Only a sauce that reached the bin counts: the level's end also takes the words away.
  bin17.hide = [](OnBoarding& g) {
    if (!g.PanelShown(dropSauceInDustbinMsg) || !Global::isBurnedPastaOnBoardingDone.Get()) return;
    Once(Global::IsFTUENonLinear_SauceBurntCompleted, PastaReport::ftue_l1_nonLinear_sauce_burnt_completed);
  };
  rows.push_back(std::move(bin17));
  // The stand is empty: the level stands still until a touch of the kitchen, and
  // the hand shows the refill button, which a tap opens at once; a refill bought
  // there ends the words too.
  StepRow ranOut{.id = ranOutOfCheeseCakes,
                 .text = "guideRanOut",
                 .advance = StepAdvance::anyTap,
                 .hand = Tap(aims::Named("RefillSpecialItem2")),
                 .passTouches = true};
  ranOut.show = [](OnBoarding& g) {
    Global::isTapped = false;
    Skippable(g);
    if (InGameState* level = InGameState::instance()) level->EnableRefillPlusButton();
  };
  ranOut.advanced = [](OnBoarding& g) {
    g.ResumeLevel(ranOutOfCheeseCakes);
    Global::isRanOutOfCheeseOnBoardingDone.Set(true);
    g.currentBoardingID = defaultID;
  };
  ranOut.hide = NotSkippable;
  rows.push_back(std::move(ranOut));
  return rows;
}

std::vector<StepRow> UnlockRows() {
  return {
      Announcement(cheeseUnlocked, "guideCheese", StepAdvance::tapReal, Global::isCheeseUnlockedOnBoardingDone, true),
      Announcement(olivesUnlocked, "guideOlives", StepAdvance::tapReal, Global::isOlivesUnlockedOnBoardingDone, false),
      Announcement(peachTeaUnlocked, "guidePeachTea", StepAdvance::tapGame, Global::isPeachTeaOnBoardingDone, false),
      Announcement(basilIntro, "guideBasil", StepAdvance::tapReal, Global::isBasilUnlockedOnBoardingDone, true)};
}

// The cheesecake's words: in the level they stop the clock; on the upgrade
// screen, right after it is bought, they wait on game time like the screen.
StepRow DessertWord(int id, std::string text, StepAdvance clock, int next) {
  const bool inLevel = clock == StepAdvance::tapReal;
  StepRow row{.id = id,
              .text = std::move(text),
              .advance = clock,
              .screen = inLevel ? StepScreen::level : StepScreen::any,
              .next = next};
  row.show = [inLevel](OnBoarding& g) {
    if (inLevel) platform::Time::SetTimeScale(0);
    Global::isTapped = false;
    if (inLevel) Skippable(g);
  };
  row.hide = [inLevel](OnBoarding& g) {
    if (inLevel) platform::Time::SetTimeScale(1);
    NotSkippable(g);
  };
  return row;
}

// The last word on the upgrade screen ends the dessert's lesson and lets the screen go.
StepRow LastDessertWordOnScreen(int id, std::string text, int group, const Stored<Flag>& done) {
  StepRow row = DessertWord(id, std::move(text), StepAdvance::tapGame, defaultID);
  row.groups = row.hideGroups = {group};
  row.advanced = [id, &done](OnBoarding& g) {
    g.HideInGameOnBoarding(static_cast<InGameBoardingIDs>(id));
    done.Set(true);
    g.onBoardingPlaying = false;
  };
  return row;
}

// A dessert's words on the upgrade screen, right after it is bought: three
// steps, or the one short word when the other dessert's lesson told the rest.
// Its texts are the stem's own ("guideCheesecake", then "...Optional",
// "...Free" and "...Once").
// The words speak of the card just bought: it stays in view, and as nothing on the screen is to be
// pressed, the bubble says that a tap goes on.
struct ScreenDessertSteps {
  int group, first, optional, free, once;
  std::string texts;
  const Stored<Flag>* done;
  std::string card;  // the dessert's card on the upgrade screen
};

void AddScreenDessertRows(std::vector<StepRow>& rows, const ScreenDessertSteps& d) {
  const std::size_t from = rows.size();
  StepRow first = DessertWord(d.first, d.texts, StepAdvance::tapGame, d.optional);
  first.groups = {d.group};
  rows.push_back(std::move(first));
  rows.push_back(DessertWord(d.optional, d.texts + "Optional", StepAdvance::tapGame, d.free));
  rows.push_back(LastDessertWordOnScreen(d.free, d.texts + "Free", d.group, *d.done));
  rows.push_back(LastDessertWordOnScreen(d.once, d.texts + "Once", d.group, *d.done));
  for (std::size_t i = from; i < rows.size(); ++i) {
    rows[i].keepClear = {aims::Named(d.card)};
    rows[i].tapHint = true;
  }
}

std::vector<StepRow> DessertRows() {
  std::vector<StepRow> rows;
  StepRow first =
      DessertWord(youCanServeCheeseCake, "guideCheesecake", StepAdvance::tapReal, servingCheeseCakeIsOptional);
  first.groups = {cheeseCakeParent};
  rows.push_back(std::move(first));
  rows.push_back(
      DessertWord(servingCheeseCakeIsOptional, "guideCheesecakeOptional", StepAdvance::tapReal, youGotCheeseCakeFree));
  StepRow free = Announcement(youGotCheeseCakeFree, "guideCheesecakeFree", StepAdvance::tapReal,
                              Global::isCheeseCakeOnBoardingDone, true);
  free.hideGroups = {cheeseCakeParent};
  rows.push_back(std::move(free));
  StepRow once = Announcement(onceCheeseCakeMsg, "guideCheesecakeOnce", StepAdvance::tapGame,
                              Global::isCheeseCakeOnBoardingDone, false);
  once.groups = once.hideGroups = {cheeseCakeParent};
  rows.push_back(std::move(once));

  AddScreenDessertRows(
      rows, {cheeseCakeParentUI, youCanServeCheeseCakeUI, servingCheeseCakeIsOptionalUI, youGotCheeseCakeFreeUI,
             onceCheeseCakeMsgUI, "guideCheesecake", &Global::isCheeseCakeOnBoardingDone, "UpgCard_P5"});
  return rows;
}

// The bruschetta's words at level start: the level runs on under them, and
// only the level screen's taps move them on.
StepRow BruschettaWord(int id, std::string text, int next) {
  StepRow row{
      .id = id, .text = std::move(text), .advance = StepAdvance::tapGame, .screen = StepScreen::level, .next = next};
  row.passTouches = true;  // the next tap moves them on and is the kitchen's as well
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    Skippable(g);
  };
  row.hide = NotSkippable;
  return row;
}

std::vector<StepRow> BruschettaRows() {
  std::vector<StepRow> rows;
  StepRow first = BruschettaWord(youCanServeBruschetta, "guideBruschetta", servingBruschettaIsOptional);
  first.groups = {bruschettaParent};
  rows.push_back(std::move(first));
  rows.push_back(BruschettaWord(servingBruschettaIsOptional, "guideBruschettaOptional", youGotBruschettaFree));
  StepRow free = Announcement(youGotBruschettaFree, "guideBruschettaFree", StepAdvance::tapGame,
                              Global::isBruschettaOnBoardingDone, false);
  free.hideGroups = {bruschettaParent};
  rows.push_back(std::move(free));
  StepRow once = Announcement(onceBruschettaMsg, "guideBruschettaOnce", StepAdvance::tapGame,
                              Global::isBruschettaOnBoardingDone, false);
  once.groups = once.hideGroups = {bruschettaParent};
  rows.push_back(std::move(once));

  AddScreenDessertRows(
      rows, {bruschettaParentUI, youCanServeBruschettaUI, servingBruschettaIsOptionalUI, youGotBruschettaFreeUI,
             onceBruschettaMsgUI, "guideBruschetta", &Global::isBruschettaOnBoardingDone, "UpgCard_P4"});
  return rows;
}

std::vector<StepRow> WhiteSauceRows() {
  const NodeFinder tray = aims::Named("Ingredient4_");  // the white pasta tray
  const NodeFinder sauceTray = aims::Named("Ingredient5_Raw");
  const NodeFinder cooked = aims::Named("Ingredient5_Cooked");
  const NodeFinder plate = aims::PlateWithDish();
  const NodeFinder warmer = aims::Named("Storage");
  std::vector<StepRow> rows;
  StepRow start{.id = youCanServeWhiteSaucePasta, .text = "guideWhitePasta", .hand = Tap(tray)};
  start.show = [](OnBoarding&) {
    Once(Global::IsFTUE027_WhiteSaucePastaFTUEPrompt, PastaReport::ftue_l1_white_sauce_pasta_prompt);
  };
  rows.push_back(std::move(start));
  rows.push_back({.id = tapOnWhiteSauce, .text = "guideTapWhiteSauce", .hand = Tap(sauceTray)});
  rows.push_back({.id = whiteSauceIsCooking, .text = "guideSauceCooks"});
  rows.push_back({.id = whiteSauceIsReady, .text = "guidePourSauce", .hand = Drag(cooked, plate)});
  rows.push_back({.id = pourWhiteSauceHere, .text = "guidePourSauce", .hand = Drag(cooked, plate)});
  rows.push_back({.id = tapOnWhiteSauceAgain, .text = "guideSauceAgain", .hand = Tap(sauceTray)});
  rows.push_back({.id = extraWhiteSauce, .text = "guideSauceCooks"});
  rows.push_back({.id = savedByFoodWarmer, .text = "guideWarmer", .hand = Drag(cooked, warmer)});
  rows.push_back({.id = foodWarmerIntro, .text = "guideWarmer", .hand = Drag(cooked, warmer)});
  return rows;
}

}  // namespace

void AddPastaSteps() {
  for (auto rows : {FirstOrderRows(), CoffeeAndBreadRows(), BurntAndRanOutRows(), UnlockRows(), DessertRows(),
                    BruschettaRows(), WhiteSauceRows()}) {
    StepTable::Add(std::move(rows));
  }
}

}  // namespace kalvette
