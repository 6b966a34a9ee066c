#pragma once

#include "backend/CloudStore.h"
#include "platform/Web.h"

namespace pelmora {

struct Address;

/// The embedded cloud database. It answers the requests that the game makes as the real server does, with the same
/// schema and rights, and is no general database.
class CloudServer {
public:
    explicit CloudServer(Database& database) : _database(database), _store(database) {}

    WebResponse answer(const WebRequest& request);

    /// Gives the test account's friends their Players and scores, unless they have them.
    void enrolTestFriends();

private:
    std::string route(const WebRequest& request);
    std::string query(const std::string& className, const Address& address);
    Value write(WebMethod method, const Address& address, const Value& body);
    Value batch(const Value& body);
    void require(const std::string& className, const char* right) const;

    Database& _database;
    CloudStore _store;
};

} // namespace pelmora
