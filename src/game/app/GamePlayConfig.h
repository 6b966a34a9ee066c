#pragma once

#include "base/EventSender.h"
#include "game/app/LevelData.h"

#include <array>

namespace pugi {
class xml_document;
}

namespace pelmora {

/// The game's constants, and the decoding of the levels file into `appData().playableLevelsData`.
class GamePlayConfig : public Object {
public:
    // Scores.
    static constexpr int COLOR_COUNT = 7;
    static constexpr int TILE_SCORE = 10;
    static constexpr int BOMB1_SCORE = 20;
    static constexpr int BOMB2_SCORE = 30;
    static constexpr int BOMB3_SCORE = 40;
    static constexpr int DROPDOWN_SCORE = 50;
    static constexpr int ONE_MOVE_SCORE = 100;
    static constexpr int ONE_SECOND_SCORE = 23;
    static constexpr double THREE_STAR_INDEX_VAL = 1.2; ///< The three-star score over the base score.

    // When things unlock.
    static constexpr int TIME_IAP_FROM_LEVEL = 6;           ///< The first level that offers a continue.
    static constexpr int BOMB_IAP_FROM_LEVEL = 7;           ///< The button works on levels above this one.
    static constexpr int CROSS_BOMB_IAP_FROM_LEVEL = 8;     ///< Likewise.
    static constexpr int COLOR_BOMB_IAP_FROM_LEVEL = 9;     ///< Likewise.
    static constexpr int PREBOOSTER_MIN_LEVEL = 12;         ///< The first level that offers them.
    static constexpr int SMART_DAILY_BONUS_FROM_LEVEL = 10; ///< Levels won.
    static constexpr int PUSH_NOTIF_FROM_LEVEL = 7;         ///< Levels won.
    static constexpr int FB_SHOW_LEVEL = 5;                 ///< Levels won.
    static constexpr int ALLOW_FREE_PRELEVEL_BOOSTERS = 1;

    // Prices and rhythms.
    static constexpr int DIAMONDS_FOR_CONTINUE = 9;
    static constexpr int ADS_PER_NO_AD_DIALOG = 50;
    static constexpr int PUSH_NOTIF_FREQUENCY = 5;   ///< Days.
    static constexpr int MIN_DAY_COUNT_IN_TIMER = 3; ///< Below it a countdown's hours run past 24.
    static constexpr double TILE_REMOVE_TIME = 0.3;
    static constexpr int TO_SEC = 60;
    static constexpr std::array HINT_TIMES{3, 5, 8, -1}; ///< Seconds; -1 for no hints.

    // The names of reward items.
    static constexpr const char* BONUS_BOMB1 = "bomb1";
    static constexpr const char* BONUS_BOMB2 = "bomb2";
    static constexpr const char* BONUS_BOMB3 = "bomb3";
    static constexpr const char* DIAMONDS = "diamondIcon";

    // The social network.
    static constexpr const char* FACEBOOK_INVITE_MESSAGE = "Join me in this lovingly sweet match 3 game!";
    static constexpr int FB_DIALOG_FREQUENCY = 3;
    static constexpr const char* FB_BONUS_TYPE = "DIAMONDS";
    static constexpr int FB_BONUS_COUNT = 18;
    static constexpr const char* FB_BONUS_MESSAGE = "Your reward for connecting//to Facebook!";

    static constexpr const char* PARSE_PATH = "/parse/";
    static constexpr const char* DEV_PARSE_PATH = "/parse/";
    static constexpr const char* LEVELS_XML = "assets/levels.xml";

    // From the settings.
    static std::string GAME_ID();
    static std::string APP_KEY_DEV();
    static std::string DEV_API_URL();
    static std::string APP_KEY_PRO();
    static std::string API_URL();
    static std::string FACEBOOK_GAME_ID_DEV();
    static std::string FACEBOOK_GAME_ID_PRO();
    static std::string PARSE_APP_IDENTIFIER();
    static std::string FACEBOOK_POST_URL();

    /// Sent once, when the first decode is complete.
    EventSender<GamePlayConfig> onLevelsXmlDecodedEvent{this};

    /// A page of the developer list is in `appData().levelsData`. Carries the server's count, unless the page is empty.
    EventSender<GamePlayConfig, std::optional<std::string>> levelAreLoadedEvent{this};

    void init() { createLevelDataFromXML(); }

    /// Decodes, over a few frames, when there is something new to take. The old list serves until the new one is whole.
    void createLevelDataFromXML();

    /// Asks the developer level server for a page of its list or, with an id, for one level.
    void loadLevelsFromDB(int levelId = -1, int pageNum = -1);

private:
    struct Decoding;

    void decodeBuiltIn();
    void decode(std::shared_ptr<const pugi::xml_document> document, bool isBuiltIn);
    void decodeStep();
    void finish();

    std::shared_ptr<Decoding> _decoding;
    bool _cachedLevelsLoaded = false;
};

} // namespace pelmora
