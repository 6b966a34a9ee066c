#pragma once

#include "base/EventSender.h"
#include "game/app/LevelData.h"
#include "game/app/save/SavedData.h"

namespace pelmora {

class KeyValueStore;
class Picture;
struct ChestEventSavableData;
struct EditingLevelData;

/// Everything about the player: the saved fields, the choices of this run, and the answers about levels.
/// Every change of a saved field is followed at once by `write()`.
class AppData : public Object, public SavedData {
public:
    static constexpr const char* STORE_NAME = "quillaby_2";

    struct FriendName {
        std::string id;
        std::string name;
    };

    AppData();

    /// Saved with the fields of `SavedData`. Never null.
    const std::shared_ptr<ChestEventSavableData> chestEventData;

    // Never saved.
    int levelNum = 28;
    int levelID = -1; ///< The developer level being played.
    int completeButtonNum = 1;
    bool arePlayableLevel = true;                       ///< False while the levels of the developer list are played.
    std::shared_ptr<EditingLevelData> editingLevelData; ///< The level being edited or play-tested, if any.
    std::vector<LevelData> playableLevelsData;
    std::vector<LevelData> levelsData; ///< The developer list.
    bool isPrebooster1Chosen = false;
    bool isPrebooster2Chosen = false;
    std::shared_ptr<Picture> profilePictureBitmap;
    std::vector<FriendName> friendsNames;
    bool savingProcess = false;
    bool wasDecisionDialogShown = false;
    bool notFlushed = false; ///< The device does not hold the last changes.

    EventSender<AppData> dataAreCleared{this};
    EventSender<AppData> hintsAreChanged{this};
    EventSender<AppData> languageIsChangedEvent{this};
    EventSender<AppData, std::string> savedLevelEvent{this}; ///< Carries the level server's answer.

    /// Whether the store comes from an earlier run. Ask before `initialize()`.
    [[nodiscard]] bool wasPlay() const;

    void initialize();
    void write();

    /// Back to the start values. Without `allData` the identities, the privacy answers and the chest event stay.
    void clear(bool allData = true);

    /// Tries a failed flush again.
    void onDeactivate();

    // These five save themselves when they are set.
    Milliseconds nextPushNotShown();
    void setNextPushNotShown(Milliseconds moment);
    int lastUpdateVersionSkipped();
    void setLastUpdateVersionSkipped(int version);
    Milliseconds lastSaleShown();
    void setLastSaleShown(Milliseconds moment);
    bool sndMuted();
    void setSndMuted(bool isMuted);
    bool musMuted();
    void setMusMuted(bool isMuted);

    /// For tools: every key of the store with its value.
    [[nodiscard]] const Value::Record& storedValues() const;

    /// For tools: sets the field saved under a key, and writes. Throws `std::invalid_argument` for an unknown key or a
    /// value of the wrong type.
    void setSavedField(const std::string& key, const Value& value);

    // A level that the list lacks is answered by the list's first record. A newer levels file may replace the list
    // between two frames, so copy what you keep.
    [[nodiscard]] const LevelData& getLevelDataByNum(int num) const;
    [[nodiscard]] const LevelData& getCurrentLevelDataByNum() const;
    [[nodiscard]] const LevelData& getCurrentLevelDataByID() const;
    [[nodiscard]] const std::vector<std::vector<int>>& getTileMatrixByNum() const;
    [[nodiscard]] int getVersionByNum(int num) const;

    // These three answer from `editingLevelData` while there is one.
    [[nodiscard]] int getTimeByNumInSec(int num) const;
    [[nodiscard]] int getMoveByNum(int num) const;
    [[nodiscard]] int getScoreByNum(int num) const; ///< The three-star score.

    /// Raises the stars of level `index` + 1 to what the score earns, and writes.
    void setStarsByScore(int index, int score);

    /// The same without the write, for many levels at once.
    void rateStars(int index, int score);

    [[nodiscard]] int getStarCount(int num) const { return stars.ofLevel(num); }
    [[nodiscard]] int getTotalStarCount() const { return static_cast<int>(stars.total()); }
    [[nodiscard]] std::int64_t getTotalScore() const { return scores.total(); }

private:
    void read();
    void store(const char* key, Value value, int place);
    void flush(int place);
    bool tryFlush();

    KeyValueStore& _sharedObject;
};

} // namespace pelmora
