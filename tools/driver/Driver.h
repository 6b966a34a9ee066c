#pragma once

#include "driver/Arguments.h"
#include "platform/Value.h"

#include <memory>
#include <span>

namespace pelmora {

class HeadlessHost;
class Window;

/// Plays the running game by text commands, as a player would: touches go through the real hit test.
class Driver {
public:
    explicit Driver(HeadlessHost& host);
    ~Driver();

    /// Carries out one command. Throws when it cannot be done.
    Value run(std::string_view line);

    /// The same, with a failure as the answer {"error": "..."}.
    Value answer(std::string_view line);

    /// The commands, a line each.
    static std::string help();

private:
    struct Command {
        const char* name;
        const char* parameters;
        const char* description;
        void (Driver::*run)(Arguments&);
    };

    static std::span<const Command> commands();

    void wait(Arguments& arguments);
    void settle(Arguments& arguments);
    void tap(Arguments& arguments);
    void drag(Arguments& arguments);
    void choose(Arguments& arguments);
    void key(Arguments& arguments);
    void type(Arguments& arguments);
    void background(Arguments& arguments);
    void foreground(Arguments& arguments);
    void clock(Arguments& arguments);
    void network(Arguments& arguments);
    void set(Arguments& arguments);
    void shot(Arguments& arguments);
    void state(Arguments& arguments);
    void logDialog(Arguments& arguments);
    void bugDialog(Arguments& arguments);
    void shuffleLevels(Arguments& arguments);

    void level(Arguments& arguments);
    void map(Arguments& arguments);
    void cell(Arguments& arguments);
    void swap(Arguments& arguments);
    void autoplay(Arguments& arguments);

    /// Null while no level is being played.
    static Value boardRecord();

    /// What is still in motion; empty when nothing is.
    [[nodiscard]] std::string unrest() const;

    HeadlessHost& _host;
    std::unique_ptr<Window> _camera; ///< Made for the first picture.
    Value::Record _answer;
};

} // namespace pelmora
