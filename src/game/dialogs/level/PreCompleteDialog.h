#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// The banner that cheers a won level. The board counts its end bonus once the banner has gone.
class PreCompleteDialog : public Dialog {
protected:
    void build() override;
    void startDestroy() override;
    void onRemove() override;

private:
    void stopTweens();

    std::shared_ptr<Movie> _banner;
    std::shared_ptr<Sprite> _exclamation;
};

} // namespace pelmora
