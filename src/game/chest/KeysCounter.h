#pragma once

#include "game/app/View.h"

namespace pelmora {

class ChestEventData;
class VornTextField;

/// The plate that shows how many keys the player holds.
class KeysCounter : public View {
public:
    static constexpr int REAL_COUNT = -1;

    /// `pos` is in stage units. A fake count shows until the keys next change.
    explicit KeysCounter(Point pos, int keysFakeCount = REAL_COUNT) : _pos(pos), _keysFakeCount(keysFakeCount) {}

    void destroy() override;

protected:
    void build() override;

private:
    void onKeysChanged();
    void onDecreasingKeys();

    const Point _pos;
    const int _keysFakeCount;
    std::shared_ptr<ChestEventData> _event;
    std::shared_ptr<Movie> _spendAnimation;
    std::shared_ptr<VornTextField> _countText;
};

} // namespace pelmora
