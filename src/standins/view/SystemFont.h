#pragma once

#include "base/Geometry.h"
#include "display/Color.h"

#include <memory>
#include <string>

namespace pelmora {

class TextField;

/// Gives the display "Verdana", which belongs to no asset pack and so is there from the first frame.
void registerSystemFont();

/// A text in the middle of a box, shrunk until it fits.
std::shared_ptr<TextField> makeSystemLabel(const std::string& text, const Rect& box, double size, Color color);

/// A wrapped text as high as it needs to be.
std::shared_ptr<TextField> makeSystemParagraph(const std::string& text, double width, double size, Color color);

} // namespace pelmora
