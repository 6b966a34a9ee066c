/*
 * Draws two panels over the running game: a log with buttons to scroll and clear it, and a list of
 * an error's fields. The shared base attaches itself to the application root, fades in a shade and
 * slides the panel, and each dialog builds on that panel after calling the base. Closing reverses
 * the fade, moves the panel out below and then removes the overlay from its parent. Layout
 * constants are in design units, which adaptSize() converts for the stage and
 * DeviceAdapt::deAdaptsize() converts back.
 */
#include "game/devtools/diagnostics/ReportOverlays.h"

#include "base/Text.h"
#include "display/Shapes.h"
#include "display/controls/ScrollContainer.h"
#include "framework/util/TweenManager.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/app/startup/Game.h"
#include "game/devtools/DevWidgets.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "game/ui/buttons/ImageButtons.h"
#include "game/ui/buttons/TextButton.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"

namespace pelmora {

namespace {

constexpr double PANEL_WIDTH = 1536;
constexpr double PANEL_HEIGHT = 1600;
constexpr double MIDDLE = PANEL_WIDTH / 2;
constexpr double MARGIN = 10;
constexpr double ENTRY_SIZE = 28;
constexpr double SLIDE_TIME = 0.5;
constexpr double BACK_ALPHA = 0.7;
constexpr Color PANEL_COLOR = 0x3D2466;

constexpr Point LOG_BUTTON{320, 120};
constexpr double LOG_BUTTON_GAP = 30;

constexpr TextStyle TITLE{.size = 60, .align = HAlign::Center, .maxWidth = PANEL_WIDTH};
constexpr TextStyle SUBTITLE{.size = 40, .align = HAlign::Center, .maxWidth = PANEL_WIDTH};

std::string builderName() {
    // The trimming drops a line break at the end of the file. A missing or blank file gives the
    // name "builder".
    const std::string name(trim(platform().storage->application().read("assets/hostname.txt").value_or("")));
    return name.empty() ? "builder" : name;
}

void callIfSet(const Callback& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void ReportOverlay::build() {
    Sprite::build();
    // Needs an owning pointer to this object, which does not exist yet in a constructor, so it is
    // done in build().
    app().appRoot->addChild(shared(this));

    _back = addChild(make<Quad>(Main::stageWidth, Main::stageHeight, BLACK));
    _back->setAlpha(0);
    TweenManager::tween(_back.get(), SLIDE_TIME).alpha(BACK_ALPHA);

    const Point size = adaptSize(Point{PANEL_WIDTH, PANEL_HEIGHT});
    _panel = addChild(make<Sprite>());
    _panel->addChild(make<Quad>(size.x, size.y, PANEL_COLOR));
    // Starts exactly one panel height above the top edge, out of sight, and slides to the middle
    // from there.
    _panel->setPosition((Main::stageWidth - size.x) / 2, -size.y);
    TweenManager::tween(_panel.get(), SLIDE_TIME, 0, Ease::OutBack).y((Main::stageHeight - size.y) / 2);
}

void ReportOverlay::hide() {
    // The panel is still visible while it slides out; without this a second press could start the
    // closing again.
    _panel->setTouchable(false);
    // Closing may come during the entrance, whose tweens would otherwise go on driving the same
    // alpha and y.
    TweenManager::removeTweens(_back.get());
    TweenManager::removeTweens(_panel.get());
    TweenManager::tween(_back.get(), SLIDE_TIME).alpha(0);
    TweenManager::tween(_panel.get(), SLIDE_TIME, 0, Ease::InBack).y(Main::stageHeight).onComplete(this, [this] {
        removeFromParent(true);
    });
}

void DevLogsDialog::build() {
    constexpr double LOG_TOP = 150;
    constexpr Color MAIN_COLOR = 0x3E9B3A;
    constexpr Color SECOND_COLOR = 0x3A74C4;

    ReportOverlay::build();
    const Milliseconds buildDate = platform().storage->programDate().value_or(platform().time->now());
    addPlainText(*_panel, "build by " + builderName(), {MIDDLE, MARGIN}, TITLE);
    addPlainText(*_panel, "build date: " + formatIsoLocal(buildDate), {MIDDLE, 100}, SUBTITLE);

    // In design units the log area is 1536 - 40 = 1496 wide and 1600 - 150 - 120 - 10 = 1320 high,
    // which leaves the headings above and the buttons below it free.
    const Point size = adaptSize(Point{PANEL_WIDTH - 4 * MARGIN, PANEL_HEIGHT - LOG_TOP - LOG_BUTTON.y - MARGIN});
    _window = addAt(*_panel, make<ScrollContainer>(Axis::Vertical, size.x, size.y), {MARGIN, LOG_TOP});
    const TextFormat format{VERDANA, adaptSize(ENTRY_SIZE), WHITE, HAlign::Left, VAlign::Top};
    // The width is fixed and the height grows with the text, so a long log becomes taller than the
    // window and can be scrolled.
    _log = _window->content().addChild(
        make<TextField>(size.x, 0, "", format, TextOptions{.autoSize = AutoSize::Vertical}));
    addEntry(_record.description);

    addButton("OK", 0, MAIN_COLOR, &DevLogsDialog::hide);
    addButton("scroll", 1, SECOND_COLOR, &DevLogsDialog::onScroll);
    addButton("clear", 2, SECOND_COLOR, &DevLogsDialog::onClear);
    if (_record.onLog) {
        addButton("log", -1, SECOND_COLOR, &DevLogsDialog::onLog);
    }
}

void DevLogsDialog::addButton(const std::string& label, int place, Color color, void (DevLogsDialog::*handler)()) {
    const Point size = adaptSize(LOG_BUTTON);
    const auto button = ButtonUtil::createDisplObjButton(
        paintRoundedRect({0, 0, size.x, size.y}, size.y / 2, ShapeFill::plain(color)), {}, {}, {this, handler});
    addPlainText(*button, label, {LOG_BUTTON.x / 2, (LOG_BUTTON.y - TITLE.size) / 2}, TITLE);
    // Place 0 starts at 768 - 320 = 448 and a step is 320 + 30 = 350, so places -1, 1 and 2 start
    // at 98, 798 and 1148. The top at 1480 puts the buttons on the panel's lower edge.
    addAt(*_panel, button,
          {MIDDLE - LOG_BUTTON.x + place * (LOG_BUTTON.x + LOG_BUTTON_GAP), PANEL_HEIGHT - LOG_BUTTON.y});
}

void DevLogsDialog::addEntry(const std::string& entry) {
    // The bullet marks entries added to existing text; the first one, also after a clear, stands
    // without it.
    showText(_log->text().empty() ? entry : _log->text() + "\n• " + entry);
}

void DevLogsDialog::showText(std::string text) {
    _log->setText(std::move(text));
    // The window has to measure its content again, as the new text may have another height.
    _window->measure();
}

void DevLogsDialog::onScroll() {
    // Drops everything up to the first line break. A text of one line stays as it is, and the
    // callback runs in either case.
    if (const std::size_t end = _log->text().find('\n'); end != std::string::npos) {
        showText(_log->text().substr(end + 1));
    }
    callIfSet(_record.onScroll);
}

void DevLogsDialog::onClear() {
    showText({});
    callIfSet(_record.onClear);
}

void DevLogsDialog::onLog() {
    // Called without a test, because the button for it is made only when the callback is set.
    _record.onLog();
    hide();
}

void BugDialog::build() {
    constexpr double ENTRY_GAP = 20;
    constexpr Point BUTTON{300, 150};

    ReportOverlay::build();
    addPlainText(*_panel, "Congratulations!", {MIDDLE, MARGIN}, TITLE);
    addPlainText(*_panel, "You have got an exception.", {MIDDLE, 106}, SUBTITLE);
    addPlainText(*_panel, "It is already sent to our team and it will be fixed soon.", {MIDDLE, 174}, SUBTITLE);

    double top = 240;
    for (const std::string& entry : entries()) {
        const auto field = addPlainText(*_panel, entry, {MARGIN, top}, {.size = ENTRY_SIZE});
        field->editFormat().horizontalAlign = HAlign::Left;
        // Shrinks a line that is too wide. A width of 2000 gives a scale of 1536 / 2020, about
        // 0.76, and so a line about 1521 wide; the two margins in the divisor keep it off the
        // edge.
        if (const double width = DeviceAdapt::deAdaptsize(field->width()); width > PANEL_WIDTH) {
            field->setScale(PANEL_WIDTH / (width + 2 * MARGIN));
        }
        top += DeviceAdapt::deAdaptsize(field->height()) + ENTRY_GAP;
    }

    const Point place{MIDDLE - BUTTON.x / 2, PANEL_HEIGHT - BUTTON.y - 2 * MARGIN};
    _panel->addChild(make<BugButton>(adaptSize(place), "OK", ButtonHandler{this, &BugDialog::hide}, adaptSize(BUTTON.x),
                                     adaptSize(BUTTON.y), adaptSize(50)));
}

// The six fixed fields are listed even when empty, so a record with only a name and a description,
// such as the time traces, still shows their labels.
std::vector<std::string> BugDialog::entries() const {
    std::vector<std::string> lines{
        "version: " + _record.version, "playerId: " + _record.playerId.value_or("none"),
        "errorId: " + _record.errorId, "name: " + _record.name,
        "message: " + _record.message, "stacktrace: " + _record.stacktrace,
    };
    if (!_record.description.empty()) {
        for (std::string item : split(_record.description, "&")) {
            const std::size_t sign = item.find('=');
            // Only the first equals sign is replaced: "a=b=c" becomes "a: b=c". An item without
            // one is listed unchanged.
            lines.push_back(sign == std::string::npos ? item : item.replace(sign, 1, ": "));
        }
    }
    return lines;
}

} // namespace pelmora
