#pragma once

#include "framework/sound/Sound.h"
#include "game/ui/dialogs/LeaderboardDialog.h"

namespace pelmora {

/// What the dialogs after a won and a lost level share: the cat, its voice over lowered music, and the ad.
class ResultDialog : public LeaderboardDialog {
public:
    void destroy() override;

protected:
    /// The cat looks over the frame from behind.
    void createFigure(const std::string& symbol, Point origin, double scale);

    /// Only the first of these buttons that the player touches acts.
    void createExitButton(const char* back, const char* icon, Point centre, Callback action);

    void playOneOf(std::initializer_list<SoundClass> voices);
    static void showInterstitial(const char* location);

    /// What the menu button and the close button do.
    virtual void goToMap() = 0;

    void onClose() override;
    void startDestroy() override;

private:
    void leaveBy(const Callback& action);
    void restoreMusic();

    bool _musicIsBack = true;
};

} // namespace pelmora
