#pragma once

#include <string_view>

namespace pelmora {

/// The words of the four privacy dialogs in one language. They show before the game's own texts are loaded.
struct PrivacyTexts {
    std::string_view language;

    const char* important;
    const char* confirm;
    const char* terms;
    const char* policy;
    const char* settingsTitle;
    const char* readPolicy;
    const char* changeConsent;
    const char* consentTitle;
    const char* personalizedAds;
    const char* lessRelevantAds;

    const char* acceptMessage;
    const char* updatedMessage;
    const char* settingsMessage;
    const char* consentMessage;

    /// English for a language without texts of its own.
    static const PrivacyTexts& of(std::string_view language);
};

} // namespace pelmora
