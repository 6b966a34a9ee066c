#pragma once

namespace pelmora {

/// The three textures that the back of a text button is drawn from. The right cap is drawn mirrored.
struct ButtonImagesData {
    static constexpr int GREEN = 0;
    static constexpr int RED = 1;
    static constexpr int GRAY = 2;
    static constexpr int VIOLET = 3;
    static constexpr int FACEBOOK = 4;
    static constexpr int SKIP = 5;
    static constexpr int APPLE = 6;

    int nameId;
    const char* pathLeft;
    const char* pathMiddle;
    const char* pathRight;

    /// Green for an id that names no style.
    static const ButtonImagesData& getDataByName(int nameId);
};

} // namespace pelmora
