/*
 * Lists the buttons and texts that show, and tells where a button can be touched. look() walks
 * down from the stage through addTo(), parents before children and children in order, and skips an
 * invisible object with all below it. Since later objects lie on top, placeOf() searches the
 * buttons from the end.
 */
#include "driver/Scene.h"

#include "base/Text.h"
#include "display/Display.h"
#include "display/text/TextField.h"
#include "game/ui/buttons/TouchButton.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

#include <cxxabi.h>

#include <algorithm>
#include <ranges>

namespace pelmora {

namespace {

Rect surface() {
    return {0, 0, 1.0 * platform().graphics->surfaceWidth(), 1.0 * platform().graphics->surfaceHeight()};
}

std::string oneLine(const std::string& text) {
    return std::string(trim(replaceAll(text, "\n", " ")));
}

std::optional<Point> reachablePlaceOf(const Sprite& button, const Rect& shown) {
    // Tries the middle, then points halfway towards each side, so a partly covered button can
    // still be found. For a visible part at 100, 200 of size 80 by 40 these are (140, 220), (120,
    // 220), (160, 220), (140, 210) and (140, 230).
    for (const Point share :
         {Point{0.5, 0.5}, Point{0.25, 0.5}, Point{0.75, 0.5}, Point{0.5, 0.25}, Point{0.5, 0.75}}) {
        const Point place{shown.x + shown.width * share.x, shown.y + shown.height * share.y};
        if (button.contains(display().hitTest(place))) {
            return place;
        }
    }
    return std::nullopt;
}

void addTo(Scene& scene, const DisplayObject& object) {
    if (!object.visible()) {
        return;
    }
    // A lambda, so bounds are worked out only for buttons and texts. They are cut to the surface;
    // what lies wholly outside comes out empty and is not listed.
    const auto shown = [&] { return object.getBounds(nullptr).intersection(surface()); };
    if (const auto* button = dynamic_cast<const TouchButton*>(&object);
        button && button->isListening() && !shown().isEmpty()) {
        scene.buttons.push_back({button->labels(), reachablePlaceOf(*button, shown())});
        // A command is a single line, so a label broken over two lines must be flattened to be
        // matched.
        std::ranges::transform(scene.buttons.back().labels, scene.buttons.back().labels.begin(), oneLine);
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && !shown().isEmpty()) {
        // A text with a shadow is the same field twice.
        if (scene.texts.empty() || scene.texts.back() != field->text()) {
            scene.texts.push_back(field->text());
        }
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            addTo(scene, *child);
        }
    }
}

} // namespace

Scene Scene::look() {
    Scene scene;
    addTo(scene, display().stage());
    return scene;
}

Point Scene::placeOf(const std::string& label) const {
    bool isThere = false;
    for (const Button& button : std::views::reverse(buttons)) {
        if (std::ranges::find(button.labels, label) != button.labels.end()) {
            // A covered button does not end the search: one further down with the same label may
            // still be free.
            if (button.place) {
                return *button.place;
            }
            isThere = true;
        }
    }
    throw std::runtime_error(isThere ? "the button '" + label + "' is covered"
                                     : "no button '" + label + "' is showing");
}

std::string classNameOf(const Object& object) {
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return split(name.get(), "::").back();
}

} // namespace pelmora
