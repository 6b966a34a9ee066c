#pragma once

#include "base/Numbers.h"
#include "game/app/Controller.h"

#include <optional>

namespace pelmora {

class Input;

/// Takes the game into the background and back, and answers the back key.
///
/// The music is muted for the time away without the player's asking, so only the save tells whether it should come
/// back.
class AppLifecycle : public Controller {
protected:
    void build() override;

private:
    void onFocusLost();
    void onFocusReceived();
    void onBackground();
    void onForeground();
    void onKeyDown(Input* input, const std::string& key);

    [[nodiscard]] bool isOnlyOutOfFocus() const { return _wasAppFocusLostOnAndroid && !_wasAppDeactivatedOnAndroid; }
    void restoreMusicAfterFocus();
    void restoreAudio();
    void restoreBanner();
    void onSocialLoginAnswered();
    void refreshAfterLongAbsence();

    std::optional<Milliseconds> _deactivateTimeStamp;
    bool _wasAppDeactivatedOnAndroid = false;
    bool _wasAppFocusLostOnAndroid = false;
    bool _wasAndroidMusicResumed = false;
};

} // namespace pelmora
