/*
 * Names a picture's whole area and, if it has margins, the parts with any extent of the three by
 * three grid that they cut.
 */
#include "Picture.h"

#include <fmt/format.h>

namespace pelmora::assets {

Region Picture::slice(int column, int row) const {
    const auto [left, top, right, bottom] = margins.value();
    const std::array xs{0, left, width - right, width};
    const std::array ys{0, top, height - bottom, height};
    // Parts are numbered along the rows, so column 1 of row 2 is 7, whichever others are empty.
    return {fmt::format("{}/{}", name, row * 3 + column), xs[column], ys[row], xs[column + 1] - xs[column],
            ys[row + 1] - ys[row]};
}

std::vector<Region> Picture::regions() const {
    std::vector<Region> result{{name, 0, 0, width, height}};
    for (int index = 0; margins && index < 9; ++index) {
        if (const Region part = slice(index % 3, index / 3); part.width > 0 && part.height > 0) {
            result.push_back(part);
        }
    }
    return result;
}

} // namespace pelmora::assets
