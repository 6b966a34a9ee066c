/*
 * Leads the player through two questions, first the policy and then the consent to personalised
 * ads. `startCloud` finds out the region, from the save or from the server, and `afterRegionCheck`
 * goes on from either. The region's answer and the end of the gate may come in any order, and
 * whichever comes last brings up the consent question.
 */
#include "game/app/startup/PrivacyFlow.h"

#include "base/Diagnostics.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbHelper.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/Parse.h"
#include "game/cloud/ParseDB.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

// Builds a reference to a stored object in Parse's own JSON form, so the server links the record
// instead of keeping a plain text.
Value pointerTo(const char* className, const std::string& objectId) {
    return Value::Record{{"__type", "Pointer"}, {"objectId", objectId}, {"className", className}};
}

bool isTruthy(const Value& value) {
    return value != Value(false) && value.asReal() != 0.0 && value != Value("");
}

} // namespace

void PrivacyFlow::createSocialLogin() {
    if (!app().fbHelper) {
        app().fbHelper = make<FbHelper>();
    }
    if (!app().fbManager) {
        app().fbManager = make<FbManager>();
    }
}

void PrivacyFlow::startCloud() {
    cloudManager().sync(true);
    checkRegion();
}

void PrivacyFlow::askWhatIsOpen() {
    if (OVMobileUtils::isPPAccepted()) {
        askConsentIfDue();
    } else {
        showPPAccept();
    }
}

void PrivacyFlow::showPPAccept() {
    OVMobileUtils::showPPAccept(weakly(this, &PrivacyFlow::onAcceptedPP));
}

void PrivacyFlow::onAcceptedPP() {
    // The cloud objects may not exist yet. The event goes out in both cases.
    if (app().cloudManager) {
        createSocialLogin();
        startCloud();
    }
    Main::acceptedPPEvent().dispatch();
}

void PrivacyFlow::checkRegion() {
    if (appData().PRIVACY_wasCheckedForGDPRRegion) {
        afterRegionCheck();
        return;
    }
    Parse::Code("isGDPR", {}, weakly(this, &PrivacyFlow::onRegionAnswer),
                [](const std::string& error) { trace("Parse.Code GDPR error " + error); });
}

void PrivacyFlow::onRegionAnswer(const Value& answer) {
    // Without a result nothing is saved, so the region counts as unchecked and the next
    // `checkRegion` asks the server again.
    if (answer["result"].isNull()) {
        return;
    }
    // Both flags are written together, so later sessions skip the request and use the stored
    // answer.
    appData().PRIVACY_wasCheckedForGDPRRegion = true;
    appData().PRIVACY_isUserInsideGDPRRegion = isTruthy(answer["result"]);
    appData().write();
    afterRegionCheck();
}

void PrivacyFlow::afterRegionCheck() {
    app().parseDB->updatePlayer();
    // Before the gate has ended no dialog is shown. `Application::onGateEnd` then asks through
    // `askWhatIsOpen`.
    if (app().wasGameLoadedToResponsiveState()) {
        askConsentIfDue();
    }
}

void PrivacyFlow::askConsentIfDue() {
    // An unchecked region is not taken for one that needs consent: the dialog waits until the
    // answer is known.
    if (!OVMobileUtils::isConsentAsked() && appData().PRIVACY_wasCheckedForGDPRRegion &&
        appData().PRIVACY_isUserInsideGDPRRegion) {
        OVMobileUtils::showConsentDialog(weakly(this, &PrivacyFlow::sendConsent));
    }
}

void PrivacyFlow::sendConsent(bool isAccepted) {
    app().parseDB->sendConsent({{"type", "personalisedAds"},
                                {"playerId", pointerTo("Player", appData().playerId)},
                                {"deviceId", pointerTo("Device", appData().deviceId)},
                                {"accepted", isAccepted},
                                {"acceptionDateUTC", formatIsoUtc(platform().time->now())}});
}

} // namespace pelmora
