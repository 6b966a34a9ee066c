#pragma once

#include "game/app/Controller.h"

namespace pelmora {

/// The last step of a won level: after a short wait it has the moves or seconds left turned into score.
class BombExploder : public Controller {
public:
    void startSearchNewBomb();
    void destroy() override;

protected:
    void build() override;
};

} // namespace pelmora
