#pragma once

#include <memory>

namespace pelmora {

template <auto FREE>
struct FreeWith {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the deleter of the handle that owns it.
    void operator()(auto* handle) const { FREE(handle); }
};

/// Owns a C library's object: `Handle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto FREE>
using Handle = std::unique_ptr<T, FreeWith<FREE>>;

} // namespace pelmora
