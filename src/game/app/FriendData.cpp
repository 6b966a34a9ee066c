/*
 * Turns a cloud record into a `FriendData`, with an empty, zero or false default for each field
 * that cannot be read.
 */
#include "game/app/FriendData.h"

#include "base/Text.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Value.h"

#include <fmt/format.h>

namespace pelmora {

FriendData FriendData::createFriendDataFromCloudObject(const Value& object) {
    FriendData person;
    person.id = object["fbId"].asText().value_or("");
    person.playerId = object["objectId"].asText().value_or("");
    // The id must be read before this, since it forms a part of the path. It is encoded so that
    // its characters are not taken for the address's own syntax.
    person.pictureURL =
        fmt::format("{}/{}/picture?type=large", platform().settings->graphUrl, percentEncode(person.id));
    person.maxDoneLevel = object["maxDoneLevel"].asInt().value_or(0);
    person.name = object["name"].asText().value_or("");
    person.isYou = object["isYou"].asBool().value_or(false);
    person.score = object["score"].asInt().value_or(0);
    return person;
}

} // namespace pelmora
