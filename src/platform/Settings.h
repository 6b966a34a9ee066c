#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// Every address, id and key of a deployment. The settings file is a JSON object with these fields' names as its keys.
/// The defaults hold no secret and select the embedded servers and the stand-ins.
struct Settings {
    /// Addresses by language: "en", "nl", "de", "fr", "es", "pt", "it". A language without a page gets the English one.
    using Pages = std::map<std::string, std::string, std::less<>>;

    // The cloud database, for players and for development. The addresses end in "/parse/".
    std::string cloudUrl = "https://cloud.pelmora.invalid/parse/";
    std::string cloudAppId = "pelmora";
    std::string devCloudUrl = "https://cloud.pelmora.invalid/parse/";
    std::string devCloudAppId = "pelmora";

    /// Where the levels file and promotion pictures lie. "{id}" in it stands for the game's server id.
    std::string staticsUrl = "https://files.pelmora.invalid";

    /// Serves the remote configuration and the static files to a game that has no cloud database.
    std::string configServerUrl = "https://files.pelmora.invalid";

    std::string graphUrl = "https://graph.pelmora.invalid";
    std::string socialAppId;
    std::string devSocialAppId;

    std::string storePackageId = "invalid.pelmora.game";
    std::string storePublicKey = "test-store"; ///< Empty turns the store off.
    std::string storePaymentsUrl = "https://store.pelmora.invalid/payments";
    std::vector<std::string> storeLinkPrefixes = {"https://store.pelmora.invalid/"};

    std::string attributionKey;
    std::string attributionImpressionUrl = "https://impressions.pelmora.invalid";
    std::string attributionClickUrl = "https://store.pelmora.invalid";

    std::string pushSenderId;
    std::string fullscreenAdUnitId;
    std::string bannerAdUnitId;

    Pages privacyPages = {{"en", "https://pages.pelmora.invalid/privacy-policy/"}};
    Pages termsPages = {{"en", "https://pages.pelmora.invalid/terms-and-conditions/"}};
    std::string supportEmail = "support@pelmora.invalid";

    // The developer tools.
    std::string levelServerUrl = "https://levels.pelmora.invalid";
    std::string levelServerGameId = "1000000000000001";
    std::vector<std::string> developerNames = {"Alder", "Birch", "Cedar", "Hazel", "Laurel", "Maple", "Rowan"};
    std::string developerWorkingCopy;
};

/// Reads a settings file; what it leaves out keeps its default. Throws `std::runtime_error`, naming the key at fault,
/// for an unknown key or a value of the wrong type.
Settings parseSettings(std::string_view json);

/// The host name of a web address or a mailbox: "cloud.pelmora.invalid".
std::string hostOf(std::string_view address);

/// Whether a web address or mailbox lies under "pelmora.invalid", which never leaves the process.
bool isEmbeddedAddress(std::string_view address);

} // namespace pelmora
