#pragma once

#include "game/chest/BaseChestEventDialog.h"

namespace pelmora {

class FlyingElement;
class KeyAnimationElement;
class TapToContinueElement;
class WinAnimationElement;

/// Ends a won event level. The win and its key are saved at once; a tap sends the key to its counter and leaves for
/// the map.
class EventCompleteDialog : public BaseChestEventDialog {
public:
    void destroy() override;

protected:
    void build() override;

private:
    static void storeVictory();

    void createElements();
    void placePanel();
    void onTap();
    void startKeyFlight();
    void onKeyArrived();

    std::shared_ptr<KeyAnimationElement> _key;
    std::shared_ptr<WinAnimationElement> _winText;
    std::shared_ptr<TapToContinueElement> _tapToContinue;
    std::shared_ptr<FlyingElement> _flyingKey;
};

} // namespace pelmora
