/*
 * Builds a host from simulated parts and drives it frame by frame. Every helper that lets time
 * pass ends up in `runFrames`, which moves the clock and then steps the host. Input is sent
 * between frames, so the game has a frame to react before the next event.
 */
#include "headless/HeadlessHost.h"

#include "host/HostPicture.h"
#include "platform/Platform.h"

#include <cmath>

namespace pelmora {

namespace {

class HeadlessGraphics : public Graphics {
public:
    HeadlessGraphics(int width, int height) : _width(width), _height(height) {}

    [[nodiscard]] int surfaceWidth() const override { return _width; }
    [[nodiscard]] int surfaceHeight() const override { return _height; }
    std::shared_ptr<Picture> decodePicture(std::string bytes) override {
        return HostPicture::fromFile(std::move(bytes));
    }
    std::shared_ptr<Picture> createPicture(Bitmap bitmap) override {
        return HostPicture::fromBitmap(std::move(bitmap));
    }

    void decodePictureLater(std::string bytes, PictureHandler onDecoded) override {
        // The picture is decoded right away; only the handler is put off, through the time queue.
        platform().time->post([picture = decodePicture(std::move(bytes)), onDecoded] { onDecoded(picture); });
    }

private:
    int _width;
    int _height;
};

Host::Parts partsFor(HeadlessOptions options, const std::shared_ptr<std::vector<std::string>>& openedLinks) {
    // A storage from an earlier host drops what it never flushed. This must come before the
    // pointer is moved into the parts.
    if (auto* memory = dynamic_cast<MemoryStorage*>(options.storage.get())) {
        memory->forgetUnflushed();
    }
    Host::Parts parts;
    parts.settings = std::move(options.settings);
    parts.time = std::make_unique<SimulatedTime>(options.now);
    parts.random = std::make_unique<Random>(options.seed);
    parts.storage = options.storage ? std::move(options.storage) : std::make_shared<MemoryStorage>();
    parts.network = std::move(options.network);
    parts.audio = std::make_unique<SilentAudio>();
    parts.graphics = std::make_unique<HeadlessGraphics>(options.width, options.height);
    parts.languages = {options.language};
    parts.openLink = [openedLinks](const std::string& address) {
        openedLinks->push_back(address);
        return true;
    };
    return parts;
}

int framesIn(double seconds) {
    // Rounded, since a quotient just under a whole number would otherwise lose a frame.
    return toInt(std::round(seconds / FRAME_TIME));
}

} // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : HeadlessHost(std::move(options), std::make_shared<std::vector<std::string>>()) {}

// The base is built before the member, so `partsFor` copies the pointer and only then is it moved;
// the link callback and `openedLinks()` share one list.
HeadlessHost::HeadlessHost(HeadlessOptions options, std::shared_ptr<std::vector<std::string>> openedLinks)
    : Host(partsFor(std::move(options), openedLinks)), _openedLinks(std::move(openedLinks)) {}

void HeadlessHost::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock goes first, so timers due at the new moment run in this same step.
        time().passFrame();
        step();
    }
}

void HeadlessHost::run(double seconds) {
    runFrames(framesIn(seconds));
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Tested before the first frame and after the last: a limit of 2 frames allows 3 tests.
    for (int framesLeft = framesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        runFrames(1);
    }
    return true;
}

void HeadlessHost::tap(Point place) {
    drag(place, place, 0);
}

void HeadlessHost::drag(Point from, Point to, int frames) {
    point(Pointer::Action::Down, from);
    runFrames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames the first move covers a tenth of the way and the last lands on `to`. With
        // 0 the loop, and so the division, is skipped.
        point(Pointer::Action::Move, from + (to - from) * (static_cast<double>(frame) / frames));
        runFrames(1);
    }
    point(Pointer::Action::Up, to);
    runFrames(1);
}

void HeadlessHost::pressKey(const std::string& name) {
    setKey(name, true);
    runFrames(1);
    setKey(name, false);
}

} // namespace pelmora
