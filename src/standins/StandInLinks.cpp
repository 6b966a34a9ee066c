/*
 * Decides for each address whether the host's system gets it or a sheet explains why nothing
 * opened. open() is the common path: it records the address, picks a notice and shows it, and
 * closing that sheet sends the game through the events of leaving and returning. Visible web views
 * and the rating page go through open() too. Mail makes the same check of the address but asks
 * first and reports a result.
 */
#include "standins/StandInLinks.h"

#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/Sheets.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr const char* BACK_TO_GAME = "Back to the game";
// Serves both to build the rating link and to recognise it in noticeFor(), so the two stay in
// step.
constexpr const char* STORE_LINK = "market://";

struct Notice {
    std::string title;
    std::string text;
};

Notice noSupportNotice() {
    return {"Support", "No support address is set for this copy of Pelmora, so no mail was sent."};
}

Notice privacyNotice() {
    // The wording follows the cloud setting: an embedded address means that the save stays here,
    // and any other is named by its host. A change in what is stored or sent has to be reflected
    // in this text.
    const std::string& cloud = platform().settings->cloudUrl;
    const std::string place = isEmbeddedAddress(cloud) ? "Its cloud save is kept there too."
                                                       : "Once you have confirmed, it also sends them to " +
                                                             hostOf(cloud) + ", with your device's model and system.";
    return {"Privacy Policy",
            "No policy page is set for this copy of Pelmora. This is what it stores.\n\n"
            "The game keeps your progress, diamonds, settings, test purchases, a log of play and a made-up device id "
            "in its data folder on this computer. " +
                place + " Error reports are kept only if you allow them.\n\nIts ads are its own and track nobody."};
}

/// What stands in for an address that leads nowhere.
Notice noticeFor(const std::string& url) {
    // The first match wins, so a mail address gets the support notice whatever its subject or body
    // contains.
    if (url.starts_with("mailto:")) {
        return noSupportNotice();
    }
    if (url.find("/privacy-policy/") != std::string::npos) {
        return privacyNotice();
    }
    if (url.find("/terms-and-conditions/") != std::string::npos) {
        return {"Terms & Conditions", "No terms page is set for this copy of Pelmora.\n\n"
                                      "Its shop is a test store: nothing in the game costs real money."};
    }
    if (url.starts_with(STORE_LINK) || url.starts_with(platform().settings->attributionClickUrl)) {
        return {"Store", "This copy of Pelmora does not come from an app store, so there is no store page to open."};
    }
    return {"No page", "No address is set for this page."};
}

// Web and mail addresses pass if they name a host and are not embedded ones. A mail link that
// starts with "mailto:?" has no recipient and fails, as does a store link, whose scheme is not in
// the list.
bool isRealAddress(const std::string& url) {
    const bool isKnownKind = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isKnownKind && !hostOf(url).empty() && !url.starts_with("mailto:?") && !isEmbeddedAddress(url);
}

// Plays a whole trip out of the game and back in one go. The order matters to listeners that pause
// on the first two events and resume on the last two.
void comeBackToGame() {
    Input& input = *platform().input;
    input.focusLostEvent.dispatch();
    input.backgroundEvent.dispatch();
    input.foregroundEvent.dispatch();
    input.focusReceivedEvent.dispatch();
}

} // namespace

struct StandInLinks::Page : WebView {
    NavigationFilter filter;
};

bool StandInLinks::handToSystem(const std::string& url) {
    // Without an opener from the host, each address counts as refused.
    return _opener && _opener(url);
}

void StandInLinks::open(const std::string& url) {
    _lastUrl = url;
    const std::string program = url.starts_with("mailto:") ? "mail program" : "browser";
    Notice notice;
    if (!isRealAddress(url)) {
        notice = noticeFor(url);
    } else if (handToSystem(url)) {
        notice = {"Opened", "It has opened in your " + program + "."};
    } else {
        // The query is left out of the message. When there is no '?', find() gives npos and
        // substr() keeps the whole address.
        notice = {"Not opened", "No " + program + " would open this address:\n\n" + url.substr(0, url.find('?'))};
    }
    _sheets.notify(notice.title, notice.text, BACK_TO_GAME, [](int) { comeBackToGame(); });
}

std::shared_ptr<WebView> StandInLinks::show(const std::string& url, const Rect& viewport, NavigationFilter filter) {
    const auto page = std::make_shared<Page>();
    page->filter = std::move(filter);
    _page = page;
    // A page that lies wholly to the left of or above the surface is not opened: at x -500 with a
    // width of 400 its right edge is -100. The caller still gets a page, and navigate() works on
    // it.
    if (viewport.right() > 0 && viewport.bottom() > 0) {
        open(url);
    }
    return page;
}

bool StandInLinks::navigate(const std::string& url) {
    const auto page = _page.lock();
    // Only the latest page counts, and only while its caller still holds it; otherwise the answer
    // is false.
    return page && page->filter(url);
}

void StandInLinks::compose(Mail mail, MailComposer::Handler onResult) {
    _lastUrl = mail.link();
    if (!isRealAddress(_lastUrl)) {
        const Notice notice = noSupportNotice();
        _sheets.notify(notice.title, notice.text, "OK", [onResult](int) { onResult(MailResult::Other); });
        return;
    }
    // Whether the player then sends the mail is more than the game can know.
    const auto onClose = weakly(this, [this, link = _lastUrl, onResult = std::move(onResult)](int option) {
        // Options count from 1. Even a mail program that opens gives only Other, and the back key
        // picks option 2, which ends in Cancelled.
        if (option == 1) {
            onResult(handToSystem(link) ? MailResult::Other : MailResult::Failed);
        } else {
            onResult(MailResult::Cancelled);
        }
    });
    _sheets.open({"Support", "To: " + mail.recipient + "\n" + mail.subject, {"Open my mail program", "Cancel"}, 2},
                 onClose);
}

void StandInLinks::setUp(const std::string& applicationId, const std::string& /*platformName*/) {
    _applicationId = applicationId;
}

void StandInLinks::openRatingPage() {
    // The id comes from setUp(), which has to run first. open() does not take this for a real
    // address, so it ends in the store notice.
    open(fmt::format("{}details?id={}", STORE_LINK, _applicationId));
}

void StandInLinks::showRateDialog(Callback onRateChosen) {
    const auto onClose = weakly(this, [this, onRateChosen = std::move(onRateChosen)](int option) {
        // "Not now" and the back key do nothing more. The callback runs before the store notice is
        // asked for.
        if (option == 1) {
            onRateChosen();
            openRatingPage();
        }
    });
    _sheets.open({"Enjoying Pelmora?", "Would you take a moment to rate it?", {"Rate it", "Not now"}, 2}, onClose);
}

} // namespace pelmora
