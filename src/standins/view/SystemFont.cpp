#include "standins/view/SystemFont.h"

#include "display/Display.h"
#include "display/Texture.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace pelmora {

namespace {

constexpr const char* FONT = "Verdana";
constexpr double PARAGRAPH_LEADING = 8;

} // namespace

void registerSystemFont() {
    const Folder& folder = platform().storage->application();
    const auto description = folder.read("assets/fonts/Verdana.xml");
    const auto glyphs = folder.read("assets/fonts/Verdana.png");
    // Without it, the first text that is drawn notes the problem.
    if (const auto texture = description && glyphs ? Texture::fromBytes(*glyphs) : nullptr) {
        display().registerFont(FONT, std::make_shared<BitmapFont>(texture, *description));
    }
}

std::shared_ptr<TextField> makeSystemLabel(const std::string& text, const Rect& box, double size, Color color) {
    auto label =
        make<TextField>(box.width, box.height, text, TextFormat{FONT, size, color}, TextOptions{.autoScale = true});
    label->setPosition(box.x, box.y);
    return label;
}

// The height of 0 is only a start: the vertical auto-size grows the field to its wrapped lines,
// while the width stays fixed.
std::shared_ptr<TextField> makeSystemParagraph(const std::string& text, double width, double size, Color color) {
    const TextFormat format{.font = FONT, .size = size, .color = color, .leading = PARAGRAPH_LEADING};
    return make<TextField>(width, 0, text, format, TextOptions{.autoSize = AutoSize::Vertical});
}

} // namespace pelmora
