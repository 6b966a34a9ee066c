#pragma once

#include <memory>

namespace pelmora {

template <auto FREE>
struct FreeWith {
    void operator()(auto* handle) const { FREE(handle); }
};

/// Owns a C library's object: `Handle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto FREE>
using Handle = std::unique_ptr<T, FreeWith<FREE>>;

} // namespace pelmora
