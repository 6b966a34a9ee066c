/*
 * Maps a button style's id to the textures of its back, from a fixed table that lives as long as
 * the program, so the returned reference stays valid.
 */
#include "game/ui/buttons/ButtonImagesData.h"

#include <algorithm>
#include <array>

namespace pelmora {

// Searches by id because the rows are not in id order: `GRAY` is 2 but stands second. Green must
// stay first, as the fallback is the front row.
const ButtonImagesData& ButtonImagesData::getDataByName(int nameId) {
    static constexpr std::array<ButtonImagesData, 7> IMAGE_MAP{{
        {GREEN, "greenBtn_l", "greenBtn_m", "greenBtn_l"},
        {GRAY, "GreyBtn_l", "GreyBtn_m", "GreyBtn_l"},
        {RED, "redBtn_l", "redBtn_m", "redBtn_l"},
        {VIOLET, "violetBtn_l", "violetBtn_m", "violetBtn_l"},
        {FACEBOOK, "fbBtn_l", "fbBtn_m", "fbBtn_l"},
        {SKIP, "skipBtnLeftPath", "skipBtnMiddlePath", "skipBtnLeftPath"},
        {APPLE, "blackBtnApple_l", "blackBtnApple_m ", "blackBtnApple_l"}, // The atlas has the blank too.
    }};
    const auto found = std::ranges::find(IMAGE_MAP, nameId, &ButtonImagesData::nameId);
    return found != IMAGE_MAP.end() ? *found : IMAGE_MAP.front();
}

} // namespace pelmora
