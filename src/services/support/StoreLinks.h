#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"

#include <optional>
#include <string>

namespace pelmora {

class ServicesStore;
class WebView;
struct ServicesConfig;

/// Leads the player to the store: to update the game, to rate it, or out of a web page.
class StoreLinks : public Object {
public:
    StoreLinks(const ServicesConfig& config, ServicesStore& store) : _config(config), _store(store) {}

    void openStoreForUpdate() const;
    static void openStoreForRating();

    /// Prompts at the 5th call and at every 10th up to the 100th, until the player chooses to rate.
    bool tryToShowRatingDialog();

    /// Without a viewport the page loads out of sight. A store link opens in the browser and closes the view.
    void showWebView(const std::string& url, std::optional<Rect> viewport, Callback onClose);

private:
    void setRatingCounter(int count);

    const ServicesConfig& _config;
    ServicesStore& _store;
    std::shared_ptr<WebView> _webView;
};

} // namespace pelmora
