/*
 * Keeps the console, the problem list and the uncaught-error handler as state of the whole
 * program. An error caught by `guarded` reaches `reportUncaughtError`, which turns it into text
 * with `messageOf`, notes it as a problem and then calls the handler.
 */
#include "base/Diagnostics.h"

#include <algorithm>
#include <cstdio>

namespace pelmora {

namespace {

constexpr std::size_t MAX_PROBLEMS = 500;

std::function<void(std::string_view)> currentConsole;
std::function<void(std::exception_ptr)> uncaughtErrorHandler;
std::vector<std::string> notedProblems;

} // namespace

void trace(std::string_view line) {
    if (currentConsole) {
        currentConsole(line);
    } else {
        // A view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void setConsole(std::function<void(std::string_view)> console) {
    currentConsole = std::move(console);
}

void noteProblem(std::string problem) {
    // Once 500 problems are held, new ones are dropped and the oldest stay, which also bounds this
    // linear search.
    if (notedProblems.size() < MAX_PROBLEMS && std::ranges::find(notedProblems, problem) == notedProblems.end()) {
        notedProblems.push_back(std::move(problem));
    }
}

const std::vector<std::string>& problems() {
    return notedProblems;
}

void clearProblems() {
    notedProblems.clear();
}

void setUncaughtErrorHandler(std::function<void(std::exception_ptr)> handler) {
    uncaughtErrorHandler = std::move(handler);
}

void reportUncaughtError() {
    if (!uncaughtErrorHandler) {
        // Sends the current error on to the next `catch`. With no error being handled, this ends
        // the program.
        throw;
    }
    const auto error = std::current_exception();
    noteProblem("uncaught error: " + messageOf(error));
    uncaughtErrorHandler(error);
}

std::string messageOf(const std::exception_ptr& error) {
    try {
        // Throwing the error again lets the clauses below sort it by type. The pointer must not be
        // null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (int number) {
        return std::to_string(number);
    } catch (...) {
        return "unknown error";
    }
}

} // namespace pelmora
