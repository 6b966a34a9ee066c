#pragma once

#include "Cache.h"
#include "Picture.h"

namespace pelmora::assets {

/// Pictures packed on one page, each with its edge repeated around it so that filtering never reads a neighbour.
class Atlas {
public:
    /// The pictures must outlive the atlas.
    Atlas(std::string name, const Pictures& pictures);

    /// Changes whenever the page's pixels would.
    std::string fingerprint() const;
    /// The regions at scale factor 4 or 2.
    std::string description(int factor) const;
    /// The page at scale factor 4.
    Bitmap compose(const Cache& cache) const;

private:
    struct Placement {
        const Picture& picture;
        int x;
        int y;
    };

    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<Placement> _placements;
};

} // namespace pelmora::assets
