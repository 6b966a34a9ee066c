#include "game/cloud/ParseDB.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/cloud/Parse.h"

namespace pelmora {

ParseDB& ParseDB::instance() {
    if (!app().parseDB) {
        app().parseDB = make<ParseDB>();
    }
    return *app().parseDB;
}

void ParseDB::updatePlayer(const Value::Record& /*playerData*/) {
    // TODO
}

void ParseDB::saveErrorData(int version, const std::string& message, int /*id*/, const std::string& /*name*/,
                            const std::string& /*stacktrace*/) {
    // TODO: the whole record.
    const auto send = [version, message] {
        if (appData().isPlayerAllowingErrorDataCollecting) {
            Parse::Post("Errors", {{"version", version}, {"message", message}});
        }
    };
    if (appData().hasPlayerDecidedConcerningErrorDataCollecting) {
        send();
    } else {
        app().onPlayerDecidedWithSavingErrorData.addListener(send);
        app().showErrorSavingDecisionDialog();
    }
}

void ParseDB::sendConsent(const Value::Record& /*data*/) {
    // TODO
}

} // namespace pelmora
