/*
 * Offers four kinds of problem as buttons and turns the chosen one into a mail to support. The
 * panel is built after a delay, not while the dialog opens. A tap gathers the player's ID and
 * levels, hands them over with the problem's texts, and removes the dialog.
 */
#include "game/dialogs/settings/ContactSupportDialog.h"

#include "game/dialogs/DialogTools.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

// `reason` is both the button's label and a part of the mail, and `top` is the button's place in
// the panel.
struct Problem {
    std::string reason;
    std::string description;
    double top;
};

// Outside iOS the question ends with the store's payments address and a line for the order number.
std::string purchaseQuestion() {
    if (Main::isIOS) {
        return getText(Language::con_supp_mail_descr2_ios);
    }
    return getText(Language::con_supp_mail_descr2_andr) + " " + platform().settings->storePaymentsUrl +
           ".\nStore Order Number:";
}

std::array<Problem, 4> problems() {
    return {{
        {getText(Language::CON_SUP_PROB_1), purchaseQuestion(), 248},
        {getText(Language::CON_SUP_PROB_2), getText(Language::con_supp_mail_descr3), 449},
        {getText(Language::CON_SUP_PROB_3), getText(Language::con_supp_mail_descr4), 650},
        {getText(Language::CON_SUP_PROB_4), getText(Language::con_supp_mail_descr1), 850},
    }};
}

} // namespace

void ContactSupportDialog::build() {
    Dialog::build();
    addDelayedCall(globalClock(), TIME, &ContactSupportDialog::createChoices);
}

void ContactSupportDialog::createChoices() {
    constexpr int BUTTON_WIDTH = 1264;
    createFramedPanel(1360, 1187);
    addTextBlock(*_panel, getText(Language::CONTACT_SUPPORT_TITLE), {centerX(), 156}, BODY_TEXT);
    for (const Problem& problem : problems()) {
        // The problem is captured by value, as the array lives just for this loop and the tap
        // comes later.
        const ButtonHandler onChosen{this, [this, problem] { sendMail(problem.reason, problem.description); }};
        addAnchored(*_panel, ButtonUtil::createContactButton(problem.reason, {}, onChosen, BUTTON_WIDTH),
                    {centerX(), problem.top});
    }
    createCloseButton();
}

void ContactSupportDialog::sendMail(const std::string& reason, const std::string& description) {
    if (!acceptTap()) {
        return;
    }
    const AppData& data = appData();
    const OVMobileUtils::EmailData facts{
        {"Player ID", data.playerId},
        {"Level", std::to_string(data.levelNum == -1 ? data.maxDoneLevel : data.levelNum)},
        {"MaxDoneLevel", std::to_string(data.maxDoneLevel)},
    };
    // The outcomes go to the application and not to this dialog, which is removed right after the
    // call.
    OVMobileUtils::sendSupportEmailNew(
        facts, getText(Language::con_supp_mail_title), reason, description, getText(Language::con_supp_mail_not_delete),
        weakly(&app(), &Application::onNoHaveMail), weakly(&app(), &Application::onMailSendSucc),
        weakly(&app(), &Application::onContactCancel), weakly(&app(), &Application::onMailFailed));
    removeEvent.dispatch();
}

void ContactSupportDialog::startDestroy() {
    // A dialog closed before its delay is over must not build its panel afterwards.
    removeAllDelayedCalls();
    Dialog::startDestroy();
}

} // namespace pelmora
