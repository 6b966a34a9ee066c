#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// Writes one line to the console.
void trace(std::string_view line);

/// Sends the console's lines elsewhere; an empty function restores standard error.
void setConsole(std::function<void(std::string_view)> console);

/// Notes something that a finished game never does, such as "missing texture: Tile8". The driver lists these.
void noteProblem(std::string problem);

/// The distinct problems of this run, oldest first.
const std::vector<std::string>& problems();
void clearProblems();

/// Receives every error that escapes from a callback into the game. While there is none, errors travel on.
void setUncaughtErrorHandler(std::function<void(std::exception_ptr)> handler);

/// Hands the error being handled to the uncaught-error handler. Call it from a `catch` block.
void reportUncaughtError();

/// The message of an error of any type.
std::string messageOf(const std::exception_ptr& error);

/// Runs a callback under the uncaught-error route, so that the game goes on whatever it throws.
template <class Function>
void guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        reportUncaughtError();
    }
}

} // namespace pelmora
