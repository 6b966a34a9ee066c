#pragma once

#include "game/app/View.h"

namespace pelmora {

class Image;

/// Covers the stage and takes every touch while the game waits for something outside it, for 7 s at most.
class GameBlocker : public View {
public:
    /// Replaces a block that is already raised.
    void createBlock();
    void destroyBlock();
    [[nodiscard]] bool isBlocking() const { return _backBlack != nullptr; }

private:
    std::shared_ptr<Image> _backBlack;
    std::shared_ptr<Movie> _loadingAnimation;
};

} // namespace pelmora
