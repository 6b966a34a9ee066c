#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace pelmora {

class DisplayObject;
class Tween;

/// Lets an object that invites a touch pulse gently about the scale that it had. It runs on the global clock.
class LiveContent : public Object {
public:
    static constexpr double MIN_SCALE = 0.97;
    static constexpr double MAX_SCALE = 1.03;
    static constexpr double SCALE_TIME = 0.9;

    explicit LiveContent(std::shared_ptr<DisplayObject> displayObject) : _displayObject(std::move(displayObject)) {}

    [[nodiscard]] const std::shared_ptr<DisplayObject>& displayObject() const { return _displayObject; }

    void stop();
    void resume();

    /// Ends the pulse, and every other tween of the object, where it is.
    void destroy();

protected:
    void build() override;

private:
    void swing(double to, double thenTo);

    const std::shared_ptr<DisplayObject> _displayObject;
    Point _restScale;
    std::shared_ptr<Tween> _tween;
};

} // namespace pelmora
