/*
 * Works out what follows from a movie's keyframes: lengths, the keyframe that holds on a frame,
 * colours, and the table of labels. The length of a layer comes from its last keyframe, and the
 * longest layer sets the length of the movie, which in turn sets the size of the label table. The
 * layers must therefore be complete before the labels are filled.
 */
#include "animation/mold/MovieMold.h"

#include "base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace pelmora {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

/// Over four hours at 60 frames a second. The label table has an entry for every frame.
constexpr int MAX_FRAMES = 1'000'000;

// Clamps to one byte, so that a multiplier of 2 gives 255 and cannot spill into the next channel.
std::uint32_t channelOf(double multiplier) {
    return std::clamp(toInt(255 * multiplier), 0, 255);
}

} // namespace

void KeyframeMold::rotate(double delta) {
    skewX += delta;
    skewY += delta;
}

std::optional<std::uint32_t> KeyframeMold::multipliedColor() const {
    if (redMultipler == 1 && greenMultipler == 1 && blueMultipler == 1) {
        return std::nullopt;
    }
    return channelOf(redMultipler) << 16U | channelOf(greenMultipler) << 8U | channelOf(blueMultipler);
}

std::uint32_t KeyframeMold::tint() const {
    if (!tintColor) {
        return WHITE;
    }
    std::string_view digits = *tintColor;
    if (digits.starts_with('#')) {
        digits.remove_prefix(1);
    } else if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
    }
    std::uint32_t color = 0;
    // `from_chars` takes no "0x", hence the prefixes removed above. The whole text must be used
    // up, so "12G" gives white, as do an empty text and a number beyond 32 bits. The mask drops a
    // leading alpha byte.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    return error == std::errc() && end == digits.data() + digits.size() ? color & WHITE : WHITE;
}

int LayerMold::frames() const {
    // The sum is made in double, because two large ints could overflow.
    return keyframes.empty() ? 0 : toInt(static_cast<double>(keyframes.back().index) + keyframes.back().duration);
}

const KeyframeMold& LayerMold::keyframeForFrame(int frame) const {
    std::size_t position = 0;
    // With keyframes at 0, 5 and 10, frame 7 stops at the one from 5. A frame before the first
    // keyframe gives the first, and one past the end gives the last. A layer without keyframes
    // throws from `at`.
    while (position + 1 < keyframes.size() && keyframes[position + 1].index <= frame) {
        ++position;
    }
    return keyframes.at(position);
}

int MovieMold::frames() const {
    int longest = 0;
    for (const LayerMold& layer : layers) {
        longest = std::max(longest, layer.frames());
    }
    return longest;
}

void MovieMold::fillLabels() {
    const int count = frames();
    if (count > MAX_FRAMES) {
        throw std::runtime_error(fmt::format("Movie '{}' has {} frames, more than {}", id, count, MAX_FRAMES));
    }
    // Also clears what an earlier call left, so a second call does not double the labels.
    labels.assign(count, {});
    if (count == 0) {
        return;
    }
    // In a movie of one frame both fixed labels land on that frame.
    labels.front().emplace_back(FIRST_FRAME);
    labels.back().emplace_back(LAST_FRAME);
    for (const LayerMold& layer : layers) {
        for (const KeyframeMold& keyframe : layer.keyframes) {
            if (!keyframe.label) {
                continue;
            }
            // A last keyframe of duration 0 can start at the very end of the movie: with index 10
            // and 10 frames in all, its label has no entry.
            if (keyframe.index < 0 || keyframe.index >= count) {
                throw std::runtime_error(fmt::format("Label '{}' of movie '{}' lies on frame {}, outside 0-{}",
                                                     *keyframe.label, id, keyframe.index, count - 1));
            }
            labels[keyframe.index].push_back(*keyframe.label);
        }
    }
}

} // namespace pelmora
