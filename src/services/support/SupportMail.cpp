/*
 * Writes a support mail and hands it to the device's mail composer, or to a mailto link where
 * there is no usable composer. Both ways take their text from compose(), which reads the config
 * and the device at that moment, so OVMobileUtils must be started. chooseProblemAndSend() puts a
 * choice of topics in front and fills in the mail from the PROBLEMS table.
 */
#include "services/support/SupportMail.h"

#include "base/Diagnostics.h"
#include "platform/Settings.h"
#include "platform/native/Device.h"
#include "platform/native/Links.h"
#include "services/OVPurchases.h"
#include "services/core/CallIfSet.h"
#include "services/core/DeviceFacts.h"

#include <fmt/format.h>

#include <array>

namespace pelmora {

namespace {

constexpr std::size_t ROOM_TO_WRITE = 6;
constexpr std::size_t RULE_LENGTH = 34;

// The name is both the option the player sees and the reason in the mail's subject.
struct Problem {
    const char* name;
    const char* description; ///< "{}" stands for the store's payments page.
};

// The order is that of the options on the sheet, and the option number is turned back into an
// index here. "Cancel" is not an entry but is added after the last one.
constexpr auto PROBLEMS = std::to_array<Problem>({
    {"Purchases", "Please describe the problem below. If you haven't received purchased items, please include the "
                  "Transaction ID of your purchase. It's available on {}.\nTransaction ID:"},
    {"Gameplay / Progress",
     "Please describe the problem below. Include the number of the level where you have the problem."},
    {"Bug / Crash", "Please describe the problem below. If possible, include a screenshot of the problem."},
    {"Privacy", "Enter your privacy questions here:"},
});

} // namespace

// The player's part comes first, then six line breaks to write in, the rule and the facts. With
// the title "Support request" and the reason "Privacy", the subject is "Support request", the game
// id, a dash and "Privacy".
Mail SupportMail::compose() const {
    const ServicesConfig& config = OVMobileUtils::config();
    std::string body = description.empty() ? "Please describe your issue" : description;
    body += std::string(ROOM_TO_WRITE, '\n') + std::string(RULE_LENGTH, '-') + "\n" + footerNote + "\n\n";
    body += fmt::format("Game: {}\nGame version: {}\nDevice: {}\nOS: {}\nLanguage: {}\nIAP: {}", config.gameid,
                        config.version, deviceModel().value_or("null"), deviceOs().value_or("null"),
                        nativeServices().device->languageCode(), OVPurchases::isPayingUser());
    // Held back until the end wherever it stands in the data, so that a long error text does not
    // push the short facts out of view.
    std::string errors;
    for (const auto& [key, value] : data) {
        if (key == "Errors") {
            errors = "\n\nErrors: " + value;
        } else {
            body += fmt::format("\n{}: {}", key, value);
        }
    }
    return {platform().settings->supportEmail, title + " " + config.gameid + " - " + reason, body + errors};
}

void SupportMail::send(Callback onSent, Callback onCancelled, Callback onFailed) const {
    MailComposer* composer = nativeServices().mail;
    if (composer == nullptr || !composer->canSendMail()) {
        trace("Email is not supported, use a mailto url");
        sendAsLink();
        return;
    }
    // The handler captures the callbacks but not this: chooseProblemAndSend() sends from a local
    // SupportMail, which may be gone when the composer answers.
    composer->compose(compose(), [onSent = std::move(onSent), onCancelled = std::move(onCancelled),
                                  onFailed = std::move(onFailed)](MailResult result) {
        if (result == MailResult::Sent) {
            callIfSet(onSent);
        } else if (result == MailResult::Cancelled) {
            callIfSet(onCancelled);
        } else if (result == MailResult::Failed) {
            callIfSet(onFailed);
        }
    });
}

void SupportMail::sendAsLink() const {
    nativeServices().links->open(compose().link());
}

void SupportMail::chooseProblemAndSend(const OVMobileUtils::EmailData& data) {
    Alert sheet{.title = "Select your problem", .isCancelable = true};
    for (const Problem& problem : PROBLEMS) {
        sheet.options.emplace_back(problem.name);
    }
    sheet.options.emplace_back("Cancel");
    // The data is copied, since the answer comes after this method has returned.
    showNativeAlert(std::move(sheet), [data](int option) {
        // Option 1 is index 0. "Cancel" is option 5, so index 4, which is past the four problems;
        // an option of 0 wraps round to a huge index and is turned away by the same test.
        const auto index = static_cast<std::size_t>(option - 1);
        // The services may have stopped while the sheet was open, and compose() needs their
        // config.
        if (index >= PROBLEMS.size() || !OVMobileUtils::isStarted()) {
            return;
        }
        const Problem& problem = PROBLEMS[index];
        const SupportMail mail{data, "Support request", problem.name,
                               replaceAll(problem.description, "{}", platform().settings->storePaymentsUrl),
                               "The information below will help us review your issue. Please do not delete it."};
        mail.send();
    });
}

} // namespace pelmora
