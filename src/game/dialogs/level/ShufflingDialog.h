#pragma once

#include "game/app/View.h"

namespace pelmora {

class EffectMovie;

/// The banner across the board while it is shuffled. It lives in the board's engine, not among the screen's dialogs.
class ShufflingDialog : public View {
public:
    /// Another shuffle has started: the banner's time begins anew.
    void goOnShowing() { _index = 0; }

    void step() override;
    void destroy() override;

protected:
    void build() override;

private:
    void onDropped();
    void startDestroy();
    void onRemove();
    void show(std::shared_ptr<EffectMovie> movie);
    void fadeText(double alpha) const;

    int _index = 0;
    bool _isLeaving = false;
    std::shared_ptr<EffectMovie> _movie;
    std::shared_ptr<DisplayObject> _text;
};

} // namespace pelmora
