/*
 * Runs web requests side by side through curl's multi interface, in short turns between other
 * work. `send()` wraps a request in a `Transfer`, registers its curl handle with the shared
 * `Session` and keeps it in `_transfers` under that handle. `poll()` moves the bytes of the open
 * transfers and gives each finished one to its handler as a `WebResponse`. While a transfer is
 * open, each poll posts the next through the platform's time; after the last the polling stops by
 * itself.
 */
#include "desktop/CurlWeb.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "desktop/Handle.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <utility>

namespace pelmora {

namespace {

// Indexed by the number of a `WebMethod`, so the order must stay that of the enum.
constexpr std::array<const char*, 4> METHOD_NAMES{"GET", "POST", "PUT", "DELETE"};
constexpr long MAX_REDIRECTS = 5;

bool isSecure(const std::string& url) {
    return toLower(std::string_view(url).substr(0, 6)) == "https:";
}

} // namespace

struct CurlWeb::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }

    // Left to its destructor, the member would go after this body, thus after the global cleanup,
    // so it is reset by hand first.
    ~Session() {
        multi.reset();
        curl_global_cleanup();
    }

    Handle<CURLM, curl_multi_cleanup> multi;
};

// Curl holds `this` for its callbacks and plain pointers to the header list and the body, so a
// transfer must keep its address for as long as curl may use it. The `unique_ptr` in `_transfers`
// sees to that.
struct CurlWeb::Transfer {
    Transfer(WebRequest sent, Handler handler, const CurlOptions& options)
        : request(std::move(sent)),
          onAnswer(std::move(handler)),
          maxBytes(options.maxAnswerBytes),
          idleTimeout(options.idleTimeout) {
        // Appending gives back the head of the same list, so the handle lets go of it first:
        // otherwise `reset` would free the list that it is about to hold.
        for (const auto& [name, value] : request.headers) {
            headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::abortWhenIdle);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_PREREQFUNCTION, &Transfer::refuseDowngrade);
        set(CURLOPT_PREREQDATA, this);
        if (!options.trustedCertificates.empty()) {
            // The cast only satisfies curl's non-const pointer. Curl copies the blob, which may go
            // at the end of this block.
            curl_blob certificates{const_cast<char*>(options.trustedCertificates.data()),
                                   options.trustedCertificates.size(), CURL_BLOB_COPY};
            set(CURLOPT_CAINFO_BLOB, &certificates);
        }
        // Other methods follow no redirect: their handler gets the 3xx status as the answer.
        if (request.method == WebMethod::Get) {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
            // Plain http would show the game's headers to anyone on the way: once over https, a request stays there.
            // This spares the connection; `refuseDowngrade` holds a request that got to https by a redirect.
            set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure(request.url) ? "https" : "http,https");
        } else {
            set(CURLOPT_CUSTOMREQUEST, METHOD_NAMES[static_cast<std::size_t>(request.method)]);
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    // The value goes through C varargs, so it must have the very type that curl reads for the
    // option: numbers as `long`, hence `1L` and the casts.
    void set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    static std::size_t receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl stop with `CURLE_WRITE_ERROR`, which
        // `response()` words as too large. An answer of exactly `maxBytes` still passes.
        if (transfer.body.size() + count > transfer.maxBytes) {
            return 0;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    // Curl calls this again and again, also while nothing moves. A changed total restarts the
    // wait, and a result other than 0 aborts. With a limit of 10 s and the last byte at second 3,
    // the first call after second 13 ends the transfer.
    static int abortWhenIdle(void* self, curl_off_t /*toReceive*/, curl_off_t received, curl_off_t /*toSend*/,
                             curl_off_t sent) {
        auto& transfer = *static_cast<Transfer*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (std::exchange(transfer.bytesMoved, received + sent) != received + sent) {
            transfer.lastMove = now;
        }
        return now - transfer.lastMove > transfer.idleTimeout ? 1 : 0;
    }

    /// Before each request of a transfer, the first and each redirect: one that has been over https stays there.
    static int refuseDowngrade(void* self, char* /*serverIp*/, char* /*localIp*/, int /*serverPort*/,
                               int /*localPort*/) {
        auto& transfer = *static_cast<Transfer*>(self);
        const char* scheme = nullptr;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_SCHEME, &scheme);
        const bool isSecureNow = scheme != nullptr && toLower(scheme) == "https";
        // Once set, this stays set: for http, https, http it goes false, true, true, and the third
        // request is refused.
        transfer.hasBeenSecure = transfer.hasBeenSecure || isSecureNow;
        transfer.isDowngraded = transfer.hasBeenSecure && !isSecureNow;
        return transfer.isDowngraded ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    // A downgrade and a silent server both end as `CURLE_ABORTED_BY_CALLBACK`, so the flag is
    // looked at first. A status such as 404 is an answer, not an error. The body is moved out, so
    // this works once for each transfer.
    WebResponse response(CURLcode result) {
        if (isDowngraded) {
            return {.error = "a redirect leaves https for plain http"};
        }
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            return {.error = "the server is silent"};
        }
        if (result != CURLE_OK) {
            return {.error = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body)};
    }

    const WebRequest request;
    const Handler onAnswer;
    const std::size_t maxBytes;
    const std::chrono::milliseconds idleTimeout;
    std::chrono::steady_clock::time_point lastMove = std::chrono::steady_clock::now();
    curl_off_t bytesMoved = 0;
    bool hasBeenSecure = false;
    bool isDowngraded = false;
    std::string body;
    Handle<curl_slist, curl_slist_free_all> headers;
    // Declared last, so it is freed first, while the header list and the body that it points to
    // still exist.
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

CurlWeb::CurlWeb(CurlOptions options) : _options(std::move(options)) {}

CurlWeb::~CurlWeb() {
    // Handles leave the multi handle before they are freed. The handlers of unfinished requests
    // are not called. Without a session there are no transfers, so the null pointer is never
    // followed.
    for (const auto& [easy, transfer] : _transfers) {
        curl_multi_remove_handle(_session->multi.get(), easy);
    }
}

void CurlWeb::send(WebRequest request, Handler onAnswer) {
    if (!_session) {
        _session = std::make_unique<Session>();
    }
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onAnswer), _options);
    // Taken before the move below empties `transfer`. Curl names the finished transfer by this
    // same pointer.
    CURL* easy = transfer->easy.get();
    curl_multi_add_handle(_session->multi.get(), easy);
    _transfers[easy] = std::move(transfer);
    pollSoon();
}

void CurlWeb::pollSoon() {
    // Of three sends in a row, the first posts a poll and the others find the flag set. With
    // nothing pending the flag is left alone.
    if (hasPendingRequests() && !std::exchange(_isPolling, true)) {
        platform().time->post([this] { poll(); });
    }
}

void CurlWeb::poll() {
    // Cleared before the handlers run, so that one that sends again can post the next poll; the
    // call at the end then adds no second one.
    _isPolling = false;
    CURLM* multi = _session->multi.get();
    int count = 0;
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(_options.waitPerFrame), nullptr);
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // Out of the map before its handler runs, so the request no longer counts as pending and
        // the handler may send others. The result is read before the handle is removed, since that
        // invalidates `message`.
        const auto transfer = std::move(_transfers.extract(message->easy_handle).mapped());
        const WebResponse response = transfer->response(message->data.result);
        curl_multi_remove_handle(multi, transfer->easy.get());
        if (transfer->onAnswer) {
            guarded([&] { transfer->onAnswer(response); });
        }
    }
    pollSoon();
}

} // namespace pelmora
