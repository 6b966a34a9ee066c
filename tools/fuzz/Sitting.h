#pragma once

#include "game/app/AppContext.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "headless/HeadlessHost.h"

namespace pelmora {

/// The lines of an input, each split at its first space. A line that begins with a space goes on from the one above.
std::vector<std::pair<std::string, std::string>> namedLines(std::string_view input);

/// Throws when an error has escaped from the game. A missing picture or text is no fault: data may name anything.
void throwIfUncaught();

/// A run of the whole game, by a player who is past the first levels and says yes to everything.
///
/// A start costs as much as dozens of inputs, so several share a sitting, and only its first one meets the start-up.
class Sitting {
public:
    Sitting();

    /// The sitting for one more input.
    static Sitting& next();
    static void end();

    MemoryStorage& storage() { return *_storage; }

    /// A request whose address holds the name of one of the input's lines gets the rest of that line as its answer.
    void answerWith(std::string_view input) { _answers = namedLines(input); }

    /// Starts the game and goes to a screen, unless the game runs already.
    template <class ScreenType>
    void startOn(GameOptions options = {}) {
        if (!_game) {
            start(options);
            app().changeScreen<ScreenType>();
            waitForScreen();
        }
    }

    void run(double seconds);
    void comeBackAfter(Milliseconds absence);

private:
    void start(GameOptions options);
    void waitForScreen();

    int _inputCount = 0;
    const std::shared_ptr<MemoryStorage> _storage = std::make_shared<MemoryStorage>();
    std::vector<std::pair<std::string, std::string>> _answers;
    std::optional<HeadlessHost> _host;
    std::shared_ptr<Main> _game;
};

} // namespace pelmora
