#pragma once

#include <memory>

// Backs that stretch to any size. Lengths are stage units.

namespace pelmora {

class Sprite;
class TextureAtlas;

/// Adds the nine pieces of a dialog's frame, from the parent's origin. `scale` thins the border.
void addDialogFrame(Sprite& parent, double width, double height, double scale = 1);

/// A middle piece between an end piece and its mirror image. No atlas means the common one.
std::shared_ptr<Sprite> makeRibbon(const char* endName, const char* middleName, double middleWidth, double endWidth,
                                   const std::shared_ptr<TextureAtlas>& atlas = nullptr);

} // namespace pelmora
