/*
 * Draws a star, the count beside it and a ribbon behind both. The count is read once, during
 * build(), and does not follow later changes. The ribbon is made last because its width comes from
 * the right edge of the text.
 */
#include "game/ui/plates/StarProgress.h"

#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/ui/Layout.h"

#include <fmt/format.h>

#include <numbers>

namespace pelmora {
namespace {

constexpr int ALL_STARS = 3 * AppData::LEVEL_COUNT;
constexpr double STAR_TURN = 13 * std::numbers::pi / 180;

} // namespace

void StarProgress::build() {
    ViewUIBase::build();
    createContent();

    const auto star = addImage(*content, "star_icon_on", {32, 6}, 0.91, app().levelPackAtlas);
    star->setRotation(STAR_TURN);

    const auto count = addText(*content, fmt::format("{}/{}", appData().getTotalStarCount(), ALL_STARS), {40, 32},
                               {.color = 0x9F2534, .maxWidth = 314});
    // Moves the text clear of the star, whose width is read after scaling and turning.
    count->setX(count->x() + star->width());

    // Index 0 puts it behind the star and the text.
    content->addChildAt(createTitleBack(toInt(count->bounds().right() - adaptSize(90)), toInt(adaptSize(70))), 0);
}

std::shared_ptr<Sprite> StarProgress::createTitleBack(int totalWidth, int endWidth) {
    return makeRibbon("L_M_topUi_e1", "L_M_topUi_e2", totalWidth, endWidth, app().levelPackAtlas);
}

} // namespace pelmora
