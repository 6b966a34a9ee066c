/*
 * Walks a sprite's tree for what a player could see, so that tests can check it by class or by
 * text. The sprite itself is neither matched nor checked for visibility.
 */
#pragma once

#include "display/Sprite.h"
#include "display/text/TextField.h"

#include <vector>

namespace pelmora {

/// The visible objects of a class below a sprite, in drawing order.
template <class T>
std::vector<T*> shownIn(const Sprite& sprite) {
    std::vector<T*> found;
    for (const auto& child : sprite.children()) {
        // Skips the whole subtree, so a visible child of a hidden parent is not found.
        if (!child->visible()) {
            continue;
        }
        if (auto* wanted = dynamic_cast<T*>(child.get())) {
            found.push_back(wanted);
        }
        // A match is searched too: its own matches follow it, as they are drawn over it.
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            std::ranges::copy(shownIn<T>(*inner), std::back_inserter(found));
        }
    }
    return found;
}

inline std::vector<std::string> textsIn(const Sprite& sprite) {
    std::vector<std::string> texts;
    for (const TextField* field : shownIn<TextField>(sprite)) {
        texts.push_back(field->text());
    }
    return texts;
}

} // namespace pelmora
