/*
 * Opens store pages, decides when to ask for a rating and shows web pages that may lead back to
 * the store. The rating prompt rests on one saved counter, which also records that the player has
 * agreed to rate. A web page is watched through a filter that catches store links and closes the
 * view.
 */
#include "services/support/StoreLinks.h"

#include "platform/Settings.h"
#include "platform/native/Links.h"
#include "services/ServicesConfig.h"
#include "services/core/CallIfSet.h"
#include "services/core/DeviceFacts.h"
#include "services/core/ServicesStore.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr int FIRST_RATING_PROMPT = 5;
constexpr int RATING_PROMPT_STEP = 10;
constexpr int LAST_RATING_PROMPT = 100;
constexpr Rect OUT_OF_SIGHT{-1, -1, 1, 1};

bool isStoreLink(const std::string& url) {
    return std::ranges::any_of(platform().settings->storeLinkPrefixes,
                               [&url](const std::string& prefix) { return url.starts_with(prefix); });
}

} // namespace

void StoreLinks::openStoreForUpdate() const {
    nativeServices().links->open("market://details?id=" + _config.googleid);
}

void StoreLinks::openStoreForRating() {
    if (Rating* rating = nativeServices().rating) {
        rating->openRatingPage();
    }
}

// Each call counts, even when no rating service exists. A saved 4 becomes 5 and prompts, 14
// becomes 15 and does not, 19 becomes 20 and does.
bool StoreLinks::tryToShowRatingDialog() {
    const int count = _store.number(saved::RATING_COUNTER) + 1;
    setRatingCounter(count);
    const bool isDue = count <= LAST_RATING_PROMPT && (count == FIRST_RATING_PROMPT || count % RATING_PROMPT_STEP == 0);
    Rating* rating = nativeServices().rating;
    if (!isDue || rating == nullptr) {
        return false;
    }
    // Puts the counter at 101, past the last prompt, so no later count is due.
    rating->showRateDialog(weakly(this, [this] { setRatingCounter(LAST_RATING_PROMPT + 1); }));
    return true;
}

void StoreLinks::setRatingCounter(int count) {
    _store.set(saved::RATING_COUNTER, count);
    _store.saveData();
}

void StoreLinks::showWebView(const std::string& url, std::optional<Rect> viewport, Callback onClose) {
    // No view is created for a store link, and onClose is not called.
    if (isStoreLink(url)) {
        nativeServices().links->open(url);
        return;
    }
    // This runs from inside the filter that the view was given, so the view is handed to park()
    // instead of being reset on the spot.
    Callback close = weakly(this, [this, onClose = std::move(onClose)] {
        callIfSet(onClose);
        park(std::move(_webView));
    });
    const auto filter = [close = std::move(close)](const std::string& target) {
        if (!isStoreLink(target)) {
            return true;
        }
        nativeServices().links->open(target);
        close();
        return false;
    };
    _webView = nativeServices().webViews->show(url, viewport.value_or(OUT_OF_SIGHT), filter);
}

} // namespace pelmora
