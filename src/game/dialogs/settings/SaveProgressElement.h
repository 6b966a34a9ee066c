#pragma once

#include "game/app/View.h"

namespace pelmora {

class SaveProgressModel;

/// The settings' buttons for connecting to an account and logging out of it. They hang below the origin of `content`.
class SaveProgressElement : public View {
public:
    /// Starts the social login. Set it before `createButtons`.
    Callback connectCallback;

    void createButtons();

    /// Shows the buttons that suit the state of the accounts.
    void refreshButtons();

    void destroy() override;

protected:
    void build() override;

private:
    void onLogOutTouched();

    std::shared_ptr<SaveProgressModel> _model;
    std::shared_ptr<TouchButton> _fbConnect;
    std::shared_ptr<TouchButton> _fbLogOut;
    std::shared_ptr<TouchButton> _appleConnect;
    std::shared_ptr<TouchButton> _appleLogOut;
};

} // namespace pelmora
