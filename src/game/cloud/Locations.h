#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pelmora {

/// A place's id with its name.
struct LocationsDictionary {
    int location;
    std::string_view name;

    /// The id, despite this function's name, of the first entry that is so called.
    static int getNameById(std::span<const LocationsDictionary> table, std::string_view locationName, int defVal);
};

/// The places that the cloud's logs name.
class Locations {
public:
    // Places of the economy.
    static constexpr int INLEVEL = 1;
    static constexpr int LEVEL_MAP = 2;
    static constexpr int PREDEFEAT = 3;
    static constexpr int DEFEAT = 4;
    static constexpr int COMPLETE = 5;
    static constexpr int DAILYBONUS = 6;
    static constexpr int SPECIAL_OFFER_ICON = 11;
    static constexpr int SETTINGS = 12;
    static constexpr int PRELEVEL = 13;
    static constexpr int IAPPROMO = 14;
    static constexpr int ChestEventDialog = 15;

    static constexpr const char* InLevelName = "inLevel";
    static constexpr const char* LevelMapName = "levelMap";
    static constexpr const char* PreDefeatName = "preDefeat";
    static constexpr const char* SpecialOfferIconName = "special_offer";
    static constexpr const char* IAPPromoName = "IAPPromo";

    // Places where a social login can start.
    static constexpr int FB_COMPLETE = 21;
    static constexpr int FB_PREDEFEAT = 22;
    static constexpr int FB_DEFEAT = 23;
    static constexpr int FB_FACEBOOK = 24;
    static constexpr int FB_DIAMOND = 25;
    static constexpr int FB_LEVELMAP = 26;
    static constexpr int FB_PAUSE = 27;
    static constexpr int FB_SETTINGS = 28;
    static constexpr int FB_MAINMENU = 29;
    static constexpr int FB_PRELEVEL = 30;

    static constexpr const char* FBCompleteName = "completeDialog";
    static constexpr const char* FBPredefeatName = "preDefeatDialog";
    static constexpr const char* FBDefeatName = "defeatDialog";
    static constexpr const char* FBFacebookName = "fbDialog";
    static constexpr const char* FBDiamondName = "diamondDialog";
    static constexpr const char* FBLevelMapName = "levelMap";
    static constexpr const char* FBPauseName = "pauseDialog";
    static constexpr const char* FBSettingsName = "settingsDialog";
    static constexpr const char* FBMainMenuName = "mainMenu";
    static constexpr const char* FBPrelevelName = "prelevel";

    Locations() = delete;

    /// Where the player is now: on the level map, or else in a level.
    static int getLocation();

    /// The name of the place of a store purchase made now; empty off the board and the map.
    static std::string getIAPlocationName();

    /// `INLEVEL` for an unknown name.
    static int getLocationByName(std::string_view locationName);

    /// `FB_SETTINGS` for an unknown name.
    static int getFBConnectLocation(std::string_view locationName);
};

} // namespace pelmora
