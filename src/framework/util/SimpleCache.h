#pragma once

#include "base/Object.h"

#include <functional>
#include <vector>

namespace pelmora {

/// A stack of objects waiting to be used again. It checks nothing: an object returned twice is handed out twice.
template <class T>
class SimpleCache {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    /// Makes `initialCapacity` objects at once, with `make<T>()` or with the given factory.
    explicit SimpleCache(std::size_t initialCapacity) : SimpleCache([] { return make<T>(); }, initialCapacity) {}

    SimpleCache(Factory factory, std::size_t initialCapacity) : _factory(std::move(factory)) {
        _instances.reserve(initialCapacity);
        while (_instances.size() < initialCapacity) {
            _instances.push_back(getNewInstance());
        }
    }

    /// The object returned last, or a new one when none waits.
    [[nodiscard]] std::shared_ptr<T> getObject() {
        if (_instances.empty()) {
            return getNewInstance();
        }
        auto instance = std::move(_instances.back());
        _instances.pop_back();
        return instance;
    }

    void setObject(std::shared_ptr<T> instance) { _instances.push_back(std::move(instance)); }

    [[nodiscard]] std::shared_ptr<T> getNewInstance() const { return _factory(); }

    [[nodiscard]] int size() const { return static_cast<int>(_instances.size()); }

    /// The objects that wait, for an owner that has to destroy them.
    [[nodiscard]] const std::vector<std::shared_ptr<T>>& instances() const { return _instances; }

private:
    Factory _factory;
    std::vector<std::shared_ptr<T>> _instances;
};

} // namespace pelmora
