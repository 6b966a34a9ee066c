/*
 * Tests how a settings file in JSON is laid over the built-in defaults, how errors in it are
 * reported, and how an address is recognised as one of the embedded ones. The defaults are
 * themselves embedded addresses, which is how the first test can tell that a value was left alone.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

TEST(Settings, KeepTheDefaultsOfWhatTheFileLeavesOut) {
    const Settings settings = parseSettings(R"({"cloudUrl": "http://127.0.0.1:1337/parse/", "developerNames": ["Ann"],
                                                "privacyPages": {"de": "https://example.org/de"}})");
    EXPECT_EQ(settings.cloudUrl, "http://127.0.0.1:1337/parse/");
    EXPECT_THAT(settings.developerNames, testing::ElementsAre("Ann"));
    EXPECT_EQ(settings.privacyPages.at("de"), "https://example.org/de");
    // The file names a page for "de" only. The map is merged key by key, so "en" keeps its
    // default.
    EXPECT_TRUE(isEmbeddedAddress(settings.privacyPages.at("en")));
    EXPECT_TRUE(isEmbeddedAddress(settings.staticsUrl));
}

TEST(Settings, NameTheKeyAtFault) {
    // Each case pairs a faulty file with a part of the expected message. Keys are matched by exact
    // spelling, and the message gives the full path, with an index for a list and a dot for a
    // nested key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cloudURL": ""})", "\"cloudURL\" is unknown"},
        {R"({"cloudAppId": 7})", "\"cloudAppId\" must be a text"},
        {R"({"storeLinkPrefixes": ["a", null]})", "\"storeLinkPrefixes[1]\""},
        {R"({"termsPages": {"xx": ""}})", "\"termsPages.xx\" is unknown"},
        {"[]", "not a JSON object"},
        {"{", "not a JSON object"},
    };
    for (const auto& test : cases) {
        // ThrowsMessage calls what it is given, so the parsing is wrapped in a lambda.
        EXPECT_THAT([&] { parseSettings(test.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(test.second)));
    }
}

TEST(Settings, TellEmbeddedAddressesByTheirHostAlone) {
    // Capitals, a port and a subdomain make no difference. In the mail address, the second @
    // belongs to the query and must not be taken for the start of the host.
    for (const char* address : {"https://Cloud.Pelmora.invalid:443/parse/", "mailto:a@pelmora.invalid?subject=b@c"}) {
        EXPECT_TRUE(isEmbeddedAddress(address)) << address;
    }
    // Here the domain stands in the path, in the user part before the @, or as the tail of a
    // longer name with no dot before it. None of these makes it the host.
    for (const char* address : {"https://example.org/a.pelmora.invalid", "https://a.pelmora.invalid@example.org/",
                                "https://notpelmora.invalid", ""}) {
        EXPECT_FALSE(isEmbeddedAddress(address)) << address;
    }
}

} // namespace
} // namespace pelmora
