/*
 * Runs the levels download over real HTTP against a loopback server that gives one good answer and
 * several bad ones. SetUp registers a folder for each answer, and announce boots on one folder,
 * names a levels version and waits until the request is over. The good folder has to come first,
 * since the later checks look for what it left in the cache.
 */
#include "desktop/CurlWeb.h"
#include "support/LoopbackServer.h"
#include "support/ServicesFixture.h"

#include <pugixml.hpp>

namespace pelmora {
namespace {

const std::string LEVELS = R"(<data><level moves="77"/></data>)";

class LevelsOverHttp : public ServicesFixture {
protected:
    void SetUp() override {
        server.Get("/good/levels.xml", answerWith(200, LEVELS));
        server.Get("/malformed/levels.xml", answerWith(200, R"(<data><level moves="1"/><level)"));
        server.Get("/no-levels/levels.xml", answerWith(200, "<html><body>Please log in</body></html>"));
        server.Get("/error/levels.xml", answerWith(500, R"(<data><level moves="2"/></data>)"));
        server.Get("/truncated/levels.xml", [](const httplib::Request&, httplib::Response& response) {
            // What does arrive is a good file, so only the promised length gives it away.
            response.set_content_provider(1000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                const std::string_view part = R"(<data><level moves="3"/></data>)";
                sink.write(part.data(), part.size());
                // False ends the answer after 31 of the 1000 promised bytes.
                return false;
            });
        });
        settings.staticsUrl = server.start() + "/{id}";
    }

    static httplib::Server::Handler answerWith(int status, const std::string& body) {
        return [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body = body;
        };
    }

    void announce(const std::string& folder, int version) {
        config.serverid = folder;
        // Cleared so that the count below covers this boot alone.
        requests.clear();
        boot({.network = std::make_unique<CurlWeb>(CurlOptions{.waitPerFrame = 16})});
        init();
        OVMobileUtils::setRemoteConfig(Value::Record{{"levelsVersion", version}});
        // Without a request the wait below would end at once and the checks would prove nothing.
        ASSERT_EQ(requests.size(), 1U);
        ASSERT_TRUE(host->runUntil([this] { return !host->web().hasPendingRequests(); }));
    }

    LoopbackServer server;
};

TEST_F(LevelsOverHttp, AGoodFileIsCachedAndNoBadAnswerReplacesIt) {
    announce("good", 1501);
    EXPECT_TRUE(OVMobileUtils::updatedLevelsAvailable());

    // No handler knows "missing", so the server answers 404. Each failure must leave 1501 on disk,
    // which is why 1502 is still news to the next folder.
    for (const char* folder : {"truncated", "malformed", "no-levels", "error", "missing"}) {
        SCOPED_TRACE(folder);
        announce(folder, 1502);
        EXPECT_FALSE(OVMobileUtils::updatedLevelsAvailable());
        EXPECT_EQ(storage->data().read("levels.xml"), LEVELS);
        EXPECT_EQ(onDisk("levelsversion"), 1501);
        EXPECT_EQ(OVMobileUtils::getLevelsXML()->child("data").child("level").attribute("moves").as_int(), 77);
    }
}

} // namespace
} // namespace pelmora
