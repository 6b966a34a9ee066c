#pragma once

#include "game/ui/TextKeys.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace pelmora {

constexpr int LANGUAGE_COUNT = 8;

/// One entry of the localization table.
struct LanguageData {
    std::string key;
    std::array<std::string, LANGUAGE_COUNT> langVec;

    /// English stands in for a missing translation.
    [[nodiscard]] const std::string& getText(int currLang) const;
};

/// The localization table and the language in which it is read.
class Language : public TextKeys {
public:
    static constexpr int eng_lang = 0;
    static constexpr int ukr_lang = 1;
    static constexpr int ger_lang = 2;
    static constexpr int fra_lang = 3;
    static constexpr int esp_lang = 4;
    static constexpr int por_lang = 5;
    static constexpr int ita_lang = 6;
    static constexpr int dut_lang = 7;

    /// The index of the selected language; -1 until `initLanguage`.
    static inline int current = -1;
    static inline std::vector<LanguageData> languageVecData;

    static void setEnglish() { current = eng_lang; }
    static void setUkraine() { current = ukr_lang; }
    static void setGerman() { current = ger_lang; }
    static void setFrance() { current = fra_lang; }
    static void setEspanish() { current = esp_lang; }
    static void setProtugal() { current = por_lang; }
    static void setItalian() { current = ita_lang; }
    static void setDanish() { current = dut_lang; }

    /// The setters by language index.
    static constexpr std::array languageVec{&setEnglish,  &setUkraine,  &setGerman,  &setFrance,
                                            &setEspanish, &setProtugal, &setItalian, &setDanish};

    /// An index that names no language selects English.
    static void initLanguage(int currentSavedLang, const pugi::xml_document& xml);
    static std::vector<LanguageData> parseLangXML(const pugi::xml_document& xml);

    /// Drops the table, as the game shuts down.
    static void reset();

    static bool isLoaded() { return current >= 0; }
    static bool isLanguage(int index) { return index >= 0 && index < LANGUAGE_COUNT; }

    /// "_ERROR_" for a key that the table lacks.
    static std::string getText(std::string_view id);

    static int getDeviceLanguage();

    /// The language for a code such as "nl-BE"; English for any that the game does not speak.
    static int languageOfCode(std::string_view code);

    /// The name of the language's flag in the common atlas.
    static const char* flagOf(int index);
};

} // namespace pelmora
