/*
 * Owns the devices of a run, publishes them through the global `platform()` and turns outside
 * calls into game events. A step runs due timers and then the display, while input is dispatched
 * at once rather than at the next step. As `platform()` is shared, a second live host would take
 * it over from the first.
 */
#include "host/Host.h"

#include "backend/EmbeddedServers.h"
#include "base/Diagnostics.h"
#include "display/Display.h"
#include "platform/Platform.h"
#include "standins/StandIns.h"

namespace pelmora {

Host::Host(Parts parts) : _parts(std::move(parts)), _web(std::move(_parts.network)) {
    platform() = {.time = _parts.time.get(),
                  .random = _parts.random.get(),
                  .storage = _parts.storage.get(),
                  .web = &_web,
                  .audio = _parts.audio.get(),
                  .graphics = _parts.graphics.get(),
                  .input = &_input,
                  .settings = &_parts.settings};
    _display = make<Display>();
    _standIns = make<StandIns>(StandIns::Host{_parts.languages, _parts.openLink, _parts.keepAwake});
    for (auto& [host, server] : embeddedServers(_parts.storage->database(), _parts.storage->application())) {
        _web.serve(host, std::move(server));
    }

    // The first activation, which reaches the game that is made meanwhile.
    _parts.time->post([this] { setFocus(!_isInBackground); });
}

Host::~Host() {
    releaseParked();
    // Timers go before the objects that their callbacks may use. `platform()` is emptied last,
    // because destructors may still call it.
    _parts.time->clearAllTimeouts();
    _standIns.reset();
    _display.reset();
    releaseParked();
    platform() = {};
}

void Host::step() {
    _parts.time->runDueTimers();
    _display->advance(FRAME_TIME);
}

void Host::point(Pointer::Action action, Point position) {
    guarded([&] { _input.pointerEvent.dispatch({action, position}); });
}

void Host::turnWheel(Point position, double notches) {
    guarded([&] { _input.wheelEvent.dispatch({position, notches}); });
}

void Host::setKey(const std::string& name, bool isDown) {
    guarded([&] {
        if (!isDown) {
            _input.keyUpEvent.dispatch(name);
        } else if (!_standIns->takeKey(name)) {
            _input.keyDownEvent.dispatch(name);
        }
    });
}

void Host::type(const std::string& text) {
    guarded([&] { _input.textEvent.dispatch(text); });
}

void Host::setFocus(bool hasFocus) {
    // The new state is stored before the event goes out, and a repeated one sends nothing.
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        guarded([&] { (hasFocus ? _input.focusReceivedEvent : _input.focusLostEvent).dispatch(); });
    }
}

void Host::goToBackground() {
    setFocus(false);
    if (!std::exchange(_isInBackground, true)) {
        guarded([this] { _input.backgroundEvent.dispatch(); });
    }
}

void Host::comeToForeground() {
    if (std::exchange(_isInBackground, false)) {
        guarded([this] { _input.foregroundEvent.dispatch(); });
    }
    // Focus returns last, the reverse of leaving, where it is lost first.
    setFocus(true);
}

} // namespace pelmora
