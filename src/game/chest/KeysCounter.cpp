/*
 * Builds the key plate and keeps its number current by listening to the event. A change of the
 * count rewrites the text, while the signal for spending only plays the animation. The event can
 * outlive the view, so whatever build attaches to it, destroy has to detach.
 */
#include "game/chest/KeysCounter.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "framework/text/TextUtil.h"
#include "framework/text/VornTextField.h"
#include "game/app/Application.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/ui/Layout.h"

namespace pelmora {

namespace {

constexpr Point SPEND_PLACE{-48, -42};
constexpr Point COUNT_TOP{213, 33};
constexpr int COUNT_SIZE = 62;
constexpr int COUNT_WIDTH = 186;

} // namespace

void KeysCounter::build() {
    View::build();
    createContent(nullptr, _pos);
    addStaticMovie(*content, "key_counter_body_Mc");
    _spendAnimation = content->addChild(ImageUtil::createOnePlayMovie("KeySpentAnimation", app().animLib, SPEND_PLACE));

    const int count = _keysFakeCount == REAL_COUNT ? ChestEventData::KeysCount() : _keysFakeCount;
    _countText =
        content->addChild(TextUtil::createVornTxt(COUNT_TOP.x, COUNT_TOP.y, std::to_string(count), TextGetter::mainType,
                                                  COUNT_SIZE, HAlign::Center, COUNT_WIDTH, DARK_TEXT));

    _event = currentChestEvent();
    // Without an event the plate still shows its first number, but nothing updates it.
    if (_event) {
        _event->EventDecreasingKeys.addListener(this, &KeysCounter::onDecreasingKeys);
        _event->EventKeysChanged.addListener(this, &KeysCounter::onKeysChanged);
    }
}

void KeysCounter::onKeysChanged() {
    _countText->setText(std::to_string(ChestEventData::KeysCount()));
}

void KeysCounter::onDecreasingKeys() {
    // Rewound first, so that keys spent while the animation still runs start it afresh.
    _spendAnimation->goTo(0).playOnce();
    globalClock().add(_spendAnimation);
}

void KeysCounter::destroy() {
    // Uses the pointer kept since build: currentChestEvent may give null by now, and the listeners
    // would stay attached.
    if (_event) {
        _event->EventDecreasingKeys.removeListeners(this);
        _event->EventKeysChanged.removeListeners(this);
    }
    globalClock().removeTweens(content);
    View::destroy();
}

} // namespace pelmora
