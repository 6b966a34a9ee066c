#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

/// The local notifications that call a player back: text i comes `days[i]` days after the latest start.
struct NotificationsConfig {
    bool autoregister = false; ///< Ask for permission at start when it was never asked.
    std::string title;
    std::vector<int> days;
    std::vector<std::string> texts;
};

/// What a game tells the services about itself. The game keeps owning it, and the services see its changes at once.
struct ServicesConfig {
    std::string gameid; ///< "test", with a warning, when left empty.
    std::string googleid = "0";
    std::optional<std::string> androidlicensekey; ///< The store's public key. Without one there is no store.
    int version = 0;                              ///< 100, with a warning, when left 0.
    std::string admobid;
    std::string admobbannerid;
    std::string batchsenderid;
    std::optional<std::string> pushsenderid; ///< `batchsenderid` when left out.
    std::vector<std::string> iapids;
    std::optional<NotificationsConfig> notifications;
    bool paid = false;     ///< Turns the ads off.
    bool noserver = false; ///< The game has no cloud database, so the services fetch their configuration themselves.
    std::optional<std::string> serverid;
    bool cachelevelsxml = true;
};

} // namespace pelmora
