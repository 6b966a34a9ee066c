/*
 * Keeps the game's texts in a static table read from XML and looks them up by key. `initLanguage`
 * fills the table and selects a language through its setter; `getText` then finds the entry and
 * reads it in `current`. Until then, and again after `reset`, the table is empty and a lookup
 * gives the error text.
 */
#include "game/ui/Language.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "platform/Platform.h"
#include "platform/native/Device.h"
#include "platform/native/NativeServices.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace pelmora {

namespace {

struct LanguageFacts {
    const char* element;
    std::string_view deviceCode;
    const char* flag;
};

// The order must match the index constants, `langVec` and `languageVec`, since one index serves
// them all.
constexpr std::array<LanguageFacts, LANGUAGE_COUNT> LANGUAGES{{
    {"eng", "en", "flagUS"},
    {"ukr", "uk", "flagUA"},
    {"ger", "de", "flagGR"},
    {"fra", "fr", "flagFR"},
    {"esp", "es", "flagSP"},
    {"por", "pt", "flagPT"},
    {"ita", "it", "flagIT"},
    {"dut", "nl", "flagNR"},
}};

// Turns any index into a valid one: -1 and 8 both give 0, English.
std::size_t slotOf(int index) {
    return Language::isLanguage(index) ? index : Language::eng_lang;
}

} // namespace

const std::string& LanguageData::getText(int currLang) const {
    const std::string& text = langVec[slotOf(currLang)];
    return text.empty() ? langVec[Language::eng_lang] : text;
}

// The setter runs even if the XML held no entries, so `isLoaded` says that a language is chosen,
// not that texts exist.
void Language::initLanguage(int currentSavedLang, const pugi::xml_document& xml) {
    languageVecData = parseLangXML(xml);
    languageVec[slotOf(currentSavedLang)]();
}

std::vector<LanguageData> Language::parseLangXML(const pugi::xml_document& xml) {
    std::vector<LanguageData> entries;
    for (const pugi::xml_node& item : xml.document_element().children("textItem")) {
        LanguageData& entry = entries.emplace_back();
        entry.key = item.attribute("identifier").value();
        for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
            // In pugixml a missing element reads as an empty string, which `getText` later
            // replaces with the English text.
            entry.langVec[i] = trim(item.child(LANGUAGES[i].element).text().get());
        }
    }
    return entries;
}

void Language::reset() {
    languageVecData = {};
    current = -1;
}

std::string Language::getText(std::string_view id) {
    // If a key occurs twice, the first entry wins.
    const auto entry = std::ranges::find(languageVecData, id, &LanguageData::key);
    if (entry == languageVecData.end()) {
        noteProblem(fmt::format("unknown text key: {}", id));
        return "_ERROR_";
    }
    return entry->getText(current);
}

int Language::getDeviceLanguage() {
    const std::vector<std::string> preferred = platform().native->device->preferredLanguages();
    // Only the first preference counts: for "sv" followed by "de" the answer is English, not
    // German.
    return preferred.empty() ? eng_lang : languageOfCode(preferred.front());
}

int Language::languageOfCode(std::string_view code) {
    // Two letters decide, so "nl-BE" becomes "nl" and gives 7. The match is case-sensitive, and a
    // shorter or empty code simply finds nothing.
    const auto found = std::ranges::find(LANGUAGES, code.substr(0, 2), &LanguageFacts::deviceCode);
    return found == LANGUAGES.end() ? eng_lang : static_cast<int>(found - LANGUAGES.begin());
}

const char* Language::flagOf(int index) {
    return LANGUAGES[slotOf(index)].flag;
}

} // namespace pelmora
