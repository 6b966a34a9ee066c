#pragma once

#include "base/Numbers.h"
#include "platform/Web.h"

#include <map>
#include <memory>
#include <string>

namespace pelmora {

struct CurlOptions {
    Milliseconds connectTimeout = 10'000;
    Milliseconds timeout = 60'000;
    Milliseconds idleTimeout = 10'000; ///< How long a server may stay silent.
    std::size_t maxAnswerBytes = std::size_t{32} << 20U;
    std::string trustedCertificates; ///< Certificates in PEM to trust, such as those of a test's own server.

    /// How long a frame may wait for an answer. A host with simulated time waits, lest its clock outrun the server.
    Milliseconds waitPerFrame = 0;
};

/// The real network: http and https only, with verified certificates, polled between frames. A request that began over
/// https follows no redirect to plain http.
class CurlWeb : public Web {
public:
    explicit CurlWeb(CurlOptions options = {});
    ~CurlWeb() override;

    void send(WebRequest request, Handler onAnswer) override;
    [[nodiscard]] bool hasPendingRequests() const override { return !_transfers.empty(); }

private:
    struct Session;
    struct Transfer;

    void pollSoon();
    void poll();

    const CurlOptions _options;
    std::unique_ptr<Session> _session; ///< Made for the first request: most runs never leave the process.
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
    bool _isPolling = false;
};

} // namespace pelmora
