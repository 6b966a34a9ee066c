#pragma once

#include "game/ui/ViewUIBase.h"

namespace pelmora {

/// The stars that the player held when the level map was built, out of all there are. Its owner places it.
class StarProgress : public ViewUIBase {
protected:
    void build() override;
    std::shared_ptr<Sprite> createTitleBack(int totalWidth, int endWidth) override;
};

} // namespace pelmora
