#pragma once

#include "game/cloud/ParseDB.h"
#include "game/cloud/sync/TurnQueue.h"

#include <set>

namespace pelmora {

/// Decides which Player this device belongs to: it adopts a known one, creates one, switches to the one of a login and
/// leaves a shared one. A step whose request fails changes nothing, and the next sync takes it again.
class CloudAccount : public Object {
public:
    /// Finds the Devices that a login belongs to.
    using Lookup = std::function<void(ParseDB::DevicesHandler)>;

    /// Posts a Player.
    using Creation = std::function<void(ParseDB::IdHandler)>;

    /// A login that the account is to carry.
    struct Link {
        Lookup lookup;
        Value::Record fields; ///< What marks a Player as the login's.
        Callback onTried;     ///< Called after the first attempt; may be empty.
    };

    /// A login that the account is to give up.
    struct Unlink {
        Lookup lookup;
        Value::Record fields; ///< What takes the mark off a Player that this device has to itself.
        Creation createOwn;   ///< For a device that shares its Player.
        Callback onLookedUp;  ///< May be empty.
    };

    /// Starts the account or settles a waiting link, then merges. Joins a sync that still waits for its turn.
    void sync();

    void link(Link link);
    void unlink(Unlink unlink);

    /// For a device that the cloud does not know: joins the Player of a login, or else creates one.
    void adoptOrCreate(const Turn& turn, const Lookup& lookup, const Creation& create);

private:
    void start(const Turn& turn);
    void startUnknownDevice(const Turn& turn);
    void addDevice(const Turn& turn, const std::string& playerId);
    void recoverDevice(const Turn& turn);
    void settleLink(const Turn& turn);
    void onLinkedDevices(const Turn& turn, const std::shared_ptr<Link>& link, const ParseDB::Devices& devices);
    void leave(const Turn& turn, const Unlink& unlink, const ParseDB::Devices& devices);
    void fetchAndMerge(const Turn& turn);
    void onPlayerVanished(const Turn& turn);
    [[nodiscard]] const CloudDevice* firstLiving(const std::vector<CloudDevice>& devices) const;

    std::shared_ptr<Link> _waitingLink;
    int _linkCount = 0;
    std::set<std::string> _vanishedPlayerIds; ///< A Device may outlive its Player, and would lead back to it for ever.
    bool _isSyncWaiting = false;
};

} // namespace pelmora
