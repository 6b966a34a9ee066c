#pragma once

#include "headless/MemoryStorage.h"
#include "headless/SilentAudio.h"
#include "headless/SimulatedTime.h"
#include "host/Host.h"

namespace pelmora {

struct HeadlessOptions {
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    Milliseconds now = 1'750'068'000'000; ///< 2025-06-16 10:00 UTC.
    std::string language = "en";
    Settings settings;
    std::shared_ptr<HostStorage> storage; ///< A new `MemoryStorage` when null.
    std::unique_ptr<Web> network;         ///< For addresses that no embedded server has; may be null.
};

/// A host with no window, no sound and simulated time: a whole game runs on it repeatably and far faster than real
/// time.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options = {});

    void runFrames(int count);
    void run(double seconds);

    /// Runs until the condition holds, and tells whether it did within the limit.
    bool runUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// A finger goes down, rests for a frame and is lifted; one more frame follows.
    void tap(Point place);
    void drag(Point from, Point to, int frames = 10);
    void pressKey(const std::string& name);

    SimulatedTime& time() { return static_cast<SimulatedTime&>(*parts().time); }
    SilentAudio& audio() { return static_cast<SilentAudio&>(*parts().audio); }

    /// The web and mail addresses that the game has opened.
    [[nodiscard]] const std::vector<std::string>& openedLinks() const { return *_openedLinks; }

private:
    HeadlessHost(HeadlessOptions options, std::shared_ptr<std::vector<std::string>> openedLinks);

    std::shared_ptr<std::vector<std::string>> _openedLinks;
};

} // namespace pelmora
