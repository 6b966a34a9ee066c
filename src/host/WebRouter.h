#pragma once

#include "base/Numbers.h"
#include "platform/Web.h"

#include <map>
#include <memory>
#include <optional>

namespace pelmora {

/// The game's web: it hands requests to the embedded servers in-process, and all others to the network.
class WebRouter : public Web {
public:
    using Server = std::function<WebResponse(const WebRequest&)>;

    /// What is to become of one request, for tools and tests.
    struct Fate {
        Milliseconds delay = 0;            ///< Before the request arrives.
        std::optional<WebResponse> answer; ///< Given in the server's place; the server never sees the request.
    };
    using Interceptor = std::function<Fate(const WebRequest&)>;

    /// Without a network, every address that no embedded server has fails.
    explicit WebRouter(std::unique_ptr<Web> network) : _network(std::move(network)) {}

    void serve(const std::string& host, Server server) { _servers[host] = std::move(server); }

    /// Off, every request fails, those to embedded servers too.
    void setOnline(bool isOnline) { _isOnline = isOnline; }

    /// Sees every request as it is sent.
    void setInterceptor(Interceptor interceptor) { _interceptor = std::move(interceptor); }

    void send(WebRequest request, Handler onAnswer) override;
    [[nodiscard]] bool hasPendingRequests() const override;

private:
    void deliver(WebRequest request, const std::optional<WebResponse>& fixedAnswer, Handler onAnswer);

    std::unique_ptr<Web> _network;
    std::map<std::string, Server> _servers;
    Interceptor _interceptor;
    bool _isOnline = true;
    int _waitingCount = 0;
};

} // namespace pelmora
