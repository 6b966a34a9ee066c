/*
 * Puts a picture over the screen when the game leaves the foreground, and lifts it some time after
 * the return, together with a request for a redraw.
 */
#include "game/app/lifecycle/GetDextrelApp.h"

#include "display/Display.h"
#include "platform/Platform.h"
#include "platform/native/Device.h"
#include "platform/native/NativeServices.h"

namespace pelmora {

namespace {

constexpr double REDRAW_DELAY = 2;

} // namespace

ApplicationState& GetDextrelApp::App() {
    return *platform().native->applicationState;
}

void GetDextrelApp::onDeActivate() {
    if (_overlayBitmapData) {
        App().addOverlay(_overlayBitmapData);
    }
}

void GetDextrelApp::onActivate() {
    globalClock().delayCall(REDRAW_DELAY, [] {
        display().requestRedraw();
        // Looked at when the delay ends, not when it starts.
        if (_overlayBitmapData) {
            App().removeOverlay();
        }
    });
}

} // namespace pelmora
