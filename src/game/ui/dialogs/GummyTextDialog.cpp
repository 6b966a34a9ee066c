/*
 * Lays out a dialog from its text outwards: the text is measured first, its width settles
 * `_dWidth`, and only then is the frame drawn. A subclass calls createTextPanel() after build(),
 * then places the panel, and adds the button last, since the button takes its place from the text.
 */
#include "game/ui/dialogs/GummyTextDialog.h"

#include "base/Numbers.h"

namespace pelmora {
namespace {

constexpr int TEXT_MARGIN = 100;
constexpr int TEXT_TOP = 160;
constexpr int BUTTON_GAP = 80;

} // namespace

void GummyTextDialog::build() {
    Dialog::build();
    setFrameSize(918, 776);
}

void GummyTextDialog::createTextPanel(const std::string& text) {
    createBlackBack();
    createPanel();
    createContainers();
    createText(text);
    updateDialogWidthByText();
    createDialog();
}

void GummyTextDialog::createContainers() {
    // Added before the texts, so that the frame, though drawn later, lies behind them.
    _dialogContainer = _panel->addChild(make<Sprite>());
    _textsContainer = _panel->addChild(make<Sprite>());
}

void GummyTextDialog::createText(const std::string& text) {
    addTextBlock(*_textsContainer, text, {}, {.maxWidth = 1.0 * _maxTextWidth});
    _textsContainer->setPosition(_dWidth / 2.0, adaptSize(TEXT_TOP) + _textsContainer->height() / 2);
}

void GummyTextDialog::updateDialogWidthByText() {
    const int needed = toInt(_textsContainer->width() + adaptSize(2 * TEXT_MARGIN));
    // The cap is applied last: with a text width of 800 the frame gets at most 800 + 200 = 1000
    // design pixels.
    _dWidth = std::min(std::max(_dWidth, needed), toInt(adaptSize(_maxTextWidth + 2 * TEXT_MARGIN)));
}

void GummyTextDialog::createDialog() {
    addDialogFrame(*_dialogContainer, _dWidth, _dHeight);
}

void GummyTextDialog::updatePanelPos() {
    centerPanel();
    // `_dWidth` may have grown since createText() placed the text.
    _textsContainer->setPosition(_dWidth / 2.0, _dHeight / 2.0 - adaptSize(50));
}

std::shared_ptr<TouchButton> GummyTextDialog::addButtonUnderText(const std::string& label, ButtonHandler handler) {
    const double textBottom = DeviceAdapt::deAdaptsize(_textsContainer->y() + _textsContainer->height() / 2);
    return addPulsing(ButtonUtil::createGreenButton(label, {}, std::move(handler)),
                      {centerX(), textBottom + BUTTON_GAP}, VAlign::Top);
}

} // namespace pelmora
