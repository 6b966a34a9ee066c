/*
 * Asks the graph service for the address of a profile picture and passes it on as text; the image
 * itself is not loaded here. setFbId() has to come before load(), which keeps the callbacks and
 * sends the request. The answer then reaches one callback at most.
 */
#include "game/cloud/FbPictureURLGetter.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Value.h"
#include "platform/Web.h"

#include <fmt/format.h>

namespace pelmora {

void FbPictureURLGetter::load(Handler successCallback, Handler errorCallback) {
    if (!_fbId) {
        throw std::logic_error("Set Facebook Id first");
    }
    _successCallback = std::move(successCallback);
    _errorCallback = std::move(errorCallback);
    // With redirect=0 the service answers with JSON that holds the address instead of redirecting
    // to the image, and onAnswer() relies on that. The id is encoded so that its characters cannot
    // change the path.
    const std::string url =
        fmt::format("{}/v4.0/{}/picture?redirect=0&type=large", platform().settings->graphUrl, percentEncode(*_fbId));
    platform().web->send({.url = url}, std::bind_front(&FbPictureURLGetter::onAnswer, shared(this)));
}

void FbPictureURLGetter::destroy() {
    _successCallback = nullptr;
    _errorCallback = nullptr;
}

void FbPictureURLGetter::onAnswer(const WebResponse& response) {
    if (!response.isSuccess()) {
        fail("Some IOError");
        return;
    }
    trace("Success getted JSON");
    const auto answer = valueFromJson(response.body);
    if (!answer) {
        fail("The answer is not JSON");
    } else if ((*answer)["data"].isNull()) {
        fail("No have data.data");
    } else if (const auto url = (*answer)["data"]["url"].asText(); !url) {
        fail("No have urlData.url");
    } else if (const Handler callback = _successCallback) {
        callback(*url);
    }
}

void FbPictureURLGetter::fail(const std::string& message) {
    // The local copy keeps the function alive while it runs, even if it calls destroy(), which
    // empties the member. onAnswer() does the same for a success.
    if (const Handler callback = _errorCallback) {
        callback(message);
    }
}

} // namespace pelmora
