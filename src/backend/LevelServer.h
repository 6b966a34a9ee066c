#pragma once

#include "platform/Web.h"

namespace pugi {
class xml_node;
}

namespace pelmora {

class Database;
struct Address;

/// Keeps the levels that developers save from the editor. It takes forms, answers in XML and knows no login.
///
/// The public list holds everybody's public levels and the private list the asker's own, by level number.
class LevelServer {
public:
    static constexpr int PAGE_SIZE = 12;

    LevelServer(Database& database, std::string gameId) : _database(database), _gameId(std::move(gameId)) {}

    WebResponse answer(const WebRequest& request);

private:
    // Each fills in the answer's root, and throws to refuse.
    void serve(const std::string& type, const Address& form, pugi::xml_node root);
    void getAll(const Address& form, pugi::xml_node root);
    void save(const Address& form, pugi::xml_node root);
    void removeOne(const Address& form);

    void checkGame(const Address& form) const;
    void checkSender(const Address& form) const;

    Database& _database;
    const std::string _gameId;
};

} // namespace pelmora
