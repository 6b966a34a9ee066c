/*
 * Tells where the player is, as an id or a name, and turns names back into ids. The place is
 * worked out anew at each call from the board that loc() returns, the current screen and, for
 * purchases, the app's offer state. The name lookups search two constant tables and fall back on a
 * default id.
 */
#include "game/cloud/Locations.h"

#include "game/app/Application.h"
#include "game/board/GameLocation.h"
#include "game/screens/Screen.h"

#include <array>

namespace pelmora {

namespace {

// Holds each name that getIAPlocationName can return, apart from the empty one. A name added there
// needs an entry here, or getLocationByName reads it as INLEVEL.
constexpr auto ID_NAME_MAP = std::to_array<LocationsDictionary>({
    {Locations::INLEVEL, Locations::InLevelName},
    {Locations::LEVEL_MAP, Locations::LevelMapName},
    {Locations::PREDEFEAT, Locations::PreDefeatName},
    {Locations::IAPPROMO, Locations::IAPPromoName},
    {Locations::SPECIAL_OFFER_ICON, Locations::SpecialOfferIconName},
});

// "levelMap" stands in both tables, as 2 above and as 26 here, so the two cannot be merged.
constexpr auto ID_FB_NAME_MAP = std::to_array<LocationsDictionary>({
    {Locations::FB_COMPLETE, Locations::FBCompleteName},
    {Locations::FB_PREDEFEAT, Locations::FBPredefeatName},
    {Locations::FB_DEFEAT, Locations::FBDefeatName},
    {Locations::FB_FACEBOOK, Locations::FBFacebookName},
    {Locations::FB_DIAMOND, Locations::FBDiamondName},
    {Locations::FB_LEVELMAP, Locations::FBLevelMapName},
    {Locations::FB_PAUSE, Locations::FBPauseName},
    {Locations::FB_SETTINGS, Locations::FBSettingsName},
    {Locations::FB_MAINMENU, Locations::FBMainMenuName},
    {Locations::FB_PRELEVEL, Locations::FBPrelevelName},
});

bool isOnLevelMap() {
    const Screen* screen = app().currentScreen();
    return screen != nullptr && screen->name == ScreenNames::LEVEL_MAP;
}

} // namespace

int LocationsDictionary::getNameById(std::span<const LocationsDictionary> table, std::string_view locationName,
                                     int defVal) {
    const auto found = std::ranges::find(table, locationName, &LocationsDictionary::name);
    return found == table.end() ? defVal : found->location;
}

int Locations::getLocation() {
    // A board outweighs the screen, and a screen that is neither counts as INLEVEL too.
    return loc() == nullptr && isOnLevelMap() ? LEVEL_MAP : INLEVEL;
}

std::string Locations::getIAPlocationName() {
    const int offerLocation = app().awesomeLocation;
    // During a promo the place is named only if the offer's location agrees with where the player
    // is. An offer marked INLEVEL but met on the map without a board gives "IAPPromo".
    if (app().isIAPPromoActive) {
        if (isOnLevelMap() && offerLocation == LEVEL_MAP) {
            return LevelMapName;
        }
        return loc() != nullptr && offerLocation == INLEVEL ? InLevelName : IAPPromoName;
    }
    if (loc() != nullptr) {
        return loc()->isPreDefeated ? PreDefeatName : InLevelName;
    }
    if (isOnLevelMap()) {
        return offerLocation == SPECIAL_OFFER_ICON ? SpecialOfferIconName : LevelMapName;
    }
    return {};
}

int Locations::getLocationByName(std::string_view locationName) {
    return LocationsDictionary::getNameById(ID_NAME_MAP, locationName, INLEVEL);
}

int Locations::getFBConnectLocation(std::string_view locationName) {
    return LocationsDictionary::getNameById(ID_FB_NAME_MAP, locationName, FB_SETTINGS);
}

} // namespace pelmora
