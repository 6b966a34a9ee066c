/*
 * Turns exceptions into records, stores them through ParseDB and asks the player whether error
 * data may be collected. A record passes through report, which drops repeats and, with the
 * player's consent, queues it in the save while there is no connection. The question waits for the
 * texts to load, and its answer is saved before listeners hear of it. A crash left over from an
 * earlier launch takes a path of its own, without the check for repeats.
 */
#include "game/app/lifecycle/ErrorReporter.h"

#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Log.h"
#include "game/app/Main.h"
#include "game/cloud/ParseDB.h"
#include "game/screens/Screen.h"
#include "game/ui/Dialog.h"
#include "game/ui/Language.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "platform/native/Device.h"
#include "platform/native/NativeServices.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

constexpr std::size_t MAX_OFFLINE_ERRORS = 10;
constexpr Milliseconds MAX_CRASH_AGE = Milliseconds{7} * 24 * 60 * 60 * 1000;
constexpr int ALLOW_OPTION = 1;
constexpr const char* GPU_PROFILE = "gles2";

bool contains(const std::vector<ErrorRecord>& errors, const ErrorRecord& error) {
    return std::ranges::find(errors, error) != errors.end();
}

void keepForLater(const ErrorRecord& error) {
    std::vector<ErrorRecord>& queue = appData().localErrorsVector;
    queue.push_back(error);
    if (queue.size() > MAX_OFFLINE_ERRORS) {
        // Only the newest ten stay: an eleventh record pushes out the oldest.
        queue.erase(queue.begin(), queue.end() - MAX_OFFLINE_ERRORS);
    }
    appData().write();
}

} // namespace

ErrorRecord ErrorReporter::recordOf(const std::exception_ptr& error) {
    // An exception_ptr cannot be looked into directly, so the error is thrown again and sorted by
    // the handlers.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // Here typeid sees the object's real class, so a std::runtime_error is reported under that
        // name and not as std::exception.
        return {.message = exception.what(), .name = classNameOf(typeid(exception))};
    } catch (const ErrorEvent& event) {
        return {fmt::format("ErrorEvent.type = {}    ErrorEvent.text = {}", event.type, event.text), event.errorId,
                "Error"};
    } catch (...) {
        return {.message = messageOf(error), .name = "Error"};
    }
}

void ErrorReporter::traceHandlingFailure(std::string_view where) {
    // This must be called from within a catch block. Elsewhere std::current_exception() is null,
    // and rethrowing null is undefined.
    const ErrorRecord error = recordOf(std::current_exception());
    trace(fmt::format("m:===>>>>>>>>>>>>> ERROR IN <{}> ERROR HANDLING: {}   {}   {}", where, error.message, error.name,
                      error.stack));
}

std::string ErrorReporter::describeSituation() {
    std::vector<std::string> items;
    if (const Screen* screen = app().currentScreen()) {
        items.push_back("screen=" + classNameOf(typeid(*screen)));
        if (screen->name == ScreenNames::LEVEL_SCREEN) {
            items.push_back(fmt::format("levelNum={}", appData().levelNum));
        }
        for (const auto& dialog : screen->dialogs()) {
            const Dialog& open = *dialog;
            items.push_back("dialog=" + classNameOf(typeid(open)));
        }
    }
    // An error may come before the save is there, so its facts are added only when it is. With no
    // screen, save or device model, the result is just "profile=gles2".
    if (app().data) {
        items.push_back(fmt::format("wasAnyPurchase={}", appData().wasAnyPurchase));
        items.push_back(fmt::format("maxLevel={}", appData().maxDoneLevel));
    }
    if (const auto model = OVMobileUtils::getDeviceModel()) {
        items.push_back("deviceModel=" + *model);
    }
    items.push_back(fmt::format("profile={}", GPU_PROFILE));
    return fmt::format("{}", fmt::join(items, "&"));
}

void ErrorReporter::reportPreviousCrash() {
    CrashReports* reports = platform().native->crashReports;
    // A platform without crash reports has a null pointer here, which is treated like having no
    // report.
    const auto crash = reports != nullptr ? reports->takePendingReport() : std::nullopt;
    if (!crash) {
        return;
    }
    trace("PREVIOUS DEVICE CRASH");
    trace("--- name: " + crash->name);
    trace("--- reason: " + crash->reason);
    trace("--- report: " + crash->report);
    // The trace above shows a crash of any age, but only one younger than seven days, 604800000
    // ms, is stored.
    if (crash->timestamp > platform().time->now() - MAX_CRASH_AGE) {
        ParseDB::instance().saveErrorData(Main::VERSION, crash->name + "\n" + crash->reason, ParseDB::NO_ERROR_ID,
                                          "Device crash on previous launch", crash->report);
    }
}

void ErrorReporter::askOnce() {
    // The alert needs loaded texts. Until then the request is only remembered, and onTextsLoaded
    // asks again.
    if (!Language::isLoaded()) {
        _isQuestionWaiting = true;
        return;
    }
    // The exchange marks the question as shown and gives the earlier value, so the first undecided
    // call goes on and later ones stop here. It is not reached once the player has decided.
    if (appData().hasPlayerDecidedConcerningErrorDataCollecting ||
        std::exchange(appData().wasDecisionDialogShown, true)) {
        return;
    }
    OVMobileUtils::showAlert(getText(Language::MSG_LOG_ERRORS_MESSAGE), getText(Language::MSG_LOG_ERRORS_TITLE),
                             getText(Language::MSG_LOG_ERRORS_ALLOW), getText(Language::MSG_LOG_ERRORS_DENY),
                             weakly(this, &ErrorReporter::onAnswer));
}

void ErrorReporter::onTextsLoaded() {
    if (std::exchange(_isQuestionWaiting, false)) {
        askOnce();
    }
}

void ErrorReporter::onAnswer(int option) {
    // Any option but 1 counts as a refusal. Either way the decision is recorded, so askOnce does
    // not ask again.
    const bool isAllowed = option == ALLOW_OPTION;
    appData().isPlayerAllowingErrorDataCollecting = isAllowed;
    appData().hasPlayerDecidedConcerningErrorDataCollecting = true;
    appData().write();
    ParseDB::instance().updatePlayer({{"allowedErrorsCollecting", isAllowed}});
    app().onPlayerDecidedWithSavingErrorData.dispatch();
    // The listeners are removed after the one answer they waited for.
    app().onPlayerDecidedWithSavingErrorData.removeAllListeners();
}

void ErrorReporter::report(const ErrorRecord& error) {
    try {
        // A record is a repeat if it is still queued in the save or was already reported by this
        // object.
        if (contains(appData().localErrorsVector, error) || contains(_uniqueErrorsVector, error)) {
            return;
        }
        ParseDB::instance().saveErrorData(Main::VERSION, error.message, error.id, error.name, error.stack);
        // The record is remembered only after saveErrorData returns, so if that call throws, the
        // same error can be reported again.
        _uniqueErrorsVector.push_back(error);
        if (appData().isPlayerAllowingErrorDataCollecting && !OVMobileUtils::hasInternetConnection()) {
            keepForLater(error);
        }
    } catch (...) {
        // A failure while reporting is traced and goes no further, so it does not become a new
        // error for the caller.
        traceHandlingFailure("Application");
    }
}

} // namespace pelmora
