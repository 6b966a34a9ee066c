/*
 * Sends requests through the curl web client to HTTP and HTTPS servers on the local machine and
 * checks answers, limits and redirects. answerTo gives each request a new host and runs it until
 * nothing is pending. Handlers are registered before start, whose return value is the address to
 * ask, and a refused request shows as status 0 with an error text.
 */
#include "desktop/CurlWeb.h"

#include "headless/HeadlessHost.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace pelmora {
namespace {

struct CurlWebTest : testing::Test {
    LoopbackServer server;
    std::string trusted; ///< The certificate of the https server, for the client to trust.

    WebResponse answerTo(const WebRequest& request, Milliseconds timeout = 60'000, Milliseconds idleTimeout = 10'000) {
        HeadlessHost host({.network = std::make_unique<CurlWeb>(CurlOptions{.timeout = timeout,
                                                                            .idleTimeout = idleTimeout,
                                                                            .maxAnswerBytes = 1000,
                                                                            .trustedCertificates = trusted,
                                                                            .waitPerFrame = 16})});
        std::optional<WebResponse> answer;
        host.web().send(request, [&](const WebResponse& response) { answer = response; });
        // The callback must not run inside send, only while the host runs. If no answer has come
        // by the end, value throws and the test fails.
        EXPECT_FALSE(answer);
        host.runUntil([&] { return !host.web().hasPendingRequests(); }, 600);
        return answer.value();
    }
};

TEST_F(CurlWebTest, SendsEachMethodWithItsHeadersAndBody) {
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        // An error status still counts as an answer and must arrive with its body.
        response.status = 404;
        response.body = request.method + request.get_header_value("X-Id") + request.body;
    };
    server.Get("/", echo).Post("/", echo).Put("/", echo).Delete("/", echo);
    const std::string url = server.start();
    // The length is given so that the zero byte in the middle is kept and sent.
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(answerTo({WebMethod::Get, url, {{"X-Id", "7"}}}).body, "GET7");
    EXPECT_EQ(answerTo({WebMethod::Post, url, {}, bytes}).body, "POST" + bytes);
    EXPECT_EQ(answerTo({WebMethod::Put, url, {}, "x"}).body, "PUTx");
    EXPECT_EQ(answerTo({WebMethod::Delete, url}).status, 404);
}

TEST_F(CurlWebTest, RefusesOtherSchemesHugeAnswersAndEndlessWaits) {
    std::promise<void> release;
    // One byte more than the maxAnswerBytes of 1000.
    server.Get("/huge", [](const auto&, httplib::Response& response) { response.body.assign(1001, 'x'); });
    server.Get("/away",
               [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hostname"); });
    // Holds a request open until release is set; the future is shared because two requests wait on
    // it.
    server.Get("/slow", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    const std::string url = server.start();
    for (const std::string& address : {std::string("file:///etc/hostname"), url + "/huge", url + "/away"}) {
        const WebResponse answer = answerTo({.url = address});
        EXPECT_EQ(answer.status, 0) << address;
        EXPECT_NE(answer.error, "") << address;
    }
    // This call and the next each make one limit short and leave the other long, so the error text
    // tells which of them ended the wait.
    EXPECT_EQ(answerTo({.url = url + "/slow"}, 100).error, "Timeout was reached");
    EXPECT_EQ(answerTo({.url = url + "/slow"}, 60'000, 100).error, "the server is silent");
    release.set_value();
}

TEST_F(CurlWebTest, FollowsARedirectThatStaysOverHttpsOnceThereAndFailsAtOneThatLeaves) {
    LoopbackTlsServer secure;
    std::atomic<int> plainVisits = 0;
    server.Get("/", [&](const auto&, httplib::Response& response) {
        ++plainVisits;
        response.body = "plain";
    });
    secure.Get("/", [](const auto&, httplib::Response& response) { response.body = "secure"; });
    std::string plain;
    std::string https;
    const auto redirect = [](const std::string& to) {
        // Keeps a reference, not a copy: plain and https are still empty when the handlers are
        // registered and get their addresses once the servers start. A temporary passed here would
        // dangle.
        return [&to](const auto&, httplib::Response& response) { response.set_redirect(to + "/"); };
    };
    server.Get("/hop", redirect(plain)).Get("/up", redirect(https));
    server.Get("/round", [&](const auto&, httplib::Response& response) { response.set_redirect(https + "/down"); });
    secure.Get("/hop", redirect(https)).Get("/down", redirect(plain));
    plain = server.start();
    https = secure.start();
    trusted = secure.pem();

    for (const auto& [address, body] : std::map<std::string, std::string>{
             {plain + "/hop", "plain"}, {plain + "/up", "secure"}, {https + "/hop", "secure"}}) {
        const WebResponse answer = answerTo({.url = address});
        EXPECT_EQ(answer.status, 200) << address << ": " << answer.error;
        EXPECT_EQ(answer.body, body) << address;
    }
    plainVisits = 0;
    // Shows what a request that reached nobody looks like, which the refused ones below must match
    // in status and body.
    const WebResponse unreachable = answerTo({.url = "http://127.0.0.1:1/"});
    EXPECT_EQ(unreachable.error, "Couldn't connect to server");
    // Straight from https, and back to http after a redirect up to https.
    for (const std::string& address : {https + "/down", plain + "/round"}) {
        const WebResponse refused = answerTo({.url = address});
        EXPECT_EQ(std::tie(refused.status, refused.body), std::tie(unreachable.status, unreachable.body)) << address;
        EXPECT_NE(refused.error, "") << address;
    }
    // The count was reset after /hop had visited the plain root, so zero means that neither
    // refused redirect was followed to it.
    EXPECT_EQ(plainVisits, 0);
}

} // namespace
} // namespace pelmora
