#pragma once

#include "Timeline.h"

#include <span>

namespace pelmora::assets {

/// A layer as its author wrote it: options and sparse keys. Faults in the words throw std::invalid_argument.
class Motion {
public:
    /// Gives the size of a picture, and nothing for a symbol.
    using SizeOf = std::function<std::optional<std::array<double, 2>>(const std::string& ref)>;

    /// `seed` decides the lots of ranges such as `10~20`.
    Motion(std::string name, std::string ref, std::span<const std::string> options, std::string seed);

    void addKey(double frame, std::span<const std::string> words);

    /// One layer of keyframes for each copy.
    std::vector<Layer> bake(int frames, const SizeOf& sizeOf) const;

private:
    struct Range {
        double low = 0;
        double high = 0;
    };

    struct Key {
        double frame;
        Range value;
        double (*easing)(double);
    };

    using Values = std::map<std::string, Range>;
    class Copy;

    static void readValues(const std::string& name, const std::string& text, Values& values);

    std::string _name;
    std::string _seed;
    Values _options;
    std::vector<uint32_t> _tints{NO_TINT};
    bool _upright = false;
    bool _wraps = false;
    std::optional<double> _firstKey;
    std::map<std::string, std::vector<Key>> _tracks;
    std::map<double, std::string> _refs;
    std::map<double, bool> _visibility;
};

} // namespace pelmora::assets
