/*
 * Carries the game's traffic with its cloud tables: it finds, creates and updates Players and
 * Devices, reads scores and friendships, and sends batches and logs, all through Parse. Player
 * updates that hold a diamond count wait for a turn in `_turns`, and other updates go straight to
 * putPlayer. `_confirmedGains`, the saved extraDiamondCount and the saved unansweredUpload
 * together keep a gain from being counted twice, and `_areSessionsInFlight` does so for sessions.
 * Callbacks bound with `weakly` come to nothing once their object is gone.
 */
#include "game/cloud/ParseDB.h"

#include "base/Diagnostics.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/BonusesBank.h"
#include "game/app/Config.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/Parse.h"
#include "game/cloud/sync/TurnQueue.h"
#include "game/dialogs/friends/InviteRewardDialog.h"
#include "game/screens/Screen.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "services/OVMobileUtils.h"

#include <fmt/format.h>

#include <cmath>

namespace pelmora {

namespace {

constexpr std::size_t BATCH_SIZE = 50;
constexpr int SCORES_LIMIT = 5000;
// Serves as the limit of each query and again as the length of the merged list.
constexpr int FRIENDS_SCORES_LIMIT = 50;
constexpr int FRIENDSHIPS_LIMIT = 200;

/// A query travels in the address, and servers refuse a long one.
constexpr std::size_t POINTERS_PER_QUERY = 50;

// The default is read at each call, so it names the account of that moment.
Value playerPointer(const std::string& playerId = appData().playerId) {
    return Parse::pointer("Player", playerId);
}

Value orNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

/// The callbacks of a request whose answer holds a list. `onList` gets null when there is none.
using ListHandler = std::function<void(const Value::List*)>;

// listIn and noList are used as a pair around one handler, so a request ends in one call of it. A
// missing member or one that is not a list gives null, just as a failed request does.
Parse::Success listIn(const char* member, const ListHandler& onList) {
    return [member, onList](const Value& answer) { onList(answer[member].asList()); };
}

Parse::Failure noList(const ListHandler& onList) {
    return [onList](const std::string&) { onList(nullptr); };
}

/// Asks nothing for an empty id, which some servers would take to match everybody without one.
void query(const std::string& className, const std::string& id, const Value::Record& params, const Value::Record& where,
           const ListHandler& onList) {
    if (id.empty()) {
        // The handler gets an empty list, not null, so the caller sees "nobody" and not a failure.
        // It is posted to come later, like a real answer, and the list is lent only for the length
        // of the call.
        platform().time->post([onList, none = Value::List{}] { onList(&none); });
    } else {
        Parse::Get(className, params, where, listIn("results", onList), noList(onList));
    }
}

// Nothing means that the scores are unknown, which differs from an empty list. A row that has an
// objectId but makes no score is skipped, so three rows with one such give two scores. A row
// without even an objectId spoils the whole answer.
ParseDB::Scores scoresOf(const Value::List* records) {
    if (records == nullptr) {
        return std::nullopt;
    }
    std::vector<LevelScore> scores;
    for (const Value& record : *records) {
        if (auto score = LevelScore::from(record)) {
            scores.push_back(std::move(*score));
        } else if (!record["objectId"].asText()) {
            return std::nullopt;
        }
    }
    return scores;
}

// Follows the rule of scoresOf: a Device that names no Player is skipped, and a record without an
// objectId makes the whole list unknown.
ParseDB::Devices devicesOf(const Value::List* records) {
    if (records == nullptr) {
        return std::nullopt;
    }
    std::vector<CloudDevice> devices;
    for (const Value& record : *records) {
        const CloudDevice device = CloudDevice::from(record);
        if (!device.playerId.empty()) {
            devices.push_back(device);
        } else if (device.objectId.empty()) {
            return std::nullopt;
        }
    }
    return devices;
}

template <class Items, class MakeRequest>
void runBatchFor(const Items& items, MakeRequest makeRequest, ParseDB::ChunkHandler callback = {}) {
    Value::List requests;
    // Requests keep the order of the items, so the `first` and `count` that a ChunkHandler gets
    // also index the caller's own list.
    std::ranges::transform(items, std::back_inserter(requests), makeRequest);
    ParseDB::instance().runBatchRequests(requests, std::move(callback));
}

// Adds the account, if there is one, and the version, which replaces any version already in the
// data. saveErrorData passes its own version, so an error that waited keeps the one it was
// reported with.
Value::Record asLog(Value::Record data, int version = Main::VERSION) {
    if (!appData().playerId.empty()) {
        data["playerId"] = playerPointer();
    }
    data["version"] = version;
    return data;
}

Value::Record withDiamondsLeft(Value::Record data) {
    data["diamondsLeft"] = appData().diamondCount;
    return data;
}

Value::Record withProgress(Value::Record data) {
    data["maxDoneLevel"] = appData().maxDoneLevel;
    return data;
}

} // namespace

ParseDB& ParseDB::instance() {
    // Made on first use and owned by the app.
    if (!app().parseDB) {
        app().parseDB = make<ParseDB>();
    }
    return *app().parseDB;
}

void ParseDB::build() {
    _turns = make<TurnQueue>();
    // A paused error may be waiting for the player's decision or for the privacy policy, so either
    // event tries again. saveErrorData tests both conditions anew and pauses the error once more
    // if one still fails.
    app().onPlayerDecidedWithSavingErrorData.addListener(this, &ParseDB::sendPausedErrors);
    Main::acceptedPPEvent().addListener(this, &ParseDB::sendPausedErrors);
}

// Queries.

void ParseDB::findPlayer(const std::string& objectId, std::function<void(const FoundPlayer&)> callback) {
    // The callback tells three outcomes apart: a player, a missing one when the list is empty, and
    // neither when the request failed. A caller must not take the last for a deleted account.
    query("Player", objectId, {}, {{"objectId", objectId}},
          weakly(this, [=, callback = std::move(callback)](const Value::List* results) {
              if (results == nullptr || results->empty()) {
                  callback({.isMissing = results != nullptr});
              } else if (const CloudPlayer player = CloudPlayer::from(results->front()); player.objectId == objectId) {
                  callback({player});
                  // Comes after the callback, so the installation names whichever account appData
                  // holds once the callback is done.
                  registerInstallation();
              } else {
                  // A row with another id than the one asked for counts as a failure, not as a
                  // missing player.
                  callback({});
              }
          }));
}

void ParseDB::getAllCloudScoresByPlayerId(const std::string& playerId, std::function<void(const Scores&)> callback) {
    query("LevelData", playerId, {{"limit", SCORES_LIMIT}}, {{"playerId", playerPointer(playerId)}},
          weakly(this, [callback = std::move(callback)](const Value::List* results) { callback(scoresOf(results)); }));
}

void ParseDB::getCloudScoresByLevelNumWithinFriends(int levelNum, const Ids& playerIds,
                                                    std::function<void(const Scores&, int)> callback) {
    // Starts with one chunk, so even an empty list of ids sends a query and gets its callback. 120
    // ids make chunks of 50, 50 and 20.
    std::vector<Value::List> chunks(1);
    for (const std::string& id : playerIds) {
        if (chunks.back().size() == POINTERS_PER_QUERY) {
            chunks.emplace_back();
        }
        chunks.back().push_back(playerPointer(id));
    }

    struct Gathering {
        std::size_t answersLeft;
        Scores best = std::vector<LevelScore>{};
    };
    // Shared by the handlers of all chunks, and freed with the last of them.
    const auto gathering = std::make_shared<Gathering>(Gathering{chunks.size()});
    const ListHandler gather = weakly(this, [=, callback = std::move(callback)](const Value::List* results) {
        Scores& best = gathering->best;
        // One failed chunk empties `best` for good: later answers find it unset and land in the
        // other branch. The caller thus gets a full ranking or nothing, never one with some
        // friends silently left out.
        if (const Scores scores = scoresOf(results); scores && best) {
            // The row of a deleted Player comes without its owner.
            std::ranges::copy_if(*scores, std::back_inserter(*best), [](const auto& row) { return !row.fbId.empty(); });
            std::ranges::stable_sort(*best, std::greater(), &LevelScore::score);
            // Each query brings the best 50 of its chunk, and no more than 50 of one chunk can
            // belong to the best 50 overall, so cutting after each merge loses nothing that
            // counts.
            best->resize(std::min<std::size_t>(best->size(), FRIENDS_SCORES_LIMIT));
        } else {
            best.reset();
        }
        // Failures count as answers too. Three chunks bring this from 3 to 0, and only the last
        // answer calls back.
        if (--gathering->answersLeft == 0) {
            callback(best, levelNum);
        }
    });
    for (const Value::List& pointers : chunks) {
        Parse::Get("LevelData", {{"limit", FRIENDS_SCORES_LIMIT}, {"include", "playerId"}, {"order", "-score"}},
                   {{"num", levelNum}, {"playerId", Value::Record{{"$in", pointers}}}}, listIn("results", gather),
                   noList(gather));
    }
}

void ParseDB::getAllFriendships(std::function<void(const std::optional<Ids>&)> callback) {
    const std::string fbId = appData().facebookUserId;
    // A friendship is one row, and the player may stand on either side of it, depending on who
    // saved it.
    const Value::List sides{Value::Record{{"playerFbId", fbId}}, Value::Record{{"friendId", fbId}}};
    query("Friendship", fbId, {{"limit", FRIENDSHIPS_LIMIT}}, {{"$or", sides}},
          weakly(this, [=, callback = std::move(callback)](const Value::List* results) {
              if (results == nullptr) {
                  callback(std::nullopt);
                  return;
              }
              Ids others;
              for (const Value& record : *results) {
                  // Takes the side that is not the player. For the id "7", the rows 7 to 9 and 9
                  // to 7 both give "9", so an id can occur twice in the result.
                  const Value& other = record[record["playerFbId"] == Value(fbId) ? "friendId" : "playerFbId"];
                  others.push_back(other.asText().value_or(""));
              }
              // Rows whose other side held no text were added as empty ids and go here.
              std::erase(others, "");
              callback(others);
          }));
}

// Cloud functions.

void ParseDB::removePlayer(const std::string& playerId, bool isForced) {
    // The current account is spared unless the removal is forced, and an empty id asks for
    // nothing.
    if (!playerId.empty() && (isForced || playerId != appData().playerId)) {
        Parse::Code("removePlayer", {{"playerId", playerId}, {"newId", appData().playerId}});
    }
}

void ParseDB::removeDevice(const std::string& deviceId) {
    if (!deviceId.empty()) {
        Parse::Code("removeDevice", {{"deviceId", deviceId}});
    }
}

void ParseDB::isDeviceIFAinDB(DevicesHandler callback) {
    // A device without an id passes an empty text, which findDevices answers without a request.
    findDevices("isDeviceIFAinDB", "uniqueId", OVMobileUtils::getDeviceID().value_or(""), std::move(callback));
}

void ParseDB::getDeviceCountLinkedToFb(const std::string& fbId, DevicesHandler callback) {
    findDevices("getDeviceCountLinkedToFb", "fbId", fbId, std::move(callback));
}

void ParseDB::findDevices(const std::string& function, const std::string& argument, const std::string& id,
                          DevicesHandler callback) {
    if (id.empty()) {
        // This callback runs before the method returns, unlike those of real requests, so a caller
        // must have its own state ready before it asks.
        callback(std::vector<CloudDevice>{});
        return;
    }
    const ListHandler onList =
        weakly(this, [callback = std::move(callback)](const Value::List* list) { callback(devicesOf(list)); });
    const auto onAnswer = [onList](const Value& answer) {
        // The list is accepted under "result" or, where that is null, under "results".
        onList(answer[answer["result"].isNull() ? "results" : "result"].asList());
    };
    Parse::Code(function, {{argument, id}}, onAnswer, noList(onList));
}

void ParseDB::findPlayersByFbIds(const Ids& friendsIds, std::function<void(const Friends&)> callback) {
    const ListHandler onList = weakly(this, [callback = std::move(callback)](const Value::List* players) {
        if (players == nullptr) {
            callback(std::nullopt);
            return;
        }
        // A device that left a shared account leaves a second Player with the same social id.
        std::vector<FriendData> people;
        for (const Value& player : *players) {
            FriendData person = FriendData::createFriendDataFromCloudObject(player);
            // The progress is taken from CloudPlayer's reading of the same record, whatever the
            // line before has set.
            person.maxDoneLevel = CloudPlayer::from(player).maxDoneLevel;
            // The first Player with a given social id stays and later ones are dropped, as are
            // those without an id.
            if (!person.id.empty() && std::ranges::count(people, person.id, &FriendData::id) == 0) {
                people.push_back(std::move(person));
            }
        }
        callback(people);
    });
    Parse::Code("findPlayersByFbIds", {{"fbIds", Value::List(friendsIds.begin(), friendsIds.end())}},
                listIn("result", onList), noList(onList));
}

// The Player and the Device.

void ParseDB::createNewPlayer(IdHandler callback, Value::Record fbProfileData, const std::string& fbId, bool fbActive) {
    // The profile's own fbId and fbActive win; the arguments only fill the gaps.
    if (fbProfileData["fbId"].asText().value_or("").empty()) {
        fbProfileData["fbId"] = fbId;
    }
    fbProfileData.try_emplace("fbActive", fbActive);
    postPlayer(std::move(fbProfileData), std::move(callback));
}

void ParseDB::postPlayer(Value::Record fields, IdHandler callback) {
    const AppData& data = appData();
    // A progress of 0 counts as not given and is replaced by the device's own, so a new Player
    // starts with the levels done here. The diamonds are filled in only if they are absent, so a 0
    // given there stays.
    if (fields["maxDoneLevel"].asInt().value_or(0) == 0) {
        fields["maxDoneLevel"] = data.maxDoneLevel;
    }
    fields.try_emplace("diamonds", data.diamondCount);
    fields["iOS"] = Config::IS_IOS;
    fields["android"] = Config::IS_ANDROID;
    fields["isPaid"] = data.wasAnyPurchase;
    fields["version"] = Main::VERSION;
    fields["extraPLBoo1"] = 0;
    fields["extraPLBoo2"] = 0;
    // `gains` is taken as the request is made. Diamonds that come in before the answer are not
    // part of it and stay unconfirmed for a later upload.
    const auto onCreated = [this, callback, gains = gainsSoFar()](const Value& answer) {
        confirmGains(gains);
        callback(answer["objectId"].asText());
    };
    Parse::Post("Player", fields, weakly(this, onCreated),
                weakly(this, [callback = std::move(callback)] { callback(std::nullopt); }));
}

void ParseDB::updatePlayer(Value::Record playerData, StatusHandler callBack, bool isSessionCounterUpdatedInsideData) {
    // Without an account nothing is sent, and callBack is not called either.
    if (appData().playerId.empty()) {
        return;
    }
    if (!callBack) {
        callBack = [](bool) {};
    }
    // Only a diamond count needs a turn, because such uploads must not overlap. Other fields go
    // out at once.
    if (!playerData.contains("diamonds")) {
        putPlayer(std::move(playerData), std::move(callBack), isSessionCounterUpdatedInsideData);
        return;
    }
    // The account and the gains are noted now, together with the count in playerData, since the
    // job may start after both have changed.
    _turns->addUrgent(weakly(this, [=, this, playerId = appData().playerId, gains = gainsSoFar()](const Turn& turn) {
        // The count belongs to the account that it came from.
        if (playerId != appData().playerId) {
            callBack(false);
            return;
        }
        // Must come before putPlayer, so that the mark is already saved if the game ends while the
        // request is under way.
        noteUnansweredUpload(playerData.at("diamonds"), gains);
        // The captured `turn` is held until the request is answered, when Parse::Call lets go of
        // its callbacks.
        const auto onAnswer = [this, callBack, gains, turn](bool isSuccess) {
            // A failure may yet have reached the cloud, so its mark stays for the next fetch to settle.
            const bool isAnswered = isSuccess && appData().unansweredUpload.has_value();
            if (isAnswered) {
                appData().unansweredUpload.reset();
            }
            // confirmGains must stand first: with the operands swapped, an answered mark would cut
            // the test short and leave the gains unconfirmed. The save happens only if one of the
            // two changed something.
            if ((isSuccess && confirmGains(gains)) || isAnswered) {
                appData().write();
            }
            callBack(isSuccess);
        };
        putPlayer(playerData, onAnswer, isSessionCounterUpdatedInsideData);
    }));
}

void ParseDB::putPlayer(Value::Record changes, StatusHandler callback, bool hasSessionTotal) {
    // While one update carries the sessions, others send none, or the cloud would add the same
    // ones twice. With 3 offline sessions this update sends an increment of 3. If a fourth is
    // played before the answer, success leaves 1, and failure leaves all 4 for the next update.
    const int sessions = _areSessionsInFlight ? 0 : appData().offlineSessionsCount;
    // A total inside the data counts as carrying sessions even when no offline ones are left, so
    // no increment can go out beside it.
    const bool carriesSessions = !_areSessionsInFlight && (sessions > 0 || hasSessionTotal);
    changes["GDPR"] = appData().PRIVACY_isUserInsideGDPRRegion;
    if (_areSessionsInFlight) {
        // Even a total given by the caller is withheld while another update has sessions under
        // way.
        changes.erase("sessionsCount");
    } else if (!hasSessionTotal) {
        changes["sessionsCount"] = Parse::increment(sessions);
    }
    if (carriesSessions) {
        _areSessionsInFlight = true;
        // Goes up when such an update starts and again when it ends, so a changed value shows that
        // one began or finished in between.
        ++_sessionsRevision;
    }
    const auto onAnswer = [=, this, callback = std::move(callback)](bool isSuccess) {
        if (carriesSessions) {
            // Cleared on failure as well, and before the callback, so an update sent from there
            // can carry sessions again.
            _areSessionsInFlight = false;
            ++_sessionsRevision;
        }
        if (isSuccess && sessions > 0) {
            // Subtracts what was sent and does not reset to 0, which keeps sessions counted
            // meanwhile. The floor covers a count that was lowered elsewhere.
            appData().offlineSessionsCount = std::max(0, appData().offlineSessionsCount - sessions);
            appData().write();
        }
        callback(isSuccess);
    };
    Parse::Put("Player", appData().playerId, changes, weakly(this, [onAnswer] { onAnswer(true); }),
               weakly(this, [onAnswer] { onAnswer(false); }));
}

bool ParseDB::isDiamondUploadWaiting() const {
    return _turns->hasUrgentJob();
}

// A count that is sent holds every gain up to that moment. Counting gains from the start of the run lets two uploads
// hold the same ones, and leaves those alone that came while an upload was under way.
std::int64_t ParseDB::gainsSoFar() const {
    // Confirming moves diamonds from one term to the other and leaves the sum alone: 5 confirmed
    // and 3 extra make 8, and after the 3 are confirmed it is 8 and 0.
    return _confirmedGains + appData().extraDiamondCount;
}

bool ParseDB::confirmGains(std::int64_t gains) {
    // Takes only what no earlier answer has confirmed. Say two uploads noted gains of 10 and 15:
    // the first answer confirms 10 and the second the remaining 5. If the second comes first it
    // confirms all 15, and the first then yields -5, which changes nothing. The min keeps the
    // result within extraDiamondCount should that have shrunk since.
    const auto received = static_cast<int>(std::min(gains, gainsSoFar()) - _confirmedGains);
    if (received > 0) {
        appData().extraDiamondCount -= received;
        _confirmedGains += received;
    }
    return received > 0;
}

// The protocol cannot tell a lost request from a lost answer, but the count can where only this device writes it: a
// Player that no social or Apple account shares. The mark is on the device before the upload leaves it.
void ParseDB::noteUnansweredUpload(const Value& count, std::int64_t gains) {
    AppData& data = appData();
    const auto sent = count.asInt();
    // How many of the diamonds in this count the cloud has not yet confirmed. With none there is
    // nothing that could be counted twice, so no mark is needed.
    const auto held = static_cast<int>(std::max<std::int64_t>(0, gains - _confirmedGains));
    const bool isOnlyWriter = data.facebookUserId.empty() && data.appleUserId.empty();
    std::optional<DiamondUpload> mark;
    // A count that is not a plain number, such as an increment, cannot be compared with a fetched
    // one and gets no mark.
    if (sent && held > 0 && isOnlyWriter) {
        mark = DiamondUpload{data.playerId, *sent, held};
    }
    // Replaces the mark of an earlier upload, or clears it when this one needs none, and saves
    // only if that made a difference.
    if (std::exchange(data.unansweredUpload, mark) != mark) {
        data.write();
    }
}

void ParseDB::settleUnansweredUpload(const CloudPlayer& player) {
    AppData& data = appData();
    // The mark is used up by this one fetch, whatever it shows, so it cannot settle the same
    // diamonds again.
    const std::optional<DiamondUpload> upload = std::exchange(data.unansweredUpload, std::nullopt);
    if (!upload) {
        return;
    }
    // An equal count means that the upload had arrived and only its answer was lost. Say 120 was
    // sent with 20 of them extra: a fetched 120 takes the 20 off the extra count, while a fetched
    // 100 leaves them for the next upload.
    if (upload->playerId == player.objectId && player.diamonds == upload->count) {
        const int received = std::min(upload->extra, std::max(0, data.extraDiamondCount));
        data.extraDiamondCount -= received;
        // Moves together with extraDiamondCount, which keeps gainsSoFar the same for uploads still
        // waiting.
        _confirmedGains += received;
    }
    data.write();
}

void ParseDB::createNewDevice(Callback onAnswer) {
    appData().isProperDeviceName = true;
    const Value::Record device{{"name", orNull(OVMobileUtils::getDeviceModel())},
                               {"os", orNull(OVMobileUtils::getDeviceOS())},
                               {"playerId", playerPointer()},
                               {"uniqueId", orNull(OVMobileUtils::getDeviceID())},
                               {"adId", orNull(OVMobileUtils::getAdvertisingID())},
                               {"version", Main::VERSION}};
    // Runs after success and failure alike, so onAnswer learns only that the attempt is over. The
    // empty function spares both paths a test.
    const Callback finish = onAnswer ? std::move(onAnswer) : [] {};
    const auto onCreated = [finish](const Value& answer) {
        // Stored before `finish`, so that onAnswer already finds the new id in appData.
        appData().deviceId = CloudDevice::from(answer).objectId;
        appData().write();
        finish();
    };
    Parse::Post("Device", device, weakly(this, onCreated), weakly(this, finish));
}

void ParseDB::updateDevice() {
    // An update needs an existing Device, and this method does not create one.
    if (appData().deviceId.empty()) {
        return;
    }
    // After a failure the next merge tries again: the Device is how a reinstalled game finds its Player.
    app().isIFAUpdated = true;
    Parse::Put("Device", appData().deviceId,
               {{"playerId", playerPointer()},
                {"uniqueId", orNull(OVMobileUtils::getDeviceID())},
                {"adId", OVMobileUtils::getAdvertisingID().value_or("")},
                {"name", orNull(OVMobileUtils::getDeviceModel())}},
               {}, weakly(&instance(), [] { app().isIFAUpdated = false; }));
}

void ParseDB::updateDeviceName() {
    if (!appData().deviceId.empty()) {
        Parse::Put("Device", appData().deviceId,
                   {{"name", orNull(OVMobileUtils::getDeviceModel())},
                    {"os", orNull(OVMobileUtils::getDeviceOS())},
                    {"version", Main::VERSION},
                    {"playerId", playerPointer()}});
    }
}

void ParseDB::registerInstallation() {
    constexpr Milliseconds MINUTE = 60'000;
    const auto token = OVMobileUtils::getPushDeviceToken();
    // Registers only with permission and with a token that the cloud does not have yet.
    // deviceToken is saved on success alone, so a failed registration is tried again at the next
    // call.
    if (!OVMobileUtils::isRegisteredForNotifications() || !token || token == appData().deviceToken) {
        return;
    }
    const Time& time = *platform().time;
    const Value::Record installation{{"appIdentifier", Main::CONFIG().googleid},
                                     {"appName", Main::CONFIG().gameid},
                                     {"appVersion", std::to_string(Main::VERSION)},
                                     {"deviceType", Config::IS_IOS ? "ios" : "android"},
                                     {"channels", Value::List{Value("")}},
                                     {"pushType", Config::IS_IOS ? "" : "gcm"},
                                     {"deviceToken", *token},
                                     {"timeZone", timeZoneName(static_cast<int>(-time.utcOffset(time.now()) / MINUTE))},
                                     {"playerId", playerPointer()}};
    // Goes through Parse::Call directly because installations have an address of their own outside
    // the classes.
    Parse::Call(GamePlayConfig::API_URL() + "installations", WebMethod::Post, installation, {},
                weakly(&instance(), [token] { onPushRegisterSuccess(*token); }), &ParseDB::onPushRegisterError);
}

std::string ParseDB::timeZoneName(int minutesWest) {
    // Rounds to whole hours, as the Etc zones have no others. Their sign runs against the usual
    // one, with plus for west: 300 minutes west gives "Etc/GMT+5", and -120, two hours east, gives
    // "Etc/GMT-2". A half hour rounds up, so -330 gives -5, and 0 gives "Etc/GMT0".
    const int hours = toInt(std::floor(minutesWest / 60.0 + 0.5));
    return fmt::format("Etc/GMT{}{}", hours > 0 ? "+" : "", hours);
}

void ParseDB::onPushRegisterSuccess(const std::string& token) {
    appData().deviceToken = token;
    appData().write();
}

void ParseDB::onPushRegisterError(const std::string& error) {
    trace("Push registration failed: " + error);
}

// Batches.

Value ParseDB::createBatchRequestForLevelData(const std::string& itemId, int num, int score) {
    // An empty id adds a new row, and any other overwrites the row that has it.
    return Parse::subRequest(
        itemId.empty() ? WebMethod::Post : WebMethod::Put, "LevelData", itemId,
        {{"playerId", playerPointer()}, {"num", num}, {"score", score}, {"version", Main::VERSION}});
}

Value ParseDB::createBatchRequestForFriendship(const std::string& friendId) {
    // The player is written as the playerFbId side; getAllFriendships reads both sides.
    return Parse::subRequest(WebMethod::Post, "Friendship", "",
                             {{"friendId", friendId}, {"playerFbId", appData().facebookUserId}});
}

Value ParseDB::createBatchRequestForInvites(const std::string& friendId, const std::string& location, int levelNum) {
    Value::Record invite = withProgress({{"fbId", friendId}, {"location", location}, {"playerId", playerPointer()}});
    // A level of -1 means that the invite belongs to no level, and the field is left out.
    if (levelNum != -1) {
        invite["levelNum"] = levelNum;
    }
    return Parse::subRequest(WebMethod::Post, "Invites", "", std::move(invite));
}

Value ParseDB::createBatchRequestForMarkInvitedPlayer(const std::string& playerId) {
    return Parse::subRequest(WebMethod::Put, "Player", playerId, {{"wasInvited", true}});
}

void ParseDB::removeLevelDataObjects(const std::vector<LevelScore>& data, ChunkHandler callback) {
    runBatchFor(
        data, [](const LevelScore& row) { return Parse::subRequest(WebMethod::Delete, "LevelData", row.objectId); },
        std::move(callback));
}

void ParseDB::saveFriendships(const Ids& friendIds, ChunkHandler callback) {
    runBatchFor(friendIds, &createBatchRequestForFriendship, std::move(callback));
}

void ParseDB::saveInvitesData(const Ids& friendIds, const std::string& location, int levelNum) {
    // Capturing by reference holds here, since runBatchFor builds all requests before it returns.
    runBatchFor(friendIds, [&](const std::string& id) { return createBatchRequestForInvites(id, location, levelNum); });
}

void ParseDB::markInvitedPlayers(const Ids& playersIds) {
    runBatchFor(playersIds, &createBatchRequestForMarkInvitedPlayer);
}

void ParseDB::runBatchRequests(const Value::List& requests, ChunkHandler callback) {
    // Gives the handlers below something to call, so they need no test.
    if (!callback) {
        callback = [](bool, std::size_t, std::size_t) {};
    }
    // With no requests the loop does not run, so this is the one answer the caller gets, at once
    // and as a failure with no items.
    if (requests.empty()) {
        callback(false, 0, 0);
    }
    // 120 requests go out as chunks at 0, 50 and 100 with 50, 50 and 20 entries. They do not wait
    // for each other and may be answered in any order, so `first` tells the callback which part is
    // meant.
    for (std::size_t first = 0; first < requests.size(); first += BATCH_SIZE) {
        const auto chunk = std::span(requests).subspan(first, std::min(BATCH_SIZE, requests.size() - first));
        const std::size_t count = chunk.size();
        Parse::Batch({chunk.begin(), chunk.end()}, weakly(this, [=] { callback(true, first, count); }),
                     weakly(this, [=](const std::string& error) {
                         trace("Batch error:" + error);
                         callback(false, first, count);
                     }));
    }
}

void ParseDB::syncInvites() {
    // Asks only while invited friends are still to be rewarded and the social account is
    // connected.
    if (!appData().invitedFriendsIds.empty() && appData().isFacebookConnected) {
        findPlayersByFbIds(appData().invitedFriendsIds, &ParseDB::rewardInvites);
    }
}

void ParseDB::rewardInvites(const Friends& players) {
    // Only an id that is still on the list earns a reward, however many answers name it.
    std::vector<FriendData> joined;
    // A failed search counts as nobody found, and the ids stay on the list for the next sync.
    for (const FriendData& player : players.value_or(std::vector<FriendData>{})) {
        if (std::erase(appData().invitedFriendsIds, player.id) > 0) {
            joined.push_back(player);
        }
    }
    if (joined.empty()) {
        return;
    }
    // The diamonds are added before the sync, so that it can already include them. The save then
    // stores the bonus and the shortened list together; with only one of them saved, a restart
    // could pay twice or not at all.
    bonusesBank().addDiamonds(GamePlayConfig::FB_BONUS_COUNT * static_cast<int>(joined.size()));
    cloudManager().syncDiamonds();
    appData().write();
    app().withScreen([joined](Screen& screen) { screen.openDialog<InviteRewardDialog>(joined); });
}

// Logs.

void ParseDB::saveVictoryData(Value::Record data) {
    // Sent without callbacks, as are most logs here: a failure is not noticed and the record is
    // not sent again.
    Parse::Post("Victories", asLog(std::move(data)));
}

void ParseDB::saveFailureData(Value::Record data) {
    Parse::Post("Failures", asLog(std::move(data)));
}

void ParseDB::saveIAPData(Value::Record data) {
    Parse::Post("IAPs", asLog(withDiamondsLeft(std::move(data))));
}

void ParseDB::saveFreeBonusData(Value::Record data) {
    Parse::Post("FreeBonus", asLog(withDiamondsLeft(std::move(data))));
}

void ParseDB::saveBoostersPurchasedData(Value::Record data) {
    Parse::Post("BoostersPurchased", asLog(withProgress(withDiamondsLeft(std::move(data)))));
}

void ParseDB::saveResetProgressData() {
    Parse::Post("ResetProgress", asLog(withProgress({})));
}

void ParseDB::saveFbConnectData(const std::string& location) {
    Parse::Post("FbUsers", asLog(withProgress({{"location", location}})));
}

void ParseDB::saveGameEconomyData(Value::Record data) {
    data["platform"] = Config::IS_IOS ? 1 : 2;
    data["isPaid"] = appData().wasAnyPurchase;
    // The outcome is only traced, and a failed record is not kept for another try.
    Parse::Post(
        "GameEconomy", asLog(withProgress(std::move(data))), [](const Value&) { trace("GameEconomy record saved"); },
        [](const std::string& error) { trace("GameEconomy record failed: " + error); });
}

void ParseDB::saveErrorData(int version, const std::string& message, int id, const std::string& name,
                            const std::string& stacktrace) {
    // A player who refused has the error dropped. One who has not decided is asked, and the error
    // waits. One who agreed before accepting the privacy policy has it wait without being asked
    // again.
    const bool hasDecided = appData().hasPlayerDecidedConcerningErrorDataCollecting;
    if (hasDecided && !appData().isPlayerAllowingErrorDataCollecting) {
        return;
    }
    if (!hasDecided || !OVMobileUtils::isPPAccepted()) {
        _pausedErrorData.push_back({version, message, id, name, stacktrace});
        if (!hasDecided) {
            app().showErrorSavingDecisionDialog();
        }
        return;
    }
    Value::Record record{{"name", name}, {"stacktrace", stacktrace}, {"description", app().getErrorDescription()}};
    std::erase_if(record, [](const auto& field) { return field.second == Value(""); });
    // Added after the empty fields are removed, so a record has its message even when that is
    // empty.
    record["message"] = message;
    if (id != NO_ERROR_ID) {
        record["errorId"] = id;
    }
    Parse::Post("Errors", asLog(std::move(record), version));
}

void ParseDB::sendPausedErrors() {
    // The list is emptied before the loop because saveErrorData may put an error back on it.
    // Walking the member itself would then add to the list being read.
    for (const PausedError& error : std::exchange(_pausedErrorData, {})) {
        saveErrorData(error.version, error.message, error.id, error.name, error.stacktrace);
    }
}

void ParseDB::sendConsent(Value::Record data, std::function<void(std::size_t)> callbackSuccess,
                          std::optional<std::size_t> indexInOfflineArray) {
    // Copies the data before playerId and deviceId are filled in below, so what is stored is the
    // consent as it was given. An index means that it already lies in the offline array, and
    // adding it again would double it.
    const auto keep = [data, indexInOfflineArray] {
        if (!indexInOfflineArray) {
            appData().consentDataRecordedOffline.emplace_back(data);
            appData().write();
        }
    };
    // A consent that names nobody proves nothing, so it waits for the account.
    if (appData().playerId.empty() || appData().deviceId.empty()) {
        keep();
        return;
    }
    // An account already named in the consent is kept, and only a missing one is filled with the
    // current one. The device below is set in either case.
    if (data["playerId"]["objectId"].asText().value_or("").empty()) {
        data["playerId"] = playerPointer();
    }
    data["deviceId"] = Parse::pointer("Device", appData().deviceId);
    const auto onSent = [callbackSuccess = std::move(callbackSuccess), indexInOfflineArray] {
        if (callbackSuccess) {
            // The index lets the caller find the entry it sent from the offline array; a consent
            // that had none reports 0.
            callbackSuccess(indexInOfflineArray.value_or(0));
        }
    };
    // On failure `keep` stores a new consent for later and leaves one from the offline array where
    // it is.
    Parse::Post("Consent", data, weakly(this, onSent), weakly(this, keep));
}

} // namespace pelmora
