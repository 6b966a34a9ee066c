/*
 * Shows the connect and log-out buttons that suit the player's accounts. `build` makes the model,
 * and `createButtons` then makes all four buttons once, after the owner has set `connectCallback`.
 * From there on `refreshButtons` merely shows, hides and moves them, whenever the model reports a
 * change or the owner asks.
 */
#include "game/dialogs/settings/SaveProgressElement.h"

#include "game/cloud/AppleSignInManager.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/settings/FbLogoutConfirmDialog.h"
#include "game/dialogs/settings/SaveProgressModel.h"

namespace pelmora {

namespace {

void showAt(TouchButton& button, bool isVisible, double top) {
    button.setVisible(isVisible);
    anchor(button, {0, top});
}

} // namespace

void SaveProgressElement::build() {
    createContent();
    _model = make<SaveProgressModel>();
    _model->refreshButtonsEvent.addListener(this, &SaveProgressElement::refreshButtons);
}

void SaveProgressElement::createButtons() {
    // The callback goes into the Facebook button below, so it has to be there beforehand.
    if (!connectCallback) {
        throw std::logic_error("_connectCallback = null; set it first");
    }
    const std::string connect = getText(Language::BTN_Connect);
    const std::string logOut = getText(Language::BTN_Logout);
    _fbConnect = ButtonUtil::createFacebookButton(connect, {}, connectCallback, !appData().wasFBConnected);
    _fbLogOut = ButtonUtil::createFacebookButton(logOut, {}, {this, &SaveProgressElement::onLogOutTouched});
    _appleConnect = ButtonUtil::createAppleButton(connect, {}, {_model.get(), &SaveProgressModel::appleLoginHandler});
    _appleLogOut =
        ButtonUtil::createAppleButton(logOut, {}, {_model.get(), &SaveProgressModel::appleDisconnectHandler});
    for (const auto& button : {_fbConnect, _fbLogOut, _appleConnect, _appleLogOut}) {
        content->addChild(button);
    }
    refreshButtons();
    // Runs after the refresh, as it depends on which connect buttons have turned out visible.
    for (const auto& button : {_fbConnect, _appleConnect}) {
        if (button->visible()) {
            addLiveContent(button);
        }
    }
}

void SaveProgressElement::refreshButtons() {
    // The model or the owner may ask for a refresh before the buttons are made. They are made
    // together, so one stands for all four.
    if (!_fbConnect) {
        return;
    }
    const bool isOnFacebook = appData().isFacebookConnected;
    // Facebook goes first: while it is connected, an Apple sign-in is not shown. With neither
    // connected, Facebook's button stands at 0 and Apple's at 240, or Facebook's alone at 130
    // where Apple is not supported.
    const bool isOnApple = !isOnFacebook && app().appleSignIn->isSignedIn();
    const bool mayConnect = !isOnFacebook && !isOnApple;
    const bool offersApple = mayConnect && app().appleSignIn->isSupported();
    showAt(*_fbConnect, mayConnect, offersApple ? 0 : 130);
    showAt(*_fbLogOut, isOnFacebook, 130);
    showAt(*_appleConnect, offersApple, 240);
    showAt(*_appleLogOut, isOnApple, 155);
}

void SaveProgressElement::onLogOutTouched() {
    playClick();
    // The model is held weakly, so a yes given after it is gone does nothing. There is nothing to
    // do on a no.
    openDialog<FbLogoutConfirmDialog>(weakly(_model.get(), &SaveProgressModel::faceBookLogOut), Callback());
}

void SaveProgressElement::destroy() {
    _model->destroy();
    View::destroy();
}

} // namespace pelmora
