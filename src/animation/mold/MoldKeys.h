/*
 * Ties the JSON keys of keyframes and movies to the members that hold their values. The reader and
 * the writer loop over the same tables and reach each member through a pointer to member. A key
 * added to a table is therefore both read and written, without a change to either loop.
 */
#pragma once

#include "animation/mold/MovieMold.h"

#include <array>

/// The optional keys of a library document, for its reader and its writer alike.
namespace pelmora::MoldKeys {

template <class Mold, class Field>
struct Key {
    const char* name;
    Field Mold::*field;
};

// A key whose value is an array of two numbers. With a `mult` of 2, "loc" [10, 20] is read as x 20
// and y 40, while "scale" is taken as it stands.
struct PairKey {
    const char* name;
    double KeyframeMold::*first;
    double KeyframeMold::*second;
    bool isInDesignPixels;
};

inline constexpr std::array<PairKey, 4> KEYFRAME_PAIRS{{
    {"loc", &KeyframeMold::x, &KeyframeMold::y, true},
    {"scale", &KeyframeMold::scaleX, &KeyframeMold::scaleY, false},
    {"skew", &KeyframeMold::skewX, &KeyframeMold::skewY, false},
    {"pivot", &KeyframeMold::pivotX, &KeyframeMold::pivotY, true},
}};

// "Multipler" is how the documents spell it.
inline constexpr std::array<Key<KeyframeMold, double>, 8> KEYFRAME_NUMBERS{{
    {"alpha", &KeyframeMold::alpha},
    {"ease", &KeyframeMold::ease},
    {"redMultipler", &KeyframeMold::redMultipler},
    {"greenMultipler", &KeyframeMold::greenMultipler},
    {"blueMultipler", &KeyframeMold::blueMultipler},
    {"redOffset", &KeyframeMold::redOffset},
    {"greenOffset", &KeyframeMold::greenOffset},
    {"blueOffset", &KeyframeMold::blueOffset},
}};

// The reader takes an absent keyframe flag as true, so the writer needs to write only the false
// ones.
inline constexpr std::array<Key<KeyframeMold, bool>, 2> KEYFRAME_FLAGS{{
    {"visible", &KeyframeMold::visible},
    {"tweened", &KeyframeMold::tweened},
}};

// An absent movie flag is read as false, the reverse of the keyframe flags.
inline constexpr std::array<Key<MovieMold, bool>, 4> MOVIE_FLAGS{{
    {"isLevelMapHelper", &MovieMold::isLevelMapHelper},
    {"isLevelMapIcon", &MovieMold::isLevelMapIcon},
    {"isStaticMovie", &MovieMold::isStaticMovie},
    {"isSampleMovie", &MovieMold::isSampleMovie},
}};

} // namespace pelmora::MoldKeys
