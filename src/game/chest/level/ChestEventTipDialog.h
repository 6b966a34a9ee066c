#pragma once

#include "game/app/View.h"

namespace pelmora {

/// The banner that slides over the top of an event level's board and tells whether this is the first try.
class ChestEventTipDialog : public View {
public:
    /// Does nothing outside chest mode. The banner belongs to the board, and goes with it.
    static void show();

    /// The banner shown last, while it lasts.
    static std::shared_ptr<ChestEventTipDialog> lastShown() { return _lastShown.lock(); }

    /// Where the banner stands; it moves by this.
    [[nodiscard]] double y() const { return content->y(); }
    void setY(double y) { content->setY(y); }

    void destroy() override;

protected:
    void build() override;

private:
    void slideIn();
    void onArrived();

    static inline std::weak_ptr<ChestEventTipDialog> _lastShown;
};

} // namespace pelmora
