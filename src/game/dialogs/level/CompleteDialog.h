#pragma once

#include "game/dialogs/level/ResultDialog.h"

namespace pelmora {

/// One of the three stars of a result. An earned one grows in after its delay; a missed one fades in grey.
class CompleteStar : public View {
public:
    /// The centre is in design pixels.
    CompleteStar(Point centre, double delay, bool isEarned, double scale = 1)
        : _centre(centre), _delay(delay), _isEarned(isEarned), _scale(scale) {}

    void destroy() override;

protected:
    void build() override;

private:
    const Point _centre;
    const double _delay;
    const bool _isEarned;
    const double _scale;
};

/// Stores the results of a won level, shows them, and leads on to the map, a retry or the next level.
class CompleteDialog : public ResultDialog {
protected:
    void build() override;
    void goToMap() override;
    void onFbConnectTouched() override;
    void onRemove() override;

private:
    void createStars();
    void createRateItOrShareOrRemoveAds();
    std::shared_ptr<TouchButton> createExtraButton(int number);
    void onNext();

    int _levelNum = 0;
    int _levelNumberIncrement = 0;
};

} // namespace pelmora
