#pragma once

#include <memory>

namespace pelmora {

class ApplicationState;
class Picture;

/// The device's application-state service, and the fresh picture that the game owes after a stay in the background.
class GetDextrelApp {
public:
    static ApplicationState& App();

    static void onDeActivate();
    static void onActivate();

    /// Sets the picture that covers the screen while the game is away; null for none.
    static void showBitmapBeforeContextReceived(std::shared_ptr<Picture> bitmap) {
        _overlayBitmapData = std::move(bitmap);
    }

private:
    static inline std::shared_ptr<Picture> _overlayBitmapData;
};

} // namespace pelmora
