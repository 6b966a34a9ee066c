#pragma once

#include "base/Callback.h"

#include <optional>
#include <string>

namespace pelmora {

class ServicesStore;

/// Asks the player to accept the terms and the privacy policy and whether ads may be personalised, and keeps the
/// answers.
class Privacy : public Object {
public:
    using ConsentHandler = std::function<void(bool isPersonalized)>;

    explicit Privacy(ServicesStore& store) : _store(store) {}

    [[nodiscard]] bool isAccepted() const;

    /// Shows nothing while a policy dialog is open; the latest handler is the one that a confirmation calls.
    void showAcceptance(Callback onAccepted);

    /// `date` is written yyyymmdd.
    void setPolicyDate(int date);

    /// Tells a player who accepted an older policy that there is a newer one.
    void announceNewerPolicy();

    void showSettings(ConsentHandler onConsent);
    void showConsent(ConsentHandler onConsent);

    /// Nothing while the player has not answered.
    [[nodiscard]] std::optional<bool> consent() const;

    void askWhetherConsentIsNeeded();

    /// Nothing until the ad network has answered.
    [[nodiscard]] std::optional<bool> isConsentNeeded() const { return _isConsentNeeded; }

    // An empty language means the device's.
    static void openPolicyPage(const std::string& language = "");
    static void openTermsPage(const std::string& language = "");

private:
    void onAcceptanceClosed(int option);
    void onNewerPolicyClosed(int option);
    void onConsentClosed(int option, const ConsentHandler& onConsent);
    void onConsentRequirement(bool isRequired);
    void accept(int date);

    ServicesStore& _store;
    Callback _onAccepted;
    bool _isPolicyDialogOpen = false;
    std::optional<bool> _isConsentNeeded;
};

} // namespace pelmora
