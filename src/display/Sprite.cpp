/*
 * Keeps the child list and the parent pointers in step, and carries bounds, hits, drawing and
 * stage membership down the tree. Adding and removing change the list and the parent pointer
 * first, then send the event up through the ancestors, and only then switch the child's stage
 * state, so handlers of the event see the tree already changed. The list order is the paint order,
 * which is why hits are tested from the back. Handlers can run in the middle of these steps, so
 * state is read again after a notice instead of being remembered.
 */
#include "display/Sprite.h"

#include "display/Painter.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace pelmora {

// A child may be held elsewhere too and outlive the sprite; its plain parent pointer would then
// dangle.
Sprite::~Sprite() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as a handler of the removal may reset the caller's.
void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) {
        throw std::invalid_argument("cannot add a null child to '" + name() + "'");
    }
    // A child that is already here is only reordered: no events are sent and its stage state stays
    // as it is.
    if (child->_parent == this) {
        setChildIndex(child.get(), index);
        return;
    }
    // The walk starts at this sprite, so adding it to itself is refused as well. A cycle would
    // leave the walks up the parents without an end.
    for (const DisplayObject* node = this; node != nullptr; node = node->_parent) {
        if (node == child.get()) {
            throw std::invalid_argument("cannot add '" + child->name() + "' below itself");
        }
    }
    child->removeFromParent();
    if (child->_parent != nullptr) {
        return; // A handler of the removal has given it a new place already.
    }
    child->_parent = this;
    // The index is clamped only now, as handlers of the removal may have changed the count. With
    // three children, 9 becomes 3 and -2 becomes 0.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    tellAncestors(&Sprite::descendantAddedEvent, child.get());
    if (isOnStage()) {
        child->setOnStage(true);
    }
}

void Sprite::removeChild(DisplayObject* child, bool shouldDispose) {
    if (child == nullptr || child->_parent != this) {
        return;
    }
    const auto place = _children.begin() + getChildIndex(child);
    // The list may hold the last reference, and the lines below still use the plain pointer, so
    // the reference is parked before its slot is erased.
    park(std::move(*place));
    _children.erase(place);
    child->_parent = nullptr;
    tellAncestors(&Sprite::descendantRemovedEvent, child);
    if (child->isOnStage()) {
        child->setOnStage(false);
    }
    if (shouldDispose) {
        child->dispose();
    }
}

void Sprite::removeChildren(bool shouldDispose) {
    // Takes the top child each time, which getChildIndex finds at once and whose erasure shifts
    // nothing. The list is read afresh each round because handlers may change it.
    while (!_children.empty()) {
        removeChild(_children.back().get(), shouldDispose);
    }
}

std::shared_ptr<DisplayObject> Sprite::getChildAt(int index) const {
    // A negative index turns into a huge unsigned one, so at() throws for it just as for one past
    // the end.
    return _children.at(static_cast<std::size_t>(index));
}

std::shared_ptr<DisplayObject> Sprite::getChildByName(std::string_view name) const {
    // Looks at direct children only; of several with the same name the lowest one wins.
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    // From the top: what comes and goes quickly lies there.
    int index = numChildren() - 1;
    while (index >= 0 && _children[static_cast<std::size_t>(index)].get() != child) {
        --index;
    }
    return index;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int current = getChildIndex(child);
    if (current < 0) {
        return;
    }
    const auto from = _children.begin() + current;
    // The child itself is counted, so the last valid place is one less than the count. In A B C D,
    // moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

// Climbs from the object, so the cost is its depth and not the size of this subtree. Null gives
// false.
bool Sprite::contains(const DisplayObject* object) const {
    while (object != nullptr && object != this) {
        object = object->_parent;
    }
    return object != nullptr;
}

void Sprite::dispose() {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, so that a dispose that changes the list is safe.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->dispose();
    }
    DisplayObject::dispose();
}

Rect Sprite::boundsUnder(const Matrix& toTarget) const {
    if (_clip) {
        return toTarget.apply(*_clip);
    }
    std::optional<Rect> all;
    for (const auto& child : _children) {
        // The child's own matrix comes first and leads into this sprite's space; toTarget goes on
        // from there.
        const Rect box = child->boundsUnder(child->matrix().then(toTarget));
        all = all ? all->united(box) : box;
    }
    // Without children there is nothing to unite, so a default Rect goes through the matrix
    // instead.
    return all ? *all : toTarget.apply(Rect{});
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable() || (_clip && !_clip->contains(local))) {
        return nullptr;
    }
    // The last child is painted on top, so it gets the first chance. The sprite never returns
    // itself: a point that misses the children misses the sprite.
    for (const auto& child : std::views::reverse(_children)) {
        const Matrix toParent = child->matrix();
        // A matrix without an inverse, such as one with a scale of 0, cannot bring the point into
        // the child's space, so that child is passed over.
        if (DisplayObject* hit = toParent.isInvertible() ? child->hitTest(toParent.inverse().apply(local)) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Sprite::render(Painter& painter) const {
    if (_clip) {
        painter.clipTo(*_clip);
    }
    for (const auto& child : _children) {
        painter.draw(*child);
    }
}

void Sprite::setOnStage(bool isOnStage) {
    DisplayObject::setOnStage(isOnStage);
    // Handlers may rearrange the children, or move this sprite again, while the notice goes round.
    const auto isBehind = [this](const auto& child) { return child->isOnStage() != this->isOnStage(); };
    // Compares with the sprite's present state and not with the argument, so if a handler moves
    // the sprite again, the children follow the newer state.
    while (std::ranges::any_of(_children, isBehind)) {
        // NOLINTNEXTLINE(modernize-loop-convert): by index, as the handlers may change the list.
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (isBehind(_children[i])) {
                _children[i]->setOnStage(this->isOnStage());
            }
        }
    }
}

// Starts with this sprite itself. The next parent is read after the dispatch, so the walk follows
// the tree as the handlers leave it.
void Sprite::tellAncestors(EventSender<Sprite, DisplayObject*> Sprite::*event, DisplayObject* child) {
    for (Sprite* node = this; node != nullptr; node = node->parent()) {
        (node->*event).dispatch(child);
    }
}

} // namespace pelmora
