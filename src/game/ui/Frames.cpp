/*
 * Builds stretchable backs from a few images: an end piece is used twice, the second time
 * mirrored, and a middle piece is stretched to fill the gap between. `addDialogFrame` stacks three
 * such rows through `addRow`, while `makeRibbon` lays out a single one.
 */
#include "game/ui/Frames.h"

#include "game/ui/Layout.h"

namespace pelmora {
namespace {

/// Adds one row of a frame, and answers its height. A row without a given height takes that of its pictures.
double addRow(Sprite& parent, const char* sideName, const char* middleName, double y, double width, double scale,
              std::optional<double> height = std::nullopt) {
    const auto left = addImage(parent, sideName, {}, scale);
    const auto middle = addImage(parent, middleName, {}, scale);
    const auto right = addImage(parent, sideName, {}, scale);
    // The width already includes the scale. For a width of 600 and ends 50 wide, the middle runs
    // from 50 to 550.
    middle->setX(left->width());
    middle->setWidth(width - 2 * left->width());
    // The negative scale draws the piece leftwards from its x, so x is the outer edge of the row.
    right->setScaleX(-scale);
    right->setX(width);
    for (const auto& piece : {left, middle, right}) {
        piece->setY(y);
        if (height) {
            piece->setHeight(*height);
        }
    }
    return left->height();
}

} // namespace

void addDialogFrame(Sprite& parent, double width, double height, double scale) {
    const double top = addRow(parent, "dialogTopLeft", "dialogTop", 0, width, scale);
    // This image is never added; it only measures the row, at full size, hence the factor. A piece
    // 80 high at scale 0.5 in a height of 400 puts the row at 360.
    const double bottom = height - makeImage("dialogBottomLeft")->height() * scale;
    addRow(parent, "dialogBottomLeft", "dialogBottom", bottom, width, scale);
    addRow(parent, "dialogLeft", "dialogCenter", top, width, scale, bottom - top);
}

std::shared_ptr<Sprite> makeRibbon(const char* endName, const char* middleName, double middleWidth, double endWidth,
                                   const std::shared_ptr<TextureAtlas>& atlas) {
    auto ribbon = make<Sprite>();
    const auto left = ribbon->addChild(makeImage(endName, atlas));

    const auto right = ribbon->addChild(makeImage(endName, atlas));
    right->setScaleX(-1);
    right->setX(middleWidth + 2 * endWidth);

    const auto middle = ribbon->addChild(makeImage(middleName, atlas));
    // The middle starts at the end image's own width, so the pieces meet only if `endWidth` equals
    // that.
    middle->setX(left->width());
    middle->setWidth(middleWidth);
    return ribbon;
}

} // namespace pelmora
