#pragma once

#include "base/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace pelmora {

struct WebResponse;

/// One lookup of a profile picture's address. The request keeps it alive.
class FbPictureURLGetter : public Object {
public:
    using Handler = std::function<void(const std::string& addressOrMessage)>;

    void setFbId(std::string fbId) { _fbId = std::move(fbId); }

    /// Throws while no id is set.
    void load(Handler successCallback = {}, Handler errorCallback = {});

    /// Neither callback is called after this.
    void destroy();

private:
    void onAnswer(const WebResponse& response);
    void fail(const std::string& message);

    std::optional<std::string> _fbId;
    Handler _successCallback;
    Handler _errorCallback;
};

} // namespace pelmora
