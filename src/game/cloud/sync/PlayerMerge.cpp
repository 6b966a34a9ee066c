/*
 * Reconciles a fetched player record with the local save. The helpers either take the cloud's
 * value into the save or add the local one to a set of changes, which goes out as a single update.
 * Gifts take a detour: the update sets them to zero in the cloud, and its success credits them
 * here. The update's callback holds the turn, so the queue's next job waits for the answer.
 */
#include "game/cloud/sync/PlayerMerge.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/BonusesBank.h"
#include "game/app/Config.h"
#include "game/app/Main.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/ParseDB.h"
#include "platform/Dates.h"

namespace pelmora {

namespace {

constexpr std::array BOMB_GIFTS{"extraB1", "extraB2", "extraB3"};
constexpr std::array PREBOOSTER_GIFTS{"extraPLBoo1", "extraPLBoo2"};

void mergeProgress(const CloudPlayer& player, Value::Record& changes) {
    // With 12 here and 9 in the cloud, 12 is sent; with 9 here and 12 there, the save moves to 12.
    // Equal levels send nothing but still announce the event.
    if (player.maxDoneLevel < appData().maxDoneLevel) {
        changes["maxDoneLevel"] = appData().maxDoneLevel;
    } else {
        appData().maxDoneLevel = player.maxDoneLevel;
        cloudManager().announce(cloudManager().maxDoneLevelUpdatedEvent);
    }
}

void mergeFacts(const CloudPlayer& player, Value::Record& changes) {
    AppData& data = appData();
    if (data.appleUserId.empty()) {
        data.appleUserId = player.appleUID;
    }
    if (player.version != Main::VERSION) {
        changes["version"] = Main::VERSION;
    }
    // A platform mark that the cloud already has is left alone, so a player seen on both platforms
    // keeps both.
    if (!player.iOS) {
        changes["iOS"] = Config::IS_IOS;
    }
    if (!player.android) {
        changes["android"] = Config::IS_ANDROID;
    }
    // True wins on either side, so a merge cannot lose the mark.
    if (player.fbReward) {
        data.wasFbLoaded = true;
    } else if (data.wasFbLoaded) {
        changes["fbReward"] = true;
    }
    // It goes into every economy record, which the server refuses with an unreadable date.
    if (parseIsoDate(player.createdAt)) {
        data.installDateTime = player.createdAt;
    }
}

void refreshDevice() {
    if (!app().isIFAUpdated) {
        ParseDB::updateDevice();
    }
    // The exchange sets the flag and returns its old value, so the name is sent once and not again
    // until something clears the flag.
    if (!std::exchange(appData().isProperDeviceName, true)) {
        ParseDB::updateDeviceName();
    }
}

// The bomb fields are written even if they are 0 already, so the set of changes is never empty.
// Preboosters are written only when above 0.
void zeroGifts(const CloudPlayer& player, Value::Record& changes) {
    for (const char* field : BOMB_GIFTS) {
        changes[field] = 0;
    }
    for (std::size_t kind = 0; kind < PREBOOSTER_GIFTS.size(); ++kind) {
        if (player.extraPLBoo[kind] > 0) {
            changes[PREBOOSTER_GIFTS[kind]] = 0;
        }
    }
}

void creditGifts(const CloudPlayer& player) {
    const auto [bombs, crossBombs, colorBombs] = player.extraB;
    const auto [firstPreboosters, secondPreboosters] = player.extraPLBoo;
    if (player.extraB == std::array{0, 0, 0} && firstPreboosters <= 0 && secondPreboosters <= 0) {
        return;
    }
    // The distance from Bomb1Id is the index into the gifts, so the three ids have to be
    // consecutive; an index past the end makes at() throw.
    for (const int id : {BonusesBank::Bomb1Id, BonusesBank::Bomb2Id, BonusesBank::Bomb3Id}) {
        if (const int gift = player.extraB.at(id - BonusesBank::Bomb1Id); gift != 0) {
            BonusesBank::bombCount(id) = addToStock(BonusesBank::bombCount(id), gift);
            bonusesBank().updateBombCount(id);
        }
    }
    AppData& data = appData();
    // A negative gift is raised to 0, so it cannot take anything from the stock.
    data.prebooster1Count = addToStock(data.prebooster1Count, std::max(0, firstPreboosters));
    data.prebooster2Count = addToStock(data.prebooster2Count, std::max(0, secondPreboosters));
    data.write();
    if (bombs > 0 || crossBombs > 0 || colorBombs > 0) {
        app().rewardUserWithBonus(bombs, crossBombs, colorBombs);
    }
}

} // namespace

void mergePlayer(const CloudPlayer& player, int sessionsRevision, const Turn& turn) {
    AppData& data = appData();
    CloudManager& cloud = cloudManager();
    ParseDB& database = ParseDB::instance();

    Value::Record changes;
    if (player.isPaid) {
        app().disableAds();
    } else if (data.wasAnyPurchase) {
        changes["isPaid"] = true;
    }
    cloud.onDiamondsReceived(player);
    mergeProgress(player, changes);
    mergeFacts(player, changes);
    refreshDevice();
    zeroGifts(player, changes);

    // A total built on a count that another update has raised since would undo that update.
    const bool hasSessionTotal =
        sessionsRevision == database.sessionsRevision() && (player.sessionsCount == 0 || data.offlineSessionsCount > 0);
    if (hasSessionTotal) {
        // 5 sessions in the cloud and 2 counted offline give 7. Widening before the addition keeps
        // the sum from overflowing an int.
        changes["sessionsCount"] = std::int64_t{player.sessionsCount} + data.offlineSessionsCount;
    }
    // Gifts that the cloud still holds come again with the next merge, so they count only once it has let go of them.
    const auto onUpdated = [player, turn](bool isSuccess) {
        if (isSuccess) {
            creditGifts(player);
        }
    };
    // The callback has its own copy of the player, since the reference may be gone when the answer
    // comes.
    database.updatePlayer(std::move(changes), onUpdated, hasSessionTotal);

    cloud.sendLocalErrorsToParseServer();
    cloud.sendLocalConsentsDecisionsToParseServer();
    // The progress and facts merged above were changed in memory only; this stores them.
    data.write();
    cloud.syncScores();
    database.syncInvites();
}

} // namespace pelmora
