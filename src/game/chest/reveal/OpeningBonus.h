#pragma once

#include "game/app/View.h"

namespace pelmora {

/// One kind of prize bursting out of a chest, with its count. It is drawn around its origin.
class OpeningBonus : public View {
public:
    /// `bonusStr` names a picture.
    OpeningBonus(std::string bonusStr, int count) : _pictureName(std::move(bonusStr)), _count(count) {}

    EventSender<OpeningBonus> openedEvent{this};
    EventSender<OpeningBonus> removeEvent{this};

    /// Shrinks away, and then sends `removeEvent`.
    void startRemove();

    void destroy() override;

protected:
    void build() override;

private:
    void onBurstEnd();
    void stopTweens();

    const std::string _pictureName;
    const int _count;
    std::shared_ptr<Movie> _burst;
    std::shared_ptr<Sprite> _prize; ///< The picture and the count.
};

} // namespace pelmora
