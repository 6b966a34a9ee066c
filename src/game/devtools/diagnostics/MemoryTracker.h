#pragma once

#include "base/EventSender.h"

#include <list>
#include <optional>
#include <string>

namespace pelmora {

class Display;
class TextField;
class Tracked;

/// A second object has come under a label that only one may carry.
struct MemoryTrackerEvent {
    static constexpr const char* INSTANCE_EXISTS = "MemoryTrackerEvent_INSTANCE_EXISTS_EVENT";
    std::string instanceClass;
};

/// A report has been written.
struct MemoryTrackerGCEvent {
    static constexpr const char* GC_COMPLETE = "MemoryTrackerGCEvent::GC_COMPLETE";
    int objectsCount = 0;
};

/// Lists the objects that outlive their use. It keeps none of them alive: each leaves the list as it is freed.
class MemoryTracker {
public:
    MemoryTracker() = delete;

    static inline EventSender<void, MemoryTrackerEvent> instanceExistsEvent{nullptr};
    static inline EventSender<void, MemoryTrackerGCEvent> gcCompleteEvent{nullptr};

    /// Tracking an object again replaces its label.
    static void track(Tracked& obj, std::string label);
    /// For a single-instance object: empties the label of the first entry that carries it.
    static void clearInstance(const Tracked& obj, std::string_view label);

    /// Waits a few frames, for what is parked to be freed, and then writes the report. It needs a stage.
    static void gcAndCheck();

    // Both are held weakly.
    static std::shared_ptr<Display> stage() { return _stage.lock(); }
    static void setStage(std::weak_ptr<Display> stage) { _stage = std::move(stage); }
    /// A text that gets the report's lines as well as the console.
    static void setDebugTextField(std::weak_ptr<TextField> field) { _debug = std::move(field); }

private:
    friend class Tracked;

    struct Entry {
        const Tracked* object;
        std::string label;
    };

    static void onFrame();
    static void report();
    static void writeLine(const std::string& line);

    static inline std::list<Entry> _tracking;
    static inline std::weak_ptr<Display> _stage;
    static inline std::weak_ptr<TextField> _debug;
    static inline int _count = 0;
};

/// What the memory tracker can follow: a base, or a token that lives as long as the thing it stands for.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    [[nodiscard]] virtual bool isSingleInstance() const { return false; }

private:
    friend class MemoryTracker;

    std::optional<std::list<MemoryTracker::Entry>::iterator> _entry;
};

} // namespace pelmora
