/*
 * Builds the developer tools' plain parts from the game's button, text and image helpers. Stage
 * measures are converted to design pixels, so that callers can place things in one unit. The check
 * box swaps its button for a new one whenever its state is set, and a touch only sends an event:
 * the owner decides whether the tick changes.
 */
#include "game/devtools/DevWidgets.h"

#include "framework/text/TextUtil.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "game/ui/buttons/TextButton.h"

namespace pelmora {

Point stageSize() {
    return {DeviceAdapt::deAdaptsize(Main::stageWidth), DeviceAdapt::deAdaptsize(Main::stageHeight)};
}

double usableBottom() {
    // The safe zone and the banner are taken off before the conversion, so both have to be in the
    // unit of the stage height.
    return DeviceAdapt::deAdaptsize(Main::stageHeight - Main::safeZoneBottom - app().bottomAdHeight());
}

std::shared_ptr<TextField> addPlainText(Sprite& parent, const std::string& text, Point at, const TextStyle& style) {
    // Unlike the game's font, this one does not shrink with the asset set by itself.
    return parent.addChild(
        TextUtil::createTxt(at, text, VERDANA, adaptSize(style.size), style.color, style.align, style.maxWidth));
}

std::shared_ptr<Image> addShade(Sprite& parent, const Rect& area) {
    auto shade = addImage(parent, "blackBack", {area.x, area.y});
    stretch(*shade, area.width, area.height);
    return shade;
}

std::shared_ptr<TouchButton> addStageButton(Sprite& parent, int index, ButtonHandler onTouched) {
    auto button = ButtonUtil::createHitArea({0, 0, stageSize().x, stageSize().y}, std::move(onTouched));
    button->setAlpha(1);
    // Children from this index on move up by one and so stay in front of the shade.
    parent.addChildAt(button, index);
    return button;
}

std::shared_ptr<TouchButton> addTextButton(Sprite& parent, const std::string& text, Point at, int width, double scale,
                                           ButtonHandler onTouched) {
    auto button = addAt(parent, make<TextButton>(width, std::nullopt, text, std::move(onTouched)), at);
    button->setScale(scale);
    return button;
}

// The closing unSelect creates the first button, so the box starts unticked.
void CheckBox::build() {
    View::build();
    createContent(nullptr, adaptSize(_pos));
    unSelect();
}

void CheckBox::setSelected(bool isSelected) {
    constexpr double LABEL_SIZE = 52;
    constexpr double LABEL_GAP = 20;
    constexpr double LABEL_ROOM = 290;

    // The old button has to go first, or each change would leave another one behind. On the first
    // call there is none yet.
    freeTouchButton(_button);
    _button = content->addChild(ButtonUtil::createButton(isSelected ? "checkFrame2" : "checkFrame1", {}, {},
                                                         {this, [this] { touchEvent.dispatch(); }}));
    _button->setName(name);
    stretch(*_button->btnBackImage, _look.side, _look.side);
    if (_look.showsName) {
        // Centres the label on the box: a side of 48 puts the text at x 68 and y -2, as its 52 is
        // taller than the box.
        addPlainText(*_button, name, {_look.side + LABEL_GAP, (_look.side - LABEL_SIZE) / 2},
                     {.size = LABEL_SIZE, .maxWidth = LABEL_ROOM})
            ->setTouchable(true);
    }
}

} // namespace pelmora
