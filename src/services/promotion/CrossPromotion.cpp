/*
 * Advertises other games with icons and with full-screen pictures that lead to a store page.
 * setGames builds the list and starts loading both kinds of picture for each game. pickIcon
 * chooses a game and remembers it in _picked, which pickedInterstitial, showPicked and openPicked
 * then use, so they do nothing before an icon was picked. A full-screen picture lives in _overlay,
 * at most one at a time, and the banner is hidden until closeOverlay.
 */
#include "services/promotion/CrossPromotion.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "platform/Settings.h"
#include "platform/Web.h"
#include "platform/native/Links.h"
#include "services/OVMobileUtils.h"
#include "services/ServicesConfig.h"
#include "services/ads/BannerAd.h"
#include "services/core/DeviceFacts.h"
#include "services/core/RandomIndex.h"
#include "services/core/WallClock.h"
#include "services/promotion/PromoOverlay.h"
#include "services/promotion/PromoPictures.h"

#include <fmt/format.h>

#include <utility>

namespace pelmora {

namespace {

// 30 * 1000 = 30000 milliseconds, after which the overlay closes by itself.
constexpr Milliseconds OVERLAY_LIFETIME = 30 * wallclock::SECOND;

/// Names from the configuration end up in file names and addresses.
bool isSafeName(const std::string& name) {
    constexpr const char* ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
    // Single dots are allowed, so a double one needs its own check: "my.game-2" passes, while
    // "a..b" and "a/b" do not.
    return !name.empty() && name.find_first_not_of(ALLOWED) == std::string::npos &&
           name.find("..") == std::string::npos;
}

PromoPictures::Kind iconKind() {
    return {.name = "image", .fileSuffix = ".png", .urlSuffix = ".png", .mayBeBuiltIn = true};
}

PromoPictures::Kind interstitialKind(const ScreenFacts& screen) {
    // A tablet held upright gives the address suffix "_tablet_portrait.jpg".
    return {.name = "interstitial",
            .fileSuffix = "_fs.png",
            .urlSuffix = fmt::format("_{}_{}.jpg", screen.isTablet() ? "tablet" : "phone",
                                     screen.isPortrait() ? "portrait" : "landscape")};
}

} // namespace

CrossPromotion::CrossPromotion(Sprite& stage, const ServicesConfig& config, const ScreenFacts& screen,
                               const std::string& staticsUrl, BannerAd& banner)
    : _stage(weak(&stage)),
      _config(config),
      _screen(screen),
      _banner(banner),
      _icons(make<PromoPictures>(iconKind(), staticsUrl)),
      _interstitials(make<PromoPictures>(interstitialKind(screen), staticsUrl)) {}

CrossPromotion::~CrossPromotion() {
    if (_overlay) {
        // The stage has the overlay as a child, so letting go of _overlay alone would not take it
        // off the stage.
        _overlay->removeFromParent();
    }
}

void CrossPromotion::setGames(const std::optional<Names>& keys, const std::optional<Names>& storeIds) {
    // A missing list keeps its earlier value. The unfiltered lists are kept so that an update of
    // just one can be paired with the other again.
    _keys = keys.value_or(_keys);
    _storeIds = storeIds.value_or(_storeIds);
    _games.clear();
    // Keys and store ids belong together by position, and a surplus is ignored. A bad name drops
    // the whole pair, so the remaining pairs do not shift.
    for (std::size_t i = 0; i < std::min(_keys.size(), _storeIds.size()); ++i) {
        if (isSafeName(_keys[i]) && isSafeName(_storeIds[i])) {
            _games.push_back({_keys[i], _storeIds[i]});
        }
    }
    for (PromoPictures* pictures : {_interstitials.get(), _icons.get()}) {
        for (const Game& game : _games) {
            pictures->load(game.key);
        }
    }
}

// The list must not be empty. From a random start it walks on to a game whose picture is found,
// wrapping at the end: with three games and a start at 2 it tests 2, then 0, and settles on 1
// untested. The caller must therefore still expect a missing picture.
const CrossPromotion::Game& CrossPromotion::pick(const PromoPictures& pictures) const {
    std::size_t position = randomIndex(_games.size());
    for (std::size_t step = 1; step < _games.size() && !pictures.find(_games[position].key); ++step) {
        position = (position + 1) % _games.size();
    }
    return _games[position];
}

std::shared_ptr<Picture> CrossPromotion::pickIcon() {
    if (_games.empty()) {
        return nullptr;
    }
    // A copy, because setGames clears the list that pick refers into.
    _picked = pick(*_icons);
    countImpression(*_picked);
    return _icons->find(_picked->key);
}

std::shared_ptr<Picture> CrossPromotion::pickedInterstitial() {
    if (_games.empty() || !_picked) {
        return nullptr;
    }
    countImpression(*_picked);
    return _interstitials->find(_picked->key);
}

void CrossPromotion::showPicked() {
    if (_picked) {
        showInterstitial(true);
    }
}

void CrossPromotion::openPicked() const {
    if (_picked) {
        showAppInStore(_picked->storeId);
    }
}

bool CrossPromotion::showInterstitial(bool ofPickedGame) {
    if (_games.empty()) {
        trace("No promo interstitial available");
        return false;
    }
    // The stage is held weakly and may be gone; openOverlay relies on this check when it locks the
    // pointer.
    if (_overlay || _stage.expired()) {
        return false;
    }
    const Game game = ofPickedGame ? _picked.value_or(Game{}) : pick(*_interstitials);
    const auto picture = _interstitials->find(game.key);
    if (!picture) {
        trace("Promo interstitial is NULL for " + game.key);
        return false;
    }
    countImpression(game);
    openOverlay(game, picture);
    return true;
}

void CrossPromotion::openOverlay(const Game& game, const std::shared_ptr<Picture>& picture) {
    _overlay = make<PromoOverlay>(picture, _screen.width, _screen.height);
    _overlay->closeEvent.addListener(this, &CrossPromotion::closeOverlay);
    // The game is captured by value, so a new list or a new pick does not change where this
    // picture leads.
    _overlay->pictureEvent.addListener(this, [this, game] {
        showAppInStore(game.storeId);
        closeOverlay();
    });
    _banner.hideForNow();
    _stage.lock()->addChild(_overlay);
    _overlayTimer = platform().time->setTimeout(OVERLAY_LIFETIME, weakly(this, &CrossPromotion::closeOverlay));
}

void CrossPromotion::closeOverlay() {
    // The close button, the picture and the timer all end here. Emptying _overlay first makes a
    // repeated call do nothing, and the local pointer keeps the overlay alive until the end of the
    // block.
    if (const auto overlay = std::exchange(_overlay, nullptr)) {
        overlay->removeFromParent();
        // Otherwise the old timer could close an overlay opened later.
        platform().time->clearTimeout(_overlayTimer);
        _banner.showAgain();
    }
}

void CrossPromotion::showAppInStore(const std::string& storeId) const {
    trace("Show app in store with ID " + storeId);
    nativeServices().links->open(linkTo(platform().settings->attributionClickUrl, storeId));
}

void CrossPromotion::countImpression(const Game& game) const {
    // Nothing is sent until the player has accepted the policy. The empty callback means that the
    // answer is ignored.
    if (OVMobileUtils::isPPAccepted()) {
        platform().web->send({.url = linkTo(platform().settings->attributionImpressionUrl, game.storeId)}, {});
    }
}

std::string CrossPromotion::linkTo(const std::string& host, const std::string& storeId) const {
    // The game id fills two parameters: store id "com.x" and game id "g1" give the host followed
    // by "/com.x?pid=af_cross_promotion&af_siteid=g1&c=g1".
    return fmt::format("{0}/{1}?pid=af_cross_promotion&af_siteid={2}&c={2}", host, percentEncode(storeId),
                       percentEncode(_config.gameid));
}

} // namespace pelmora
