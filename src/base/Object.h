#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace pelmora {

/// The base of everything that listens, is called back or is destroyed in the middle of a frame.
///
/// An object is created by `make<T>()`, which runs the constructor and then `build()`. The constructor only stores its
/// arguments; `build()` may call overridden steps and hand `this` to listeners, tweens and delayed calls.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// The second phase of construction. An override calls its base's `build()` first.
    virtual void build() {}

    /// Keeps `this` valid for the rest of the frame, whoever lets go of it meanwhile.
    void keepUntilFrameEnd();

private:
    template <std::derived_from<Object> T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
};

template <std::derived_from<Object> T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).build();
    return object;
}

/// A strong reference of the pointer's own type. Throws inside a constructor or a destructor.
template <class T>
std::shared_ptr<T> shared(T* object) {
    return {object->shared_from_this(), object};
}

template <class T>
std::weak_ptr<T> weak(T* object) {
    return shared(object);
}

/// Holds a reference until `releaseParked()`.
void park(std::shared_ptr<const void> object);

/// Lets go of everything parked. The host calls it when a frame ends, with no game code on the stack.
void releaseParked();

} // namespace pelmora
