/*
 * Binds the save data to one social id, brings in the player's picture and keeps the list of
 * invited friends. FbManager passes the id to operateProfileData(), which stores it, tells the
 * cloud and starts the picture's lookup, whose address then goes to the image loader. For
 * invitations, invitedFbIds has to be filled before onProcessInvitedFriendsReceived() compares it
 * with the known players.
 */
#include "game/cloud/FbHelper.h"

#include "base/Diagnostics.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/FbPictureURLGetter.h"
#include "game/cloud/ImageLoader.h"
#include "platform/Platform.h"
#include "platform/native/NativeServices.h"
#include "platform/native/Social.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr const char* OWN_ID = "1";

// Looks up the picture's address, then loads it as a list of one. A failed lookup does not end the
// work: the address that the new record already carried is used instead, so both outcomes lead to
// the loader.
void loadOwnPicture(const std::string& fbId, const ImageLoader::Handler& callback) {
    FriendData own = FriendData::createFriendDataFromCloudObject(Value::Record{{"fbId", fbId}});
    own.id = std::string(OWN_ID);
    own.maxDoneLevel = appData().maxDoneLevel;

    const FbPictureURLGetter::Handler loadFrom =
        weakly(app().imageLoaderForMe.get(), [own, callback](const std::string& address) mutable {
            own.pictureURL = address;
            app().imageLoaderForMe->loadImages({own}, callback);
        });
    const auto lookup = make<FbPictureURLGetter>();
    lookup->setFbId(fbId);
    lookup->load(loadFrom, [loadFrom, directAddress = own.pictureURL](const std::string& message) {
        trace("Error get picture URL from Facebook:" + message);
        loadFrom(directAddress);
    });
}

} // namespace

void FbHelper::operateProfileData(const std::function<void(const std::vector<FriendData>&)>& callback,
                                  const std::string& id) {
    AppData& data = appData();
    // The first id seen is bound and written before the cloud is told. For a different id the old
    // one stays in place, because logOutWithinGame() needs it to unlink the account before
    // clearing it. That step runs only if the network was logged in, as logOut() gets no handler
    // for failure.
    if (data.facebookUserId.empty()) {
        data.facebookUserId = id;
        data.write();
    } else if (data.facebookUserId != id) {
        app().fbManager->logOut([] { app().fbManager->logOutWithinGame(); });
        return;
    }
    cloudManager().fbConnected({{"fbId", id}, {"fbActive", true}});
    loadOwnPicture(id, callback);
}

void FbHelper::postToFacebookWall() {
    if (SocialNetwork* network = platform().native->social) {
        network->shareLink(GamePlayConfig::FACEBOOK_POST_URL());
    }
}

void FbHelper::onProcessInvitedFriendsReceived(const std::vector<FriendData>& data) {
    std::vector<std::string>& saved = appData().invitedFriendsIds;
    for (const std::string& id : invitedFbIds) {
        // The saved list grows during the loop, so an id that stands twice in invitedFbIds is
        // still added once.
        if (std::ranges::count(saved, id) == 0 && !isFbIdInDBData(id, data)) {
            saved.push_back(id);
        }
    }
    appData().write();
}

bool FbHelper::isFbIdInDBData(const std::string& fbId, const std::vector<FriendData>& data) {
    return std::ranges::count(data, fbId, &FriendData::id) > 0;
}

} // namespace pelmora
