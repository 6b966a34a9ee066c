/*
 * Covers the lookup of texts by key in an XML document and the choice of a language from a
 * device's code. The chosen language and its texts are static state, so initLanguage() has to come
 * before getText(), and the lookup test resets them at the end to leave nothing for other tests.
 */
#include "game/ui/Language.h"

#include "base/Diagnostics.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace pelmora {

namespace {

TEST(LanguageTest, LooksUpTheFirstEntryAndFallsBackOnEnglish) {
    pugi::xml_document xml;
    // The text starts with a UTF-8 byte order mark, which must not disturb the parsing. The
    // entries cover a duplicate key, an empty translation and an item nested in a group.
    xml.load_string("\xEF\xBB\xBF<LocalisedText>"
                    "<textItem identifier='YOU'><ger> Du\nda </ger><eng>You</eng></textItem>"
                    "<textItem identifier='YOU'><ger>Sie</ger></textItem>"
                    "<textItem identifier='off'><eng>off</eng><ger/></textItem>"
                    "<group><textItem identifier='you'><eng>you</eng></textItem></group>"
                    "</LocalisedText>");
    Language::initLanguage(Language::ger_lang, xml);
    // The first of the two entries wins. Blanks around the text are trimmed, but the line break
    // inside stays.
    EXPECT_EQ(Language::getText("YOU"), "Du\nda");
    EXPECT_EQ(Language::getText("off"), "off");
    // Keys are case-sensitive and the nested item is not found, so the error text is returned and
    // the key is reported.
    EXPECT_EQ(Language::getText("you"), "_ERROR_");
    EXPECT_THAT(problems(), testing::ElementsAre("unknown text key: you"));

    // LANGUAGE_COUNT is no language, so English is used.
    Language::initLanguage(LANGUAGE_COUNT, xml);
    EXPECT_EQ(Language::getText("YOU"), "You");
    Language::reset();
}

TEST(LanguageTest, KnowsADevicesLanguageByItsFirstTwoLetters) {
    // Whatever follows the first two letters is ignored, so "de-AT" gives 2. Capitals, a single
    // letter and an empty code all fall back to 0.
    const std::pair<const char*, int> cases[] = {{"ru", 0}, {"uk", 1},    {"de-AT", 2}, {"fr", 3}, {"es", 4}, {"pt", 5},
                                                 {"it", 6}, {"nl_BE", 7}, {"DE", 0},    {"d", 0},  {"", 0}};
    for (const auto& [code, language] : cases) {
        EXPECT_EQ(Language::languageOfCode(code), language) << code;
    }
}

} // namespace

} // namespace pelmora
