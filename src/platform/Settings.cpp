/*
 * Turns the settings file into a Settings object and takes host names out of addresses.
 * parseSettings() starts from the defaults and looks each key up in a table of member pointers;
 * the member's type then picks the read() that checks and stores the value. The first fault
 * throws, so a caller never gets half-read settings.
 */
#include "platform/Settings.h"

#include "base/Text.h"
#include "platform/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pelmora {

namespace {

using Texts = std::vector<std::string>;
using Field = std::variant<std::string Settings::*, Texts Settings::*, Settings::Pages Settings::*>;

// A field of Settings that is not listed here cannot be set: its key is refused as unknown.
constexpr auto FIELDS = std::to_array<std::pair<std::string_view, Field>>({
    {"cloudUrl", &Settings::cloudUrl},
    {"cloudAppId", &Settings::cloudAppId},
    {"devCloudUrl", &Settings::devCloudUrl},
    {"devCloudAppId", &Settings::devCloudAppId},
    {"staticsUrl", &Settings::staticsUrl},
    {"configServerUrl", &Settings::configServerUrl},
    {"graphUrl", &Settings::graphUrl},
    {"socialAppId", &Settings::socialAppId},
    {"devSocialAppId", &Settings::devSocialAppId},
    {"storePackageId", &Settings::storePackageId},
    {"storePublicKey", &Settings::storePublicKey},
    {"storePaymentsUrl", &Settings::storePaymentsUrl},
    {"storeLinkPrefixes", &Settings::storeLinkPrefixes},
    {"attributionKey", &Settings::attributionKey},
    {"attributionImpressionUrl", &Settings::attributionImpressionUrl},
    {"attributionClickUrl", &Settings::attributionClickUrl},
    {"pushSenderId", &Settings::pushSenderId},
    {"fullscreenAdUnitId", &Settings::fullscreenAdUnitId},
    {"bannerAdUnitId", &Settings::bannerAdUnitId},
    {"privacyPages", &Settings::privacyPages},
    {"termsPages", &Settings::termsPages},
    {"supportEmail", &Settings::supportEmail},
    {"levelServerUrl", &Settings::levelServerUrl},
    {"levelServerGameId", &Settings::levelServerGameId},
    {"developerNames", &Settings::developerNames},
    {"developerWorkingCopy", &Settings::developerWorkingCopy},
});

constexpr auto PAGE_LANGUAGES = std::to_array<std::string_view>({"en", "nl", "de", "fr", "es", "pt", "it"});

[[noreturn]] void refuse(const std::string& key, std::string_view reason) {
    throw std::runtime_error(fmt::format("setting \"{}\" {}", key, reason));
}

void read(const std::string& key, const Value& value, std::string& text) {
    if (!value.asText()) {
        refuse(key, "must be a text");
    }
    text = *value.asText();
}

// A list in the file replaces the default list as a whole; nothing of the default remains.
void read(const std::string& key, const Value& value, Texts& texts) {
    if (value.asList() == nullptr) {
        refuse(key, "must be a list of texts");
    }
    texts.clear();
    for (const Value& item : *value.asList()) {
        // Built before the new text is added, so the size is still this item's index: the first is
        // "developerNames[0]".
        const std::string itemKey = fmt::format("{}[{}]", key, texts.size());
        read(itemKey, item, texts.emplace_back());
    }
}

// Unlike a list, the pages are laid over the defaults. A file that gives only "nl" keeps the
// default English page.
void read(const std::string& key, const Value& value, Settings::Pages& pages) {
    if (value.asRecord() == nullptr) {
        refuse(key, "must be an object of addresses by language");
    }
    for (const auto& [language, address] : *value.asRecord()) {
        const std::string field = fmt::format("{}.{}", key, language);
        if (std::ranges::find(PAGE_LANGUAGES, language) == PAGE_LANGUAGES.end()) {
            refuse(field, "is unknown");
        }
        read(field, address, pages[language]);
    }
}

} // namespace

Settings parseSettings(std::string_view json) {
    const auto file = valueFromJson(json);
    if (!file || file->asRecord() == nullptr) {
        throw std::runtime_error("the settings are not a JSON object");
    }
    Settings settings;
    for (const auto& entry : *file->asRecord()) {
        const auto field = std::ranges::find(FIELDS, entry.first, &std::pair<std::string_view, Field>::first);
        if (field == FIELDS.end()) {
            refuse(entry.first, "is unknown");
        }
        // The variant holds a member pointer of one of three types, so the overload of read() is
        // chosen by the field and not by the JSON value. A value of another type is refused there.
        std::visit([&](auto member) { read(entry.first, entry.second, settings.*member); }, field->second);
    }
    return settings;
}

std::string hostOf(std::string_view address) {
    address = address.substr(0, address.find_first_of("?#"));
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos) {
        address.remove_prefix(scheme + 3);
    }
    address = address.substr(0, address.find('/'));
    if (const auto user = address.rfind('@'); user != std::string_view::npos) {
        address.remove_prefix(user + 1);
    }
    return toLower(address.substr(0, address.find(':')));
}

bool isEmbeddedAddress(std::string_view address) {
    // The added dot lets "pelmora.invalid" itself match, while "notpelmora.invalid" does not.
    // WebRouter relies on this answer to keep such requests off the network.
    return ("." + hostOf(address)).ends_with(".pelmora.invalid");
}

} // namespace pelmora
