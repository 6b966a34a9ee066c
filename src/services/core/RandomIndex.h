#pragma once

#include "platform/Platform.h"
#include "platform/Random.h"

#include <cstddef>

namespace pelmora {

/// A position in a list that is not empty, each as likely as the others.
inline std::size_t randomIndex(std::size_t size) {
    return static_cast<std::size_t>(platform().random->next() * static_cast<double>(size)) % size;
}

} // namespace pelmora
