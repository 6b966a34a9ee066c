#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pelmora {

enum class WebMethod { Get, Post, Put, Delete };

struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct WebResponse {
    int status = 0; ///< 0 when no whole answer came; `error` then says why.
    std::string body;
    std::string error;

    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
};

/// Requests over http and https.
class Web {
public:
    using Handler = std::function<void(const WebResponse&)>;

    virtual ~Web() = default;

    /// The handler, which may be empty, is called exactly once, between frames and never from inside this call.
    virtual void send(WebRequest request, Handler onAnswer) = 0;

    [[nodiscard]] virtual bool hasPendingRequests() const = 0;
};

} // namespace pelmora
