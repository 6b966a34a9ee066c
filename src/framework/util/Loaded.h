#pragma once

#include <memory>
#include <stdexcept>

namespace pelmora {

/// A parameter for an atlas or a library, given as a reference or by its owner's pointer. Those of a screen exist only
/// while it is shown, so a null pointer is an error to report, not a crash.
template <class Asset>
class Loaded {
public:
    Loaded(Asset& asset) : _asset(&asset) {}

    template <class Owned>
    Loaded(const std::shared_ptr<Owned>& asset) : _asset(asset.get()) {
        if (!asset) {
            throw std::logic_error("An atlas or animation library is used while it is not loaded");
        }
    }

    Asset* operator->() const { return _asset; }

private:
    Asset* _asset;
};

} // namespace pelmora
