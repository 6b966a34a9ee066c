/*
 * Steps through the languages in a ring: a release applies the next one, announces and saves it,
 * and redraws the flag.
 */
#include "game/ui/buttons/LanguageButton.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/ui/Language.h"
#include "game/ui/Layout.h"

namespace pelmora {

void LanguageButton::createInButtonContent() {
    removeChild(_flag, true);
    _flag = addImage(*this, Language::flagOf(appData().currLanguage), {19, 17});
    stretch(*_flag, 156, 156);
}

void LanguageButton::onTouched(DisplayObject* sender, const Touch& touch) {
    // Tested before the base call, whose release() clears the pressed state.
    if (touch.phase == TouchPhase::Ended && isPressed()) {
        stepLanguage();
    }
    TouchButton::onTouched(sender, touch);
}

void LanguageButton::stepLanguage() {
    playClick();
    const int next = (Language::current + 1) % LANGUAGE_COUNT;
    Language::languageVec.at(next)();
    appData().currLanguage = next;
    appData().languageIsChangedEvent.dispatch();
    appData().write();
    // The flag is looked up by currLanguage, so it is redrawn after that has changed.
    createInButtonContent();
}

} // namespace pelmora
