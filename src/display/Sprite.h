#pragma once

#include "display/DisplayObject.h"

#include <string_view>
#include <vector>

namespace pelmora {

/// A container: it owns its children and draws later ones above earlier ones.
class Sprite : public DisplayObject {
public:
    /// An object has been added to, or taken from, this sprite or any sprite below it.
    EventSender<Sprite, DisplayObject*> descendantAddedEvent{this};
    EventSender<Sprite, DisplayObject*> descendantRemovedEvent{this};

    ~Sprite() override;

    /// Takes the child from any other parent and hands it back: `_icon = addChild(make<Image>(texture));`.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }

    /// An index past the end means on top. Throws for a null child or for one of the sprite's own ancestors.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// The child stays valid until the frame ends. Nothing happens for null or for an object that is no child.
    void removeChild(DisplayObject* child, bool shouldDispose = false);
    void removeChild(const std::shared_ptr<DisplayObject>& child, bool shouldDispose = false) {
        removeChild(child.get(), shouldDispose);
    }
    void removeChildAt(int index, bool shouldDispose = false) { removeChild(getChildAt(index), shouldDispose); }
    void removeChildren(bool shouldDispose = false);

    [[nodiscard]] int numChildren() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildAt(int index) const;
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;

    /// -1 for an object that is no child.
    [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);

    /// Whether the object is this sprite or lies anywhere below it.
    [[nodiscard]] bool contains(const DisplayObject* object) const;

    /// Cuts drawing and touches to a local rectangle, which then also stands for the sprite's bounds.
    void setClipRect(std::optional<Rect> clip) { _clip = clip; }
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return _clip; }

    /// Disposes the descendants too; they stay in place.
    void dispose() override;

    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) const override;

protected:
    void setOnStage(bool isOnStage) override;

private:
    void tellAncestors(EventSender<Sprite, DisplayObject*> Sprite::*event, DisplayObject* child);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::optional<Rect> _clip;
};

/// The root of a display tree, whose coordinates are surface pixels.
class Stage : public Sprite {
protected:
    void build() override { setOnStage(true); }
};

} // namespace pelmora
