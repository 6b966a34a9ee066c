/*
 * Keeps one headless game alive across several inputs and turns errors that were only noted into
 * exceptions. `next` hands out the shared sitting, and `start` launches the game in it. Each wait,
 * run or return from the background passes through `run`, whose last step is `throwIfUncaught`.
 */
#include "fuzz/Sitting.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "display/Display.h"
#include "game/app/AppData.h"
#include "services/core/ServicesStore.h"
#include "standins/Sheets.h"
#include "standins/StandIns.h"

namespace pelmora {

namespace {

constexpr int INPUTS_FOR_A_SITTING = 40;

std::optional<Sitting> current;

} // namespace

std::vector<std::pair<std::string, std::string>> namedLines(std::string_view input) {
    std::vector<std::pair<std::string, std::string>> lines;
    // Joining comes before splitting: "a b" followed by a line " c" becomes "a b c", which gives
    // the name "a" and the rest "b c".
    for (const std::string& line : split(replaceAll(std::string(input), "\n ", " "), "\n")) {
        if (const std::size_t space = line.find(' '); space != std::string::npos) {
            lines.emplace_back(line.substr(0, space), line.substr(space + 1));
        }
    }
    return lines;
}

void throwIfUncaught() {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the list is cleared next.
    const std::vector<std::string> noted = problems();
    // Cleared before the throw, so that the next input does not answer for this one's errors.
    clearProblems();
    for (const std::string& problem : noted) {
        if (problem.starts_with("uncaught error")) {
            throw std::runtime_error(problem);
        }
    }
}

Sitting::Sitting() {
    KeyValueStore& services = _storage->openStore("ovdata_pelmora");
    services.set(saved::POLICY_ACCEPTED, true);
    services.set(saved::ADS_CONSENT, false);
    KeyValueStore& save = _storage->openStore(AppData::STORE_NAME);
    save.set("wasPlay", true);
    save.set("maxDoneLevel", 14);
    save.set("sawDiamondTip", true);
    save.set("personId", "Alder");
}

Sitting& Sitting::next() {
    // The 41st call replaces the sitting, and references from earlier calls then dangle.
    if (!current || current->_inputCount == INPUTS_FOR_A_SITTING) {
        current.emplace();
    }
    ++current->_inputCount;
    return *current;
}

void Sitting::end() {
    current.reset();
}

void Sitting::start(GameOptions options) {
    _host.emplace(HeadlessOptions{.storage = _storage});
    _host->web().setInterceptor([this](const WebRequest& request) {
        // The first matching line wins, and an empty name matches every address.
        for (const auto& [part, body] : _answers) {
            if (request.url.find(part) != std::string::npos) {
                return WebRouter::Fate{.answer = WebResponse{200, body}};
            }
        }
        return WebRouter::Fate{};
    });
    _game = make<Main>(options);
    waitForScreen();
}

void Sitting::run(double seconds) {
    _host->standIns().sheets().choose(1);
    _host->run(seconds);
    display().paint();
    throwIfUncaught();
}

void Sitting::comeBackAfter(Milliseconds absence) {
    _host->goToBackground();
    _host->time().moveClock(absence);
    _host->comeToForeground();
    run(0.1);
}

void Sitting::waitForScreen() {
    const bool hasCome = _host->runUntil([] { return app().currentScreen() != nullptr && !app().gate; });
    // Runs before the check below, so an uncaught error is thrown rather than the vaguer "no
    // screen came".
    run(0.1);
    if (!hasCome) {
        throw std::runtime_error("no screen came");
    }
}

} // namespace pelmora
