/*
 * Shows the frame rate and draw call count, counting frames and refreshing the text about once a
 * second.
 */
#include "game/devtools/cheats/FrameStats.h"

#include "display/Display.h"
#include "game/app/AppLayers.h"
#include "game/devtools/DevWidgets.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <fmt/format.h>

namespace pelmora {

void FrameStats::build() {
    View::build();
    createContent(appLayers().fps);
    addShade(*content, {0, 0, 460, 60});
    _text = addPlainText(*content, "FPS", {12, 10}, {.size = 40});
    _since = platform().time->elapsed();
    display().enterFrameEvent.addListener(this, &FrameStats::onFrame);
}

void FrameStats::onFrame() {
    constexpr Milliseconds SECOND = 1000;

    ++_frameCount;
    if (const Milliseconds span = platform().time->elapsed() - _since; span >= SECOND) {
        // Divides by the time that really passed: 90 frames in 1500 ms give 60. The draw count is
        // that of the present list, not an average.
        _text->setText(fmt::format("FPS {:.0f}   draws {}", 1.0 * _frameCount * SECOND / static_cast<double>(span),
                                   display().drawList().calls.size()));
        // The next span starts where this one ended.
        _since += span;
        _frameCount = 0;
    }
}

void FrameStats::destroy() {
    display().enterFrameEvent.removeListeners(this);
    View::destroy();
}

} // namespace pelmora
