/*
 * Reads the scale of an atlas out of its file name, and picks the texture group to use for a
 * wanted scale.
 */
#include "animation/mold/LibraryMold.h"

#include "animation/mold/Files.h"
#include "base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora {

int AtlasMold::extractScaleFactor(std::string_view filename) {
    const std::string name = Files::stripPathAndDotSuffix(filename);
    const auto at = name.rfind('@');
    if (at == std::string::npos || !name.ends_with('x')) {
        return 1;
    }
    // For "hero@2x" the '@' is at 4 and the size is 7, which leaves one digit, "2". The 'x' lies
    // after the '@', so the length cannot fall below 0.
    const std::string digits = name.substr(at + 1, name.size() - at - 2);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos ? parseInt(digits) : 1;
}

std::string AtlasMold::scaleFactorSuffix(int scaleFactor) {
    return scaleFactor == 1 ? "" : fmt::format("@{}x", scaleFactor);
}

const TextureGroupMold* LibraryMold::bestTextureGroupForScaleFactor(int scaleFactor) {
    if (textureGroups.empty()) {
        return nullptr;
    }
    std::ranges::stable_sort(textureGroups, {}, &TextureGroupMold::scaleFactor);
    const auto above = std::ranges::upper_bound(textureGroups, scaleFactor, {}, &TextureGroupMold::scaleFactor);
    // With scales 1, 2 and 4, a wanted 3 finds 4 above it and steps back to 2. The pointer leads
    // into `textureGroups`, so it must not outlive a change to that list.
    return above == textureGroups.begin() ? &*above : &*std::prev(above);
}

} // namespace pelmora
