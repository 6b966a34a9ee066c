#pragma once

// What nearly every dialog's source needs: the layout, the clock, and the doors to sounds and screens.

#include "animation/movie/Movie.h"
#include "animation/movie/StaticMovie.h"
#include "display/Display.h"
#include "display/clock/AnimationClock.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/app/sound/PlaySound.h"
#include "game/screens/Screen.h"
#include "game/ui/Language.h"
#include "game/ui/Layout.h"
#include "game/ui/buttons/ButtonUtil.h"

namespace pelmora {

/// The text of a dialog of the usual width.
constexpr BlockStyle BODY_TEXT{.maxWidth = 800};

/// Adds centred lines that hang from a place in design pixels.
std::shared_ptr<Sprite> addTextBelow(Sprite& parent, const std::string& text, Point top,
                                     const BlockStyle& style = BODY_TEXT);

/// Adds an image of the common atlas whose longer side is `side` design pixels.
std::shared_ptr<Image> addIcon(Sprite& parent, const std::string& name, Point center, double side);

/// Makes a button of a symbol of the main library.
std::shared_ptr<TouchButton> makePictureButton(const std::string& symbol, ButtonHandler onTouched);

/// Opens a dialog on the current screen. Null between two screens, when none is even made.
template <class DialogType, class... Args>
std::shared_ptr<DialogType> openDialog(Args&&... args) {
    Screen* screen = app().currentScreen();
    return screen ? screen->openDialog<DialogType>(std::forward<Args>(args)...) : nullptr;
}

[[nodiscard]] bool isOnLevelMap();

/// Lets the booster bar of a running level show its stocks anew.
void redrawBoosterBar();

} // namespace pelmora
