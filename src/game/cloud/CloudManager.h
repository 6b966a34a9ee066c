#pragma once

#include "base/Object.h"
#include "platform/Value.h"

namespace pelmora {

/// Keeps the player's progress and diamonds in step with the cloud.
class CloudManager : public Object {
public:
    // TODO
    void sync(bool /*shouldLogUserSession*/ = false) {}
    void syncDiamonds() {}
    void sendLocalErrorsToParseServer() {}
    void logVictory(const Value::Record& /*data*/) {}
    void logFailure(const Value::Record& /*data*/) {}
    static void logIAP(const Value::Record& /*data*/) {}
    static void logFbConnect(const std::string& /*location*/) {}
};

} // namespace pelmora
