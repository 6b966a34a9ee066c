#pragma once

#include "game/ui/dialogs/KapraDialog.h"

namespace pelmora {

class Picture;

/// Shows a picture of another game, which leads to that game's page in the store.
class MoreGamesDialog : public KapraDialog {
public:
    /// The picture may be null.
    explicit MoreGamesDialog(std::shared_ptr<Picture> promoInterstitial) : _picture(std::move(promoInterstitial)) {}

    [[nodiscard]] bool isSuperDialog() const override { return true; }

protected:
    void build() override;
    void adaptDialogSize(double extraSize1 = 0, double extraSize2 = 0) override;

private:
    void createPicture(const Rect& area);

    const std::shared_ptr<Picture> _picture;
};

} // namespace pelmora
