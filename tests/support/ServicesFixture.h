/*
 * Runs the services on a headless host without the game, and can restart them as a device would.
 * Storage, settings, web answers and the request list belong to the fixture and pass from one host
 * to the next, while `boot()` replaces the host itself. `init()` needs a booted host, because it
 * hands over the display's overlay; `start()` does both and then lets some frames run.
 */
#pragma once

#include "display/Display.h"
#include "headless/HeadlessHost.h"
#include "services/OVMobileUtils.h"
#include "services/OVPurchases.h"
#include "services/core/WallClock.h"
#include "standins/Sheets.h"
#include "standins/StandIns.h"
#include "support/ConsoleRecorder.h"

#include <gmock/gmock.h>

namespace pelmora {

/// The services on a headless host with its stand-ins, without the game.
class ServicesFixture : public testing::Test {
protected:
    static constexpr Milliseconds INSTALL_TIME = 1'750'068'000'000; // 2025-06-16 10:00 UTC.

    // The services were given the address of `config`, so they shut down before the fixture's
    // members go.
    void TearDown() override { OVMobileUtils::shutdown(); }

    /// Ends the running game, if any, as a killed process would end, and starts the device again.
    void boot(HeadlessOptions options = {}) {
        OVMobileUtils::shutdown();
        // Reads the old host's clock, so this must come before the reset. The first boot has no
        // host and starts at the install time.
        options.now = host ? host->time().now() : INSTALL_TIME;
        options.storage = storage;
        options.settings = settings;
        // Ends the old host before the new one is built; the assignment alone would keep both
        // alive for a moment.
        host.reset();
        host = std::make_unique<HeadlessHost>(std::move(options));
        host->web().setInterceptor([this](const WebRequest& request) {
            requests.push_back(request.url);
            // The whole address must match a key in `files`; any other request is left to the
            // default fate.
            const auto found = files.find(request.url);
            return found != files.end() ? WebRouter::Fate{.answer = found->second} : WebRouter::Fate{};
        });
    }

    void init() { OVMobileUtils::init(&display().overlay(), &config, onUpdate); }

    /// A start, or a restart, with everything that follows by itself.
    void start() {
        boot();
        init();
        settle();
    }

    void settle() { host->runFrames(10); }
    void pass(Milliseconds time) { host->time().moveClock(time); }

    void stayAway(Milliseconds time) {
        // The time passes while the app is in the background, so the services see the whole
        // absence at once when it returns.
        host->goToBackground();
        pass(time);
        host->comeToForeground();
        settle();
    }

    void configure(std::string_view json) {
        OVMobileUtils::setRemoteConfig(valueFromJson(json).value());
        settle();
    }

    StandIns& standIns() { return host->standIns(); }
    const Sheet* sheet() { return standIns().sheets().current(); }
    std::string sheetTitle() { return sheet() != nullptr ? sheet()->title : ""; }

    void choose(int option) {
        EXPECT_TRUE(standIns().sheets().choose(option));
        settle();
    }

    MemoryStore& store() { return storage->openStore("ovdata_pelmora"); }

    /// What has reached the device.
    Value onDisk(const std::string& key) { return Value(store().flushed)[key]; }

    ConsoleRecorder console;
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    Settings settings;
    ServicesConfig config{.gameid = "pelmora",
                          .googleid = "invalid.pelmora.game",
                          .androidlicensekey = "key",
                          .version = 150,
                          .iapids = {"pm_pack1", "pm_pack2", "pm_starter"}};
    OVMobileUtils::UpdateHandler onUpdate;
    std::map<std::string, WebResponse> files; ///< The web, by address.
    // Addresses in the order they were requested. A boot does not clear them, so counts run on
    // across restarts.
    std::vector<std::string> requests;
    // Declared last and so destroyed first, while the storage, files and request list that it uses
    // still exist.
    std::unique_ptr<HeadlessHost> host;
};

} // namespace pelmora
