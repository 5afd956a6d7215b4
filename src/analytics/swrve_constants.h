/*
 * Names the text keys with which SwrveManager looks up live-operations values, and holds no logic.
 * A lookup takes a resource id from Id and an attribute from ResourceAttribute, and the manager
 * hands both to its client unchanged. When a lookup may also register the player in an experiment,
 * MainEventResource, EventKey, Variant and the names in EventName take part as well. All of them
 * are plain string views, so the compiler does not notice an id and an attribute that are swapped
 * or wrongly paired.
 */
#pragma once
// The resources the live-operations service assigns, the attributes the game
// reads from them, and the experiment names that registration looks up.

#include <string_view>

namespace kalvette::SwrveConstants::AbTest {

namespace Id {
// Holds the registration switches of the experiments. Its attributes are not listed below, because
// their names are the experiments' own event keys or, for the party bus, the names in EventName. A
// value of "true" in any letter case turns registration on.
inline constexpr std::string_view MainEventResource = "777d9ad6-3218-4fb8-93d8-e9bf3f537ae5";
// The entries are inline constexpr views of string literals: files that include this header share
// one definition, and a view stays valid for the whole run.
inline constexpr std::string_view PartyBusCapMaster = "bd518d77-3baa-4365-859c-9f58346b4d14";
inline constexpr std::string_view PartyBusCapNumbers = "86b3f3d9-977e-489d-b31f-f563487d0baa";
inline constexpr std::string_view CityPlayButton = "39018e1b-4b9e-4f33-af70-971d2ae12c00";
inline constexpr std::string_view RamenStreet = "86a0c587-6bb9-461f-a403-a5f9463981bc";
inline constexpr std::string_view DemoLevel = "6281329f-e814-46cc-9ad3-172148cd6cd3";
inline constexpr std::string_view LevelCompleteAd = "819fdb94-227c-444e-9e62-7820b9d0facb";
inline constexpr std::string_view IapTesting = "c155fa1a-d915-4ea0-8bb1-21ec0cc8311f";
inline constexpr std::string_view DailyQuestOnOff = "39e608f6-7d82-4c1c-81cd-809d7111d6a3";
inline constexpr std::string_view DailyQuestRewardValues = "1a4c405a-9b30-49d2-825d-78b79784af05";
inline constexpr std::string_view CMS_Store = "4648ce37-0a03-48b2-8e51-180ee3913136";
inline constexpr std::string_view StarterPackMaster = "88c947a7-68de-4752-962a-7fb88aa48b42";
inline constexpr std::string_view StarterPackSkuSet = "b8b35233-6cd7-4273-934f-536421031ff6";
inline constexpr std::string_view TacoStreet = "b92d02b1-8ccb-4a4b-8e8d-c909f7fc6327";
inline constexpr std::string_view OfferWall = "faa44d0b-cac7-4a0a-9234-ad2f943ea9a6";
inline constexpr std::string_view CarnivalChallenge = "a0443384-c771-40b7-9e7c-96c0c87a05be";
inline constexpr std::string_view StarCollectEventMaster = "3cc1029d-e817-4ac8-b95f-ba2f6f448a73";
inline constexpr std::string_view StarCollectEventNumbers = "dbd0f711-c41e-4c67-b886-69fe12bad99a";
inline constexpr std::string_view PnpMonetMaster = "413c7c55-b03a-4f5f-80f6-eed0aa62208a";
// Has no attribute of the same name; PnpMonetValuesFirstTime and PnpMonetValuesRepeat share its
// stem, so one resource can answer both.
inline constexpr std::string_view PnpMonetValues = "52b0518f-1475-4c66-b5d8-5795b8e956fb";
// The similar attribute name below is shorter, LevelRebalancingExp, so search for both when
// changing either.
inline constexpr std::string_view LevelRebalancingExperiment = "42555e93-5217-436f-9375-f173b28df6c5";
inline constexpr std::string_view SuperChefMaster = "f6d2b489-3582-461d-a8ed-177e6714c485";
inline constexpr std::string_view SuperChefVarient = "3c90d16b-71a1-455a-b204-6597cdd86c23";
// Has no attribute of the same name; the gem and coin rewards have an attribute each,
// UpdatedRateusGemReward and UpdatedRateusCoinReward.
inline constexpr std::string_view UpdatedRateusRewardValues = "54fd1d23-beae-4544-a8d4-a61c474bc2bc";
inline constexpr std::string_view RateUsMasterNew = "b1e6d610-9e76-4e07-a1fb-4f04b2ebc9cd";
inline constexpr std::string_view XpRebalancing = "f6080210-5d0b-4c62-81eb-32255436ad87";
inline constexpr std::string_view XpRebalancingVersionHandler = "ff3ddc50-9e15-4205-a773-ac382696e9e9";
inline constexpr std::string_view ResturantOffer = "076d427d-7c22-4a65-9b6a-4a1bd53330cd";
inline constexpr std::string_view DailyEarning = "d2573b4b-e351-4acd-8755-40afc58d2daa";
inline constexpr std::string_view SuperChefFINAL = "-";
inline constexpr std::string_view SuperChefVariantFINAL = "-";
inline constexpr std::string_view QuilloEventVariantFinal = "9ef4b90c-27c7-4244-be58-5b8eeea1d57d";
inline constexpr std::string_view QuilloEventMaster = "9443b44c-1880-4488-b95a-bcc530256926";
inline constexpr std::string_view ZBK_Feature = "e3a3fe66-bc2c-4088-9eda-aed9c16af159";
inline constexpr std::string_view ChristmasOffer = "4a05c5a0-3fa0-46bc-aaf2-07fdebe38ac1";
inline constexpr std::string_view SummerOffer = "b9866647-c34a-4d69-b25f-9e1846726860";
inline constexpr std::string_view ThanksGivingOffer = "d2d31c39-57bc-403a-9224-7c43857aaad2";
inline constexpr std::string_view CyberMondayOffer = "fa8b96b5-0b5d-42eb-ae1d-6399f9a80307";
}  // namespace Id

namespace ResourceAttribute {
// Many names here repeat those in Id, which is why the two sets sit in separate namespaces.
// Qualify them at the call, as the manager does with its aliases Id and Attr.
inline constexpr std::string_view PartyBusCapMaster = "party_bus_cap_master";
inline constexpr std::string_view PartyBusCapNumbers = "party_bus_cap_numbers";
inline constexpr std::string_view CityPlayButton = "ui_play_button";
inline constexpr std::string_view RamenStreet = "ramen_street";
inline constexpr std::string_view DemoLevel = "demo_level";
inline constexpr std::string_view LevelCompleteAd = "level_complete_ad_booster";
inline constexpr std::string_view IapTesting = "iap_type";
// Letter case differs from entry to entry and is part of the key, so do not bring these texts to
// one style.
inline constexpr std::string_view DailyQuestOnOff = "DailyQuestVariant";
inline constexpr std::string_view DailyQuestRewardValues = "daily_quest_numbers";
inline constexpr std::string_view CMS_Store = "cms_store";
inline constexpr std::string_view StarterPackMaster = "starter_pack_type";
inline constexpr std::string_view StarterPackSkuSet = "starter_pack_sku_sets";
inline constexpr std::string_view TacoStreet = "taco_street";
inline constexpr std::string_view OfferWall = "offer_wall";
inline constexpr std::string_view CarnivalChallenge = "carnival_challenge";
inline constexpr std::string_view StarCollectEventMaster = "star_collect_event";
inline constexpr std::string_view StarCollectEventNumbers = "star_collect_event_variant";
inline constexpr std::string_view PnpMonetMaster = "pnp_monet";
inline constexpr std::string_view PnpMonetValuesFirstTime = "view_per_session_first_time";
inline constexpr std::string_view PnpMonetValuesRepeat = "view_per_session_repeated";
inline constexpr std::string_view LevelRebalancingExp = "NewData";
inline constexpr std::string_view SuperChefMaster = "super_chef_master";
// The spelling inside the quotes is what the lookup sends. The constant can be renamed freely, but
// changing the text asks for a different attribute.
inline constexpr std::string_view SuperChefVarient = "super_chef_varient";
inline constexpr std::string_view UpdatedRateusGemReward = "gem_reward";
inline constexpr std::string_view UpdatedRateusCoinReward = "coin_reward";
inline constexpr std::string_view RateUsMasterNew = "rateus_type";
// The same text as Variant below. A registering lookup through this name therefore reads one
// attribute twice, once as the value and once as the bucket.
inline constexpr std::string_view XpRebalancing = "Variant";
inline constexpr std::string_view XpRebalancingVersionHandler = "version";
// Read from the experiment's own resource. Its value is the experiment id used in registration,
// and an empty one prevents registration.
inline constexpr std::string_view EventKey = "Event_Key";
// Read from the same resource as EventKey. Its value becomes the player's bucket, unless the value
// looked up is "DEFAULT".
inline constexpr std::string_view Variant = "Variant";
// The same text as EventKey, so a lookup through this name returns the experiment's event key as
// its value.
inline constexpr std::string_view ResturantOfferVarient = "Event_Key";
inline constexpr std::string_view ChristmasOffer = "christmas_offer";
inline constexpr std::string_view SummerOffer = "summer_offer";
inline constexpr std::string_view ThanksGivingOffer = "thanksgiving_offer";
inline constexpr std::string_view CyberMondayOffer = "cyber_monday_offer";
inline constexpr std::string_view DailyEarning = "multiply_with";
inline constexpr std::string_view SuperChefFINAL = "super_chef";
inline constexpr std::string_view QuilloEventVariantFinal = "quillo_event_variant";
inline constexpr std::string_view QuilloEventMaster = "quillo_enabled";
inline constexpr std::string_view ZBK_Feature = "feature";
// No entry in Id has this name, so the caller has to choose the resource to read it from.
inline constexpr std::string_view SuperChefAbTestHandler = "runNewSuperChefAbTest";
}  // namespace ResourceAttribute

namespace EventName {
// Compared with the eventName argument of GetResourceForABTesting. On a match this name, not the
// resource's event key, is looked up in MainEventResource; other event names leave the event key
// in use.
inline constexpr std::string_view PartyBusCap = "PartyBusCapABTest";
// Gives the second party bus experiment its own switch, so either can register players while the
// other is off.
inline constexpr std::string_view PartyBusCapValues = "PartyBusCapValuesABTest";
}  // namespace EventName

}  // namespace kalvette::SwrveConstants::AbTest
