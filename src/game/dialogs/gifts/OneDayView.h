#pragma once

#include "game/app/View.h"

namespace pelmora {

/// One day's cell of the daily bonus. Today's is covered at first, and then reveals its reward.
class OneDayView : public View {
public:
    /// The label of a top cell stands above it. Days count from 1.
    OneDayView(bool isReached, bool isTop, bool isBig, int dayNum)
        : _isReached(isReached), _isTop(isTop), _isBig(isBig), _dayNum(dayNum) {}

    /// The reward has been revealed.
    EventSender<OneDayView> shownEvent{this};

    /// Adds a day's reward to the stocks. The counters on screen do not hear of it, and the save is not written.
    static void creditSilently(int dayNum);

    /// Covers the reward.
    void show();
    void startShowing();

    /// Tells the counters and the cloud of the reward, which has been credited already.
    void addBonuses();

    void destroy() override;

protected:
    void build() override;

private:
    /// Adds a back that scales about its middle.
    std::shared_ptr<Sprite> createFace(bool showsReward);
    void createReward(Sprite& face) const;

    const bool _isReached;
    const bool _isTop;
    const bool _isBig;
    const int _dayNum;
    std::shared_ptr<Sprite> _mainContent;
    std::shared_ptr<Sprite> _cover;
};

} // namespace pelmora
