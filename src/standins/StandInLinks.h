#pragma once

#include "platform/native/Links.h"
#include "standins/StandIn.h"

namespace pelmora {

class Sheets;

/// Links, web views, mail and rating. A real address goes to the host's browser or mail program; for one that the
/// settings leave unset a sheet says so, and no dead link opens.
class StandInLinks : public StandIn, public Links, public WebViews, public MailComposer, public Rating {
public:
    /// Gives whether the system took the address.
    using Opener = std::function<bool(const std::string& url)>;

    StandInLinks(Sheets& sheets, Opener opener) : _sheets(sheets), _opener(std::move(opener)) {}

    /// Closing the sheet that this leaves counts as coming back to the game, as it would be on a phone.
    void open(const std::string& url) override;

    /// The latest address that the game asked for, opened or not.
    [[nodiscard]] const std::string& lastUrl() const { return _lastUrl; }

    /// A page that is meant to be seen opens in the browser.
    std::shared_ptr<WebView> show(const std::string& url, const Rect& viewport, NavigationFilter filter) override;

    /// Follows a link in the open web view. Gives whether the view went there.
    bool navigate(const std::string& url);

    [[nodiscard]] bool canSendMail() const override { return true; }
    void compose(Mail mail, MailComposer::Handler onResult) override;

    void setUp(const std::string& applicationId, const std::string& platformName) override;
    void openRatingPage() override;
    void showRateDialog(Callback onRateChosen) override;

private:
    struct Page;

    [[nodiscard]] bool handToSystem(const std::string& url);

    Sheets& _sheets;
    const Opener _opener;
    std::string _lastUrl;
    std::string _applicationId;
    std::weak_ptr<Page> _page;
};

} // namespace pelmora
