#pragma once

#include "game/dialogs/shop/StoreDialog.h"
#include "services/SaleData.h"

namespace pelmora {

class TimerBlockWithBack;

/// The offer of a pack or a bundle at a lower price for a limited time, and the rules of when one may show.
class SpecialOffersDialog : public StoreDialog {
public:
    /// The offer that has started the pending purchase.
    static inline std::weak_ptr<StoreDialog> visibleInstance;

    /// Whether there is a sale, and of something that the game can credit.
    static bool isValid(const std::optional<SaleData>& data);

    /// Whether the sale is of a bundle rather than a pack.
    static bool isPushSale(const SaleData& data);

    static bool canShowPushSaleIcon();

    /// Whether an offer may open by itself: at most once in twelve hours.
    static bool canShowAwesomeDealDialog();

    /// Opens the kind of offer that a valid sale calls for on the current screen.
    static std::shared_ptr<SpecialOffersDialog> open(const SaleData& data);

    /// Opens the running sale's offer if one may open by itself now, and notes when and where. Else null.
    static std::shared_ptr<SpecialOffersDialog> openAutomatically(int location);

    static void onDestroyAfterBuy() { closeBuyer(visibleInstance); }

    void destroy() override;

protected:
    /// Where the two kinds put the parts that they share, in design pixels.
    struct Plan {
        const char* backName;
        const char* titleKey;
        double width;
        double height;
        const char* goodsBackName;
        Point goodsBack;
        Point saveIcon;
        double oldPriceTop;
        double buttonTop;
    };

    SpecialOffersDialog(SaleData data, const Plan& plan);

    void build() override;
    void startDestroy() override;

    /// Sets the text, the saving, and the prices that stand while the store has named none.
    virtual void defineSpecialData() = 0;
    virtual void createSpecialElements() = 0;

    void createGoodsCell(const char* icon, const char* nameKey, int count, Point corner);

    /// A thin line for striking a price out.
    void createCrossLine(double y);

    /// The whole price from which `_save` percent off gives this one. Nothing when there can be none.
    [[nodiscard]] std::optional<double> standardPriceOf(std::optional<double> price) const;

    const SaleData _data;
    const std::string _normalProduct; ///< The product without its "_sale".
    int _save = 0;                    ///< Percent.
    std::string _text;
    std::string _priceNew;
    std::string _priceOld; ///< Empty leaves the standard price out.

private:
    void takeStorePrices();
    void createText();
    void createSaveIcon();
    void createTimer(int minutes);
    void onTimerExpired();
    void destroyTimer();
    void onYes();

    const Plan _plan;
    std::shared_ptr<TimerBlockWithBack> _mainEventTimer;
};

} // namespace pelmora
