/*
 * Holds the table of remote switches that apply when nothing else sets them, and hands it out as a
 * read-only view. SwitchFile goes through the rows in two ways: by name, to write the readable
 * file for the first time, and by id, to build the assignments that the file's entries are laid
 * over. A row changed here therefore has no effect where an existing file already sets the same id
 * and attribute.
 */
#include "sandbox/switch_defaults.h"

namespace sandbox {

// The four fields are all texts filled by position (name, id, attribute, value), so swapped ones
// still compile. Two rows with one id add up when their attributes differ, and the later row wins
// when they are the same. Values are passed on letter for letter, so "TRUE" and "true" stay
// different texts.
std::span<const SwitchDefault> SwitchDefaults() {
  // Built features switch on here, one line each, as they arrive (the demo and the daily quests have).
  static constexpr SwitchDefault kDefaults[] = {
      {"MainEventResource", "777d9ad6-3218-4fb8-93d8-e9bf3f537ae5", "runNewSuperChefAbTest", "FALSE"},
      {"PartyBusCapMaster", "bd518d77-3baa-4365-859c-9f58346b4d14", "party_bus_cap_master", "OFF"},
      {"CityPlayButton", "39018e1b-4b9e-4f33-af70-971d2ae12c00", "ui_play_button", "ON"},
      {"RamenStreet", "86a0c587-6bb9-461f-a403-a5f9463981bc", "ramen_street", "ON"},
      {"DemoLevel", "6281329f-e814-46cc-9ad3-172148cd6cd3", "demo_level", "ON"},
      {"IapTesting", "c155fa1a-d915-4ea0-8bb1-21ec0cc8311f", "iap_type", "DEFAULT"},
      {"LevelCompleteAd", "819fdb94-227c-444e-9e62-7820b9d0facb", "level_complete_ad_booster",
       "var_zbk_50percentcoin_ad_offforall"},
      {"DailyQuestOnOff", "39e608f6-7d82-4c1c-81cd-809d7111d6a3", "DailyQuestVariant", "ON"},
      {"CMS_Store", "4648ce37-0a03-48b2-8e51-180ee3913136", "cms_store", "OFF"},
      {"StarterPackMaster", "88c947a7-68de-4752-962a-7fb88aa48b42", "starter_pack_type", "var_new_starter_pack"},
      {"TacoStreet", "b92d02b1-8ccb-4a4b-8e8d-c909f7fc6327", "taco_street", "OFF"},
      {"OfferWall", "faa44d0b-cac7-4a0a-9234-ad2f943ea9a6", "offer_wall", "OFF"},
      {"CarnivalChallenge", "a0443384-c771-40b7-9e7c-96c0c87a05be", "carnival_challenge", "ON"},
      {"SeasonalEvent", "5b1f7c3e-2a64-4d0b-9a51-6c2f0e8d4b17", "seasonal_event", "ON"},
      {"StarCollectEventMaster", "3cc1029d-e817-4ac8-b95f-ba2f6f448a73", "star_collect_event", "ON"},
      {"PnpMonetMaster", "413c7c55-b03a-4f5f-80f6-eed0aa62208a", "pnp_monet", "OFF"},
      {"ResturantOffer", "076d427d-7c22-4a65-9b6a-4a1bd53330cd", "Event_Key", "var_restaurant_on"},
      {"QuilloEventMaster", "9443b44c-1880-4488-b95a-bcc530256926", "quillo_enabled", "TRUE"},
      {"ZBK_Feature", "e3a3fe66-bc2c-4088-9eda-aed9c16af159", "feature", "OFF"},
      {"SuperChefMaster", "f6d2b489-3582-461d-a8ed-177e6714c485", "super_chef_master", "true"},
      {"DailyEarning", "d2573b4b-e351-4acd-8755-40afc58d2daa", "multiply_with", "DEFAULT"},
      {"RateUsMasterNew", "b1e6d610-9e76-4e07-a1fb-4f04b2ebc9cd", "rateus_type", "DEFAULT"},
      {"LevelRebalancingExperiment", "42555e93-5217-436f-9375-f173b28df6c5", "NewData", "false"},
      {"XpRebalancing", "f6080210-5d0b-4c62-81eb-32255436ad87", "Variant", "DEFAULT"},
      {"XpRebalancingVersionHandler", "ff3ddc50-9e15-4205-a773-ac382696e9e9", "version", "DEFAULT"},
      {"ChristmasOffer", "4a05c5a0-3fa0-46bc-aaf2-07fdebe38ac1", "christmas_offer", "OFF"},
      {"SummerOffer", "b9866647-c34a-4d69-b25f-9e1846726860", "summer_offer", "OFF"},
      {"ThanksGivingOffer", "d2d31c39-57bc-403a-9224-7c43857aaad2", "thanksgiving_offer", "OFF"},
      {"CyberMondayOffer", "fa8b96b5-0b5d-42eb-ae1d-6399f9a80307", "cyber_monday_offer", "OFF"},
  };
  // The array is static and its texts are literals, so the view stays valid until the program ends
  // and callers need no copy.
  return kDefaults;
}

}  // namespace sandbox
