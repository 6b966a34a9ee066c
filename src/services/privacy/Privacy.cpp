/*
 * Shows the privacy dialogs as native alerts and records the player's answers in the services
 * store. Each dialog is a pair of steps: one method opens the alert, and a callback acts on the
 * number of the chosen button, counted from 1 in the order of the options list. Reordering the
 * buttons therefore means changing the callback too. The acceptance and newer-policy dialogs share
 * _isPolicyDialogOpen, so that only one of them is open at a time; the settings and consent
 * dialogs do not use it.
 */
#include "services/privacy/Privacy.h"

#include "base/Diagnostics.h"
#include "platform/Dates.h"
#include "platform/Settings.h"
#include "platform/native/AdNetwork.h"
#include "platform/native/Links.h"
#include "services/core/CallIfSet.h"
#include "services/core/DeviceFacts.h"
#include "services/core/ServicesStore.h"
#include "services/core/WallClock.h"
#include "services/privacy/PrivacyTexts.h"

#include <utility>

namespace pelmora {

namespace {

const PrivacyTexts& texts() {
    return PrivacyTexts::of(deviceLanguage());
}

int todayInUtc() {
    const CalendarTime today = utcTimeOf(wallclock::now());
    // Year 2031, month 4 and day 9 give 20310409. A later day gives a greater number, so dates can
    // be compared as plain integers.
    return today.year * 10000 + today.month * 100 + today.day;
}

void openPage(const Settings::Pages& pages, const std::string& language) {
    const auto own = pages.find(language.empty() ? deviceLanguage() : language);
    // The pages need an "en" entry, which serves the languages without a page of their own.
    nativeServices().links->open(own != pages.end() ? own->second : pages.at("en"));
}

} // namespace

bool Privacy::isAccepted() const {
    return _store.flag(saved::POLICY_ACCEPTED);
}

void Privacy::showAcceptance(Callback onAccepted) {
    trace("showPPAccept");
    // Stored before the check for an open dialog; otherwise a second call would return without
    // replacing the handler.
    _onAccepted = std::move(onAccepted);
    if (std::exchange(_isPolicyDialogOpen, true)) {
        return;
    }
    const PrivacyTexts& words = texts();
    showNativeAlert({.title = words.important,
                     .message = words.acceptMessage,
                     .options = {words.confirm, words.terms, words.policy},
                     .mainOption = 1},
                    weakly(this, &Privacy::onAcceptanceClosed));
}

void Privacy::onAcceptanceClosed(int option) {
    // Reading the terms or the policy closes the dialog without accepting, so the flag is cleared
    // for every option and the dialog can be shown again.
    _isPolicyDialogOpen = false;
    if (option == 1) {
        accept(todayInUtc());
        callIfSet(_onAccepted);
    } else if (option == 2) {
        openTermsPage();
    } else {
        openPolicyPage();
    }
}

void Privacy::setPolicyDate(int date) {
    _store.set(saved::POLICY_DATE, date);
    announceNewerPolicy();
}

void Privacy::announceNewerPolicy() {
    const bool isOutdated = _store.number(saved::POLICY_ACCEPTED_DATE) < _store.number(saved::POLICY_DATE);
    // The exchange must stay last: it runs only if the first two checks pass, so the flag is not
    // set when no dialog follows. An equal date is not outdated, as the comparison above is
    // strict.
    if (!isAccepted() || !isOutdated || std::exchange(_isPolicyDialogOpen, true)) {
        return;
    }
    const PrivacyTexts& words = texts();
    showNativeAlert({words.important, words.updatedMessage, {words.policy, "OK"}},
                    weakly(this, &Privacy::onNewerPolicyClosed));
}

void Privacy::onNewerPolicyClosed(int option) {
    _isPolicyDialogOpen = false;
    // Either button counts as acceptance of the stored policy date, so the same date is not
    // announced twice.
    accept(_store.number(saved::POLICY_DATE));
    if (option == 1) {
        openPolicyPage();
    }
}

void Privacy::accept(int date) {
    _store.set(saved::POLICY_ACCEPTED, true);
    _store.set(saved::POLICY_ACCEPTED_DATE, date);
    _store.saveData();
}

void Privacy::showSettings(ConsentHandler onConsent) {
    const auto onClose = weakly(this, [this, onConsent = std::move(onConsent)](int option) {
        if (option == 2) {
            showConsent(onConsent);
        } else {
            openPolicyPage();
        }
    });
    const PrivacyTexts& words = texts();
    showNativeAlert({words.settingsTitle, words.settingsMessage, {words.readPolicy, words.changeConsent}}, onClose);
}

void Privacy::showConsent(ConsentHandler onConsent) {
    trace("Show consent dialog");
    const PrivacyTexts& words = texts();
    showNativeAlert(
        {words.consentTitle, words.consentMessage, {words.policy, words.lessRelevantAds, words.personalizedAds}},
        weakly(this, [this, onConsent = std::move(onConsent)](int option) { onConsentClosed(option, onConsent); }));
}

void Privacy::onConsentClosed(int option, const ConsentHandler& onConsent) {
    if (option == 1) {
        // Reading the policy is no answer, so nobody hears of it.
        openPolicyPage();
        return;
    }
    const bool isPersonalized = option == 3;
    // Must be read before the new answer is stored. An empty optional differs from both true and
    // false, so a first answer counts as a change even when it is false; repeating a stored true
    // does not.
    const bool isChanged = consent() != isPersonalized;
    nativeServices().ads->setPersonalizedAds(isPersonalized);
    _store.set(saved::ADS_CONSENT, isPersonalized);
    _store.saveData();
    if (isChanged && onConsent) {
        onConsent(isPersonalized);
    }
}

std::optional<bool> Privacy::consent() const {
    return _store.get(saved::ADS_CONSENT).asBool();
}

void Privacy::askWhetherConsentIsNeeded() {
    nativeServices().ads->askWhetherConsentIsRequired(weakly(this, &Privacy::onConsentRequirement));
}

// A requirement clears the stored answer, so consent() is empty until the player chooses again.
// Without one, only a stored true is passed to the ad network.
void Privacy::onConsentRequirement(bool isRequired) {
    _isConsentNeeded = isRequired;
    if (isRequired) {
        _store.remove(saved::ADS_CONSENT);
    } else if (consent().value_or(false)) {
        nativeServices().ads->setPersonalizedAds(true);
    }
}

void Privacy::openPolicyPage(const std::string& language) {
    openPage(platform().settings->privacyPages, language);
}

void Privacy::openTermsPage(const std::string& language) {
    openPage(platform().settings->termsPages, language);
}

} // namespace pelmora
