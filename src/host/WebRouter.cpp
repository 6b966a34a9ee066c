/*
 * Gives each request to the first taker: a fixed answer, an embedded server, then the network.
 * send() settles the fate and starts a timer, and deliver() picks the taker when the timer fires.
 */
#include "host/WebRouter.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Time.h"

namespace pelmora {

namespace {

// An exception from a server becomes a 500 answer, so the handler still hears back.
WebResponse answerOf(const WebRouter::Server& server, const WebRequest& request) {
    try {
        return server(request);
    } catch (const std::exception& error) {
        return {.status = 500, .body = error.what()};
    }
}

} // namespace

void WebRouter::send(WebRequest request, Handler onAnswer) {
    Fate fate = _interceptor ? _interceptor(request) : Fate{};
    // Being offline replaces the interceptor's answer but keeps its delay. It is checked on
    // sending, so a switch during the wait changes nothing for this request.
    if (!_isOnline) {
        fate.answer = {.error = "the network is off"};
    }
    ++_waitingCount;
    platform().time->setTimeout(fate.delay, [this, request = std::move(request), answer = std::move(fate.answer),
                                             onAnswer = std::move(onAnswer)]() mutable {
        // Lowered first, so that a handler asking hasPendingRequests() does not find its own wait
        // counted.
        --_waitingCount;
        deliver(
            std::move(request), answer, onAnswer ? std::move(onAnswer) : [](const WebResponse&) {});
    });
}

void WebRouter::deliver(WebRequest request, const std::optional<WebResponse>& fixedAnswer, Handler onAnswer) {
    const std::string host(hostOf(request.url));
    if (fixedAnswer) {
        onAnswer(*fixedAnswer);
    } else if (const auto server = _servers.find(host); server != _servers.end()) {
        onAnswer(answerOf(server->second, request));
    } else if (_network && !isEmbeddedAddress(request.url)) {
        // An embedded address without a server must fail below rather than go out.
        _network->send(std::move(request), std::move(onAnswer));
    } else {
        onAnswer({.error = "no server at " + host});
    }
}

bool WebRouter::hasPendingRequests() const {
    return _waitingCount > 0 || (_network && _network->hasPendingRequests());
}

} // namespace pelmora
