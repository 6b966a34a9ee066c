#pragma once

#include "base/Object.h"
#include "game/app/save/SavedData.h"

#include <exception>

namespace pelmora {

/// A failure that a service announced and nobody listened to. Thrown, it is reported like any error.
struct ErrorEvent {
    std::string type;
    std::string text;
    int errorId = 0;
};

/// Hands each distinct error to the cloud once, and asks the player whether it may be sent.
class ErrorReporter : public Object {
public:
    /// Whatever was thrown, as a record.
    static ErrorRecord recordOf(const std::exception_ptr& error);

    /// For the `catch` block around the handling of an error: a second one is only written down.
    static void traceHandlingFailure(std::string_view where);

    static std::string describeSituation();
    static void reportPreviousCrash();

    void askOnce();
    void onTextsLoaded();
    void report(const ErrorRecord& error);

private:
    void onAnswer(int option);

    std::vector<ErrorRecord> _uniqueErrorsVector;
    bool _isQuestionWaiting = false;
};

} // namespace pelmora
