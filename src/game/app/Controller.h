#pragma once

#include "base/EventSender.h"
#include "framework/device/DeviceAdapt.h"
#include "game/app/GameContext.h"

#include <vector>

namespace pelmora {

class AnimationClock;
class DelayedCall;

/// What an engine or a screen steps.
class IController {
public:
    virtual ~IController() = default;

    virtual void step() = 0;
    virtual void destroy() = 0;

    /// The wish to be destroyed and dropped after the engine's current pass.
    [[nodiscard]] virtual bool shouldDestroy() const = 0;
    virtual void setShouldDestroy(bool shouldDestroy) = 0;

    [[nodiscard]] virtual bool isDisposed() const = 0;
    virtual void setIsDisposed(bool isDisposed) = 0;
};

/// The handle of one delayed call. Dropping the handle leaves the call alone.
struct DCObject {
    std::weak_ptr<DelayedCall> delayedCall;

    /// Cancels the call. Harmless when there is none, or it has run.
    void destroy();
    [[nodiscard]] bool isPending() const;
};

/// The base of everything that is stepped and destroyed.
class Controller : public Object, public IController {
public:
    /// Calls `repeats` times, every `delay` seconds of a clock; 0 repeats means until cancelled. The function may
    /// capture `this`: it runs only while the controller exists.
    virtual DCObject addDelayedCall(AnimationClock& clock, double delay, Callback function, int repeats = 1);

    template <class Self>
    DCObject addDelayedCall(AnimationClock& clock, double delay, void (Self::*method)(), int repeats = 1) {
        return addDelayedCall(clock, delay, std::bind_front(method, static_cast<Self*>(this)), repeats);
    }

    virtual void removeAllDelayedCalls();

    void step() override {}

    /// Ends the object's life in the game. It may run twice, and `this` stays valid until the frame ends. An override
    /// releases its own parts first and calls its base last.
    ///
    /// Pending delayed calls still run, and their clock keeps the object until they have. So whoever owns a clock
    /// purges it when destroyed.
    void destroy() override;

    [[nodiscard]] bool shouldDestroy() const override { return _shouldDestroy; }
    void setShouldDestroy(bool shouldDestroy) override { _shouldDestroy = shouldDestroy; }
    [[nodiscard]] bool isDisposed() const override { return _isDisposed; }
    void setIsDisposed(bool isDisposed) override { _isDisposed = isDisposed; }

    static void freeEventSender(EventSenderBase& sender) { sender.destroy(); }

protected:
    /// Throw when a value still holds the marker of "not set".
    static void assertInt(int item, int defValue);
    static void assertString(std::string_view item, std::string_view defValue);

private:
    struct Receiver;

    void outliveOwner();

    bool _shouldDestroy = false;
    bool _isDisposed = false;
    std::vector<DCObject> _delCalls;
    std::weak_ptr<Receiver> _receiver;
};

} // namespace pelmora
