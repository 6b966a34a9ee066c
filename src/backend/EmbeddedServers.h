#pragma once

#include "platform/Web.h"

#include <map>

namespace pelmora {

class Database;
class Folder;

using EmbeddedServer = std::function<WebResponse(const WebRequest&)>;

/// The servers behind the default settings' addresses, by host name. Both arguments must outlive them.
std::map<std::string, EmbeddedServer> embeddedServers(Database& database, const Folder& install);

} // namespace pelmora
