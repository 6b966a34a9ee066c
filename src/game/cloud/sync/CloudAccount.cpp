/*
 * Ties this device to a cloud Player and keeps the two in step. A sync takes a turn in the queue
 * of ParseDB, finds or creates the Player and the Device, settles a waiting login link, then
 * fetches the Player and merges it. The Turn is copied from callback to callback, so that the
 * whole chain runs within one turn. Progress lives in the save data, from which a later sync picks
 * the step to begin with; logins and logouts can arrive between answers, so callbacks compare the
 * current state with what they captured.
 */
#include "game/cloud/sync/CloudAccount.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/sync/PlayerMerge.h"

#include <algorithm>

namespace pelmora {

namespace {

ParseDB& database() {
    return ParseDB::instance();
}

// Resets the upload mark with the id, since it counts levels uploaded for the former Player. The
// write also stores fields set just before the call, such as deviceId in start().
void setPlayerId(const std::string& playerId) {
    appData().playerId = playerId;
    appData().maxUploadedLevel = 0;
    appData().write();
}

void switchToPlayer(const std::string& playerId) {
    // Copied first, because setPlayerId() overwrites the id that the two removals at the end need.
    const std::string oldId = appData().playerId;
    appData().deviceToken.reset();
    setPlayerId(playerId);
    ParseDB::updateDevice();
    cloudManager().removeLevelData(oldId);
    ParseDB::removePlayer(oldId);
}

} // namespace

void CloudAccount::sync() {
    // Scores cannot be rated before the levels are decoded, and the game syncs as soon as they are.
    if (appData().playableLevelsData.empty() || std::exchange(_isSyncWaiting, true)) {
        return;
    }
    database().turns().add(weakly(this, [this](const Turn& turn) {
        // Cleared before the work begins: calls made while the turn was queued share this run, but
        // one made from here on queues another.
        _isSyncWaiting = false;
        if (!cloudManager().isCloudCreated()) {
            start(turn);
        } else if (appData().deviceId.empty()) {
            recoverDevice(turn);
        } else {
            settleLink(turn);
        }
    }));
}

void CloudAccount::start(const Turn& turn) {
    database().isDeviceIFAinDB(weakly(this, [this, turn](const ParseDB::Devices& devices) {
        // A failed lookup is not an empty one; going on would create a second account for a known
        // device.
        if (!devices) {
            return;
        }
        if (const CloudDevice* known = firstLiving(*devices)) {
            appData().deviceId = known->objectId;
            setPlayerId(known->playerId);
            settleLink(turn);
        } else {
            startUnknownDevice(turn);
        }
    }));
}

void CloudAccount::startUnknownDevice(const Turn& turn) {
    const bool isConnected = appData().isFacebookConnected;
    if (!isConnected && app().appleSignIn->isSupported()) {
        app().appleSignIn->startSyncWithParse(turn);
        return;
    }
    const std::string fbId = isConnected ? appData().facebookUserId : "";
    adoptOrCreate(
        turn, [=](const auto& onDevices) { database().getDeviceCountLinkedToFb(fbId, onDevices); },
        [=](const auto& onCreated) { database().createNewPlayer(onCreated, {}, fbId, isConnected); });
}

void CloudAccount::adoptOrCreate(const Turn& turn, const Lookup& lookup, const Creation& create) {
    const auto onCreated = weakly(this, [this, turn](const std::optional<std::string>& playerId) {
        if (playerId) {
            addDevice(turn, *playerId);
            cloudManager().announce(cloudManager().newPlayerCreatedEvent);
        }
    });
    lookup(weakly(this, [=, this](const ParseDB::Devices& devices) {
        if (!devices) {
            return;
        }
        if (const CloudDevice* linked = firstLiving(*devices)) {
            addDevice(turn, linked->playerId);
        } else {
            create(onCreated);
        }
    }));
}

void CloudAccount::addDevice(const Turn& turn, const std::string& playerId) {
    // The id is saved before the Device exists. If its creation fails, deviceId stays empty and
    // the next sync goes through recoverDevice().
    setPlayerId(playerId);
    database().createNewDevice(weakly(this, [this, turn] { settleLink(turn); }));
}

/// The Device's creation failed, or only its answer was lost.
void CloudAccount::recoverDevice(const Turn& turn) {
    database().isDeviceIFAinDB(weakly(this, [this, turn](const ParseDB::Devices& devices) {
        if (devices && devices->empty()) {
            database().createNewDevice(weakly(this, [this, turn] { settleLink(turn); }));
            return;
        }
        if (devices) {
            appData().deviceId = devices->front().objectId;
            ParseDB::updateDevice();
        }
        // Also reached when the lookup failed: the link and the merge go on, and deviceId stays
        // empty for a later sync to recover.
        settleLink(turn);
    }));
}

void CloudAccount::link(Link link) {
    _waitingLink = std::make_shared<Link>(std::move(link));
    // Cancels an unlink that is still queued, which compares this count with the one it captured.
    ++_linkCount;
    sync();
}

void CloudAccount::settleLink(const Turn& turn) {
    if (const auto link = _waitingLink) {
        link->lookup(weakly(this, [=, this](const ParseDB::Devices& found) { onLinkedDevices(turn, link, found); }));
    } else {
        fetchAndMerge(turn);
    }
}

void CloudAccount::onLinkedDevices(const Turn& turn, const std::shared_ptr<Link>& link,
                                   const ParseDB::Devices& devices) {
    const auto finish = weakly(this, [=, this](bool isLinked) {
        // A failed try leaves the link waiting for the next sync. The comparison keeps a newer
        // link, set while this one was under way, from being cleared.
        if (isLinked && _waitingLink == link) {
            _waitingLink = nullptr;
        }
        fetchAndMerge(turn);
        // Emptied as it is taken, so that a link tried again in later syncs reports only its first
        // try.
        if (const Callback onTried = std::exchange(link->onTried, {})) {
            onTried();
        }
    });
    // Marking this Player without knowing whether another has the mark would give one login two accounts.
    if (!devices || _waitingLink != link || !cloudManager().isCloudCreated()) {
        // Called directly because updatePlayer() never calls back without an account, and the
        // merge and onTried would be lost.
        ParseDB::StatusHandler{finish}(false);
        return;
    }
    // If this device has Player A and the login is found on B, the device moves to B, A is
    // removed, and the fields below go to B. If both are A, only the fields are sent.
    if (const CloudDevice* linked = firstLiving(*devices); linked && linked->playerId != appData().playerId) {
        switchToPlayer(linked->playerId);
    }
    database().updatePlayer(link->fields, finish);
}

void CloudAccount::unlink(Unlink unlink) {
    _waitingLink = nullptr;
    database().turns().add(weakly(this, [this, unlink = std::move(unlink), linkCount = _linkCount](const Turn& turn) {
        if (linkCount != _linkCount) {
            return; // The player has logged in again meanwhile.
        }
        if (cloudManager().isCloudCreated()) {
            unlink.lookup(weakly(this, [=, this](const ParseDB::Devices& found) { leave(turn, unlink, found); }));
            return;
        }
        if (unlink.onLookedUp) {
            unlink.onLookedUp();
        }
        sync();
    }));
}

void CloudAccount::leave(const Turn& turn, const Unlink& unlink, const ParseDB::Devices& devices) {
    if (unlink.onLookedUp) {
        unlink.onLookedUp();
    }
    // With one Device at most, the Player stays and just gets the unlink fields. With two or more
    // it is shared, so this device moves to a new Player and the old one is left to the others. A
    // failed lookup counts as unshared, so no account is created on a guess.
    if (!devices || devices->size() <= 1) {
        // The callback does nothing but hold the turn until the answer.
        database().updatePlayer(unlink.fields, [turn](bool) {});
        return;
    }
    unlink.createOwn([turn](const std::optional<std::string>& playerId) {
        if (playerId) {
            setPlayerId(*playerId);
            ParseDB::updateDevice();
            CloudManager::updateCloudLevelScores({}, false);
            cloudManager().announce(cloudManager().newPlayerCreatedEvent);
        }
    });
}

void CloudAccount::fetchAndMerge(const Turn& turn) {
    const std::string playerId = appData().playerId;
    // Read before the request, so that the merge can tell whether the session count may have
    // changed while the answer was on its way.
    const int sessionsRevision = database().sessionsRevision();
    database().findPlayer(playerId, weakly(this, [=, this](const ParseDB::FoundPlayer& found) {
                              // The answer belongs to a former account or has outdated diamonds,
                              // so it is dropped and a new sync is queued behind this turn.
                              if (playerId != appData().playerId || database().isDiamondUploadWaiting()) {
                                  sync();
                              } else if (found.player) {
                                  mergePlayer(*found.player, sessionsRevision, turn);
                              } else if (found.isMissing) {
                                  onPlayerVanished(turn);
                              }
                          }));
}

void CloudAccount::onPlayerVanished(const Turn& turn) {
    const std::string oldId = appData().playerId;
    _vanishedPlayerIds.insert(oldId);
    ParseDB::removeDevice(std::exchange(appData().deviceId, {}));
    setPlayerId("");
    cloudManager().removeLevelData(oldId);

    // A server that loses every Player as it is made must not be asked for new ones without end.
    constexpr std::size_t MAX_RESTARTS = 3;
    // The set counts different ids: the first three losses restart, the fourth stops.
    if (_vanishedPlayerIds.size() <= MAX_RESTARTS) {
        start(turn);
    }
}

const CloudDevice* CloudAccount::firstLiving(const std::vector<CloudDevice>& devices) const {
    // Passes over Devices of vanished Players, which a lookup may still return after
    // removeDevice(). The result points into the given vector and is null when none is left.
    const auto found = std::ranges::find_if(
        devices, [this](const CloudDevice& device) { return !_vanishedPlayerIds.contains(device.playerId); });
    return found == devices.end() ? nullptr : &*found;
}

} // namespace pelmora
