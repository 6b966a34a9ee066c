/*
 * Runs the real game on a headless host and carries a test through starts, restarts and the final
 * check for problems. The storage and the start time belong to the fixture and outlive each host,
 * which is how a restarted game finds its saves and a clock that runs on. The host is made on
 * first use from the fixture's fields, so changes to those count only before that.
 */
#include "support/GameTest.h"

#include "services/core/ServicesStore.h"
#include "standins/StandIns.h"

namespace pelmora {

std::optional<std::string> PatchedInstall::read(const std::string& path) const {
    const auto patch = patches.find(path);
    // An entry that holds no content returns nothing instead of falling back to the disk, and so
    // hides a file that exists.
    return patch == patches.end() ? DiskFolder::read(path) : patch->second;
}

void GameTest::TearDown() {
    // Comes before the check, so that problems noted while the game ends count as well.
    shutDown();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
    if (HasFailure()) {
        fmt::print("The console:\n{}\n", fmt::join(console.lines, "\n"));
    }
}

HeadlessHost& GameTest::host() {
    if (!_host) {
        _host = std::make_unique<HeadlessHost>(
            HeadlessOptions{width, height, seed, startTime, language, settings, storage, makeNetwork()});
        _host->web().setInterceptor([this](const WebRequest& request) {
            requests.push_back(request);
            return interceptor ? interceptor(request) : WebRouter::Fate{};
        });
    }
    return *_host;
}

void GameTest::launch(Privacy privacy) {
    if (privacy == Privacy::Accepted) {
        MemoryStore& store = storage->openStore("ovdata_pelmora");
        store.set(saved::POLICY_ACCEPTED, true);
        store.set(saved::ADS_CONSENT, false);
        // The answers must count as flushed, or a shutdown would drop them with the other
        // unflushed data.
        store.flushed = store.data();
    }
    host();
    _game = make<Main>(gameOptions);
}

void GameTest::boot(Privacy privacy) {
    launch(privacy);
    waitForScreen();
}

void GameTest::shutDown() {
    // The game goes before the host it runs on, and the clock is read while the host still exists.
    _game = nullptr;
    if (_host) {
        startTime = _host->time().now();
        _host = nullptr;
    }
    storage->forgetUnflushed();
}

void GameTest::restart() {
    shutDown();
    // `NotAccepted` writes nothing to the store, so answers that were flushed earlier still hold.
    boot(Privacy::NotAccepted);
}

void GameTest::waitForScreen() {
    const auto isShown = [] { return app().currentScreen() != nullptr && !app().gate; };
    // A failed start also ends the wait, and its message is then thrown.
    host().runUntil([&] { return isShown() || _game->failure(); });
    if (!isShown()) {
        throw std::runtime_error(_game->failure().value_or("no screen came"));
    }
}

Screen& GameTest::screen() {
    if (app().currentScreen() == nullptr) {
        throw std::runtime_error("there is no screen");
    }
    return *app().currentScreen();
}

void GameTest::tap(const DisplayObject& object) {
    host().tap(object.getBounds(nullptr).center());
}

const Sheet* GameTest::sheet() {
    return host().standIns().sheets().current();
}

void GameTest::choose(int option) {
    if (!host().standIns().sheets().choose(option)) {
        throw std::runtime_error(fmt::format("no open sheet has an option {}", option));
    }
    host().runFrames(1);
}

std::vector<WebRequest> GameTest::requestsTo(std::string_view part) const {
    std::vector<WebRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [part](const WebRequest& request) { return request.url.find(part) != std::string::npos; });
    return found;
}

bool GameTest::hasPlayed(std::string_view soundClass) {
    return std::ranges::count(host().audio().played, fmt::format("assets/sounds/{}.ogg", soundClass)) > 0;
}

std::vector<std::string> GameTest::takeProblems() {
    auto noted = problems();
    clearProblems();
    return noted;
}

} // namespace pelmora
