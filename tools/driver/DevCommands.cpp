/*
 * Opens the two developer dialogs with text from the command, and has a levels file written below
 * the working copy.
 */
#include "base/Text.h"
#include "driver/Driver.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/devtools/LockalLevelsManager.h"
#include "game/devtools/diagnostics/ReportOverlays.h"
#include "host/DiskFolder.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace pelmora {

namespace {

void requireStage() {
    if (app().currentScreen() == nullptr) {
        throw std::runtime_error("no screen shows yet");
    }
}

} // namespace

void Driver::logDialog(Arguments& arguments) {
    // Checked before the text is read, so without a screen this is the error that is told, even
    // when the text is missing too.
    requireStage();
    // A backslash followed by an n, typed as two characters, becomes a line break: a\nb shows as
    // two lines.
    make<DevLogsDialog>(DevLogsDialog::Record{.description = replaceAll(arguments.rest(), "\\n", "\n")});
}

void Driver::bugDialog(Arguments& arguments) {
    requireStage();
    const std::string& playerId = appData().playerId;
    make<BugDialog>(BugDialog::Record{.version = std::to_string(Main::VERSION),
                                      .playerId = playerId.empty() ? std::nullopt : std::optional(playerId),
                                      .name = "Error",
                                      .message = arguments.rest(),
                                      .description = app().getErrorDescription()});
}

void Driver::shuffleLevels(Arguments& /*arguments*/) {
    const std::string& setting = platform().settings->developerWorkingCopy;
    // Without a setting the current directory serves as the working copy; the answer names the
    // resolved file, so the caller sees which one was used.
    DiskFolder workingCopy(setting.empty() ? std::filesystem::current_path() : std::filesystem::path(setting));
    _answer["levels"] = LockalLevelsManager::loadLevelsFromLockal(workingCopy);
    _answer["file"] = workingCopy.resolve(LockalLevelsManager::OUTPUT_PATH).string();
}

} // namespace pelmora
