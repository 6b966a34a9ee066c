#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Text.h"

#include <memory>
#include <string>

// The ways out of the game: links, web views, mail and the store's rating page.

namespace pelmora {

/// The system's handling of web, store and mail links.
class Links {
public:
    virtual ~Links() = default;

    virtual void open(const std::string& url) = 0;
};

/// A web page above the game, for as long as somebody keeps it.
class WebView {
public:
    virtual ~WebView() = default;
};

class WebViews {
public:
    /// Asked before each change of location; false cancels it. It may drop the view.
    using NavigationFilter = std::function<bool(const std::string& url)>;

    virtual ~WebViews() = default;

    virtual std::shared_ptr<WebView> show(const std::string& url, const Rect& viewport, NavigationFilter filter) = 0;
};

struct Mail {
    std::string recipient;
    std::string subject;
    std::string body;

    [[nodiscard]] std::string link() const {
        return "mailto:" + recipient + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
    }
};

enum class MailResult { Sent, Cancelled, Failed, Other };

class MailComposer {
public:
    using Handler = std::function<void(MailResult)>;

    virtual ~MailComposer() = default;

    [[nodiscard]] virtual bool canSendMail() const = 0;
    virtual void compose(Mail mail, Handler onResult) = 0;
};

/// Asks the player to rate the game in the store.
class Rating {
public:
    virtual ~Rating() = default;

    /// From then on the service prompts only when it is told to.
    virtual void setUp(const std::string& applicationId, const std::string& platformName) = 0;

    virtual void openRatingPage() = 0;
    virtual void showRateDialog(Callback onRateChosen) = 0;
};

} // namespace pelmora
