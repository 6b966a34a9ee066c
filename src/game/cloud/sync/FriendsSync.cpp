/*
 * Uploads the friendships that the cloud lacks, then refreshes what the cloud manager knows of
 * friends. A reload asks for the saved ids, looks up their players and sends those not yet listed
 * through the image loader before they join the list. Its outcomes meet in one closing event, sent
 * also when nothing was found or a lookup failed. The lists themselves live in the save data and
 * the cloud manager.
 */
#include "game/cloud/sync/FriendsSync.h"

#include "base/Diagnostics.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/ImageLoader.h"

#include <algorithm>

namespace pelmora {

namespace {

bool contains(const ParseDB::Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Rebuilds the saved list from scratch. A tie counts as behind: at an own level of 10, friends at
// 10 and 7 are listed and one at 11 is not.
void noteWhoIsBehind() {
    AppData& data = appData();
    data.friendsBehindYouIds.clear();
    for (const FriendData& known : cloudManager().fbFriendsData) {
        if (known.maxDoneLevel <= data.maxDoneLevel) {
            data.friendsBehindYouIds.push_back(known.id);
        }
    }
    data.write();
}

} // namespace

void FriendsSync::saveFriendships(const ParseDB::Ids& allFriends) {
    ParseDB::instance().getAllFriendships(weakly(this, [this, allFriends](const std::optional<ParseDB::Ids>& saved) {
        // Without the saved ids there is no telling which friendships are missing, so nothing is
        // posted.
        if (!saved) {
            return;
        }
        ParseDB::Ids missing = allFriends;
        std::erase_if(missing, [&](const std::string& id) { return contains(*saved, id); });
        ParseDB::saveFriendships(missing, weakly(this, [this](bool isSuccess, std::size_t, std::size_t count) {
                                     if (!isSuccess && count > 0) {
                                         trace("Error save friendships!");
                                     }
                                     reload();
                                 }));
    }));
}

void FriendsSync::reload() {
    cloudManager().friendsBeatenYouIds.clear();
    ParseDB::instance().getAllFriendships(weakly(this, [this](const std::optional<ParseDB::Ids>& ids) {
        if (ids && !ids->empty()) {
            ParseDB::instance().findPlayersByFbIds(*ids, weakly(this, &FriendsSync::onPlayers));
        } else {
            finish();
        }
    }));
}

void FriendsSync::onPlayers(const ParseDB::Friends& players) {
    if (!players) {
        finish();
        return;
    }
    std::vector<FriendData> newcomers;
    for (const FriendData& player : *players) {
        FriendData* known = cloudManager().getFriendDataById(player.id);
        if (known == nullptr) {
            newcomers.push_back(player);
            continue;
        }
        // A friend has overtaken the player only if the previous pass listed them as behind: with
        // an own level of 10, one who was at 9 and is now at 12 is added.
        if (contains(appData().friendsBehindYouIds, player.id) && player.maxDoneLevel > appData().maxDoneLevel) {
            cloudManager().friendsBeatenYouIds.push_back(player.id);
        }
        known->maxDoneLevel = player.maxDoneLevel;
    }
    // Has to wait for the end of the loop, which still compares with the old list. Newcomers are
    // not in it yet, so they cannot count as overtaking until a later pass has listed them.
    noteWhoIsBehind();
    if (newcomers.empty()) {
        finish();
    } else {
        app().imageLoaderForFriends->loadImages(std::move(newcomers), &FriendsSync::onPictures);
    }
}

void FriendsSync::onPictures(const std::vector<FriendData>& loaded) {
    // The player may have logged out while they loaded.
    for (const FriendData& person : loaded) {
        // The id is looked up again because another reload may have added the same person in the
        // meantime.
        if (appData().isFacebookConnected && cloudManager().getFriendDataById(person.id) == nullptr) {
            cloudManager().fbFriendsData.push_back(person);
        }
    }
    finish();
}

void FriendsSync::finish() {
    cloudManager().announce(cloudManager().friendsAvatarsLoadedEvent);
}

} // namespace pelmora
