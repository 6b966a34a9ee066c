/*
 * Gives the editor's invisible tile a block-sized square, centred on the origin and with zero
 * alpha, as its picture.
 */
#include "game/devtools/editor/EditorNullTile.h"

#include "framework/display/ImageUtil.h"

namespace pelmora {

std::shared_ptr<Image> EditorNullTile::createImage() const {
    const double side = blockSize();
    auto image =
        ImageUtil::createSquare("darkTileBack", -side / 2, -side / 2, side, side, false, getEditorAtlas(), true);
    image->setAlpha(0);
    return image;
}

} // namespace pelmora
