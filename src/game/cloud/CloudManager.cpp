/*
 * Routes the game's cloud traffic. Account, score and friend work goes to three helpers made in
 * build(), while the diamond count, the offline errors and consents and the event records are
 * handled here through ParseDB. A diamond sync waits for a turn, finds the Player, settles the
 * count and ends in one of two events. Events sent through announce() wait for the foreground, so
 * listeners may hear of a result some time after it took effect.
 */
#include "game/cloud/CloudManager.h"

#include "display/Display.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/BonusesBank.h"
#include "game/app/Main.h"
#include "game/cloud/Parse.h"
#include "game/cloud/sync/CloudAccount.h"
#include "game/cloud/sync/FriendsSync.h"
#include "game/cloud/sync/ScoreSync.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

// The id is copied into the lookup, because fbConnected() passes a temporary that is gone once its
// statement ends. A missing "fbId" arrives here as an empty text.
CloudAccount::Lookup devicesOf(const std::string& fbId) {
    return [fbId](const auto& onDevices) { ParseDB::instance().getDeviceCountLinkedToFb(fbId, onDevices); };
}

} // namespace

void CloudManager::build() {
    _account = make<CloudAccount>();
    _scores = make<ScoreSync>();
    _friends = make<FriendsSync>();
}

// The event is captured by reference, so it has to be a member of this manager, the object that
// weakly() is given to watch.
void CloudManager::announce(EventSender<CloudManager>& event) {
    display().whenInForeground(weakly(this, [&event] { event.dispatch(); }));
}

void CloudManager::sync(bool shouldLogUserSession) {
    if (shouldLogUserSession) {
        // Counted and written before the sync starts, so the session is kept whatever becomes of
        // the sync.
        ++appData().offlineSessionsCount;
        appData().write();
    }
    _account->sync();
}

bool CloudManager::isCloudCreated() const {
    return !appData().playerId.empty();
}

void CloudManager::syncDiamonds() {
    ParseDB::instance().turns().add(weakly(this, [this](const Turn& turn) {
        // The handler holds a copy of the turn, which therefore lasts until the answer has been
        // handled and not just until the request is sent.
        const auto onFound = [this, turn](const ParseDB::FoundPlayer& found) {
            // While a diamond upload is waiting, the count just found may already be out of date,
            // so the sync asks for a new turn and looks again. Without a Player there is no second
            // try: the empty result goes on and is reported as a failure.
            if (found.player && ParseDB::instance().isDiamondUploadWaiting()) {
                syncDiamonds();
            } else {
                onDiamondsReceived(found.player);
            }
        };
        ParseDB::instance().findPlayer(appData().playerId, weakly(this, onFound));
    }));
}

void CloudManager::onDiamondsReceived(const std::optional<CloudPlayer>& player) {
    // The account may have changed while the request was under way. Another Player's count must
    // not reach this bank.
    if (!player || player->objectId != appData().playerId) {
        announce(onDiamondsSyncFailedEvent);
        return;
    }
    ParseDB::instance().settleUnansweredUpload(*player);
    BonusesBank& bank = bonusesBank();
    // A negative extra is taken as 0, so it cannot lower the cloud's count. With 40 in the cloud,
    // an extra of 5 sets the bank to 45 and uploads its count; an extra of -5 sets it to 40 and
    // uploads nothing.
    const int extra = std::max(0, bank.extraDiamondCount());
    if (player->diamonds) {
        bank.setDiamondCount(addToStock(*player->diamonds, extra));
        appData().write();
    }
    // A Player without a count gets the bank's own as its first. Otherwise an upload is needed
    // only when the extra raised the cloud's number.
    if (!player->diamonds || extra > 0) {
        ParseDB::instance().updatePlayer({{"diamonds", bank.diamondCount()}});
    }
    announce(onDiamondsSyncedEvent);
}

void CloudManager::syncScores() {
    _scores->sync();
}

void CloudManager::updateCloudLevelScores(const std::vector<LevelScore>& levelNums, bool update) {
    cloudManager()._scores->upload(levelNums, update);
}

// Unforced, another Player's scores go to inherit() instead of erase(), and a call with the
// current Player's id does nothing.
void CloudManager::removeLevelData(const std::string& playerId, bool isForced) {
    if (isForced) {
        _scores->erase(playerId);
    } else if (playerId != appData().playerId) {
        _scores->inherit(playerId);
    }
}

void CloudManager::sendLocalErrorsToParseServer() {
    AppData& data = appData();
    if (!isCloudCreated() || !data.isPlayerAllowingErrorDataCollecting || data.localErrorsVector.empty() ||
        !OVMobileUtils::hasInternetConnection()) {
        return;
    }
    // The list is emptied before the loop, so an error recorded during the sending lands in a
    // fresh list and does not disturb the iteration. The write below then saves the list without
    // those handed over.
    for (const ErrorRecord& error : std::exchange(data.localErrorsVector, {})) {
        ParseDB::instance().saveErrorData(Main::VERSION, error.message, error.id, error.name, error.stack);
    }
    data.write();
}

void CloudManager::sendLocalConsentsDecisionsToParseServer() {
    // The slot is set to null and not erased, since erasing would shift the entries whose indexes
    // other requests still hold. The range check covers a list that has become shorter before the
    // answer.
    const auto emptySlot = [](std::size_t index) {
        if (Value::List& consents = appData().consentDataRecordedOffline; index < consents.size()) {
            consents[index] = nullptr;
            appData().write();
        }
    };
    const Value::List& consents = appData().consentDataRecordedOffline;
    // The index is tested before it is lowered: three entries give 2, 1, 0, and an empty list is
    // not entered, although the type is unsigned. Slots already emptied are no records and are
    // skipped.
    for (std::size_t index = consents.size(); index-- > 0;) {
        if (const Value::Record* consent = consents[index].asRecord()) {
            ParseDB::instance().sendConsent(*consent, emptySlot, index);
        }
    }
}

// The social network.

void CloudManager::fbConnected(const Value::Record& fbData) {
    _account->link({devicesOf(Value(fbData)["fbId"].asText().value_or("")), fbData});
}

void CloudManager::disconnectFb() {
    // Reads the social id when it is called, whereas the lookup below keeps the id of this moment.
    // FbManager::logOutWithinGame() clears the saved id after this method returns.
    const auto createOwn = [](const ParseDB::IdHandler& onCreated) {
        ParseDB::instance().createNewPlayer(onCreated, {}, appData().facebookUserId, false);
    };
    _account->unlink({devicesOf(appData().facebookUserId), {{"fbActive", false}}, createOwn});
}

void CloudManager::saveFriendships(const std::vector<std::string>& allFriends) {
    _friends->saveFriendships(allFriends);
}

void CloudManager::getAllFriends() {
    _friends->reload();
}

void CloudManager::markInvitedPlayers(const std::vector<std::string>& objectIds) {
    ParseDB::markInvitedPlayers(objectIds);
}

// The pointer holds only until fbFriendsData next changes; a logout, for one, clears the list.
FriendData* CloudManager::getFriendDataById(const std::string& id) {
    const auto found = std::ranges::find(fbFriendsData, id, &FriendData::id);
    return found == fbFriendsData.end() ? nullptr : &*found;
}

const std::vector<LevelScore>* CloudManager::getPreLoadedScoreDataByLevel(int levelNum) const {
    const auto found = loadedScoresDataByLevels.find(levelNum);
    return found == loadedScoresDataByLevels.end() ? nullptr : &found->second;
}

// Event records.

void CloudManager::logVictory(const Value::Record& data) {
    ParseDB::saveVictoryData(data);
}

void CloudManager::logFailure(const Value::Record& data) {
    ParseDB::saveFailureData(data);
}

void CloudManager::logIAP(const Value::Record& data) {
    ParseDB::saveIAPData(data);
    // Sent as an increment and not as a total, so purchases on two devices that share the Player
    // add up instead of overwriting each other.
    ParseDB::instance().updatePlayer({{"IAPs", Parse::increment(1)}});
}

void CloudManager::logFreeBonus(const Value::Record& data) {
    ParseDB::saveFreeBonusData(data);
}

void CloudManager::logResetProgress() {
    ParseDB::saveResetProgressData();
}

void CloudManager::logFbConnect(const std::string& location) {
    ParseDB::saveFbConnectData(location);
}

// With a levelNum of 0 or below there is no level to look up, and "loses" is sent as an empty
// value.
void CloudManager::logBoostersPurchased(const std::string& product, const std::string& location, int levelNum) {
    ParseDB::saveBoostersPurchasedData({{"product", product},
                                        {"location", location},
                                        {"levelNum", levelNum},
                                        {"loses", levelNum > 0 ? Value(appData().loses.ofLevel(levelNum)) : Value()}});
}

void CloudManager::logGameEconomy(const Value::Record& data) {
    ParseDB::saveGameEconomyData(data);
}

void CloudManager::logFbInvites(const std::vector<std::string>& ids, const std::string& location, int levelNum) {
    ParseDB::saveInvitesData(ids, location, levelNum);
    // Raises the count by 1 for each call, however many ids it names.
    ParseDB::instance().updatePlayer({{"invitesSent", Parse::increment(1)}});
}

} // namespace pelmora
