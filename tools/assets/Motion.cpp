/*
 * Works out what a layer shows on every frame from its options and sparse keys. The constructor
 * and addKey() sort the words into options, a track for each property, and maps of the frames
 * where the ref or visibility changes. bake() then makes one Copy for each copy wanted, asks it
 * for each frame in turn and hands the row to fitKeyframes(). All keys must be added before
 * bake(), which leaves the Motion unchanged. Ranges are settled by digests of the seed, so equal
 * input gives equal layers.
 */
#include "Motion.h"

#include "Support.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

namespace pelmora::assets {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double RADIANS = PI / 180;
// Lies before every frame, so the first ref and visibility hold from the start and valueAt() has
// an entry to find.
constexpr double ALWAYS = -std::numeric_limits<double>::infinity();

// Dips below 0 before it rises to 1: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875.
double windup(double t) {
    return t * t * (2.7 * t - 1.7);
}

double bounce(double t) {
    constexpr double STEEPNESS = 7.5625;
    // Each row is one arc of a parabola: where it ends, where it is lowest and how low, with time
    // stretched to 2.75. At t = 0.5 the stretched time is 1.375, in the second arc, which gives
    // 0.015625 + 0.75 = 0.765625.
    for (const auto& [end, peak, floor] :
         {std::array{1.0, 0.0, 0.0}, {2.0, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}}) {
        if (t * 2.75 < end) {
            return STEEPNESS * std::pow(t - peak / 2.75, 2) + floor;
        }
    }
    return 1;
}

// Each turns the share of time passed between two keys into the share of the change made. 'back'
// is 'windup' mirrored and overshoots, reaching 1.0875 at 0.5. 'step' stays at 0, so the value
// jumps when the key's frame comes. The lambdas capture nothing, as Key stores plain function
// pointers.
const std::map<std::string, double (*)(double)> EASINGS{
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inout", [](double t) { return (1 - std::cos(t * PI)) / 2; }},
    {"in3", [](double t) { return t * t * t; }},
    {"out3", [](double t) { return 1 - std::pow(1 - t, 3); }},
    {"back", [](double t) { return 1 - windup(1 - t); }},
    {"windup", windup},
    {"elastic", [](double t) { return 1 - std::exp2(-7 * t) * (1 - t) * std::cos(t * 6 * PI); }},
    {"bounce", bounce},
    {"step", [](double) { return 0.0; }},
};

/// What a key may animate, with its default.
const std::map<std::string, double> PROPERTIES{{"x", 0},   {"y", 0},    {"sx", 1},    {"sy", 1},
                                               {"rot", 0}, {"skew", 0}, {"alpha", 1}, {"fall", 0}};

const std::set<std::string> SINGLE_OPTIONS{"copies", "around", "turn", "stagger", "delay"};
const std::set<std::string> PAIR_OPTIONS{"anchor", "pivot", "size", "at", "shift"};

uint32_t parseColour(const std::string& text) {
    std::string digits = text.substr(text.starts_with('#') ? 1 : 0);
    // The short form doubles each digit, so '#f80' reads as 'ff8800'.
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    // The digits are checked first because stoul would quietly stop at the first wrong one.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw std::invalid_argument(fmt::format("'{}' is not a colour", text));
    }
    return std::stoul(digits, nullptr, 16);
}

std::pair<std::string, std::string> splitAssignment(const std::string& word) {
    const size_t sign = word.find('=');
    if (sign == word.npos) {
        throw std::invalid_argument(fmt::format("unknown word '{}'", word));
    }
    return {word.substr(0, sign), word.substr(sign + 1)};
}

// The value of the last change at or before the frame: with changes at 10 and 20, frame 19.5 still
// has that of 10. There must be such a change, or prev() would step before the beginning.
template <typename Value>
const Value& valueAt(const std::map<double, Value>& changes, double frame) {
    return std::prev(changes.upper_bound(frame))->second;
}

} // namespace

/// One copy of a layer, with its lots drawn.
class Motion::Copy {
public:
    Copy(const Motion& motion, int index, int count) : _motion(motion), _index(index) {
        const double around = option("around", 0);
        // Around a full circle the last copy would land on the first, so 4 copies over 360 degrees
        // stand 90 apart. On a smaller arc both ends are filled, so 4 copies over 90 stand 30
        // apart. A single copy still needs one gap to divide by.
        const int gaps = std::abs(around) >= 360 ? count : std::max(1, count - 1);
        _angle = (option("turn", 0) + around * index / gaps) * RADIANS;
        _delay = option("delay", 0) + option("stagger", 0) * index;
        _x = option("at.x", 0) + option("shift.x", 0) * index;
        _y = option("at.y", 0) + option("shift.y", 0) * index;
    }

    Shown shownAt(int frame, int frames, const SizeOf& sizeOf) {
        double time = frame - _delay;
        if (_motion._wraps) {
            // Folds the time into the movie's length, so a delayed copy is already under way when
            // the loop starts: frame 5 with a delay of 20 in 60 frames is -15, which becomes 45.
            time -= std::floor(time / frames) * frames;
        }
        // Nothing shows before the layer's first key or, without keys, before the delay has
        // passed.
        if (time < _motion._firstKey.value_or(0) || !valueAt(_motion._visibility, time)) {
            return {};
        }
        const double x = property("x", time);
        const double y = property("y", time);
        const double rotation = property("rot", time) * RADIANS + (_motion._upright ? 0 : _angle);
        Shown shown{valueAt(_motion._refs, time)};
        // The copy's angle turns the way it moves around its 'at' point, but 'fall' is added
        // afterwards and so keeps to the unturned y axis. Equal skews make a plain rotation, and
        // 'skew' leans only the first. Alpha is clamped because easings can overshoot.
        shown.pose.values = {_x + x * std::cos(_angle) - y * std::sin(_angle),
                             _y + x * std::sin(_angle) + y * std::cos(_angle) + property("fall", time),
                             property("sx", time),
                             property("sy", time),
                             rotation + property("skew", time) * RADIANS,
                             rotation,
                             std::clamp(property("alpha", time), 0.0, 1.0)};
        const std::optional size = sizeOf(shown.ref);
        const auto [width, height] = size.value_or(std::array{0.0, 0.0});
        // A pivot in pixels wins over an anchor, which is a share of the size: by default a
        // picture 80 wide turns about 40.
        shown.pivot = {option("pivot.x", option("anchor.x", 0.5) * width),
                       option("pivot.y", option("anchor.y", 0.5) * height)};
        if (size) {
            // size= is the width or height wanted in pixels, so 40 for a picture 80 wide halves
            // the scale. Where it is not given the factor is 1.
            shown.pose.values[Pose::SCALE_X] *= option("size.x", width) / width;
            shown.pose.values[Pose::SCALE_Y] *= option("size.y", height) / height;
        }
        return shown;
    }

private:
    // A name's lot is drawn once for each copy and then reused, so all keys of a property sit at
    // the same share of their ranges.
    double draw(const std::string& name, Range range) {
        if (range.low == range.high) {
            return range.low;
        }
        // Both scales share a lot, so that a picture keeps its shape.
        const auto [lot, isNew] = _lots.try_emplace(name == "sy" ? "sx" : name);
        if (isNew) {
            // Four hex digits of the digest make a lot from 0 to 1: '3333' is 13107 / 65535 = 0.2,
            // which turns 10~20 into 12. As the name is part of the digest, the order of calls
            // does not matter.
            const std::string noise = digest(fmt::format("{} {} {}", _motion._seed, _index, lot->first));
            lot->second = static_cast<double>(std::stoul(noise.substr(0, 4), nullptr, 16)) / 0xFFFF;
        }
        return std::lerp(range.low, range.high, lot->second);
    }

    double option(const std::string& name, double fallback) {
        const auto found = _motion._options.find(name);
        return found == _motion._options.end() ? fallback : draw(name, found->second);
    }

    double property(const std::string& name, double time) {
        const double initial = option(name, PROPERTIES.at(name));
        const auto track = _motion._tracks.find(name);
        if (track == _motion._tracks.end()) {
            return initial;
        }
        // Until its own first key, a property moves from its initial value, starting at the
        // layer's first key of any kind. If that is at 0 and x has its first key at 10 with 100,
        // linear x is 50 at frame 5.
        double fromFrame = *_motion._firstKey;
        double from = initial;
        for (const Key& key : track->second) {
            const double to = draw(name, key.value);
            // The easing belongs to the key being approached. fromFrame is at or before time here,
            // so the divisor is above 0.
            if (time < key.frame) {
                return std::lerp(from, to, key.easing((time - fromFrame) / (key.frame - fromFrame)));
            }
            fromFrame = key.frame;
            from = to;
        }
        return from;
    }

    const Motion& _motion;
    int _index;
    // Lots from 0 to 1 by name, filled as they are needed.
    std::map<std::string, double> _lots;
    double _angle = 0;
    double _delay = 0;
    double _x = 0;
    double _y = 0;
};

Motion::Motion(std::string name, std::string ref, std::span<const std::string> options, std::string seed)
    : _name(std::move(name)), _seed(std::move(seed)), _refs{{ALWAYS, std::move(ref)}}, _visibility{{ALWAYS, true}} {
    for (const std::string& word : options) {
        if (word == "upright" || word == "wrap") {
            (word == "wrap" ? _wraps : _upright) = true;
            continue;
        }
        const auto [option, text] = splitAssignment(word);
        if (option == "name") {
            _name = text;
        } else if (option == "tint") {
            _tints.clear();
            std::ranges::transform(split(text, ','), std::back_inserter(_tints), parseColour);
        } else {
            readValues(option, text, _options);
        }
    }
}

void Motion::readValues(const std::string& name, const std::string& text, Values& values) {
    std::vector<Range> ranges;
    for (const std::string& part : split(text, ',')) {
        const std::vector<std::string> ends = split(part, '~');
        // Without '~' both ends are the same number, which draw() returns without a lot.
        ranges.push_back({parseNumber(ends.front()), parseNumber(ends.back())});
    }
    if (ranges.size() == 1 && (PROPERTIES.contains(name) || SINGLE_OPTIONS.contains(name))) {
        values[name] = ranges[0];
    } else if (ranges.size() <= 2 && name == "scale") {
        // One number sets both scales, since front and back are then the same range.
        values["sx"] = ranges.front();
        values["sy"] = ranges.back();
    } else if (ranges.size() == 2 && (name == "pos" || PAIR_OPTIONS.contains(name))) {
        const std::string prefix = name == "pos" ? "" : name + ".";
        values[prefix + "x"] = ranges[0];
        values[prefix + "y"] = ranges[1];
    } else {
        throw std::invalid_argument(fmt::format("cannot read '{}={}'", name, text));
    }
}

void Motion::addKey(double frame, std::span<const std::string> words) {
    // Keys may come in any order, so the earliest is kept rather than the first one read.
    _firstKey = std::min(frame, _firstKey.value_or(frame));
    auto easing = EASINGS.at("linear");
    Values values;
    for (const std::string& word : words) {
        if (EASINGS.contains(word)) {
            easing = EASINGS.at(word);
        } else if (word == "on" || word == "off") {
            _visibility[frame] = word == "on";
        } else if (const auto [name, text] = splitAssignment(word); name == "ref") {
            _refs[frame] = text;
        } else {
            readValues(name, text, values);
        }
    }
    for (const auto& [name, value] : values) {
        // readValues() also accepts options such as copies, which have no meaning at a single
        // frame.
        if (!PROPERTIES.contains(name)) {
            throw std::invalid_argument(fmt::format("'{}' belongs on the layer's own line", name));
        }
        std::vector<Key>& track = _tracks[name];
        // Keeps the track in order of frames, as property() needs. Keys on the same frame stay in
        // the order written, which makes a jump: the first ends the move and the last starts the
        // next.
        track.insert(std::ranges::upper_bound(track, frame, {}, &Key::frame), {frame, value, easing});
    }
}

std::vector<Layer> Motion::bake(int frames, const SizeOf& sizeOf) const {
    const int count = _options.contains("copies") ? static_cast<int>(_options.at("copies").low) : 1;
    std::vector<Layer> layers;
    for (int index = 0; index < count; ++index) {
        Copy copy(*this, index, count);
        std::vector<Shown> shown;
        shown.reserve(frames);
        for (int frame = 0; frame < frames; ++frame) {
            shown.push_back(copy.shownAt(frame, frames, sizeOf));
        }
        // The first copy keeps the plain name and the others count from 2. Tints repeat in turn,
        // so the third copy of two tints has the first one again.
        layers.push_back({index == 0 ? _name : fmt::format("{}{}", _name, index + 1), _tints[index % _tints.size()],
                          fitKeyframes(shown)});
    }
    return layers;
}

} // namespace pelmora::assets
