/*
 * Stores developers' levels in a table of their own and answers each form with an XML document. A
 * request is checked for its address, then passed by its type to a handler that fills in the root
 * element. Handlers refuse by throwing, and the one catch in the entry method turns that into an
 * error answer.
 */
#include "backend/LevelServer.h"

#include "backend/Address.h"
#include "backend/Database.h"
#include "base/Numbers.h"

#include <pugixml.hpp>

#include <sstream>

namespace pelmora {

namespace {

// The id of a removed level is never given again: an editor may still hold it.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS developer_levels (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "author TEXT, num INTEGER, private INTEGER, version INTEGER, xml TEXT)";

// appendLevels() reads these columns by position, so their order must match there. Each use adds
// its own condition.
const std::string SELECT_LEVELS = "SELECT id, author, version, xml FROM developer_levels WHERE ";

int numberOf(const Address& form, const std::string& field) {
    return parseInt(form.variable(field));
}

void appendLevels(pugi::xml_node root, const Database::Rows& rows) {
    for (const auto& row : rows) {
        pugi::xml_node entry = root.append_child("levelVal");
        entry.append_attribute("levelId") = row[0].c_str();
        entry.append_attribute("author") = row[1].c_str();
        // The stored text is parsed into elements here, not added as escaped text.
        entry.append_buffer(row[3].data(), row[3].size());
        pugi::xml_node level = entry.child("level");
        // The version inside the stored XML dates from its upload, so the table's count takes its
        // place. A level saved with version 1 and now counted as 4 goes out with 4 alone.
        level.remove_attribute("version");
        level.prepend_attribute("version") = row[2].c_str();
    }
}

} // namespace

WebResponse LevelServer::answer(const WebRequest& request) {
    const Address address(request.url);
    if (request.method != WebMethod::Post || address.path != std::vector<std::string>{"dev", "index.php"} ||
        address.variable("action") != "levels") {
        return {404};
    }

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("answer");
    root.append_attribute("status") = "ok";
    // Refusals and database failures both end here and still go out with HTTP status 200, so the
    // sender must read the "status" attribute. Whatever a handler had already added to the root
    // stays.
    try {
        // A form is spelt like a query.
        serve(address.variable("type"), Address("/?" + request.body), root);
    } catch (const std::runtime_error& refusal) {
        root.attribute("status") = "error";
        root.append_attribute("msg") = refusal.what();
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return {200, text.str()};
}

void LevelServer::serve(const std::string& type, const Address& form, pugi::xml_node root) {
    // This runs outside the handlers' transactions, so their rollback cannot take the table away.
    _database.run(SCHEMA);
    if (type == "getAll") {
        getAll(form, root);
    } else if (type == "getOne") {
        const auto rows = _database.run(SELECT_LEVELS + "id = ?", {numberOf(form, "levelId")});
        // The id is the primary key, so the count is 0 or 1, and an unknown level is no error.
        root.append_attribute("count") = rows.size();
        appendLevels(root, rows);
    } else if (type == "save") {
        save(form, root);
    } else if (type == "removeOne") {
        removeOne(form);
    } else {
        throw std::runtime_error("Unknown request!");
    }
}

void LevelServer::getAll(const Address& form, pugi::xml_node root) {
    checkGame(form);
    // For public levels NOT private is already true and the author is ignored. For private ones
    // the author must match.
    const std::string selection = "private = ? AND (NOT private OR author = ?)";
    Value::List values{numberOf(form, "isPrivate") != 0, form.variable("userId")};
    // This counts the whole selection, not the page, so it runs before the two paging values join
    // the list.
    root.append_attribute("count") =
        _database.run("SELECT count(*) FROM developer_levels WHERE " + selection, values)[0][0].c_str();

    values.emplace_back(PAGE_SIZE);
    // Pages start at 1 and lower numbers are read as 1: page 3 skips 24 levels. The product is 64
    // bits wide, since a large page number times 12 would overflow an int.
    values.emplace_back(std::int64_t{PAGE_SIZE} * (std::max(numberOf(form, "pageNum"), 1) - 1));
    appendLevels(root, _database.run(SELECT_LEVELS + selection + " ORDER BY num, id LIMIT ? OFFSET ?", values));
}

void LevelServer::save(const Address& form, pugi::xml_node root) {
    checkSender(form);
    const std::string xml = form.variable("levelXML");
    pugi::xml_document level;
    // appendLevels() relies on the "level" element that is demanded here.
    if (!level.load_buffer(xml.data(), xml.size()) || !level.child("level").child("row")) {
        throw std::runtime_error("This is no level!");
    }

    // The order follows the question marks of both statements below. The UPDATE needs the id as a
    // fifth value.
    const Value::List fields{form.variable("userId"), numberOf(form, "levelNum"), numberOf(form, "isPrivate") != 0,
                             xml};
    Value::List fieldsAndId = fields;
    fieldsAndId.emplace_back(numberOf(form, "levelId"));
    Database::Rows ids;
    _database.transaction([&] {
        // RETURNING gives no row when the id is unknown. That also serves new levels: ids begin at
        // 1, so a levelId of 0 leads to the INSERT.
        ids = _database.run("UPDATE developer_levels SET author = ?, num = ?, private = ?, xml = ?, "
                            "version = version + 1 WHERE id = ? RETURNING id",
                            fieldsAndId);
        // A level that has been removed meanwhile is stored anew.
        if (ids.empty()) {
            ids = _database.run("INSERT INTO developer_levels (author, num, private, xml, version) "
                                "VALUES (?, ?, ?, ?, 1) RETURNING id",
                                fields);
        }
    });
    // The id is reported only after the commit, so a failed save never names one.
    root.append_attribute("levelId") = ids[0][0].c_str();
    root.append_attribute("msg") = "The level was saved";
}

void LevelServer::removeOne(const Address& form) {
    checkSender(form);
    // Removing a level that is already gone changes nothing and still answers "ok".
    _database.transaction(
        [&] { _database.run("DELETE FROM developer_levels WHERE id = ?", {numberOf(form, "levelId")}); });
}

void LevelServer::checkGame(const Address& form) const {
    if (form.variable("gameId") != _gameId) {
        throw std::runtime_error("Wrong game ID!");
    }
}

// Handlers that change the table call this first. The user must have a name, while the device need
// only be mentioned.
void LevelServer::checkSender(const Address& form) const {
    if (form.variable("userId").empty()) {
        throw std::runtime_error("User is undefined!");
    }
    // It is empty until the device has met the cloud, which a developer need not wait for.
    if (!form.query.contains("deviceId")) {
        throw std::runtime_error("Device is undefined!");
    }
    checkGame(form);
}

} // namespace pelmora
