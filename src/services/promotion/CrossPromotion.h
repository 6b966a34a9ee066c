#pragma once

#include "base/Object.h"
#include "platform/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class BannerAd;
class Picture;
class PromoOverlay;
class PromoPictures;
class Sprite;
struct ScreenFacts;
struct ServicesConfig;

/// Promotes the maker's other games: as an icon that the game shows, and as a picture over the whole screen.
class CrossPromotion : public Object {
public:
    using Names = std::vector<std::string>;

    CrossPromotion(Sprite& stage, const ServicesConfig& config, const ScreenFacts& screen,
                   const std::string& staticsUrl, BannerAd& banner);
    ~CrossPromotion() override;

    /// Takes the lists that a configuration names, position for position, and loads the games' pictures. A position
    /// whose key or store id is missing, or unfit for a file name, is left out.
    void setGames(const std::optional<Names>& keys, const std::optional<Names>& storeIds);

    /// Picks a game, counts an impression and gives its icon, or null when that is not loaded.
    std::shared_ptr<Picture> pickIcon();

    // These speak of the game that `pickIcon` picked last, and do nothing before.
    [[nodiscard]] std::string pickedKey() const { return _picked ? _picked->key : ""; }
    std::shared_ptr<Picture> pickedInterstitial();
    void showPicked();
    void openPicked() const;

    /// Gives whether it was shown.
    bool showInterstitial(bool ofPickedGame);
    void showAppInStore(const std::string& storeId) const;

private:
    struct Game {
        std::string key;
        std::string storeId;
    };

    [[nodiscard]] const Game& pick(const PromoPictures& pictures) const;
    [[nodiscard]] std::string linkTo(const std::string& host, const std::string& storeId) const;
    void countImpression(const Game& game) const;
    void openOverlay(const Game& game, const std::shared_ptr<Picture>& picture);
    void closeOverlay();

    const std::weak_ptr<Sprite> _stage;
    const ServicesConfig& _config;
    const ScreenFacts& _screen;
    BannerAd& _banner;
    const std::shared_ptr<PromoPictures> _icons;
    const std::shared_ptr<PromoPictures> _interstitials;

    Names _keys;
    Names _storeIds;
    std::vector<Game> _games; ///< A game listed twice is picked twice as often.
    std::optional<Game> _picked;
    std::shared_ptr<PromoOverlay> _overlay;
    Time::TimerId _overlayTimer = 0;
};

} // namespace pelmora
