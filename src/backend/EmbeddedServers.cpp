/*
 * Answers the game's web requests within the process, through a table from host name to handler.
 * The friends' handler and the cloud's share one CloudServer, so friends enrolled by the first are
 * found by the second. Levels, configuration and pictures are read without the database.
 */
#include "backend/EmbeddedServers.h"

#include "backend/Address.h"
#include "backend/CloudServer.h"
#include "backend/Documents.h"
#include "backend/LevelServer.h"
#include "base/Diagnostics.h"
#include "base/Text.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

// The name comes from the request, so one with a slash gets 404 before the folder is asked. It
// could otherwise lead out of the assets.
WebResponse fileOf(const Folder& install, const std::string& name) {
    const auto bytes = name.find('/') == std::string::npos ? install.read("assets/" + name) : std::nullopt;
    return bytes ? WebResponse{200, *bytes} : WebResponse{404};
}

/// The levels file, and the configuration of a game that has no cloud database.
WebResponse answerFiles(const Folder& install, const Address& address) {
    // Only the last part of the path counts, whatever folders stand before it.
    const std::string name = address.path.empty() ? "" : address.path.back();
    if (name == "config.php") {
        return {200, toJson(valueFromJson(documents::CONFIGURATION).value()["config_android"])};
    }
    return name == "levels.xml" ? fileOf(install, name) : WebResponse{404};
}

WebResponse listFriends(CloudServer& cloud) {
    // The friends join the cloud only once somebody asks for them, so that it otherwise holds the player alone.
    try {
        cloud.enrolTestFriends();
    } catch (const std::runtime_error& error) {
        // The list below comes from the built-in document, so it can be given even when saving
        // fails.
        trace(fmt::format("The test account's friends could not be saved: {}", error.what()));
    }
    const Value friends = valueFromJson(documents::FRIENDS).value();
    Value::List people;
    for (const Value& person : *friends.asList()) {
        people.emplace_back(Value::Record{{"id", person["id"]}, {"first_name", person["name"]}});
    }
    return {200, toJson(Value::Record{{"data", people}})};
}

/// The test account's friends, and everybody's picture.
WebResponse answerGraph(CloudServer& cloud, const Folder& install, const Address& address) {
    if (address.path == std::vector<std::string>{"me", "friends"}) {
        return listFriends(cloud);
    }
    if (address.path.size() < 2 || address.path.back() != "picture") {
        return {404};
    }
    // The id stands just before "picture": "/42/picture" asks for portrait_42.png.
    const std::string& id = address.path[address.path.size() - 2];
    // With "redirect=0" the answer is an address instead of the image. It leads back to this
    // handler without that variable, so the next request gets the file.
    if (address.variable("redirect") == "0") {
        const std::string url = fmt::format("{}/{}/picture", Settings().graphUrl, percentEncode(id));
        return {200, toJson(Value::Record{{"data", Value::Record{{"url", url}}}})};
    }
    return fileOf(install, "portrait_" + id + ".png");
}

} // namespace

std::map<std::string, EmbeddedServer> embeddedServers(Database& database, const Folder& install) {
    const Settings defaults;
    // The handlers hold shared pointers, which keep the server alive after this function returns.
    const auto cloud = std::make_shared<CloudServer>(database);
    std::map<std::string, EmbeddedServer> servers;
    // Each address needs a host of its own, because a second assignment to the same host would
    // replace the first handler.
    servers[hostOf(defaults.cloudUrl)] = std::bind_front(&CloudServer::answer, cloud);
    servers[hostOf(defaults.staticsUrl)] = [&install](const WebRequest& request) {
        return answerFiles(install, Address(request.url));
    };
    servers[hostOf(defaults.graphUrl)] = [cloud, &install](const WebRequest& request) {
        return answerGraph(*cloud, install, Address(request.url));
    };
    // This request is acknowledged with an empty answer and nothing is kept of it.
    servers[hostOf(defaults.attributionImpressionUrl)] = [](const WebRequest&) { return WebResponse{204}; };
    servers[hostOf(defaults.levelServerUrl)] =
        std::bind_front(&LevelServer::answer, std::make_shared<LevelServer>(database, defaults.levelServerGameId));
    return servers;
}

} // namespace pelmora
