#pragma once

#include "base/Object.h"

namespace pelmora {

class Value;

/// Asks for the privacy policy's acceptance and, where the law wants it, for consent to personalised ads. What talks to
/// the cloud or the social network starts only after the acceptance.
class PrivacyFlow : public Object {
public:
    /// The social objects, unless they exist.
    static void createSocialLogin();

    /// Counts a session, syncs, and finds out whether the player's region needs consent.
    void startCloud();
    void checkRegion();

    /// Shows whichever question is still open.
    void askWhatIsOpen();
    void showPPAccept();

    static void sendConsent(bool isAccepted);

private:
    void onAcceptedPP();
    void onRegionAnswer(const Value& answer);
    void afterRegionCheck();
    void askConsentIfDue();
};

} // namespace pelmora
