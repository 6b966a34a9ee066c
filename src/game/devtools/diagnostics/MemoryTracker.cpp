/*
 * Keeps a list of tracked objects with their labels and, on request, reports which of them still
 * exist. An object holds the iterator of its own entry and erases it in its destructor, so what
 * remains in the list is alive. A check runs from gcAndCheck() through a few calls of onFrame() to
 * a delayed report().
 */
#include "game/devtools/diagnostics/MemoryTracker.h"

#include "base/Diagnostics.h"
#include "display/Display.h"
#include "display/text/TextField.h"
#include "game/app/Log.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr int PASS_FRAMES = 3;
constexpr Milliseconds REPORT_DELAY = 40;
constexpr std::size_t RULE_LENGTH = 49;

} // namespace

Tracked::~Tracked() {
    // Empty if the object was never tracked. List iterators stay valid while other entries come
    // and go, so the stored one still points to this object's entry.
    if (_entry) {
        MemoryTracker::_tracking.erase(*_entry);
    }
}

void MemoryTracker::track(Tracked& obj, std::string label) {
    if (obj.isSingleInstance() && std::ranges::find(_tracking, label, &Entry::label) != _tracking.end()) {
        instanceExistsEvent.dispatch({label});
        // Blanks the label of the earlier entry but leaves the entry listed, because that object
        // still exists.
        clearInstance(obj, label);
    }
    if (obj._entry) {
        (*obj._entry)->label = std::move(label);
    } else {
        obj._entry = _tracking.insert(_tracking.end(), {&obj, std::move(label)});
    }
}

void MemoryTracker::clearInstance(const Tracked& obj, std::string_view label) {
    if (!obj.isSingleInstance()) {
        return;
    }
    if (const auto entry = std::ranges::find(_tracking, label, &Entry::label); entry != _tracking.end()) {
        entry->label.clear();
    }
}

void MemoryTracker::gcAndCheck() {
    if (!stage()) {
        writeLine("Please set the Stage reference in MemoryTracker.stage before calling this");
        return;
    }
    _count = 0;
    stage()->enterFrameEvent.addListener(&MemoryTracker::onFrame);
}

void MemoryTracker::onFrame() {
    // The count starts at 0, so the third frame ends the waiting.
    if (++_count == PASS_FRAMES) {
        display().enterFrameEvent.removeListener(&MemoryTracker::onFrame);
        platform().time->setTimeout(REPORT_DELAY, &MemoryTracker::report);
    }
}

void MemoryTracker::report() {
    const std::string rule(RULE_LENGTH, '-');
    writeLine(rule);
    writeLine("Remaining references in the MemoryTracker:");
    for (const auto& [object, label] : _tracking) {
        // Tracked has virtual methods, so typeid gives the class of the actual object, not of the
        // base.
        writeLine(fmt::format("  Found reference to {}, label:'{}'", classNameOf(typeid(*object)), label));
    }
    writeLine(fmt::format("Count:{}", _tracking.size()));
    writeLine(rule);
    gcCompleteEvent.dispatch({static_cast<int>(_tracking.size())});
}

void MemoryTracker::writeLine(const std::string& line) {
    trace(line);
    // The text may have been freed meanwhile; the line then goes to the trace only.
    if (const auto field = _debug.lock()) {
        field->setText(field->text() + line + "\n");
    }
}

} // namespace pelmora
