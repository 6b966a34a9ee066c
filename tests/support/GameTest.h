#pragma once

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/screens/Screen.h"
#include "headless/HeadlessHost.h"
#include "standins/Sheets.h"
#include "support/ConsoleRecorder.h"

#include <gmock/gmock.h>

namespace pelmora {

/// The install folder with the built assets, in which a test may replace or hide files.
class PatchedInstall : public DiskFolder {
public:
    /// A file without content is missing.
    std::map<std::string, std::optional<std::string>> patches;

    PatchedInstall() : DiskFolder(programFile().parent_path()) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& path) const override;
};

/// The real game on a headless host. A test fails when its game notes a problem, such as a missing picture or an
/// uncaught error; one that provokes a problem calls `takeProblems()`.
///
///     TEST_F(ShopTest, SellsDiamonds) {
///         boot();
///         const auto shop = screen().openDialog<DiamondsDialog>();
///         run(1);
class GameTest : public testing::Test {
protected:
    /// `Accepted` starts as a player who has answered both the privacy and the ad question, so that no sheet shows.
    enum class Privacy { Accepted, NotAccepted };

    // What the next start finds. The storage lasts for the whole test, and the clock runs on across a restart.
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    Milliseconds startTime = HeadlessOptions().now;
    std::string language = "en";
    Settings settings;
    GameOptions gameOptions;
    const std::shared_ptr<PatchedInstall> install = std::make_shared<PatchedInstall>();
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>(install);

    ConsoleRecorder console;

    /// Every request that the game has sent, and a way to decide the fate of the next ones.
    std::vector<WebRequest> requests;
    WebRouter::Interceptor interceptor;

    void TearDown() override;

    /// The network of the next host, for addresses that no embedded server has.
    virtual std::unique_ptr<Web> makeNetwork() { return nullptr; }

    /// Made on first use, so that a test can prepare it before the game starts.
    HeadlessHost& host();

    /// Starts the game and runs no frame.
    void launch(Privacy privacy = Privacy::Accepted);

    /// Starts the game and runs it until the main menu shows and the gate has gone.
    void boot(Privacy privacy = Privacy::Accepted);

    /// Ends the game and its host as the end of a process does: what was not flushed is lost.
    void shutDown();

    /// Shuts down and boots again, with the privacy questions as the player left them.
    void restart();

    void run(double seconds) { host().run(seconds); }

    /// Runs until a screen shows and no gate is up.
    void waitForScreen();

    template <class ScreenType, class... Args>
    ScreenType& goTo(Args&&... args) {
        app().changeScreen<ScreenType>(std::forward<Args>(args)...);
        waitForScreen();
        return dynamic_cast<ScreenType&>(screen());
    }

    /// The current screen. Throws when there is none.
    static Screen& screen();

    /// Touches the middle of an object, through the real hit test.
    void tap(const DisplayObject& object);

    /// The open system sheet, or null, and the choice of one of its options, from 1.
    const Sheet* sheet();
    void choose(int option);

    /// The player's store; its `flushed` is what the device holds.
    MemoryStore& saveStore() { return storage->openStore(AppData::STORE_NAME); }

    /// The requests whose address contains a text.
    [[nodiscard]] std::vector<WebRequest> requestsTo(std::string_view part) const;

    /// Whether a sound class, such as "BuyS", is among the latest sounds.
    bool hasPlayed(std::string_view soundClass);

    /// The problems noted so far, which then no longer fail the test.
    static std::vector<std::string> takeProblems();

private:
    std::unique_ptr<HeadlessHost> _host;
    std::shared_ptr<Main> _game;
};

} // namespace pelmora
